/*
 * Opens and closes the photo camera over a run, switches its tools, effects and framing, and takes
 * the picture that is then shared. PhotoModeCrash records whether the run has ended and stops
 * time; TogglePhotoMode reads that record, so the crash call has to come first. Both captures run
 * as sequences over several frames behind one shared flag, hide the interface, write the same file
 * and finish through Flash, which makes the share request. Time may stand still meanwhile, so
 * waits and fades here use real time.
 */
#include "run/PhotoMode.h"

#include <cmath>
#include <ctime>

#include "car/CarFollow.h"
#include "car/CarLinks.h"
#include "car/CarMovement.h"
#include "catalogue/AudioManager.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/capture.h"
#include "engine/render/post_process.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/storage/kv_store.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "run/CameraRotate.h"
#include "services/ShareSheet.h"
#include "services/Services.h"

PhotoMode* PhotoMode::Instance = nullptr;
bool PhotoMode::portraitCamera = false;

namespace {
// An unset or vanished reference is skipped, so a scene may lack some of these objects.
void Show(const engine::Ref<engine::GameObject>& ref, bool on) {
  if (engine::GameObject* o = ref.Get()) o->SetActive(on);
}
// Reads the object's own switch, not whether its parents are active; a missing object counts as
// hidden.
bool Shown(const engine::Ref<engine::GameObject>& ref) {
  engine::GameObject* o = ref.Get();
  return o && o->activeSelf();
}
void Paint(const engine::Ref<engine::ui::Image>& ref, const engine::Color& c) {
  if (engine::ui::Image* i = ref.Get()) i->SetColor(c);
}
}  // namespace

void PhotoMode::Awake() {
  Instance = this;
  // The effects belong to the volume's profile and are only borrowed here. Without a volume, or
  // without one of the effects, the pointer stays null, and later uses test for that.
  if (engine::PostProcessVolume* v = volume.Get()) {
    engine::PostProcessProfile& profile = v->profile();
    caEffect_ = profile.TryGet<engine::ChromaticAberration>();
    gEffect_ = profile.TryGet<engine::Grain>();
    cgEffect_ = profile.TryGet<engine::ColorCurves>();
    vEffect_ = profile.TryGet<engine::Vignette>();
  }
  // A key never written reads as 1, so a new player counts as a first-timer until SetFirstTime
  // stores 0.
  firstTimePM = engine::Prefs::GetInt(kFirstTimeKey, 1) == 1;
  if (firstTimePM) Show(pmInfo, true);
  Show(pmBugBtn, true);
  // The key stores "off", so a missing key reads as 0 and leaves the effects on.
  ppOn = engine::Prefs::GetInt(kEffectsOffKey, 0) == 0;
  EffectsActivate(ppOn);
}

void PhotoMode::OnDestroy() {
  // Another PhotoMode may have woken up and taken over Instance already; only the current holder
  // clears it.
  if (Instance == this) Instance = nullptr;
  // A scene left with photo mode open must not leave the next one stopped.
  if (on_ && gameEndedWhenOn) engine::Time::SetTimeScale(1);
  // This static outlives the component, so portrait framing would otherwise carry over into the
  // next scene.
  portraitCamera = false;
}

