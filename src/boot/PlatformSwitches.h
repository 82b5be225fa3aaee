#pragma once
// Objects and texts that differ by platform. This is the phone build for Android: only the Android
// choices take effect; the console ports' components are present for content and do nothing.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"

class PlatformSpecificOn : public engine::Component {
 public:
  bool isAndroidOn = false, isIosOn = false, isSwitchOn = false, isPsOn = false, isXboxOn = false, isPcOn = false,
       isOsxOn = false;
  std::vector<engine::Ref<engine::GameObject>> objectsOn, objectsOff;
  void OnEnable() override;
};

// Shows the Android text on the text label of its object.
class PlatformText : public engine::Component {
 public:
  std::string textAndroid, textIOS;
  void Start() override;
};

class AndroidOnly : public engine::Component {
 public:
  void Awake() override { gameObject()->SetActive(true); }
};

class IOSOnly : public engine::Component {
 public:
  void Awake() override { gameObject()->SetActive(false); }
};

// The console port's store: one instance that survives scene changes; nothing is kept.
class SwitchPlayerPrefs : public engine::Component {
 public:
  static SwitchPlayerPrefs* Instance;
  void Awake() override;
  void OnDestroy() override;
  void Save(const std::string&) {}
  std::string Load() { return {}; }
};

// The console port's error notice: shows itself with the text.
class SwitchErrors : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> errorText;
  void ShowError(const std::string& text);
};

class SwitchNotify : public engine::Component {};
class SwitchControlsInfo : public engine::Component {};
class SwitchUIPositionFix : public engine::Component {};
class SaveSwitchOnOff : public engine::Component {};
class EditorImageOff : public engine::Component {};
class PrefabChange : public engine::Component {};
class MainCameraSetup : public engine::Component {};
