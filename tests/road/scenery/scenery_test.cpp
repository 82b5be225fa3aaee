// Render and culling components, and the scenery's animation and ambient effects.
#include <gtest/gtest.h>

#include <memory>

#include "car/CarMovement.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/effect_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/null_device.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/storage/kv_store.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "road/scenery/ChristmasAddon.h"
#include "road/scenery/ChristmasGift.h"
#include "road/scenery/Clearer.h"
#include "road/scenery/Cobblestone.h"
#include "road/scenery/CustomCullDistance.h"
#include "road/scenery/DifferentVfxBreak.h"
#include "road/scenery/FallingSnow.h"
#include "road/scenery/Hologram.h"
#include "road/scenery/LockedMaterial.h"
#include "road/scenery/MoveTo.h"
#include "road/scenery/TreeLights.h"
#include "road/roadside/roadside_fixture.h"
#include "support/headless.h"

namespace {
using engine::GameObject;
using engine::Random;
using engine::Vec3;

// The screen, the render settings and the car's fields are static and outlive a test, so they are
// put back before one starts. The engine's two are put back after it as well.
class SceneryTest : public testing_support::HeadlessTest {
 protected:
  void SetUp() override {
    engine::Screen::Reset();
    engine::RenderSettings::Reset();
    CarMovement::Instance = nullptr;
    CarMovement::slide = 0;
  }
  void TearDown() override {
    engine::Screen::Reset();
    engine::RenderSettings::Reset();
  }
  // Each call makes a new object, so two materials are told apart by pointer even when they share
  // a name, as the two called "standard" do further down.
  static std::shared_ptr<engine::Material> Mat(const char* name) {
    return std::make_shared<engine::Material>("Kalvero/Unlit", name);
  }
};

// ---- render and culling ------------------------------------------------------------------------

TEST_F(SceneryTest, ACullDistanceLimitsEveryLayerButTheFarOneAndLendsTheFogItsDistanceWhileEnabled) {
  // The fog starts away from the draw distance of 80, so both the borrowing and the giving back
  // can be seen.
  engine::RenderSettings::fogEndDistance = 300;
  GameObject* o = GameObject::Create("Camera");
  auto* camera = o->AddComponent<engine::Camera>();
  auto* cull = o->AddComponent<CustomCullDistance>();
  cull->drawDistance = 80;
  // The component was added to an active object, before drawDistance was set. Hiding and showing
  // the object enables it again, this time with 80 in place.
  o->SetActive(false);
  o->SetActive(true);
  EXPECT_FLOAT_EQ(engine::RenderSettings::fogEndDistance, 80);
  Step();  // the scene starts
  // Layer 22 is the one that must stay at 0; the other 31 must hold the draw distance.
  for (int layer = 0; layer < 32; ++layer)
    EXPECT_FLOAT_EQ(camera->layerCullDistances()[static_cast<size_t>(layer)], layer == 22 ? 0 : 80) << layer;
  // Disabling must bring back the distance the fog had before the component was enabled, not some
  // default.
  cull->SetEnabled(false);
  EXPECT_FLOAT_EQ(engine::RenderSettings::fogEndDistance, 300);
}

// The height is the width times the panel's height over its width: 1080 * 300 / 400 = 810. For
// 1280 and a 300 by 200 panel the result is 853.33, which becomes 853.
TEST(ClearerSize, TheTextureIsAsWideAsTheScreenAtThePanelsAspect) {
  int w = 0, h = 0;
  ASSERT_TRUE(Clearer::TextureSize(1080, 400, 300, w, h));
  EXPECT_EQ(w, 1080);
  EXPECT_EQ(h, 810);
  ASSERT_TRUE(Clearer::TextureSize(1280, 300, 200, w, h));
  EXPECT_EQ(h, 853);
  // A zero for the screen's width or for either side of the panel gives false. There is no usable
  // aspect then, and a zero panel width would be a divisor.
  EXPECT_FALSE(Clearer::TextureSize(1080, 0, 300, w, h));
  EXPECT_FALSE(Clearer::TextureSize(1080, 400, 0, w, h));
  EXPECT_FALSE(Clearer::TextureSize(0, 400, 300, w, h));
}

// Records which target each clear went to, and with what colour.
class ClearRecorder : public engine::NullDevice {
 public:
  std::vector<std::pair<engine::RenderTexture*, engine::Color>> clears;
  // The target is read at the moment of the clear, since the same device draws to several targets
  // within a frame. The pointer serves for comparing only.
  void Clear(bool color, bool depth, const engine::Color& c) override {
    NullDevice::Clear(color, depth, c);
    clears.emplace_back(target(), c);
  }
};

// Builds a panel with an image, and a camera whose Clearer is fully wired before it wakes. The
// Clearer does its work during the last line of the constructor, so tests can check the result
// without a step.
struct ClearerRig {
  GameObject* cameraObject = nullptr;
  engine::Camera* camera = nullptr;
  Clearer* clearer = nullptr;
  engine::ui::RectTransform* panel = nullptr;
  engine::ui::RawImage* picture = nullptr;
  ClearerRig(bool adjust, engine::Vec2 panelSize) {
    GameObject* p = GameObject::Create("Panel");
    panel = p->AddComponent<engine::ui::RectTransform>();
    panel->SetSizeDelta(panelSize);
    picture = p->AddComponent<engine::ui::RawImage>();
    cameraObject = GameObject::Create("PreviewCamera");
    // While the camera's object is inactive, adding the Clearer does not wake it. Otherwise it
    // would wake with no parent, image or colour set.
    cameraObject->SetActive(false);
    camera = cameraObject->AddComponent<engine::Camera>();
    // At 64 by 64 the camera's own target cannot be mistaken for a texture sized from the 1080
    // wide screen.
    camera->SetTargetTexture(std::make_shared<engine::RenderTexture>(64, 64));
    clearer = cameraObject->AddComponent<Clearer>();
    clearer->adjustToParent = adjust;
    clearer->parent = panel;
    clearer->image = picture;
    // An unusual colour with zero alpha lets a test recognise the Clearer's clear among the
    // others.
    clearer->transparent = engine::Color(0.1f, 0.2f, 0.3f, 0);
    cameraObject->SetActive(true);
  }
};

TEST_F(SceneryTest, AClearerSizedToItsPanelDrawsIntoANewTextureShownByTheImageClearedBeforeEachDraw) {
  engine::Screen::ReportSize(1080, 1920);
  // The render system takes ownership of the device. The raw pointer is kept to read the records,
  // and is good for as long as the world holds that system.
  auto* device = new ClearRecorder;
  world().AddSystem(std::make_unique<engine::RenderSystem>(std::unique_ptr<engine::RenderDevice>(device)));
  ClearerRig rig(true, {400, 300});
  ASSERT_TRUE(rig.clearer->rt);
  EXPECT_EQ(rig.clearer->rt->width(), 1080);
  EXPECT_EQ(rig.clearer->rt->height(), 810);
  EXPECT_EQ(rig.clearer->rt->depthBits(), 32);
  EXPECT_EQ(rig.camera->targetTexture(), rig.clearer->rt);
  EXPECT_EQ(rig.picture->texture(), rig.clearer->rt);
  // Clears from the time of setting up are dropped, so what is found below must come from the one
  // frame that follows.
  device->clears.clear();
  Step();
  bool clearedTransparent = false;
  // Other targets may be cleared in the same frame and in any order, so one clear that matches in
  // both target and colour is enough.
  for (auto& [target, colour] : device->clears)
    if (target == rig.clearer->rt.get() && colour == engine::Color(0.1f, 0.2f, 0.3f, 0)) clearedTransparent = true;
  EXPECT_TRUE(clearedTransparent);
}

// Without adjusting, rt is simply the target the camera came with, still 64 wide, and the image is
// given no texture.
TEST_F(SceneryTest, AClearerNotSizedToItsPanelKeepsTheCamerasOwnTarget) {
  engine::Screen::ReportSize(1080, 1920);
  ClearerRig rig(false, {400, 300});
  EXPECT_EQ(rig.clearer->rt->width(), 64);
  EXPECT_EQ(rig.camera->targetTexture(), rig.clearer->rt);
  EXPECT_EQ(rig.picture->texture(), nullptr);
}

TEST_F(SceneryTest, AClearerUnderAPanelWithNoAreaMakesNoTextureAndSaysSoOnce) {
  engine::Screen::ReportSize(1080, 1920);
  const int warnings = engine::Log::WarningCount();
  // A panel height of 0 makes TextureSize return false, so the camera must be left as it was.
  ClearerRig rig(true, {400, 0});
  auto own = rig.camera->targetTexture();
  EXPECT_EQ(own->width(), 64) << "the camera keeps its target";
  EXPECT_EQ(rig.picture->texture(), nullptr);
  // Showing the object a second time meets the same empty panel, and the warning count must still
  // have risen by one only.
  rig.cameraObject->SetActive(false);
  rig.cameraObject->SetActive(true);
  EXPECT_EQ(engine::Log::WarningCount(), warnings + 1);
  // A frame must also run through with no texture made.
  Step();
}

TEST_F(SceneryTest, ALockedLookAndATrackMaterialForTheBreakEffectOnceItExists) {
  GameObject* diorama = GameObject::Create("Diorama");
  auto* renderer = diorama->AddComponent<engine::MeshRenderer>(engine::MakeBoxMesh(), Mat("standard"));
  auto* locked = diorama->AddComponent<LockedMaterial>();
  locked->standardMaterial = Mat("standard");
  locked->lockedMaterial = Mat("locked");
  locked->ChangeLocked(true);
  EXPECT_EQ(renderer->sharedMaterial(), locked->lockedMaterial);
  locked->ChangeLocked(false);
  EXPECT_EQ(renderer->sharedMaterial(), locked->standardMaterial);

  GameObject* swapper = GameObject::Create("VfxSwap");
  auto* swap = swapper->AddComponent<DifferentVfxBreak>();
  // The swapper removes itself once done, so the material is kept here to compare with.
  auto snowBreak = Mat("snow break");
  swap->newMaterial = snowBreak;
  // Nothing called "VFX Break" exists yet. The component must outlast a few fruitless frames
  // instead of giving up after the first.
  Step(3);
  EXPECT_NE(swapper->GetComponent<DifferentVfxBreak>(), nullptr) << "still looking";
  GameObject* effect = GameObject::Create("VFX Break");
  auto* particles = effect->AddComponent<engine::ParticleSystemRenderer>();
  // The effect appears only after the swapper has started, so the search has to be repeated from
  // frame to frame. Once the material is handed over, the component goes but its object stays.
  Step(2);
  EXPECT_EQ(particles->sharedMaterial(), snowBreak);
  EXPECT_EQ(swapper->GetComponent<DifferentVfxBreak>(), nullptr) << "done once";
}

// ---- scenery animation -------------------------------------------------------------------------

TEST_F(SceneryTest, SnowStillDriftsWithTheCarStandingStill) {
  GameObject* o = GameObject::Create("Snow");
  // The parent stays hidden until both layers are assigned, so the snow does not wake with empty
  // references.
  o->SetActive(false);
  GameObject* layer1 = GameObject::Create("Snow1", &o->transform());
  GameObject* layer2 = GameObject::Create("Snow2", &o->transform());
  // The first layer is switched off by itself, so showing the parent is not enough: the snow has
  // to turn the layer on.
  layer1->SetActive(false);
  auto* r1 = layer1->AddComponent<engine::MeshRenderer>(engine::MakeQuadMesh(1, 1), Mat("snow1"));
  auto* r2 = layer2->AddComponent<engine::MeshRenderer>(engine::MakeQuadMesh(1, 1), Mat("snow2"));
  auto* snow = o->AddComponent<FallingSnow>();
  snow->snow1 = r1;
  snow->snow2 = r2;
  o->SetActive(true);
  // One frame to start and sixty to move make one second of drift: 0.2 for the first layer and
  // three quarters of that, 0.15, for the second.
  Step(61);  // the first frame starts it
  EXPECT_TRUE(snow->isSnowing);
  EXPECT_TRUE(layer1->activeSelf());
  EXPECT_NEAR(snow->offset1.y, 0.2f, 0.01f);
  EXPECT_NEAR(snow->offset2.y, 0.15f, 0.01f);
  EXPECT_FLOAT_EQ(snow->offset1.x, 0);
  // The offsets must reach the materials too, not just the component's fields. Each layer has its
  // own material, so the two can differ.
  EXPECT_EQ(r1->sharedMaterial()->GetTextureOffset("_MainTex"), snow->offset1);
  EXPECT_EQ(r2->sharedMaterial()->GetTextureOffset("_MainTex"), snow->offset2);
  // Sliding drifts the layers sideways, the second three quarters as fast.
  CarMovement::slide = 2;
  // One second at a slide of 2 moves the first layer by 0.1 and the second by 0.075.
  Step(60);
  EXPECT_NEAR(snow->offset1.x, 0.1f, 0.01f);
  EXPECT_NEAR(snow->offset2.x, 0.075f, 0.01f);
  CarMovement::slide = 0;
}

// The volume is the speed over 100, held at 1, times what the road type leaves: 180 on type 0
// gives 1, and 100 on type 0.5 gives 0.5. Paused or ended gives 0 at any speed.
TEST(CobblestoneVolume, FollowsSpeedOnAsphaltAndIsSilentOnDirtPausedOrEnded) {
  struct Case {
    float speed, roadType;
    bool paused, ended;
    float volume;
  };
  const Case cases[] = {{0, 0, false, false, 0},  {50, 0, false, false, 0.5f}, {100, 0, false, false, 1},
                        {180, 0, false, false, 1}, {100, 1, false, false, 0},    {100, 0.5f, false, false, 0.5f},
                        {100, 0, true, false, 0},  {100, 0, false, true, 0}};
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(Cobblestone::VolumeFor(c.speed, c.roadType, c.paused, c.ended), c.volume) << c.speed;
}

// SetUp leaves CarMovement::Instance null, so this frame runs with no speed to read. Volume and
// pitch must both come out as 0.
TEST_F(SceneryTest, CobblestonesWithoutACarAreSilent) {
  GameObject* o = GameObject::Create("Cobbles");
  auto* source = o->AddComponent<engine::AudioSource>();
  o->AddComponent<Cobblestone>();
  Step();
  EXPECT_FLOAT_EQ(source->volume(), 0);
  EXPECT_FLOAT_EQ(source->pitch(), 0);
}

// The first draw decides how the hologram begins: 0.4 keeps it at rest and 0.9 starts a glitch at
// once.
TEST_F(SceneryTest, AHologramGlitchesOnlyWhenItsDrawSaysSoAndSettlesBetweenGlitches) {
  for (double draw : {0.4, 0.9}) {
    GameObject* o = GameObject::Create("Hologram");
    o->SetActive(false);
    auto* holo = o->AddComponent<Hologram>();
    std::vector<GameObject*> parts;
    for (int i = 0; i < 3; ++i) {
      parts.push_back(GameObject::Create("Part", &o->transform()));
      // The parts start far from their resting place, so finding them at (0, 0.05, 0) proves that
      // the hologram put them there.
      parts.back()->transform().SetLocalPosition({5, 5, 5});
      holo->otherParts.emplace_back(parts.back());
    }
    // The draw is made as the object is shown, so the script has to be in place before that.
    Random::Script({draw});
    o->SetActive(true);
    if (draw < 0.5) {
      for (GameObject* p : parts) EXPECT_EQ(p->transform().localPosition(), Vec3(0, 0.05f, 0));
      // Five seconds pass without a glitch, so a hologram that was not chosen at the start is not
      // chosen later either.
      Step(300);
      for (GameObject* p : parts) EXPECT_EQ(p->transform().localPosition(), Vec3(0, 0.05f, 0));
      continue;
    }
    // Glitching at once: the parts jump sideways, alternating sides, by 0.02 to 0.25.
    const float x0 = parts[0]->transform().localPosition().x;
    EXPECT_GE(std::abs(x0), 0.02f);
    EXPECT_LE(std::abs(x0), 0.25f);
    // A negative product means opposite sides. Parts 0 and 1 must differ in sign, while parts 0
    // and 2 share one.
    EXPECT_LT(x0 * parts[1]->transform().localPosition().x, 0) << "neighbours go opposite ways";
    EXPECT_GT(x0 * parts[2]->transform().localPosition().x, 0);
    EXPECT_FLOAT_EQ(parts[0]->transform().localPosition().y, 0.05f);
    auto settled = [&] { return parts[0]->transform().localPosition() == Vec3(0, 0.05f, 0); };
    // The limit of 120 frames keeps a glitch that does not end from hanging the test; the check
    // after the loop then fails instead.
    int frames = 0;
    while (!settled() && frames < 120) Step(), ++frames;
    ASSERT_TRUE(settled()) << "a glitch ends";
    // It rests for one to two seconds, then glitches again, for as long as it is shown.
    frames = 0;
    while (settled() && frames < 200) Step(), ++frames;
    // One to two seconds are 60 to 120 frames; the bounds leave a frame or two for where the
    // counting starts and stops.
    EXPECT_GE(frames, 59);
    EXPECT_LE(frames, 122);
    EXPECT_FALSE(settled());
  }
}

TEST_F(SceneryTest, TreeLightsRunOneAtATimeAndASingleLightStaysLit) {
  GameObject* tree = GameObject::Create("Tree");
  tree->SetActive(false);
  std::vector<GameObject*> lights;
  for (int i = 0; i < 3; ++i) lights.push_back(GameObject::Create("Light", &tree->transform()));
  // The component is given no list, so it has to find the lights among the children, which
  // therefore exist before the tree is shown.
  tree->AddComponent<TreeLights>();
  tree->SetActive(true);
  // Gives the index of the lit light, or -1 when none or more than one is lit, so a single
  // comparison also proves that the others are dark.
  auto lit = [&] {
    int at = -1, count = 0;
    for (int i = 0; i < 3; ++i)
      if (lights[static_cast<size_t>(i)]->activeSelf()) at = i, ++count;
    return count == 1 ? at : -1;
  };
  EXPECT_EQ(lit(), 0);
  // Each light has one second, and after index 2 the turn goes back to 0.
  for (int expected : {1, 2, 0, 1}) {
    StepSeconds(1.0);
    EXPECT_EQ(lit(), expected);
  }
  GameObject* single = GameObject::Create("Single");
  single->SetActive(false);
  GameObject* only = GameObject::Create("Light", &single->transform());
  single->AddComponent<TreeLights>();
  single->SetActive(true);
  // Three seconds are several turns for a tree with one light, which has to follow itself without
  // going dark.
  StepSeconds(3.0);
  EXPECT_TRUE(only->activeSelf());
}

TEST_F(SceneryTest, AGlidingObjectStartsAgainFromWhereItWokeEachTimeItIsShown) {
  GameObject* o = GameObject::Create("Glider");
  o->transform().SetPosition({1, 2, 3});
  // A yaw of 90 degrees turns forward onto the x axis. At a speed of 6, one second takes x from 1
  // to 7 and leaves z at 3.
  o->transform().SetEulerAngles({0, 90, 0});
  o->SetActive(false);
  o->AddComponent<MoveTo>()->speed = 6;
  o->SetActive(true);
  StepSeconds(1.0);
  EXPECT_NEAR(o->transform().position().x, 7, 0.2f);
  EXPECT_NEAR(o->transform().position().z, 3, 1e-3);
  o->SetActive(false);
  o->SetActive(true);
  // The tolerance is a little more than one frame's glide, which is 6 / 60 = 0.1.
  EXPECT_NEAR(engine::Distance(o->transform().position(), Vec3(1, 2, 3)), 0, 0.15f);
}

TEST_F(SceneryTest, TheSeasonalSwapHappensWhenTheSceneStarts) {
  GameObject* o = GameObject::Create("Season");
  GameObject* summer = GameObject::Create("Summer");
  GameObject* winter = GameObject::Create("Winter");
  winter->SetActive(false);
  auto* addon = o->AddComponent<ChristmasAddon>();
  // At the start the objects in turnOn are hidden and those in turnOff are shown. The null entry
  // has to be passed over.
  addon->turnOn = {summer, nullptr};
  addon->turnOff = {winter};
  Step();
  EXPECT_FALSE(summer->activeSelf());
  EXPECT_TRUE(winter->activeSelf());
}

TEST_F(SceneryTest, TheGiftHandsOutTrackThreeOnceAndThenStaysHidden) {
  // Stands in for the track links and writes down the calls made through it, so both their order
  // and their absence can be checked.
  roadside_test::RecordingLinks links;
  auto makeGift = [] {
    GameObject* o = GameObject::Create("Gift");
    auto* gift = o->AddComponent<ChristmasGift>();
    gift->playerPrefsName = "giftTaken";
    return gift;
  };
  ChristmasGift* gift = makeGift();
  // A gift decides whether to hide when it starts, so each new one needs a step before it is
  // looked at.
  Step();
  EXPECT_TRUE(gift->gameObject()->activeSelf());
  gift->MakeSeen();
  // The track is unlocked before it is set, and the picker comes last.
  EXPECT_EQ(links.trackCalls, (std::vector<std::string>{"unlock 3", "set 3", "picker 3"}));
  EXPECT_EQ(engine::Prefs::GetInt("giftTaken", 0), 1);
  // Later starts: hidden, even with track 3 reported locked again.
  links.trackUnlocked[3] = false;
  ChristmasGift* later = makeGift();
  // The stored key alone must hide this gift, because the links now report the track as locked.
  Step();
  EXPECT_FALSE(later->gameObject()->activeSelf());
  // Never taken, but track 3 owned already: hidden as well.
  engine::Prefs::DeleteKey("giftTaken");
  links.trackUnlocked[3] = true;
  ChristmasGift* owned = makeGift();
  // Here it is the other way round: the key is gone, and owning the track must be reason enough.
  Step();
  EXPECT_FALSE(owned->gameObject()->activeSelf());
  // Without the track catalogue only the key is stored.
  links.catalogue = false;
  links.trackCalls.clear();
  engine::Prefs::DeleteKey("giftTaken");
  ChristmasGift* alone = makeGift();
  Step();
  EXPECT_TRUE(alone->gameObject()->activeSelf());
  alone->MakeSeen();
  EXPECT_TRUE(links.trackCalls.empty());
  EXPECT_EQ(engine::Prefs::GetInt("giftTaken", 0), 1);
}

}  // namespace
