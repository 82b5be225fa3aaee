#pragma once
// A line at the foot of the menu and the run screen while the save cannot be written (busy,
// read-only, a full disk, no usable file): the player keeps playing and knows that this session's
// progress is not being kept.
#include <string>

#include "engine/core/component.h"
#include "engine/storage/kv_store.h"

namespace engine::ui {
class Text;
}

class SaveNotice : public engine::Component {
 public:
  engine::Ref<engine::GameObject> banner;
  engine::Ref<engine::ui::Text> label;

  void Start() override;
  void Update() override;

  // What the banner says for a state of the save; empty when the save is being written.
  static std::string Message(engine::StoreHealth health);

 private:
  void Show(engine::StoreHealth health);
  engine::StoreHealth shown_ = engine::StoreHealth::Healthy;
};
