#pragma once
// The controller of a wall that scrolls (the key wall, the achievement wall): the 3D wall follows
// the scroll view of the same object, a short tap on an achievement opens its description, and
// the gamepad pages the cursor through the list and the view with it.
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/scroll_view.h"
#include "menu/MenuScreens.h"

namespace engine {
class Camera;
namespace ui {
class Text;
}
}  // namespace engine
class AchList;

class KeyScroller : public KeyWallScreen {
 public:
  static constexpr float kRowPitch = 3.9f;

  engine::Ref<engine::ui::ScrollView> scrollerRef;
  engine::Ref<engine::GameObject> keysWall;
  float keysWallHeight = 0;
  bool carKeys = false;
  engine::Vec3 keysWallPosition{0};
  engine::Ref<engine::Camera> scrollerCam;
  engine::Ref<engine::GameObject> achBox;
  engine::Ref<engine::ui::Text> achTitle, achDescription;
  engine::Ref<AchList> achList;
  bool hasDescr = false;
  float tapStart = 0;
  engine::Vec2 tapStartPos{0};
  bool tapping = false;
  float rowRelativeHeight = 0.1667f;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;

  void ShowKey() override;
  void NextKey() override;
  void PrevKey() override;
  void PageUpKey() override;
  void PageDownKey() override;
  engine::ui::ScrollView* scroller() const override { return scrollerRef.Get(); }
  int GetCurrentLine() const;

 private:
  void ScrollToEntry(int index);
  void Tap();
};
