// The special vehicles' add-ons: variants chosen by unlocks and cool flags, paint for carried
// cars, damage add-ons, the electric sound and the horn; the motion add-ons driven by the car's
// slide and speed.
#include <gtest/gtest.h>

#include <cmath>

#include "car/CarObject.h"
#include "catalogue/Helpers.h"
#include "content/road/addons/vehicle_addons.h"
#include "engine/anim/particle_system.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/storage/kv_store.h"
#include "road/addons/AdditionalMailbox.h"
#include "road/addons/AdditionalMailboxTrailer.h"
#include "road/addons/AnimateCarier.h"
#include "road/addons/AnimateHeadlights.h"
#include "road/addons/AnimateWings.h"
#include "road/addons/BrunkoRoof.h"
#include "road/addons/CraneBounce.h"
#include "road/addons/ElectricSound.h"
#include "road/addons/EscargotCar.h"
#include "road/addons/EscargotChristmas.h"
#include "road/addons/ExoWobble.h"
#include "road/addons/GepardoSuper.h"
#include "road/addons/KittLights.h"
#include "road/addons/MirrorRotation.h"
#include "road/addons/PavulanceStuff.h"
#include "road/addons/PepikAddon.h"
#include "road/addons/PhantomHorn.h"
#include "road/addons/TokTokFlags.h"
#include "road/addons/WegoAddon.h"
#include "road/life/roadlife_fixture.h"

using namespace roadlife_test;

namespace {

class VehicleAddonTest : public RoadLifeTest {
 protected:
  // A car model holding one add-on, built as content builds it.
  GameObject* Model(const char* addon) {
    // The model is handed back inactive, so a test can set locks, preferences and fields first and
    // then watch what activation makes of them.
    GameObject* model = GameObject::Create(std::string("Model ") + addon);
    model->SetActive(false);
    EXPECT_TRUE(content::roadlife::AddVehicleAddon(*model, addon)) << addon;
    return model;
  }
  static GameObject* Named(GameObject* model, const char* path) {
    engine::Transform* t = model->transform().FindDeep(path);
    return t ? t->gameObject() : nullptr;
  }
};

// Turns an angle of 0 to 360 degrees into a signed one: 330 becomes -30, while 90 stays 90.
float Wrap(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

TEST_F(VehicleAddonTest, EveryNamedAddonBuildsAndUnknownNamesAreRefused) {
  // Building is not enough: each model is also switched on and run for three frames together with
  // the others, with no car controller made by this test.
  for (const std::string& name : content::roadlife::VehicleAddonNames()) {
    GameObject* model = GameObject::Create("Model");
    model->SetActive(false);
    EXPECT_TRUE(content::roadlife::AddVehicleAddon(*model, name)) << name;
    model->SetActive(true);
  }
  Step(3);
  GameObject* model = GameObject::Create("Model");
  EXPECT_FALSE(content::roadlife::AddVehicleAddon(*model, "Hovercraft"));
  // A refused name must leave the object as it was, with no half-built add-on attached.
  EXPECT_TRUE(model->components().empty());
}

TEST_F(VehicleAddonTest, GepardoSuperBodyAndWheelsByUnlockAndCoolFlag) {
  struct Case {
    int stored;
    bool unlocked, isSuper;
  } cases[] = {{1, true, true}, {0, true, false}, {1, false, false}, {2, true, false}};
  // The super parts need both the unlock and a stored value of exactly 1. A stored 2 on an
  // unlocked car gives the standard parts, so the flag is not read as "anything but zero".
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.stored) + (c.unlocked ? " unlocked" : " locked"));
    engine::Prefs::SetInt("isCoolOrNot3", c.stored);
    links.locked[3] = !c.unlocked;
    GameObject* model = Model("GepardoSuper");
    auto* g = model->GetComponent<GepardoSuper>();
    model->SetActive(true);
    EXPECT_EQ(g->superBody->activeSelf(), c.isSuper);
    EXPECT_EQ(g->superWheels->activeSelf(), c.isSuper);
    EXPECT_EQ(g->standardBody->activeSelf(), !c.isSuper);
    EXPECT_EQ(g->standardWheels->activeSelf(), !c.isSuper);
    // The names follow the choice: the set on show is called "Wheels" and the other one "Wheels
    // Other". Code that looks wheels up by name depends on this.
    GameObject* visible = c.isSuper ? g->superWheels.Get() : g->standardWheels.Get();
    GameObject* hidden = c.isSuper ? g->standardWheels.Get() : g->superWheels.Get();
    EXPECT_EQ(visible->name(), "Wheels");
    EXPECT_EQ(hidden->name(), "Wheels Other");
    // A frame later the wheel animation drives the visible set.
    Step(20);
    GameObject* wheel = visible->transform().Find("FL")->gameObject();
    // More than one degree away from the rest pose proves that the shown wheel was turned.
    EXPECT_GT(engine::Angle(wheel->transform().localRotation(), engine::IdentityQuat()), 1) ;
  }
}

