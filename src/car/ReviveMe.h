#pragma once
// The revive panel of a run scene: the offer to continue an ended run for 100 caps or for the
// current postcard price. It lays out its buttons for what the player can pay each time it is
// shown, and holds the player's choice to get no more offers.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
namespace ui {
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

class ReviveMe : public engine::Component {
 public:
  static constexpr int kCapsPrice = 100;

  // The player switched revive offers off (stored "disableRevive" = 1).
  static bool disableShow;
  // The postcard price of a revive; it stays for the whole application run.
  static int currentPostsPrice;

  std::vector<int> revivePostsPrices{1, 5, 10, 25, 50, 75, 100};

  // Panel parts (content).
  engine::Ref<engine::ui::RectTransform> closeBtn;     // declines
  engine::Ref<engine::ui::RectTransform> payBtn;       // pays 100 caps
  engine::Ref<engine::ui::RectTransform> payPostsBtn;  // pays postcards
  engine::Ref<engine::ui::Text> payPostsText;
  engine::Ref<engine::GameObject> dontShow;

  void Awake() override;
  void OnEnable() override;
  void OnCloned(const engine::CloneMap& map) override;

  // The panel's "don't show again" control.
  void ToggleRevive(bool notShow);

  // Lays out the buttons for the balances: hides what cannot be paid.
  void Layout(int caps, int postcards);
};