// Opening resets the tools to a known start: horizontal rotation, all effects on, landscape.
// Closing gives the view back to the follow camera and, after an ended run, lets time run again.
void PhotoMode::TogglePhotoMode(bool turnOn) {
  on_ = turnOn;
  Show(pmLetterbox, turnOn);
  Show(pmUI, turnOn);

  engine::Color background = engine::colors::kBlack;
  // The follow camera gets the opposite state and returns the colour the photo camera shall clear
  // to; without a follow camera it is black.
  if (CarFollow* follow = CarFollow::Instance) background = follow->ToggleCam(!turnOn);
  if (engine::Camera* camera = pmCamera.Get()) {
    camera->backgroundColor = background;
    // Set on every switch, so a zoom from the last visit does not persist; TurnOnType(2) later
    // copies this value into the slider.
    camera->fieldOfView = 60;
  }

  Show(pmCameraBox, turnOn);
  if (engine::GameObject* box = pmCameraBox.Get()) {
    if (CarMovement* car = CarMovement::Instance) {
      engine::Transform& carT = car->transform();
      box->transform().SetPosition(carT.position());
      // Takes only the car's heading, so a car lying on its side or roof does not tilt the rig. A
      // car at angles (10, 90, 170) gives the rig (30, 90, 0).
      box->transform().SetEulerAngles({30, carT.eulerAngles().y, 0});
    }
  }

  // Applies only after an ended run. Note that the first call takes the opposite flag from the
  // other two.
  if (gameEndedWhenOn) {
    CarLinks& links = CarLinks::Get();
    links.PoliceLightSounds(!turnOn);
    links.TrafficPauseSounds(turnOn);
    links.MusicStop(turnOn);
  }

  if (turnOn) {
    if (engine::ui::Slider* s = fovSlider.Get()) s->gameObject()->SetActive(false);
    Show(effectsBtns, false);
    if (CameraRotate* cr = pmCR.Get()) {
      cr->ToggleOn(true);
      cr->ChangeMode(true);
    }
    // Highlights the icon that matches the horizontal mode chosen just above; the two have to
    // agree.
    TurnOnType(0);
    if (RoofController* roof = RoofController::Instance) roof->ClearForPhoto();
    // Individual effects switched off during an earlier visit come back on here, and the icons are
    // painted afterwards because they read these flags. The volume's own switch is left as it was.
    for (engine::PostEffect* e : std::initializer_list<engine::PostEffect*>{caEffect_, gEffect_, cgEffect_, vEffect_})
      if (e) e->active = true;
    PaintEffectIcons();
    PortraitSet(false);
    for (const auto& ref : iconsPortrait)
      if (engine::GameObject* o = ref.Get()) o->transform().SetLocalRotation(engine::IdentityQuat());
  } else if (gameEndedWhenOn) {
    // Undoes the stop made in PhotoModeCrash. When the run had not ended, the time scale is not
    // touched.
    engine::Time::SetTimeScale(1);
  }
}

// Passing false hides the score and clears the record but does not restart time;
// TogglePhotoMode(false) or OnDestroy does that while the record is still true.
void PhotoMode::PhotoModeCrash(bool gameEnded) {
  for (const auto& ref : scoreText)
    if (engine::ui::Text* t = ref.Get()) t->gameObject()->SetActive(gameEnded);
  gameEndedWhenOn = gameEnded;
  if (gameEnded) engine::Time::SetTimeScale(0);
}

void PhotoMode::SetScore(int score) {
  for (const auto& ref : scoreText)
    if (engine::ui::Text* t = ref.Get()) t->SetText(std::to_string(score));
}

// Type 5 only opens or closes the effect buttons and leaves the highlighted tool alone. Types 0 to
// 4 highlight their icon and close those buttons, and type 2 also brings up the field-of-view
// slider. Other numbers are ignored.
void PhotoMode::TurnOnType(int pmType) {
  if (pmType < 0 || pmType > 5) return;
  if (pmType == 5) {
    Show(effectsBtns, !Shown(effectsBtns));
    return;
  }
  // The position in this table is the type number. Type 5 has returned already, so effectsImage is
  // always painted in the off colour here.
  const ImageRef* icons[6] = {&rhImage, &rvImage, &fovImage, &disImage, &shiftImage, &effectsImage};
  for (int i = 0; i < 6; ++i) Paint(*icons[i], i == pmType ? typeOnColor : typeOffColor);
  Show(effectsBtns, false);
  engine::ui::Slider* slider = fovSlider.Get();
  if (pmType == 2) {
    if (slider) {
      // The slider takes over the camera's current angle before it appears, so it starts where the
      // view is.
      if (engine::Camera* camera = pmCamera.Get()) slider->SetValue(camera->fieldOfView);
      slider->gameObject()->SetActive(true);
      if (engine::ui::EventSystem* events = engine::ui::EventSystem::Current())
        events->SetSelected(slider->gameObject());
    }
    return;
  }
  if (slider) slider->gameObject()->SetActive(false);
  // Takes the selection back from the slider, which has just been hidden.
  if (engine::ui::EventSystem* events = engine::ui::EventSystem::Current()) events->ClearSelection();
}

void PhotoMode::RotateCam(bool horizontal) {
  if (CameraRotate* cr = pmCR.Get()) cr->ChangeMode(horizontal);
}
void PhotoMode::ToggleRotateCam(bool turnOn) {
  if (CameraRotate* cr = pmCR.Get()) cr->ToggleOn(turnOn);
}
void PhotoMode::MoveCam(bool distance) {
  if (CameraRotate* cr = pmCR.Get()) cr->ChangeModeDis(distance);
}
void PhotoMode::ToggleMoveCam(bool turnOn) {
  if (CameraRotate* cr = pmCR.Get()) cr->ToggleMoveOn(turnOn);
}