TEST_F(VehicleAddonTest, PepikAndWegoFollowUnlocksAndTheCoolFlag) {
  struct Case {
    int stored;
    bool unlocked, cool;
  } cases[] = {{1, true, true}, {1, false, false}, {0, true, false}};
  // The second case stores the cool flag on a locked car: the lock wins and the standard part
  // shows. The third has the unlock without the flag, with the same result.
  for (const Case& c : cases) {
    engine::Prefs::SetInt("isCoolOrNot68", c.stored);
    links.locked[68] = !c.unlocked;
    GameObject* model = Model("PepikAddon");
    model->SetActive(true);
    auto* p = model->GetComponent<PepikAddon>();
    EXPECT_EQ(p->addonCool->activeSelf(), c.cool);
    EXPECT_EQ(p->standardCool->activeSelf(), !c.cool);
  }
  // Both starting states end in the same check. Only the locked one shows that the state is read
  // again on activation, because its part has to change from hidden to shown.
  for (bool unlocked : {true, false}) {
    links.locked[9] = !unlocked;
    GameObject* model = Model("WegoAddon");
    model->SetActive(true);
    EXPECT_EQ(model->GetComponent<WegoAddon>()->addon->activeSelf(), unlocked);
    // Shown again after an unlock: the part follows.
    links.locked[9] = false;
    model->SetActive(false);
    model->SetActive(true);
    EXPECT_TRUE(model->GetComponent<WegoAddon>()->addon->activeSelf());
  }
}

TEST_F(VehicleAddonTest, EscargotCarriesAnUnlockedCarInItsLocationPaint) {
  auto paint = engine::Texture2D::Solid(engine::Color(0, 1, 0, 1));
  // The texture name is built from the track name set below and the number 0, the same number that
  // is used for the carried car's lock. The callback returns one shared texture, so the checks can
  // compare pointers instead of pixels.
  engine::render_assets::RegisterTexture("Textures/car_test_track_0", [paint] { return paint; });
  CarMovement* car = MakeController();
  car->trackName = "test_track";
  for (bool unlocked : {true, false}) {
    links.locked[0] = !unlocked;
    GameObject* model = Model("Escargot");
    auto* e = model->GetComponent<EscargotCar>();
    engine::Renderer* r = e->carObj->GetComponent<engine::Renderer>();
    model->SetActive(true);
    EXPECT_EQ(e->carObj->activeSelf(), unlocked);
    EXPECT_EQ(r->sharedMaterial()->mainTexture(), paint);  // painted even when hidden
    // The paint went onto the shared material and no copy was made for this renderer.
    EXPECT_FALSE(r->hasOwnMaterial());
  }
  // The Christmas one paints its car and wheels with the snow paint, on copies of their own.
  auto snow = engine::Texture2D::Solid(engine::Color(1, 1, 1, 1));
  // The controller's track is still test_track here, so finding the snow paint on the model shows
  // that this add-on does not follow the track.
  engine::render_assets::RegisterTexture("Textures/car_snow_01_0", [snow] { return snow; });
  links.locked[0] = false;
  GameObject* model = Model("EscargotChristmas");
  // Both renderers are fetched before activation, which is when the add-on paints them.
  auto* x = model->GetComponent<EscargotChristmas>();
  auto* body = x->carObj->GetComponent<engine::Renderer>();
  auto* wheels = x->wheelObj->GetComponent<engine::Renderer>();
  model->SetActive(true);
  EXPECT_TRUE(body->hasOwnMaterial());
  EXPECT_TRUE(wheels->hasOwnMaterial());
  EXPECT_EQ(body->sharedMaterial()->mainTexture(), snow);
  EXPECT_EQ(wheels->sharedMaterial()->mainTexture(), snow);
}

