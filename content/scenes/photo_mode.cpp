#include "content/scenes/photo_mode.h"

#include <string>

#include "content/scenes/screen_kit.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/post_process.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "run/CameraRotate.h"
#include "run/IngameController.h"
#include "online/ShareImage.h"
#include "run/PhotoMode.h"

namespace content {

using engine::GameObject;
using engine::Transform;
using namespace screens;

namespace {

constexpr engine::Color kBar{0, 0, 0, 1};

engine::ui::Text* Centered(engine::ui::Text* t) {
  t->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  return t;
}
constexpr engine::Color kIconOff{0.2f, 0.22f, 0.27f, 0.9f};

// What the PHOTO buttons and the photo BACK button do with the run screen around photo mode.
struct Opener {
  engine::Ref<PhotoMode> photo;
  engine::Ref<engine::ui::Canvas> runCanvas;

  void Open(bool atTheEnd) const {
    PhotoMode* pm = photo.Get();
    if (!pm) return;
    if (engine::ui::Canvas* c = runCanvas.Get()) c->SetEnabled(false);
    pm->PhotoModeCrash(atTheEnd);
    pm->TogglePhotoMode(true);
  }
  void Close() const {
    if (PhotoMode* pm = photo.Get()) pm->TogglePhotoMode(false);
    if (engine::ui::Canvas* c = runCanvas.Get()) c->SetEnabled(true);
  }
};

// A mode button: its colour is the icon photo mode lights.
engine::ui::Image* ModeButton(const std::string& name, Transform* parent, const std::string& label, Anchor anchor,
                              float x, float y, float w, float h, std::function<void()> onClick) {
  engine::ui::Button* b = Button(name, parent, label, kIconOff, anchor, x, y, w, h, std::move(onClick));
  return b->gameObject()->GetComponent<engine::ui::Image>();
}

struct ModeButtons {
  engine::ui::Image *rh, *rv, *fov, *dis, *shift, *effects, *portrait;
};

// The five camera modes, the effects panel switch and the portrait switch along one bar.
ModeButtons BuildModeRow(PhotoMode& pm, Transform* bar, bool vertical) {
  engine::Ref<PhotoMode> ref(&pm);
  auto on = [ref](auto f) {
    return [ref, f] {
      if (PhotoMode* p = ref.Get()) f(*p);
    };
  };
  struct Entry {
    const char* name;
    const char* label;
    std::function<void()> click;
  };
  const Entry entries[7] = {
      {"RotateHorizontal", "ORBIT", on([](PhotoMode& p) { p.ToggleMoveCam(false); p.ToggleRotateCam(true); p.RotateCam(true); p.TurnOnType(0); })},
      {"RotateVertical", "TILT", on([](PhotoMode& p) { p.ToggleMoveCam(false); p.ToggleRotateCam(true); p.RotateCam(false); p.TurnOnType(1); })},
      {"Distance", "ZOOM", on([](PhotoMode& p) { p.ToggleRotateCam(false); p.ToggleMoveCam(true); p.MoveCam(true); p.TurnOnType(3); })},
      {"ShiftSide", "SHIFT", on([](PhotoMode& p) { p.ToggleRotateCam(false); p.ToggleMoveCam(true); p.MoveCam(false); p.TurnOnType(4); })},
      {"FOV", "FOV", on([](PhotoMode& p) { p.ToggleRotateCam(false); p.ToggleMoveCam(false); p.TurnOnType(2); })},
      {"Effects", "FX", on([](PhotoMode& p) { p.TurnOnType(5); })},
      {"Portrait", "PORTRAIT", on([](PhotoMode& p) { p.PortraitToggle(); })},
  };
  engine::ui::Image* made[7] = {};
  for (int i = 0; i < 7; ++i) {
    const float step = vertical ? 78.0f : 150.0f;
    const Anchor anchor = vertical ? Anchor::Top : Anchor::Left;
    const float x = vertical ? 0 : 24 + step * static_cast<float>(i);
    const float y = vertical ? 20 + step * static_cast<float>(i) : 0;
    made[i] = ModeButton(entries[i].name, bar, entries[i].label, anchor, x, y, vertical ? 130 : 136, vertical ? 64 : 52,
                         entries[i].click);
  }
  return {made[0], made[1], made[4], made[2], made[3], made[5], made[6]};
}

// The four effects in a panel; each button's colour is its effect's icon.
void BuildEffects(PhotoMode& pm, Transform* panel, bool vertical) {
  engine::Ref<PhotoMode> ref(&pm);
  struct Entry {
    const char* name;
    const char* label;
    void (PhotoMode::*toggle)();
    engine::Ref<engine::ui::Image> PhotoMode::*icon;
  };
  // The pad's "Blur" press reaches the colour fringes: the effects hold no blur of their own.
  const Entry entries[4] = {
      {"ColorGrading", "COLOUR", &PhotoMode::ToggleCG, &PhotoMode::cgEffectImage},
      {"Blur", "FRINGE", &PhotoMode::ToggleCA, &PhotoMode::caEffectImage},
      {"Vignette", "VIGNETTE", &PhotoMode::ToggleVignette, &PhotoMode::vEffectImage},
      {"Grain", "GRAIN", &PhotoMode::ToggleGrain, &PhotoMode::gEffectImage},
  };
  for (int i = 0; i < 4; ++i) {
    const Entry& e = entries[i];
    const float x = vertical ? 0 : 12 + 150.0f * static_cast<float>(i);
    const float y = vertical ? 12 + 70.0f * static_cast<float>(i) : 0;
    engine::ui::Image* icon =
        ModeButton(e.name, panel, e.label, vertical ? Anchor::Top : Anchor::Left, x, y, 136, 52, [ref, toggle = e.toggle] {
          if (PhotoMode* p = ref.Get()) (p->*toggle)();
        });
    pm.*(e.icon) = icon;
  }
}

// BACK, the shutter, the effects switch and the hidden raw capture, along a bar or down a column;
// returns the raw capture's button.
engine::ui::Button* BuildActions(PhotoMode& pm, Transform* bar, bool vertical, const Opener& opener) {
  engine::Ref<PhotoMode> ref(&pm);
  auto at = [vertical](int slot, float& x, float& y, Anchor& anchor, Anchor horizontal) {
    anchor = vertical ? Anchor::Top : horizontal;
    x = vertical ? 0 : x;
    y = vertical ? 10 + 80.0f * static_cast<float>(slot) : 0;
  };
  float x = 24, y = 0;
  Anchor anchor = Anchor::Left;
  at(0, x, y, anchor, Anchor::Left);
  Button("BackBtn", bar, "BACK", kNeutral, anchor, x, y, vertical ? 220 : 160, 52, [opener] { opener.Close(); });
  x = 0;
  at(1, x, y, anchor, Anchor::Center);
  Button("Shoot", bar, "SHOOT", kGo, anchor, x, y, 220, 52, [ref] {
    if (PhotoMode* p = ref.Get()) p->TakeScreenshot();
  });
  x = 24;
  at(2, x, y, anchor, Anchor::Right);
  Button("EffectsSwitch", bar, "EFFECTS ON/OFF", kNeutral, anchor, x, y, 220, 52, [ref] {
    if (PhotoMode* p = ref.Get()) p->ToggleEffects();
  });
  // Five taps on the title uncover the raw capture beside it.
  x = vertical ? 0 : 200;
  at(3, x, y, anchor, Anchor::Left);
  Button("PhotoTitle", bar, "PHOTO MODE", {0, 0, 0, 0}, anchor, x, y, 200, 52, [ref] {
    if (PhotoMode* p = ref.Get()) p->ShowRawButton();
  });
  x = 270;
  at(4, x, y, anchor, Anchor::Right);
  return Button("RawShot", bar, "RAW", kAccent, anchor, x, y, 120, 52, [ref] {
    if (PhotoMode* p = ref.Get()) p->TakeScreenshotRaw();
  });
}

}  // namespace

void BuildPhotoMode(IngameController& ic, GameObject* runCanvas) {
  // The camera rig: the box photo mode puts at the car, the pivot that turns, the shift holder and
  // the camera with its effects.
  GameObject* box = GameObject::Create("PhotoCameraBox");
  // The box comes tilted by 30 degrees; the level holder takes the tilt back so the pivot orbits
  // about the vertical and its own pitch (30 at the start) is the camera's look down.
  GameObject* level = GameObject::Create("PhotoLevel");
  level->transform().SetParent(&box->transform(), false);
  level->transform().SetLocalEulerAngles({-30, 0, 0});
  GameObject* pivot = GameObject::Create("PhotoPivot");
  pivot->transform().SetParent(&level->transform(), false);
  pivot->transform().SetLocalPosition({0, 0.65f, 0});
  pivot->transform().SetLocalEulerAngles({30, 0, 0});
  GameObject* shift = GameObject::Create("PhotoShift");
  shift->transform().SetParent(&pivot->transform(), false);
  GameObject* camObject = GameObject::Create("PhotoCamera");
  camObject->transform().SetParent(&shift->transform(), false);
  GameObject* lens = GameObject::Create("PhotoLens");
  lens->transform().SetParent(&camObject->transform(), false);
  lens->transform().SetLocalPosition({0, 0, -9});
  auto* camera = lens->AddComponent<engine::Camera>();
  camera->fieldOfView = 60;
  auto* volume = lens->AddComponent<engine::PostProcessVolume>();
  volume->profile().colorCurves.master = {{0, 0.04f}, {0.5f, 0.52f}, {1, 1}};
  volume->profile().colorCurves.saturation = 1.15f;
  box->SetActive(false);

  // The photo interface on its own canvas, over the run screen.
  GameObject* canvas = engine::ui::CreateCanvas("PhotoModeCanvas", 20, {1280, 720}, 0.5f);
  canvas->SetActive(false);  // wakes once everything is linked
  Transform* root = &canvas->transform();
  auto* pm = canvas->AddComponent<PhotoMode>();
  pm->shareAddress = ShareImage::kWebAddress;
  pm->pmCameraBox = box;
  pm->pmCamera = camera;
  pm->volume = volume;
  // The lens looks along the pivot; portrait framing rolls it.
  pm->portraitRot = {0, 0, -90};

  auto* rotate = pivot->AddComponent<CameraRotate>();
  rotate->camShift = shift;
  rotate->buttonsRoot = canvas;
  pm->pmCR = rotate;

  // The swipe area, lit while a finger holds it.
  engine::ui::Image* area = engine::ui::CreateImage("SwipeArea", root, {1, 1, 1, 0});
  Place(area->gameObject(), Anchor::TopLeft, 1280 * 0.19f, 720 * 0.17f, 1280 * 0.52f, 720 * 0.66f);
  area->SetRaycastTarget(false);
  pm->swipeAreaBG = area;

  // The letterbox and the score printed on it.
  GameObject* letterbox = engine::ui::CreateUiObject("PhotoLetterbox", root);
  Fill(letterbox);
  Box("LetterTop", &letterbox->transform(), kBar, Anchor::Top, 0, 0, 1280, 64)->SetRaycastTarget(false);
  Box("LetterBottom", &letterbox->transform(), kBar, Anchor::Bottom, 0, 0, 1280, 64)->SetRaycastTarget(false);
  for (int i = 0; i < 2; ++i) {
    engine::ui::Text* score =
        Label(i == 0 ? "PhotoScore" : "PhotoScorePortrait", &letterbox->transform(), "0", 40,
              i == 0 ? Anchor::BottomRight : Anchor::TopLeft, 24, 8, 260, 50);
    score->SetColor(kAccent);
    score->SetBold(true);
    if (i == 0) score->SetAlignment(engine::ui::TextAnchor::MiddleRight);
    score->gameObject()->SetActive(false);
    pm->scoreText[static_cast<size_t>(i)] = score;
  }
  letterbox->SetActive(false);
  pm->pmLetterbox = letterbox;

  Opener opener{engine::Ref<PhotoMode>(pm), engine::Ref<engine::ui::Canvas>(runCanvas->GetComponent<engine::ui::Canvas>())};

  GameObject* ui = engine::ui::CreateUiObject("PhotoUI", root);
  Fill(ui);
  Transform* u = &ui->transform();

  // Landscape: the modes along the top, the actions along the bottom, the effects above them.
  GameObject* top = Box("PhotoTopBar", u, {0, 0, 0, 0}, Anchor::Top, 0, 6, 1280, 52)->gameObject();
  ModeButtons modes = BuildModeRow(*pm, &top->transform(), false);
  GameObject* bottom = Box("PhotoBottomBar", u, {0, 0, 0, 0}, Anchor::Bottom, 0, 6, 1280, 52)->gameObject();
  engine::ui::Button* raw = BuildActions(*pm, &bottom->transform(), false, opener);
  raw->gameObject()->SetActive(false);
  pm->rawScreenshotButton = raw->gameObject();

  GameObject* effects = engine::ui::CreateUiObject("EffectsButtons", u);
  Fill(effects);
  GameObject* effectsLandscape = Box("EffectsLandscape", &effects->transform(), kPanel, Anchor::Bottom, 0, 70, 624, 76)->gameObject();
  BuildEffects(*pm, &effectsLandscape->transform(), false);
  effects->SetActive(false);

  // Portrait: the picture is turned, so the modes run down the right edge and the actions down
  // the left.
  GameObject* column = engine::ui::CreateUiObject("PhotoBottomBarPortrait", u);
  Fill(column);
  GameObject* modesColumn = Box("PortraitModes", &column->transform(), {0, 0, 0, 0}, Anchor::Right, 6, 0, 140, 560)->gameObject();
  BuildModeRow(*pm, &modesColumn->transform(), true);
  GameObject* actionsColumn = Box("PortraitActions", &column->transform(), {0, 0, 0, 0}, Anchor::Left, 6, 0, 240, 400)->gameObject();
  BuildActions(*pm, &actionsColumn->transform(), true, opener)->gameObject()->SetActive(false);
  column->SetActive(false);
  GameObject* effectsPortrait =
      Box("EffectsPortrait", &effects->transform(), kPanel, Anchor::Right, 160, 0, 160, 300)->gameObject();
  BuildEffects(*pm, &effectsPortrait->transform(), true);
  effectsPortrait->SetActive(false);

  pm->rhImage = modes.rh;
  pm->rvImage = modes.rv;
  pm->fovImage = modes.fov;
  pm->disImage = modes.dis;
  pm->shiftImage = modes.shift;
  pm->effectsImage = modes.effects;
  pm->portraitImage = modes.portrait;
  pm->effectsBtn = modes.effects->gameObject();
  pm->effectsBtns = effects;
  pm->topBar = top;
  pm->bottomBar = bottom;
  pm->effectsLandscape = effectsLandscape;
  pm->bottomBarPortrait = column;
  pm->effectsPortrait = effectsPortrait;
  // The buttons carry words, not icons: they stay upright on the landscape screen in either
  // framing, so no element turns with the portrait picture.
  pm->typeOnColor = kAccent;
  pm->typeOffColor = kIconOff;

  // The field of view, when that mode is chosen.
  engine::ui::Slider* fov = engine::ui::CreateSlider("FovSlider", u);
  Place(fov->gameObject(), Anchor::Top, 0, 80, 520, 36);
  fov->SetRange(20, 100);
  fov->SetValueWithoutNotify(60);
  fov->onValueChanged.AddListener([cam = engine::Ref<engine::Camera>(camera)](float v) {
    if (engine::Camera* c = cam.Get()) c->fieldOfView = v;
  });
  fov->gameObject()->SetActive(false);
  pm->fovSlider = fov;
  ui->SetActive(false);
  pm->pmUI = ui;

  // The first visit explains the controls once.
  GameObject* infoCover = nullptr;
  GameObject* info = Dialog("PhotoInfo", u, 640, 300, &infoCover);
  Centered(Label("PhotoInfoText", &info->transform(),
                 "Swipe in the middle of the screen (or use the stick) to move the camera.\n"
                 "Pick ORBIT, TILT, ZOOM, SHIFT or FOV above, FX for the effects, then SHOOT.",
                 22, Anchor::Top, 0, 30, 580, 160));
  Button("OKBtn", &info->transform(), "OK", kGo, Anchor::Bottom, 0, 30, 200, 60,
         [pm = engine::Ref<PhotoMode>(pm), cover = engine::Ref<GameObject>(infoCover)] {
           if (PhotoMode* p = pm.Get()) p->SetFirstTime();
           if (GameObject* c = cover.Get()) c->SetActive(false);
         });
  infoCover->SetActive(false);
  pm->pmInfo = infoCover;

  engine::ui::Image* flash = engine::ui::CreateImage("PhotoFlash", root, {1, 1, 1, 0});
  Fill(flash->gameObject());
  flash->SetRaycastTarget(false);
  flash->gameObject()->SetActive(false);
  pm->flashEffect = flash;

  canvas->SetActive(true);

  // The way in: from the pause menu during a run, and from the results after it.
  auto photoButton = [&](engine::GameObject* dialogCover, const std::string& boxName, bool atTheEnd) {
    if (!dialogCover) return;
    Transform* dialogBox = dialogCover->transform().Find(boxName);
    if (!dialogBox) return;
    Button("PhotoBtn", dialogBox, "PHOTO", kAccent, Anchor::TopRight, 10, 10, 96, 40,
           [opener, atTheEnd] { opener.Open(atTheEnd); });
  };
  photoButton(ic.pauseMenu.Get(), "PauseMenuBox", false);
  photoButton(ic.finalMenu.Get(), "FinalMenuBox", true);
}

}  // namespace content