// An effect missing from the profile is painted as off.
void PhotoMode::PaintEffectIcons() {
  Paint(caEffectImage, caEffect_ && caEffect_->active ? typeOnColor : typeOffColor);
  Paint(gEffectImage, gEffect_ && gEffect_->active ? typeOnColor : typeOffColor);
  Paint(cgEffectImage, cgEffect_ && cgEffect_->active ? typeOnColor : typeOffColor);
  Paint(vEffectImage, vEffect_ && vEffect_->active ? typeOnColor : typeOffColor);
}

// Like the three toggles below, flips the effect in memory only. Nothing is saved, and the next
// opening turns it on again.
void PhotoMode::ToggleGrain() {
  if (gEffect_) gEffect_->active = !gEffect_->active;
  PaintEffectIcons();
}
void PhotoMode::ToggleCA() {
  if (caEffect_) caEffect_->active = !caEffect_->active;
  PaintEffectIcons();
}
void PhotoMode::ToggleCG() {
  if (cgEffect_) cgEffect_->active = !cgEffect_->active;
  PaintEffectIcons();
}
void PhotoMode::ToggleVignette() {
  if (vEffect_) vEffect_->active = !vEffect_->active;
  PaintEffectIcons();
}

// Unlike the single toggles this choice is saved, inverted to suit the key: effects on are stored
// as 0.
void PhotoMode::ToggleEffects() {
  ppOn = !ppOn;
  engine::Prefs::SetInt(kEffectsOffKey, ppOn ? 0 : 1);
  EffectsActivate(ppOn);
}

// Switches the volume as a whole and leaves each effect's own flag alone, so the same selection
// returns when it is switched on again. The saved choice is not changed here.
void PhotoMode::EffectsActivate(bool turnOn) {
  Show(effectsBtn, turnOn);
  if (engine::PostProcessVolume* v = volume.Get()) v->SetEnabled(turnOn);
}

// Portrait rolls the camera instead of the screen, by -90 degrees about z unless portraitRot is
// changed, and TakeScreens turns the finished picture to match. The landscape and portrait bars
// are shown in exact opposition, and the icons are turned to stay readable.
void PhotoMode::PortraitSet(bool isOn) {
  portraitCamera = isOn;
  if (engine::Camera* camera = pmCamera.Get())
    camera->transform().SetLocalRotation(isOn ? engine::Euler(portraitRot) : engine::IdentityQuat());
  Paint(portraitImage, isOn ? typeOnColor : typeOffColor);
  Show(topBar, !isOn);
  Show(bottomBar, !isOn);
  Show(effectsLandscape, !isOn);
  Show(bottomBarPortrait, isOn);
  Show(effectsPortrait, isOn);
  for (const auto& ref : iconsPortrait)
    if (engine::GameObject* o = ref.Get()) o->transform().SetLocalRotation(isOn ? engine::Euler(0, 0, 90) : engine::IdentityQuat());
}

void PhotoMode::PortraitToggle() { PortraitSet(!portraitCamera); }

bool PhotoMode::TakeScreenshot() {
  if (capturing_) {
    engine::Log::Info("PhotoMode: a picture is being taken; this one waits for it to finish");
    return false;
  }
  // Set before the sequence starts, so a second request in the same frame is already refused. Both
  // kinds of capture share the flag because they write the same file; the sequence clears it as
  // its last step.
  capturing_ = true;
  StartSequence(TakeScreens());
  return true;
}

bool PhotoMode::TakeScreenshotRaw() {
  if (capturing_) {
    engine::Log::Info("PhotoMode: a picture is being taken; this one waits for it to finish");
    return false;
  }
  capturing_ = true;
  StartSequence(TakeScreensRaw());
  return true;
}

// The button appears on the fifth call: counts 1 to 4 fail the test and 5 passes. Once it is
// visible the count stops.
void PhotoMode::ShowRawButton() {
  if (Shown(rawScreenshotButton)) return;
  ++rawScreenshots;
  if (rawScreenshots > 4) Show(rawScreenshotButton, true);
}

void PhotoMode::SetFirstTime() {
  firstTimePM = false;
  engine::Prefs::SetInt(kFirstTimeKey, 0);
}