TEST_F(VehicleAddonTest, MailboxTrailersDropWithDamageAndComeBackStraightOnRepair) {
  GameObject* model = Model("MailboxTrailers");
  model->SetActive(true);
  auto* t = model->GetComponent<AdditionalMailboxTrailer>();
  ASSERT_NE(t, nullptr);
  // Turned by 30 degrees beforehand, so that the repair at the end of the table has something to
  // straighten.
  t->trailer1->transform().SetLocalRotation(engine::Euler(0, 30, 0));
  struct Step {
    // Damage 4 drops the second trailer with its burst, and damage 8 drops the first one as well.
    // Damage 0 brings both trailers back but leaves the burst objects active, which is why the
    // last row still expects both bursts.
    int damage;
    bool first, second, firstBurst, secondBurst;
  } steps[] = {
      {2, true, true, false, false}, {4, true, false, false, true}, {8, false, false, true, true},
      {0, true, true, true, true},
  };
  // The rows run in order on one model, so each builds on the state the previous one left.
  for (const Step& s : steps) {
    t->AddDamage(s.damage);
    EXPECT_EQ(t->trailer1->activeSelf(), s.first) << s.damage;
    EXPECT_EQ(t->trailer2->activeSelf(), s.second) << s.damage;
    EXPECT_EQ(t->trailer1Particles->activeSelf(), s.firstBurst) << s.damage;
    EXPECT_EQ(t->trailer2Particles->activeSelf(), s.secondBurst) << s.damage;
  }
  EXPECT_NEAR(engine::Angle(t->trailer1->transform().localRotation(), engine::IdentityQuat()), 0, 1e-3);
  // One jump past 7 drops both at once.
  t->AddDamage(9);
  EXPECT_FALSE(t->trailer1->activeSelf());
  EXPECT_FALSE(t->trailer2->activeSelf());
}

TEST_F(VehicleAddonTest, TheMailboxShowsItsDamagedPaintAndARepairBringsThePaintBack) {
  auto dented = engine::Texture2D::Solid(engine::Color(0.2f, 0.2f, 0.2f, 1));
  // Only test_track has a damaged paint registered, under the location name and the number 7. The
  // location "nowhere" has none, so there the damaged material ends up without a texture.
  engine::render_assets::RegisterTexture("Textures/car_test_track_7", [dented] { return dented; });
  for (const char* location : {"test_track", "nowhere"}) {
    SCOPED_TRACE(location);
    GameObject* model = GameObject::Create("Mailbox");
    // The car's location, material and texture must be in place before activation, so the model
    // stays off until the add-on is attached too.
    model->SetActive(false);
    auto* car = model->AddComponent<CarObject>();
    car->enemyCar = true;  // no paint of its own to load here
    car->locName = location;
    car->carStandard = std::make_shared<engine::Material>("Kalvero/CarPaint");
    car->carTexture = engine::Texture2D::Solid(engine::Color(1, 0, 0, 1));
    car->carStandard->SetMainTexture(car->carTexture);
    ASSERT_TRUE(content::roadlife::AddVehicleAddon(*model, "Mailbox"));
    auto* mailbox = model->GetComponent<AdditionalMailbox>();
    model->SetActive(true);
    Step();
    EXPECT_EQ(car->ab.Get(), mailbox);  // the car model finds its damage add-on
    mailbox->AddDamage(3);
    EXPECT_EQ(car->carStandard->mainTexture(), std::string(location) == "test_track" ? dented : nullptr);
    mailbox->AddDamage(0);
    // The repair takes the paint from carTexture, not from the material, so it also works after
    // the material's texture became null.
    EXPECT_EQ(car->carStandard->mainTexture(), car->carTexture);
  }
}

TEST_F(VehicleAddonTest, TheElectricHumWaitsForTheEngineSoundAndTheHornSoundsOnce) {
  GameObject* model = Model("Electric");
  model->SetActive(true);
  Step(30);
  // Thirty frames pass without the sound starting, so the wait is tied to the engine sound and not
  // to a delay.
  EXPECT_EQ(links.Count("Electric"), 0);  // no engine sound: waits for ever
  links.engineSound = true;
  Step();
  EXPECT_EQ(links.Count("Electric"), 0);  // one frame after the first frame it exists
  Step();
  EXPECT_EQ(links.Count("Electric"), 1);
  Step(10);
  // Ten more frames add no second start: the hum is requested once.
  EXPECT_EQ(links.Count("Electric"), 1);

  GameObject* horn = Model("PhantomHorn");
  horn->SetActive(true);
  auto* h = horn->GetComponent<PhantomHorn>();
  h->audioClip = TestClip("horn");
  // Kept separately because the horn component is gone at the end of this test, while the source
  // is still needed for the count.
  auto* source = h->audioSource.Get();
  GameObject* passer = GameObject::Create("Passer");
  auto* c = passer->AddComponent<engine::BoxCollider>();
  h->OnTriggerEnter(*c);
  EXPECT_EQ(source->oneShotCount(), 1);
  Step();
  // The component removes itself after sounding, so a later trigger finds no horn to sound again.
  EXPECT_EQ(horn->GetComponent<PhantomHorn>(), nullptr);
}

