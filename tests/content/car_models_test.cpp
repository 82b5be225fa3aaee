// Every car model and cool variant builds from the table with every named part the car model
// component needs, the table follows the catalogue, and every location has its paint and look.
#include <gtest/gtest.h>

#include <string>

#include "car/CarEffects.h"
#include "car/CarObject.h"
#include "car/WreckVisual.h"
#include "catalogue/CarColorManager.h"
#include "catalogue/CarNames.h"
#include "catalogue/CarSetup.h"
#include "content/carmodels/car_builder.h"
#include "content/carmodels/car_content.h"
#include "content/carmodels/car_paint.h"
#include "content/carmodels/car_parts.h"
#include "content/carmodels/car_table.h"
#include "content/enviro/enviro_content.h"
#include "content/enviro/locations.h"
#include "content/registry.h"
#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/anim/trail_renderer.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/assets.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "support/headless.h"

namespace {
using namespace content::cars;
using engine::GameObject;

class CarContentTest : public testing_support::HeadlessTest {
 protected:
  void SetUp() override { content::RegisterCarContent(); }  // registered with each fresh world
};

// Gives 0 for a missing object, renderer or mesh, so callers can add up parts without checking
// each one first.
int MeshVertices(GameObject* o) {
  auto* r = o ? o->GetComponent<engine::MeshRenderer>() : nullptr;
  return r && r->mesh() ? r->mesh()->vertexCount() : 0;
}

// Checks one model; `vertices` gets the vertices of its body and trim, to compare variants.
void CheckModelInto(const std::string& path, int& vertices) {
  SCOPED_TRACE(path);
  // Cleared first, so every early return leaves 0 and the caller's comparison of vertex counts
  // fails too.
  vertices = 0;
  // The template itself is inspected and not a copy, so nothing here may change it: later loads of
  // the same path get the same objects.
  GameObject* root = engine::Content::LoadTemplate(path);
  if (!root) {
    ADD_FAILURE() << "no template";
    return;
  }
  engine::Transform* modelT = root->transform().Find("Model");
  if (!modelT) {
    ADD_FAILURE() << "no Model";
    return;
  }
  for (std::string_view part : kNamedParts)
    EXPECT_NE(modelT->FindDeep(part), nullptr) << "missing " << part;
  auto* car = modelT->gameObject()->GetComponent<CarObject>();
  if (!car) {
    ADD_FAILURE() << "no car model component";
    return;
  }
  // Every reference of the component is filled.
  EXPECT_TRUE(car->carBodyMesh && car->carBodyMesh->gameObject()->GetComponent<engine::Renderer>());
  EXPECT_NE(car->carBodyMeshBox, nullptr);
  EXPECT_TRUE(car->frontCollision && car->backCollision && car->carFollower && car->carFollowerClose);
  // The car faces along positive z and x grows to its right; the wheel checks below use the same
  // axes.
  EXPECT_GT(car->frontCollision->localPosition().z, car->backCollision->localPosition().z);
  // The wheels in their order: left front, right front, left rear, right rear.
  for (int i = 0; i < 4; ++i) ASSERT_NE(car->Wheel(i), nullptr);
  EXPECT_LT(car->Wheel(0)->localPosition().x, car->Wheel(1)->localPosition().x);
  EXPECT_LT(car->Wheel(2)->localPosition().x, car->Wheel(3)->localPosition().x);
  EXPECT_GT(car->Wheel(0)->localPosition().z, car->Wheel(2)->localPosition().z);
  // Each wheel keeps its tyre as a direct child with this name.
  for (int i = 0; i < 4; ++i) EXPECT_NE(car->Wheel(i)->Find("Tyre"), nullptr);
  EXPECT_TRUE(car->carShield && car->carShieldLight && car->carLight && car->carHeadlight);
  EXPECT_TRUE(car->engineCrashFX && car->engineHitFX && car->hitVFX && car->steamVFX && car->donutVFX);
  EXPECT_TRUE(car->shadowRide && car->shadowCrash && car->moneyVFX && car->rockVFX && car->explosion);
  EXPECT_TRUE(car->wheelsAnimator && car->bodyAnimator && car->otherBodyAnimator);
  EXPECT_TRUE(car->wheelsAnimator->HasParameter("speed"));
  EXPECT_TRUE(car->bodyAnimator->HasParameter("slide"));
  // These are the parameters the other body animator must know; a misspelt one shows up here by
  // name.
  for (const char* p : {"speed", "brakes", "jump", "crash"}) EXPECT_TRUE(car->otherBodyAnimator->HasParameter(p)) << p;
  EXPECT_TRUE(car->exhaust && car->lessonObj && car->magnetObj);
  // Two trails, but four of each kind of dirt.
  EXPECT_EQ(car->trails.size(), 2u);
  EXPECT_EQ(car->dirts.size(), 4u);
  EXPECT_EQ(car->dirtsA.size(), 4u);
  // The left and right drift displays are built alike, so both go through the same checks.
  for (auto* ui : {car->driftUIL.Get(), car->driftUIR.Get()}) {
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(ui->HasParameter("opened"));
    engine::Transform* bar = ui->transform().Find("BarBG");
    EXPECT_TRUE(bar && bar->gameObject()->GetComponent<engine::ui::RectTransform>());
    EXPECT_NE(ui->gameObject()->GetComponentInChildren<engine::ui::WorldText>(true), nullptr);
  }
  // Shown only when asked for.
  EXPECT_FALSE(car->carLight->activeSelf());
  EXPECT_FALSE(car->carHeadlight->activeSelf());
  EXPECT_FALSE(car->carShield->activeSelf());
  // Of the two shadows only the riding one is on at the start; the crash shadow begins hidden.
  EXPECT_TRUE(car->shadowRide->activeSelf());
  EXPECT_FALSE(car->shadowCrash->activeSelf());
  // The wrecked look: each part carries a renderer and a "wrecked" twin.
  auto* wreck = modelT->gameObject()->GetComponent<WreckVisual>();
  EXPECT_NE(wreck, nullptr);
  if (wreck)
    for (const auto& part : wreck->mainObjects) {
      // ASSERT leaves the whole function, so an empty entry also leaves the vertex count at 0.
      ASSERT_TRUE(part);
      EXPECT_NE(part->GetComponent<engine::Renderer>(), nullptr);
      // The wrecked twin is a child of the part it stands for, so it shares the part's place and
      // movement.
      EXPECT_NE(part->transform().Find("wrecked"), nullptr);
    }
  // Standing on the ground: the model's ground lies the ride height below the root.
  EXPECT_FLOAT_EQ(modelT->localPosition().y, -kRideHeight);
  // Both parts count, since a variant may differ in its trim while the body mesh stays the same.
  vertices = MeshVertices(car->carBodyMesh->gameObject()) + MeshVertices(modelT->FindDeep("Details")->gameObject());
}

// ASSERT macros return without a value and so need a void function. That is why the count leaves
// CheckModelInto through a reference and this wrapper hands it back as a result.
int CheckModel(const std::string& path) {
  int vertices = 0;
  CheckModelInto(path, vertices);
  return vertices;
}

TEST_F(CarContentTest, EveryModelAndCoolVariantBuildsWithEveryNamedPart) {
  const auto& rows = CarRows();
  for (int i = 0; i < kCarRows; ++i) {
    const CarRow& row = rows[static_cast<size_t>(i)];
    // The row number is the car's number in the name list as well, so both lists must keep the
    // same order; a row added to one alone shifts all the names after it.
    EXPECT_EQ(row.assetName, CarNames::carObjNames[static_cast<size_t>(i)]) << "row " << i;
    // Each call runs the whole check for its variant and returns the vertex count. If the cool
    // model cannot be built its count is 0, and the comparison below fails as well.
    const int plain = CheckModel(ModelPath(row, Variant::Plain));
    const int cool = CheckModel(ModelPath(row, Variant::Cool));
    // The cool variant shows something the plain one does not.
    EXPECT_GT(cool, plain) << row.assetName;
  }
  EXPECT_GT(CheckModel("Cars/Gepardo SCool"), 0);
  // The models are what the run controller loads by name.
  EXPECT_NE(engine::Content::LoadTemplate(std::string("Cars/") + std::string(CarNames::carObjNames[0])), nullptr);
  EXPECT_NE(engine::Content::LoadTemplate(std::string("Cars/") + std::string(CarNames::carObjNames[0]) +
                                          std::string(CarNames::coolSuffix)),
            nullptr);
}

TEST_F(CarContentTest, TheTableFollowsTheDisplayNames) {
  const auto& rows = CarRows();
  for (int i = 0; i < kCarRows; ++i) {
    // Display names are in capitals and the search is case sensitive, so the words looked for
    // below are in capitals too.
    const std::string_view name = CarNames::carName[static_cast<size_t>(i)];
    const CarRow& row = rows[static_cast<size_t>(i)];
    SCOPED_TRACE(std::string(name));
    // Police cars carry their lights, vans and trucks are big, the monster sits on big wheels.
    const bool police = name.find("POLICE") != std::string_view::npos || name.find("POLIZ") != std::string_view::npos ||
                        name.find("MILITSIYA") != std::string_view::npos;
    // This runs one way only: a police name requires the light bar, while a car with the bar may
    // have any name. addOns is a set of bits, so the bar is tested with a mask.
    if (police) {
      EXPECT_TRUE(row.addOns & kPoliceBar);
    }
    // find also matches inside longer words, so any display name that contains VAN must have one
    // of these three bodies.
    if (name.find("TRUCK") != std::string_view::npos || name.find("VAN") != std::string_view::npos) {
      EXPECT_TRUE(row.body == Body::Van || row.body == Body::Truck || row.body == Body::Pickup);
    }
  }
  // These rows are fixed by number; a row inserted before them moves the special bodies and fails
  // here.
  EXPECT_EQ(rows[3].body, Body::Monster);
  EXPECT_EQ(rows[88].body, Body::Coffin);
  EXPECT_EQ(rows[56].body, Body::Mailbox);
}

TEST_F(CarContentTest, ModelsAreBuiltWhenFirstAskedFor) {
  // Registering did not build them: a run loads one model.
  EXPECT_FALSE(engine::AssetRegistry::HasTemplate("Cars/Nope"));
  // The registry knows the path before the model exists, so asking for it must not build anything.
  EXPECT_TRUE(engine::AssetRegistry::HasTemplate("Cars/Golf"));
  // The number of objects in the world shows when the building happens: it grows with the first
  // load and stays the same with the second, which gets the template already built.
  const size_t before = world().objects().size();
  engine::Content::LoadTemplate("Cars/Golf");
  EXPECT_GT(world().objects().size(), before);
  const size_t built = world().objects().size();
  engine::Content::LoadTemplate("Cars/Golf");
  EXPECT_EQ(world().objects().size(), built);
}

TEST_F(CarContentTest, EveryLocationHasItsCarPaintAndLook) {
  for (const content::enviro::Location& l : content::enviro::Locations()) {
    const std::string id(l.id);
    SCOPED_TRACE(id);
    auto material = engine::render_assets::LoadMaterial("Materials/" + id);
    ASSERT_NE(material, nullptr);
    // The second texture slot exists exactly where the location uses dirty paint; a slot too many
    // fails here just as a missing one does.
    EXPECT_EQ(material->HasProperty("_SecTex"), l.dirtyPaint);
    // Colours are numbered from 0, and each has a plain texture and a dirty one, even at locations
    // whose material does not use the dirty one.
    for (int n = 0; n < kPaintColorCount; ++n) {
      auto paint = engine::render_assets::LoadTexture(PaintTexturePath(id, n));
      auto dirty = engine::render_assets::LoadTexture(PaintTexturePath(id, n, true));
      ASSERT_TRUE(paint && dirty) << n;
      // The dirty companion carries mud low down; the clean one does not.
      EXPECT_NE(paint->GetPixel32(3, 2), dirty->GetPixel32(3, 2)) << n;
    }
    auto setup = engine::AssetRegistry::Asset<EnviroSetup>("Enviro/" + id);
    ASSERT_NE(setup, nullptr);
    // Every material of the setup must be filled, the junk versions included, so a location added
    // to the table needs all twelve.
    for (const auto& m : {setup->enviroA, setup->enviroARoof, setup->enviroB, setup->powerup, setup->ground,
                          setup->road, setup->enviroPowerup, setup->dustParticle, setup->dustParticleA,
                          setup->enviroAJunk, setup->groundJunk, setup->roadJunk})
      EXPECT_NE(m, nullptr);
  }
  // Each location paints colour 1 its own way.
  const auto& all = content::enviro::Locations();
  for (size_t a = 0; a < all.size(); ++a)
    for (size_t b = a + 1; b < all.size(); ++b)
      EXPECT_NE(LocationPaint(all[a], 1), LocationPaint(all[b], 1)) << all[a].id << " " << all[b].id;
  EXPECT_NE(engine::render_assets::LoadMaterial(kWreckMaterial), nullptr);
}

TEST_F(CarContentTest, AModelPaintsItselfForItsLocationWhenItStarts) {
  // A copy is used here because the test sets fields on it; changing the template would reach
  // every later copy.
  GameObject* copy = engine::Content::Instantiate("Cars/Police Dodge");
  ASSERT_NE(copy, nullptr);
  auto* car = copy->GetComponentInChildren<CarObject>();
  ASSERT_NE(car, nullptr);
  // The location and the colour must be set before the first Step, because the model picks its
  // paint when it starts.
  car->locName = "mars_01";
  car->gameObject()->AddComponent<OtherCarColor>()->colorIndex = 9;
  Step();
  const auto& body = car->carBodyMesh->gameObject()->GetComponent<engine::Renderer>()->sharedMaterial();
  // The texture name is built from the location and the colour index: mars_01 and 9 give
  // car_mars_01_9, and the dirty companion adds a b.
  EXPECT_EQ(body->mainTexture(), engine::render_assets::LoadTexture("Textures/car_mars_01_9"));
  EXPECT_EQ(body->GetTexture("_SecTex"), engine::render_assets::LoadTexture("Textures/car_mars_01_9b"));
  EXPECT_TRUE(car->hasSecondTexture);
  // Copies of a model share its paint; another model keeps its own.
  GameObject* other = engine::Content::Instantiate("Cars/Golf");
  auto* golf = other->GetComponentInChildren<CarObject>();
  // A different location for the second model, so that paint leaking from one to the other would
  // change the texture checked last.
  golf->locName = "snow_01";
  Step();
  EXPECT_EQ(body->mainTexture(), engine::render_assets::LoadTexture("Textures/car_mars_01_9"));
}

}  // namespace