// The source stays as it is; the caller gets a new texture of its own.
std::shared_ptr<engine::Texture2D> PhotoMode::RotateTexture(const engine::Texture2D& texture, bool clockwise) {
  std::shared_ptr<engine::Texture2D> turned = texture.Rotated90(clockwise);
  turned->Apply();
  return turned;
}

std::string PhotoMode::ShareSubject(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  // The stamp has 19 characters and a terminator, so it fits. It only names the share request; the
  // file on disk keeps the fixed name kPictureFile.
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &local);
  return std::string("kalvero_shot_") + stamp + ".png";
}

std::string PhotoMode::ShareText() const { return std::string("#Kalvero #ZoRazevuv #PhotoMode \n") + shareAddress; }

namespace {
// The captures and Share all go through this path, so what is shared is the file just written.
std::filesystem::path PicturePath() {
  return engine::Application::persistentDataPath() / PhotoMode::kPictureFile;
}
}  // namespace

engine::Sequence PhotoMode::TakeScreens() {
  Show(pmUI, false);
  // The hidden interface needs a new frame to disappear from the image, and the read has to wait
  // until that frame is fully drawn; otherwise the buttons would be in the picture.
  co_await engine::NextFrame();
  co_await engine::EndOfFrame();
  {
    // The enclosing block releases the screen-sized texture before the waits below. Declared
    // outside it, the texture would live until the sequence ends.
    engine::Texture2D screen(engine::Screen::width(), engine::Screen::height());
    if (!engine::ScreenCapture::ReadScreen(screen)) {
      engine::Log::Warning("PhotoMode: the screen could not be read; no picture was written");
    } else {
      // A portrait shot is read lying on its side and turned clockwise: a 1920 by 1080 screen
      // becomes a 1080 by 1920 picture.
      const std::filesystem::path path = PicturePath();
      const bool written = portraitCamera ? RotateTexture(screen, true)->WritePNG(path.string(), true)
                                          : screen.WritePNG(path.string(), true);
      if (!written) engine::Log::Warning("PhotoMode: the picture could not be written to '", path.string(), "'");
    }
  }
  co_await engine::WaitRealSeconds(0.05);
  // Waits for the whole flash, share request included, before the interface returns and a new
  // capture is allowed.
  co_await engine::WaitFor(StartSequence(Flash()));
  Show(pmUI, true);
  capturing_ = false;
}

// Also hides the letterbox, which TakeScreens leaves in the picture, and saves the view unturned
// whatever the framing.
engine::Sequence PhotoMode::TakeScreensRaw() {
  Show(pmUI, false);
  Show(pmLetterbox, false);
  co_await engine::NextFrame();
  co_await engine::EndOfFrame();
  engine::ScreenCapture::CaptureScreenshot(PicturePath().string(), 3);
  // Leaves the capture time to reach the file, since Flash ends by sharing it.
  co_await engine::WaitRealSeconds(1.0);
  co_await engine::WaitFor(StartSequence(Flash()));
  Show(pmLetterbox, true);
  Show(pmUI, true);
  capturing_ = false;
}

// The image reference is fetched again after each wait, because the object may be gone by then.
engine::Sequence PhotoMode::Flash() {
  if (AudioManager* audio = AudioManager::Instance) audio->TakePhoto();
  engine::ui::Image* flash = flashEffect.Get();
  if (flash) flash->gameObject()->SetActive(true);
  float alpha = 0.95f;
  while (alpha > 0) {
    if ((flash = flashEffect.Get())) flash->SetColor({1, 1, 1, alpha});
    // Unscaled time is essential: with the time scale at 0 a scaled step would be 0 and the loop
    // would never end. The fade from 0.95 at 1.5 per second takes about 0.63 seconds, or some 38
    // frames at 60 per second.
    alpha -= 1.5f * engine::Time::unscaledDeltaTime();
    co_await engine::NextFrame();
  }
  // The loop stops without painting its last alpha, so a faint white would remain without this.
  if ((flash = flashEffect.Get())) flash->SetColor({1, 1, 1, 0});
  Share();
  co_await engine::WaitRealSeconds(0.1);
  if ((flash = flashEffect.Get())) flash->gameObject()->SetActive(false);
}

// Counts requests, not completed shares: the outcome passed to the callback is ignored.
void PhotoMode::Share() {
  lastShareSubject = ShareSubject(std::time(nullptr));
  ++sharesAsked;
  services::Services::Share().Share(PicturePath(), lastShareSubject, ShareText(), [](bool) {});
}