// The motion add-ons, frame by frame, against the car's slide and speed.
class VehicleMotionTest : public VehicleAddonTest {
 protected:
  void SetUp() override {
    // The base fixture is set up first, and the controller is made on top of it. The add-ons read
    // slide as a static of CarMovement and the speeds from this instance.
    VehicleAddonTest::SetUp();
    car = MakeController();
  }
  CarMovement* car = nullptr;
};

TEST_F(VehicleMotionTest, WingsSpinAndTiltTowardsTheSlide) {
  struct Case {
    // A positive slide acts on wings 0 and 1, a negative one on wings 2 and 3. The tilt is twice
    // the slide and the spin gains 100 degrees a second per unit on top of 720, both levelling off
    // at a slide of 20. So 10 gives 20 and 1720, 25 gives 40 and 2720, and -15 gives 30 and 2220
    // on the other pair.
    float slide;
    float tilt[4];
    float spin[4];
  } cases[] = {
      {0, {0, 0, 0, 0}, {-720, -720, 720, 720}},
      {10, {20, 20, 0, 0}, {-1720, -1720, 720, 720}},
      {25, {40, 40, 0, 0}, {-2720, -2720, 720, 720}},
      {-15, {0, 0, 30, 30}, {-720, -720, 2220, 2220}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slide);
    // WingFor is checked on its own first, then the same numbers are looked for on the transforms
    // after one frame.
    for (int i = 0; i < 4; ++i) {
      float tilt = 0, spin = 0;
      AnimateWings::WingFor(i, c.slide, tilt, spin);
      EXPECT_FLOAT_EQ(tilt, c.tilt[i]);
      EXPECT_FLOAT_EQ(spin, c.spin[i]);
    }
    GameObject* model = Model("Wings");
    model->SetActive(true);
    auto* w = model->GetComponent<AnimateWings>();
    CarMovement::slide = c.slide;
    Step();
    // A slide of 0 takes the negative sign here. That makes no difference while the tilt is 0 too.
    const float sign = c.slide > 0 ? 1.0f : -1.0f;
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_NEAR(engine::Angle(w->wingsParents[i]->transform().localRotation(), engine::Euler(0, sign * c.tilt[i], 0)),
                  0, 1e-2);
      // One frame turns a wing by its spin times the frame time: 720 gives 12 degrees and 2720
      // about 45. Both are below 180, so Angle measures the whole turn. It has no sign, hence the
      // fabs.
      EXPECT_NEAR(engine::Angle(w->wings[i]->transform().localRotation(), engine::IdentityQuat()),
                  std::fabs(c.spin[i]) * engine::Time::deltaTime(), 0.05f);
    }
  }
  // At rest with a set tilt the parents lean the other way (c = -1 for a slide of 0).
  GameObject* model = Model("Wings");
  model->SetActive(true);
  auto* w = model->GetComponent<AnimateWings>();
  // With a tilt of 0 the sign would be invisible, so x and z get values of their own: 6 and 4 must
  // come out as -6 and -4.
  w->rotation = {6, 0, 4};
  CarMovement::slide = 0;
  Step();
  EXPECT_NEAR(engine::Angle(w->wingsParents[0]->transform().localRotation(), engine::Euler(-6, 0, -4)), 0, 1e-2);
}

