#pragma once
// The notice of what changed: it shows the application's version and stays visible only on the
// first start after each update ("appVersion" holds the version code last seen).
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"

class UpdatesInfo : public engine::Component {
 public:
  static constexpr std::string_view kVersionKey = "appVersion";
  // The application's version text.
  static std::string applicationVersion;

  engine::Ref<engine::ui::Text> versionText;
  // A question that goes first (the menu's consent panel): while it is up, a notice that stays
  // waits hidden, so the two never stand one over the other; `ShowIfWaiting` brings it once the
  // question is put away.
  engine::Ref<engine::GameObject> waitFor;
  bool waiting = false;

  void Start() override;
  void ShowIfWaiting();

 private:
  void HoldWhileAsked();
};
