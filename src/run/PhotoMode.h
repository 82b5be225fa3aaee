#pragma once
// Photo mode: a free camera over the stopped scene of a run, picture effects, landscape or portrait
// framing, the run's score on the letterbox, and a picture handed to the share sheet. Its camera
// rig moves by CameraRotate; the buttons of its interface call the operations below.
#include <array>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/types.h"

namespace engine {
class Camera;
class PostProcessVolume;
class Texture2D;
struct ChromaticAberration;
struct Grain;
struct ColorCurves;
struct Vignette;
namespace ui {
class Image;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

class CameraRotate;

class PhotoMode : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  using ImageRef = engine::Ref<engine::ui::Image>;

  static PhotoMode* Instance;
  static bool portraitCamera;

  // The picture every capture overwrites, in the data folder.
  static constexpr const char* kPictureFile = "kalvero_screenshot.png";
  static constexpr const char* kFirstTimeKey = "firstTimePM";
  static constexpr const char* kEffectsOffKey = "photoModeEffectsOff";

  ObjectRef pmLetterbox, pmUI, pmInfo, pmBugBtn, rawScreenshotButton;
  ObjectRef pmCameraBox;
  engine::Ref<engine::Camera> pmCamera;
  engine::Vec3 portraitRot{0, 0, -90};
  engine::Ref<CameraRotate> pmCR;

  ImageRef rhImage, rvImage, fovImage, disImage, shiftImage, effectsImage, portraitImage;
  engine::Color typeOnColor{1, 0.72f, 0.22f, 1};
  engine::Color typeOffColor{1, 1, 1, 1};

  engine::Ref<engine::ui::Slider> fovSlider;
  ObjectRef effectsBtns, effectsBtn;
  ImageRef swipeAreaBG;

  ObjectRef topBar, bottomBar, effectsLandscape, bottomBarPortrait, effectsPortrait;
  std::vector<engine::Ref<engine::GameObject>> iconsPortrait;

  engine::Ref<engine::PostProcessVolume> volume;
  ImageRef caEffectImage, gEffectImage, cgEffectImage, vEffectImage;
  ImageRef flashEffect;
  std::array<engine::Ref<engine::ui::Text>, 2> scoreText;

  bool ppOn = true;
  bool firstTimePM = false;
  int rawScreenshots = 0;
  bool gameEndedWhenOn = false;

  void Awake() override;
  void OnDestroy() override;

  void TogglePhotoMode(bool turnOn);
  void PhotoModeCrash(bool gameEnded);
  void SetScore(int score);
  void TurnOnType(int pmType);
  void RotateCam(bool horizontal);
  void ToggleRotateCam(bool turnOn);
  void MoveCam(bool distance);
  void ToggleMoveCam(bool turnOn);
  void ToggleGrain();
  void ToggleCA();
  void ToggleCG();
  void ToggleVignette();
  void ToggleEffects();
  void EffectsActivate(bool turnOn);
  void PortraitSet(bool isOn);
  void PortraitToggle();
  // False when a capture is already running: a second one is refused.
  bool TakeScreenshot();
  bool TakeScreenshotRaw();
  void ShowRawButton();
  void SetFirstTime();
  static std::shared_ptr<engine::Texture2D> RotateTexture(const engine::Texture2D& texture, bool clockwise);

  bool on() const { return on_; }
  bool capturing() const { return capturing_; }
  // The subject of the share request for a picture taken at the local time `when`.
  static std::string ShareSubject(std::time_t when);
  std::string ShareText() const;
  // The product's web address closing the share text (configuration: set by the scene's content).
  std::string shareAddress;
  // The subject of the last share request and how many were asked for.
  std::string lastShareSubject;
  int sharesAsked = 0;

 private:
  engine::Sequence TakeScreens();
  engine::Sequence TakeScreensRaw();
  engine::Sequence Flash();
  void Share();
  void PaintEffectIcons();

  engine::ChromaticAberration* caEffect_ = nullptr;
  engine::Grain* gEffect_ = nullptr;
  engine::ColorCurves* cgEffect_ = nullptr;
  engine::Vignette* vEffect_ = nullptr;
  bool on_ = false;
  bool capturing_ = false;
};