TEST_F(VehicleMotionTest, HeadlightsAndTheCarriedCarSaturateAtASlideOf25) {
  struct Case {
    // The lights turn 2.5 degrees per unit of slide, so 10 gives 25 and 25 gives 62.5, the limit.
    // The carried car turns the opposite way, by 3 degrees times the elastic easing of slide / 25,
    // hence the 0.4 for a slide of 10.
    float slide, lights, target;
  } cases[] = {{0, 0, 0}, {10, 25, -3 * Helpers::ElasticEaseInOut(0.4f)}, {25, 62.5f, -3},
               {40, 62.5f, -3}, {-40, -62.5f, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slide);
    EXPECT_NEAR(AnimateCarier::TargetFor(c.slide), c.target, 1e-5);
    GameObject* lights = Model("Headlights");
    lights->SetActive(true);
    GameObject* carrier = Model("Carrier");
    carrier->SetActive(true);
    CarMovement::slide = c.slide;
    Step();
    for (auto& l : lights->GetComponent<AnimateHeadlights>()->lights)
      EXPECT_NEAR(Wrap(engine::EulerAngles(l->transform().localRotation()).z), c.lights, 1e-2);
    // The carried car closes a third of the gap each frame (20 x 1/60).
    auto* a = carrier->GetComponent<AnimateCarier>();
    EXPECT_NEAR(a->rotation.y, c.target / 3, 1e-4);
    // Each frame leaves two thirds of the gap, so after 31 frames about 0.00001 of a degree
    // remains, far inside the tolerance.
    Step(30);
    EXPECT_NEAR(Wrap(engine::EulerAngles(a->addCar->transform().localRotation()).y), c.target, 1e-2);
  }
}

TEST_F(VehicleMotionTest, TheCraneSwaysTowardsThreeTimesTheSlideNeverPast30AndBouncesAtTheCarsPace) {
  GameObject* model = Model("Crane");
  model->SetActive(true);
  auto* crane = model->GetComponentInChildren<CraneBounce>();
  CarMovement::slide = 8;
  car->currentSpeed = 10;
  Step();
  // The sway aims at 3 x 8 = 24 and covers only a frame's share of the way: 24 / 60 = 0.4 after
  // the first frame.
  EXPECT_NEAR(crane->slide, engine::Lerp(0.0f, 24.0f, engine::Time::deltaTime()), 1e-4);
  // The bounce speed is not proportional to the car's: 10 gives 3, while 100 further down gives
  // only 5.
  EXPECT_FLOAT_EQ(crane->speed, 3);
  CarMovement::slide = 50;
  for (int f = 0; f < 600; ++f) {
    Step();
    // Three times 50 would be 150. Checking inside the loop catches a frame that swings past the
    // limit, which the final value alone would hide.
    ASSERT_LE(crane->slide, 30);
  }
  EXPECT_NEAR(crane->slide, 30, 1e-3);
  EXPECT_NEAR(Wrap(engine::EulerAngles(crane->transform().localRotation()).z), 30, 1e-2);
  car->currentSpeed = 100;
  Step();
  EXPECT_FLOAT_EQ(crane->speed, 5);
  const float t = static_cast<float>(engine::Time::time());
  const float arm1 = Wrap(engine::EulerAngles(crane->cranePart1->transform().localRotation()).x);
  // The sine plus one runs from 0 to 2, so the arm moves between 0 and -20 degrees and does not
  // rise above its rest position.
  EXPECT_NEAR(arm1, -10 * (std::sin(t * 5) + 1), 0.05f);
  // Without a car controller the boom no longer sways, but its arms keep bouncing.
  CarMovement::Instance = nullptr;
  // Both readings are taken after the controller is gone: the sway must stay exactly at this
  // value, while the arm must leave this rotation.
  const float sway = crane->slide;
  const engine::Quat before = crane->cranePart2->transform().localRotation();
  Step(7);
  EXPECT_FLOAT_EQ(crane->slide, sway);
  EXPECT_GT(engine::Angle(crane->cranePart2->transform().localRotation(), before), 0.01f);
}

TEST_F(VehicleMotionTest, TheRoofSwingsAgainstTheSlideWithABounce) {
  GameObject* model = Model("BrunkoRoof");
  model->SetActive(true);
  auto* roof = model->GetComponent<BrunkoRoof>();
  for (float slide : {0.0f, 6.0f, -10.0f, 40.0f}) {
    CarMovement::slide = slide;
    Step();
    // Unlike the wings, the roof counts a slide of 0 as positive. The easing of 0 is 0 as well, so
    // the target is still straight.
    const float sign = slide >= 0 ? 1.0f : -1.0f;
    // The target depends on the current slide alone, so the four values can follow one another on
    // the same roof without a reset.
    EXPECT_NEAR(roof->newRotY, -(roof->maxRotY * Helpers::BounceEaseOut(std::fabs(slide) * roof->magnitude) * sign),
                1e-4);
  }
  const float before = roof->currentRotY;
  Step();
  // The visible angle trails the target by a Lerp. The slide is unchanged since the loop, so
  // newRotY is the same before and after this frame and can be used for the expected value.
  EXPECT_NEAR(roof->currentRotY, engine::Lerp(before, roof->newRotY, engine::Time::deltaTime() * roof->smooth), 1e-4);
}

