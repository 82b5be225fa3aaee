// Steering settings: the type panel, the sensitivity slider, the preview texture, and swipes of
// the menu's pickers.
#include "car/SensitivityControler.h"
#include "car/SteeringRenderings.h"
#include "car/SteeringType.h"
#include "car/SwipeDetector.h"
#include "car_test_support.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/storage/kv_store.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"

namespace cartest {
namespace {

using engine::GameObject;
using engine::Prefs;

// Buttons and ticks share one index: 0 to 2 are touch types 0 to 2, and 3 and 4 are gamepad types
// 0 and 1. A gamepad type is therefore found at index 3 plus its value.
class SteeringPanelTest : public CarTest {
 protected:
  // Builds the panel inactive, so it wakes when shown.
  SteeringType* MakePanel() {
    root = world().CreateObject("SteeringPanel");
    root->SetActive(false);
    panel = root->AddComponent<SteeringType>();
    for (int i = 0; i < 5; ++i) {
      GameObject* b = world().CreateObject("steer0" + std::to_string(i + 1), &root->transform());
      buttons[i] = b->AddComponent<engine::ui::Button>();
      ticks[i] = world().CreateObject("ok", &b->transform());
    }
    // The references are filled in while the root is inactive, so they are already set when a test
    // activates the root and the component wakes.
    panel->steer01 = buttons[0];
    panel->steer02 = buttons[1];
    panel->steer03 = buttons[2];
    panel->steer04 = buttons[3];
    panel->steer05 = buttons[4];
    panel->steer01OK = ticks[0];
    panel->steer02OK = ticks[1];
    panel->steer03OK = ticks[2];
    panel->steer04OK = ticks[3];
    panel->steer05OK = ticks[4];
    panel->TouchPanel = world().CreateObject("TouchPanel", &root->transform());
    panel->GamepadPanel = world().CreateObject("GamepadPanel", &root->transform());
    touchPicture = world().CreateObject("TouchPicture", &root->transform());
    GameObject* touchAnim = world().CreateObject("TouchAnim", &touchPicture->transform());
    // Both animators are built from this one controller, so it declares both parameters: the touch
    // picture is driven by the integer, the gamepad picture by the flag.
    auto pictures = std::make_shared<engine::AnimatorController>();
    pictures->AddState("Idle");
    pictures->AddParameter("touchType", engine::AnimatorParameterType::Int);
    pictures->AddParameter("secondType", engine::AnimatorParameterType::Bool);
    panel->touchAnimator = touchAnim->AddComponent<engine::Animator>(pictures);
    padPicture = world().CreateObject("PadPicture", &root->transform());
    GameObject* pad = world().CreateObject("PadAnim", &padPicture->transform());
    pad->AddComponent<engine::Animator>(pictures);
    // It starts switched off so that a test can see the panel switch it on.
    pad->SetActive(false);
    panel->xboxAnimator = pad;
    return panel;
  }
  // Reads each tick's own flag, so the answer does not depend on whether the panel above it is
  // showing.
  std::array<bool, 5> Ticked() const {
    std::array<bool, 5> t{};
    for (int i = 0; i < 5; ++i) t[i] = ticks[i]->activeSelf();
    return t;
  }
  std::array<bool, 5> Pressable() const {
    std::array<bool, 5> t{};
    for (int i = 0; i < 5; ++i) t[i] = buttons[i]->interactable();
    return t;
  }
  GameObject* root = nullptr;
  GameObject* touchPicture = nullptr;
  GameObject* padPicture = nullptr;
  SteeringType* panel = nullptr;
  std::array<engine::ui::Button*, 5> buttons{};
  std::array<GameObject*, 5> ticks{};
};

TEST_F(SteeringPanelTest, WithNoStoredKeysBothTypesAreZeroAndSensitivityIsOne) {
  MakePanel();
  root->SetActive(true);
  EXPECT_EQ(Ticked(), (std::array<bool, 5>{true, false, false, false, false}));
  // Only the buttons of the half on show can be pressed, here the three touch ones.
  EXPECT_EQ(Pressable(), (std::array<bool, 5>{true, true, true, false, false}));
  EXPECT_TRUE(panel->TouchPanel->activeSelf());
  EXPECT_FALSE(panel->GamepadPanel->activeSelf());
  EXPECT_TRUE(touchPicture->activeSelf());
  EXPECT_FALSE(padPicture->activeSelf());
  EXPECT_TRUE(panel->xboxAnimator->activeSelf());
  // The fixture never sets controllerAnimator; the panel has to take it from the xboxAnimator
  // object when it wakes.
  EXPECT_EQ(panel->controllerAnimator.Get(), panel->xboxAnimator->GetComponent<engine::Animator>());
  EXPECT_EQ(SteeringType::StoredTouchType(), 0);
  EXPECT_EQ(SteeringType::StoredGamepadType(), 0);
  GameObject* s = world().CreateObject("Sensitivity");
  // The object is inactive while components are added, so the slider is already there when the
  // controller wakes and sets its range and value.
  s->SetActive(false);
  auto* slider = s->AddComponent<engine::ui::Slider>();
  s->AddComponent<SensitivityControler>();
  s->SetActive(true);
  EXPECT_FLOAT_EQ(CarMovement::sensitivity, 1.0f);
  EXPECT_FLOAT_EQ(slider->maxValue(), 1.5f);
  EXPECT_FLOAT_EQ(slider->value(), 1.0f);
  EXPECT_FALSE(Prefs::HasKey("steeringSensitivity"));  // showing the slider stores nothing
  // 1.3 lies under the maximum of 1.5, so it is kept as given. A change of value, unlike showing
  // the slider, reaches both the static field and the store.
  slider->SetValue(1.3f);
  EXPECT_FLOAT_EQ(CarMovement::sensitivity, 1.3f);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("steeringSensitivity"), 1.3f);
}

TEST_F(SteeringPanelTest, ButtonsChooseAndStoreTheType) {
  MakePanel();
  root->SetActive(true);
  // Pressing goes through the button itself, so this also covers the panel's hook-up of its
  // buttons, which the fixture does not do.
  buttons[2]->Press();
  EXPECT_EQ(Prefs::GetInt("steeringType", -1), 2);
  EXPECT_EQ(Ticked(), (std::array<bool, 5>{false, false, true, false, false}));
  EXPECT_EQ(panel->touchAnimator->GetInteger("touchType"), 2);
  // Gamepad type 1 ticks index 3 + 1 = 4 and clears the touch tick, so one tick shows across both
  // halves.
  panel->ChangeGamepad(1);
  EXPECT_EQ(Prefs::GetInt("gamepadSteeringType", -1), 1);
  EXPECT_EQ(Ticked(), (std::array<bool, 5>{false, false, false, false, true}));
  EXPECT_TRUE(panel->controllerAnimator->GetBool("secondType"));
  // The panel is handed the animators and not these picture objects, which are their parents, yet
  // it must switch the pictures to match the half last chosen.
  EXPECT_TRUE(padPicture->activeSelf());
  EXPECT_FALSE(touchPicture->activeSelf());
  // Hiding the panel hides both pictures.
  root->SetActive(false);
  // These are the pictures' own flags, which hiding a parent leaves alone, so the panel has to
  // clear them itself when it is hidden.
  EXPECT_FALSE(padPicture->activeSelf());
  EXPECT_FALSE(touchPicture->activeSelf());
}

TEST_F(SteeringPanelTest, OpenedInGamepadModeShowsTheGamepadHalfWithItsStoredType) {
  Prefs::SetInt("steeringType", 1);
  Prefs::SetInt("gamepadSteeringType", 1);
  // Set before the panel is activated, because the half to show is picked on waking. Both stored
  // types are 1, so the ticked index tells the halves apart: 4 for gamepad, 1 for touch.
  links.gamepad = true;
  MakePanel();
  root->SetActive(true);
  EXPECT_EQ(Ticked(), (std::array<bool, 5>{false, false, false, false, true}));
  EXPECT_EQ(Pressable(), (std::array<bool, 5>{false, false, false, true, true}));
  EXPECT_FALSE(panel->TouchPanel->activeSelf());
  EXPECT_TRUE(panel->GamepadPanel->activeSelf());
  // Switching halves while the panel is open picks up that half's own stored type, so index 1 is
  // ticked without showing the panel again.
  panel->SetSteering(false);
  EXPECT_EQ(Ticked(), (std::array<bool, 5>{false, true, false, false, false}));
}

TEST_F(SteeringPanelTest, StoredTypesOutOfRangeReadAsZero) {
  // One value is above the touch range of 0 to 2 and the other is below zero, so both ends are
  // covered. Neither is clamped to the nearest valid type: 7 gives 0, not 2.
  Prefs::SetInt("steeringType", 7);
  Prefs::SetInt("gamepadSteeringType", -2);
  EXPECT_EQ(SteeringType::StoredTouchType(), 0);
  EXPECT_EQ(SteeringType::StoredGamepadType(), 0);
  // The car must apply the same range rule as the panel, or a bad stored value would steer it in a
  // mode the panel does not show.
  MakeCar();
  EXPECT_EQ(car->steerType, 0);
  EXPECT_FALSE(car->buttonSteering);
}

TEST_F(SteeringPanelTest, PreviewDrawsIntoATextureShownByBothImages) {
  GameObject* camObject = world().CreateObject("PreviewCamera");
  auto* camera = camObject->AddComponent<engine::Camera>();
  GameObject* a = world().CreateObject("A");
  GameObject* b = world().CreateObject("B");
  a->AddComponent<engine::ui::RawImage>();
  b->AddComponent<engine::ui::RawImage>();
  GameObject* o = world().CreateObject("Preview");
  // Inactive until the camera and both images are assigned, since the texture is made and handed
  // out on waking.
  o->SetActive(false);
  auto* preview = o->AddComponent<SteeringRenderings>();
  preview->cam = camera;
  preview->uiImage = a;
  preview->uiImage2 = b;
  o->SetActive(true);
  ASSERT_TRUE(preview->rt);
  EXPECT_EQ(preview->rt->width(), 1000);
  EXPECT_EQ(preview->rt->height(), 400);
  // The camera and both images must hold the very same texture object; a separate one for either
  // image would never receive what the camera draws.
  EXPECT_EQ(camera->targetTexture(), preview->rt);
  EXPECT_FALSE(camObject->activeSelf());
  EXPECT_EQ(a->GetComponent<engine::ui::RawImage>()->texture(), preview->rt);
  EXPECT_EQ(b->GetComponent<engine::ui::RawImage>()->texture(), preview->rt);
}

class SwipeTest : public CarTest {
 protected:
  void SetUp() override {
    CarTest::SetUp();
    engine::Screen::ReportDpi(100);  // 0.3 inch = 30 pixels
    GameObject* o = world().CreateObject("Swipes");
    swipe = o->AddComponent<SwipeDetector>();
    Step();  // Start: the band is 0.2 to 0.88 of the screen height
  }
  void TearDown() override {
    // The reported density is static state, so it is reset here or it would change the swipe
    // threshold for tests that run later.
    engine::Screen::Reset();
    CarTest::TearDown();
  }
  // A drag from `from` to `to`, released there.
  void Drag(engine::Vec2 from, engine::Vec2 to) {
    // The three flags say that the touch began, moved or ended, in that order. No move is sent in
    // between, so the whole travel is judged at the release.
    swipe->OnTouch(from, true, false, false);
    swipe->OnTouch(to, false, false, true);
  }
  SwipeDetector* swipe = nullptr;
};

TEST_F(SwipeTest, PagesByDirectionThresholdAndBand) {
  const float h = static_cast<float>(engine::Input::screenHeight());
  EXPECT_FLOAT_EQ(swipe->minY, 0.2f * h);
  EXPECT_FLOAT_EQ(swipe->maxY, 0.88f * h);
  const float mid = h * 0.5f;
  struct Case {
    const char* what;
    bool car, track;
    engine::Vec2 from, to;
    std::vector<PickerPage> pages;
  };
  // Swipes of 50 pixels or more pass the 30 pixel threshold. Exactly 30 does not, so the
  // comparison is strict, and 40 by 40 fails because neither axis is the larger. The band rows
  // travel 80 pixels, so only the starting height can stop them. Larger y is further up the
  // screen.
  const Case cases[] = {
      {"left swipe: next car", true, false, {500, mid}, {440, mid}, {PickerPage::NextCar}},
      {"right swipe: previous car", true, false, {500, mid}, {560, mid}, {PickerPage::PrevCar}},
      {"up: down car", true, false, {500, mid}, {500, mid + 50}, {PickerPage::DownCar}},
      {"down: up car", true, false, {500, mid}, {500, mid - 50}, {PickerPage::UpCar}},
      {"exactly 0.3 inch: nothing", true, false, {500, mid}, {530, mid}, {}},
      {"equal diagonal: nothing", true, true, {500, mid}, {540, mid + 40}, {}},
      {"track picker", false, true, {500, mid}, {440, mid}, {PickerPage::NextTrack}},
      {"track picker has no vertical", false, true, {500, mid}, {500, mid + 80}, {}},
      {"both: the car picker only", true, true, {500, mid}, {560, mid}, {PickerPage::PrevCar}},
      {"begins in the bottom band", true, false, {500, 0.1f * h}, {420, 0.1f * h}, {}},
      {"begins in the top band", true, false, {500, 0.95f * h}, {420, 0.95f * h}, {}},
  };
  for (const Case& c : cases) {
    // Pages add up in the list, and one detector serves all rows, so the list and both picker
    // flags are set afresh for each row.
    links.pages.clear();
    swipe->carPicker = c.car;
    swipe->trackPicker = c.track;
    Drag(c.from, c.to);
    EXPECT_EQ(links.pages, c.pages) << c.what;
  }
}

TEST_F(SwipeTest, ALongDragPagesSeveralTimesAndAnOutOfBandSwipeStillResetsTheReference) {
  swipe->carPicker = true;
  const float mid = engine::Input::screenHeight() * 0.5f;
  swipe->OnTouch({500, mid}, true, false, false);
  // From 500, the moves to 490, 480 and 470 travel at most 30 and page nothing. At 460 the travel
  // is 40, which pages and makes 460 the new reference; 420 and 380 do the same, giving three.
  for (float x = 490; x >= 380; x -= 10) swipe->OnTouch({x, mid}, false, true, false);
  EXPECT_EQ(links.pages.size(), 3u);  // every 40 pixels of travel past 30
  const float low = 0.1f * engine::Input::screenHeight();
  swipe->OnTouch({500, low}, true, false, false);
  // 50 pixels would page inside the band. Here the count stays at three, but the reference still
  // moves to the new point.
  swipe->OnTouch({450, low}, false, true, false);
  EXPECT_EQ(links.pages.size(), 3u);
  EXPECT_EQ(swipe->fingerUp, engine::Vec2(450, low));
  // With only the release tested, moves page nothing.
  swipe->detectSwipeOnlyAfterRelease = true;
  swipe->OnTouch({500, mid}, true, false, false);
  swipe->OnTouch({300, mid}, false, true, false);
  EXPECT_EQ(links.pages.size(), 3u);
  // The release is at the same point as the last move, so it pages only because that move left the
  // reference at 500. The 200 pixels count as one page, not several.
  swipe->OnTouch({300, mid}, false, false, true);
  EXPECT_EQ(links.pages.size(), 4u);
}

}  // namespace
}  // namespace cartest
