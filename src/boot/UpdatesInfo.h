#pragma once
// The notice of what changed: it shows the application's version and stays visible only on the
// first start after each update ("appVersion" holds the version code last seen).
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/ui/text.h"

class UpdatesInfo : public engine::Component {
 public:
  static constexpr std::string_view kVersionKey = "appVersion";
  // The application's version text.
  static std::string applicationVersion;

  engine::Ref<engine::ui::Text> versionText;

  void Start() override;
};