TEST_F(VehicleMotionTest, AStandingCarLeavesSwaysStillButTheFlagsTurnAtTheRateForTwo) {
  car->carVelocity = 0;
  GameObject* exo = Model("ExoTurret");
  GameObject* pav = Model("Pavulance");
  GameObject* flags = Model("TokTokFlags");
  for (GameObject* m : {exo, pav, flags}) m->SetActive(true);
  auto* w = exo->GetComponent<ExoWobble>();
  auto* p = pav->GetComponent<PavulanceStuff>();
  auto* f = flags->GetComponent<TokTokFlags>();
  // Two frames let the add-ons start and take up their poses. The rotations recorded next are then
  // the reference for the thirty frames at rest.
  Step(2);
  const engine::Quat antenna = w->antena->transform().localRotation();
  const engine::Quat bar = p->part1->transform().localRotation();
  const engine::Quat beacon = p->part2->transform().localRotation();
  Step(30);
  EXPECT_FLOAT_EQ(w->currentTimeAntena, 0);
  EXPECT_NEAR(engine::Angle(w->antena->transform().localRotation(), antenna), 0, 1e-3);
  EXPECT_NEAR(engine::Angle(p->part1->transform().localRotation(), bar), 0, 1e-3);
  EXPECT_NEAR(engine::Angle(p->part2->transform().localRotation(), beacon), 0, 1e-3);
  // currentRotation is the turn of one frame. At rest the flags use a rate of 2, which makes
  // |rotationV3| / 30 per frame; at a velocity of 40 the rate is 30, or half of |rotationV3| per
  // frame.
  EXPECT_NEAR(engine::Magnitude(f->currentRotation), engine::Magnitude(f->rotationV3) * 2 * engine::Time::deltaTime(),
              1e-5);
  EXPECT_FLOAT_EQ(f->flag1PS->emission.rateOverTime, 0);
  // Moving: the phases advance and the flags trail particles, at most 15 a second.
  car->carVelocity = 40;
  Step(10);
  EXPECT_GT(w->currentTimeAntena, 0);
  EXPECT_GT(p->currentTime, 0);
  EXPECT_FLOAT_EQ(f->flag2PS->emission.rateOverTime, 15);
  EXPECT_NEAR(engine::Magnitude(f->currentRotation), engine::Magnitude(f->rotationV3) * 30 * engine::Time::deltaTime(),
              1e-4);
}

TEST_F(VehicleMotionTest, TheTurretCounterTurnsTheCarsHeading) {
  GameObject* exo = Model("ExoTurret");
  exo->SetActive(true);
  auto* w = exo->GetComponent<ExoWobble>();
  car->transform().SetRotation(engine::Euler(0, 40, 0));
  Step();
  // A heading of 40 degrees about the car's y axis is answered by -40 about the canon's local z
  // axis, so the two axes must not be mixed up when the model changes.
  EXPECT_NEAR(engine::Angle(w->canon->transform().localRotation(), engine::Euler(0, 0, -40)), 0, 1e-2);
}

TEST_F(VehicleMotionTest, TheMirrorTurnsTheOtherWayAndTheLightBarScrolls) {
  GameObject* mirror = Model("Mirror");
  mirror->SetActive(true);
  auto* m = mirror->GetComponent<MirrorRotation>();
  m->rotationSource->transform().SetLocalRotation(engine::Euler(10, 35, 5));
  Step();
  // Only the y angle changes sign. The x and z angles are copied, so the visible part is a mirror
  // image and not the inverse rotation.
  EXPECT_NEAR(engine::Angle(m->visualTarget->transform().localRotation(), engine::Euler(10, -35, 5)), 0, 1e-2);

  GameObject* kitt = Model("KittLights");
  kitt->SetActive(true);
  auto* k = kitt->GetComponentInChildren<KittLights>();
  // Stops the test here, since the offset check below goes through this pointer.
  ASSERT_NE(k->material, nullptr);
  Step(30);
  // The offset is worked out from the total time, not added up per frame, so it does not depend on
  // when the model was switched on. One full texture length takes 1 / 0.75, about 1.33 seconds.
  EXPECT_NEAR(k->material->GetTextureOffset("_MainTex").y, static_cast<float>(engine::Time::time()) * 0.75f, 1e-4);
  auto* r = k->GetComponent<engine::Renderer>();
  // The scrolling needs a material of its own; on a shared one the offset would move the texture
  // of other objects too.
  EXPECT_TRUE(r->hasOwnMaterial());
}

}  // namespace