namespace {
// Fire reads red over yellow over blue; nothing of it may lean to green or blue.
bool Fiery(const engine::Vec4& c) { return c.x >= c.y && c.y >= c.z && c.x > 0.4f; }
}  // namespace

TEST_F(CarContentTest, TheCrashExplosionIsAFireballThatBurnsOutIntoDarkSmoke) {
  GameObject* root = engine::Content::LoadTemplate(ModelPath(CarRows()[0], Variant::Plain));
  ASSERT_NE(root, nullptr);
  auto* car = root->GetComponentInChildren<CarObject>(true);
  ASSERT_TRUE(car && car->explosion);
  engine::ParticleSystem& fire = *car->explosion;
  EXPECT_FALSE(fire.gameObject()->activeSelf()) << "shown by the crash only";
  ASSERT_TRUE(fire.colorOverLifetime.enabled);
  // Eleven points from 0 to 1 in steps of 0.1, so a wrong tint in the middle of the curve is found
  // and not only one at its ends.
  for (int i = 0; i <= 10; ++i) {
    const float t = static_cast<float>(i) / 10;
    // What is seen is the start colour multiplied by the curve, so the product is tested. A colour
    // of 1, 0.6, 0.2 passes; 0.5, 0.6, 0.1 fails because green exceeds red.
    const engine::Vec4 c = fire.main.startColor * fire.colorOverLifetime.color.Evaluate(t);
    EXPECT_TRUE(Fiery(c)) << "at " << t << ": " << c.x << " " << c.y << " " << c.z;
  }
  // 0 is the birth of a particle and 1 its end. Here the curve is read alone, without the start
  // colour.
  const engine::Vec4 flash = fire.colorOverLifetime.color.Evaluate(0), ember = fire.colorOverLifetime.color.Evaluate(1);
  EXPECT_GT(flash.y, 0.8f) << "it flashes yellow-white";
  EXPECT_LT(ember.y, 0.3f) << "and dies dark red";
  // w is the opacity: it must reach exactly 0, or the last particles would vanish with a visible
  // pop.
  EXPECT_EQ(ember.w, 0) << "fading out";
  auto* blend = fire.GetComponent<engine::Renderer>();
  ASSERT_NE(blend, nullptr);
  // Additive drawing can only brighten what lies behind it, which suits fire; dark smoke drawn
  // that way would hardly show, so it needs the other shader checked at the end.
  EXPECT_EQ(blend->sharedMaterial()->shader()->name(), "Kalvero/Additive") << "fire glows";

  // Its smoke goes with it: dark, drawn over the scene rather than added, rising and growing.
  engine::Transform* smokeT = fire.transform().Find("ExplosionSmoke");
  ASSERT_NE(smokeT, nullptr);
  auto* smoke = smokeT->gameObject()->GetComponent<engine::ParticleSystem>();
  ASSERT_NE(smoke, nullptr);
  EXPECT_LT(smoke->main.startColor.x, 0.3f);
  // The three channels may differ by at most 0.05 from one to the next, which keeps the smoke
  // close to grey.
  EXPECT_NEAR(smoke->main.startColor.x, smoke->main.startColor.y, 0.05f);
  EXPECT_NEAR(smoke->main.startColor.y, smoke->main.startColor.z, 0.05f);
  // Gravity pulls down, so a negative factor pushes the particles up.
  EXPECT_LT(smoke->main.gravityModifier, 0) << "it rises";
  // The shortest smoke life is compared with the longest fire life, so the smoke outlasts the
  // flames whatever lifetimes are drawn from the two ranges.
  EXPECT_GT(smoke->main.startLifetime.min, fire.main.startLifetime.max) << "it outlasts the fire";
  EXPECT_EQ(smokeT->gameObject()->GetComponent<engine::Renderer>()->sharedMaterial()->shader()->name(),
            "Kalvero/Particles");
}
