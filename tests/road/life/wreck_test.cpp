// Rival-score wrecks: waiting scores in order, the lead at which a wreck is placed, the pool's
// cursor and reuse, sides and poses, the label, the rival's model and its paint.
#include <gtest/gtest.h>

#include "catalogue/CarNames.h"
#include "content/registry.h"
#include "engine/core/random.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/assets.h"
#include "engine/ui/text.h"
#include "road/life/CarWreck.h"
#include "road/life/WreckedCar.h"
#include "road/life/WreckedCarPlacer.h"
#include "road/life/roadlife_fixture.h"

using namespace roadlife_test;
using engine::Random;

namespace {

// Registered for each test: what is registered goes with the test's fresh world.
void RegisterRoadContent() {
  content::RegisterAudioContent();
  content::RegisterRoadLifeContent();
}

ScoreData Score(int score, int car = 0, int color = 0, int avatar = 0) {
  ScoreData s;
  s.user_score = score;
  s.car_id = car;
  s.car_color_id = color;
  s.user_avatar_id = avatar;
  return s;
}

class RivalWreckTest : public RoadLifeTest {
 protected:
  void SetUp() override {
    RoadLifeTest::SetUp();
    RegisterRoadContent();
    road = std::make_unique<StraightRoad>(30);
    placer = road->road().gameObject()->AddComponent<WreckedCarPlacer>();
    placer->wreckedCarPrefab = engine::AssetRegistry::Template("Road/Wreck");
    BeforeTheSceneStarts();
    Step();  // the pool is made when the scene starts
  }
  void TearDown() override {
    road.reset();
    RoadLifeTest::TearDown();
  }
  virtual void BeforeTheSceneStarts() {}
  CarWreck* Wreck(int i) { return placer->carWrecks[static_cast<size_t>(i)].Get(); }
  std::string LabelOf(int i) { return Wreck(i)->enemyScore->text(); }
  int Placed() {
    int n = 0;
    for (auto& w : placer->carWrecks) n += w->gameObject()->activeSelf() ? 1 : 0;
    return n;
  }
  std::unique_ptr<StraightRoad> road;
  WreckedCarPlacer* placer = nullptr;
};

TEST_F(RivalWreckTest, ThePlacerIsTheRoadsWreckLinkAndHasTenWrecksOff) {
  EXPECT_EQ(road->road().wreckedCarPlacer, placer);
  ASSERT_EQ(placer->carWrecks.size(), 10u);
  EXPECT_EQ(Placed(), 0);
  for (auto& w : placer->carWrecks) EXPECT_EQ(w->transform().parent(), &placer->transform());
}

TEST_F(RivalWreckTest, WaitingScoresArePlacedLowestFirstOnePerFrameFromTheSecondWreckOn) {
  road->road().AddNewHighScore(Score(500));
  road->road().AddNewHighScore(Score(300));
  road->road().AddNewHighScore(Score(400));
  ASSERT_EQ(placer->scoreSet.scores.size(), 3u);
  road->road().SetCurrentDistance(1000);
  EXPECT_EQ(Placed(), 1);
  EXPECT_EQ(LabelOf(1), "300");
  EXPECT_FALSE(Wreck(0)->gameObject()->activeSelf());
  road->road().SetCurrentDistance(1000);
  road->road().SetCurrentDistance(1000);
  EXPECT_EQ(LabelOf(2), "400");
  EXPECT_EQ(LabelOf(3), "500");
  EXPECT_EQ(Placed(), 3);
  EXPECT_TRUE(placer->scoreSet.scores.empty());
  EXPECT_EQ(placer->currentCarIndex, 3);
  // Equal scores keep their order of arrival.
  road->road().AddNewHighScore(Score(700, 1));
  road->road().AddNewHighScore(Score(600, 2));
  road->road().AddNewHighScore(Score(700, 3));
  EXPECT_EQ(placer->scoreSet.scores[1].car_id, 1);
  EXPECT_EQ(placer->scoreSet.scores[2].car_id, 3);
}

TEST_F(RivalWreckTest, AWreckIsPlacedSixteenGainsAheadOfTheRivalsScore) {
  struct Case {
    float gain, notYet, due;
  } cases[] = {{1, 183.0f, 183.01f}, {2, 167.0f, 167.5f}};
  CarMovement* car = MakeController();
  car->diffMultiplier = {1, 1, 1};
  car->currentDiff = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gain);
    car->carMultiplier = c.gain;
    placer->ResetWrecks();
    placer->AddNewHighScore(Score(200));
    placer->UpdateCurrentDistance(c.notYet);
    EXPECT_EQ(Placed(), 0);
    EXPECT_EQ(placer->currentDistance, static_cast<int>(std::ceil(c.notYet)));
    placer->UpdateCurrentDistance(c.due);
    EXPECT_EQ(Placed(), 1);
  }
  // A score already passed when it arrives goes on the road at the next call.
  placer->ResetWrecks();
  placer->AddNewHighScore(Score(50));
  placer->UpdateCurrentDistance(300);
  EXPECT_EQ(Placed(), 1);
}

TEST_F(RivalWreckTest, SidesAndPosesInsideTheRoadEdge) {
  RoadManager& r = road->road();
  for (double unit : {0.0, 0.99}) {
    const bool right = unit > 0.5;
    SCOPED_TRACE(right ? "right" : "left");
    placer->AddNewHighScore(Score(10));
    Random::Script({unit});
    placer->UpdateCurrentDistance(100);
    Random::ClearScript();
    CarWreck* w = Wreck(placer->currentCarIndex);
    const engine::Transform& edge = (right ? r.addHelperRight : r.addHelperLeft)->transform();
    const Vec3 expected = edge.position() + edge.right() * (right ? -1.0f : 1.0f) + Vec3(0, 0.1f, 0);
    EXPECT_NEAR(engine::Distance(w->transform().position(), expected), 0, 1e-4);
    const float yaw = r.addHelper->transform().eulerAngles().y + (right ? 15.0f : -15.0f);
    EXPECT_NEAR(engine::Angle(w->transform().rotation(), engine::Euler(0, yaw, 0)), 0, 1e-2);
    // Its model and label are on the front plane's recycle list.
    ASSERT_NE(w->carObject.Get(), nullptr);
    const RoadManager::ObjectList* list = r.ObstaclesOf(r.planeNumber);
    ASSERT_NE(list, nullptr);
    auto has = [list](GameObject* o) {
      return std::any_of(list->begin(), list->end(), [o](const RoadManager::ObjectRef& ref) { return ref.Get() == o; });
    };
    EXPECT_TRUE(has(w->carObject->gameObject()));
    EXPECT_TRUE(has(w->canvasObject.Get()));
    EXPECT_TRUE(w->canvasObject->activeSelf());
  }
}

// The eleventh wreck takes the first one used again; recycling the plane it stood on before must
// leave its new placement alone.
TEST_F(RivalWreckTest, AReusedWreckLeavesThePlaneItStoodOnBefore) {
  road_test::RoadScene<road_test::TestRoad>& s = road->scene;
  RoadManager& r = road->road();
  for (int i = 0; i < 11; ++i) placer->AddNewHighScore(Score(10 + i));
  placer->UpdateCurrentDistance(1000);
  const int firstPlane = r.planeNumber;
  CarWreck* reused = Wreck(1);
  // Drive a few planes on, then place the other ten; the last goes on wreck 1 again.
  s.PutCar(road->Marker(r.closestPlane));
  s.driver->speed = 0.25f;
  while (r.planeNumber < firstPlane + 3) OneStep();
  s.driver->speed = 0;
  for (int i = 0; i < 10; ++i) placer->UpdateCurrentDistance(1000);
  EXPECT_EQ(placer->currentCarIndex, 1);
  EXPECT_EQ(LabelOf(1), "20");
  const int secondPlane = r.planeNumber;
  // Drive on until the first plane is recycled, but not the second.
  s.driver->speed = 0.25f;
  while (r.planeNumber < firstPlane + r.planeCount + 1) OneStep();
  ASSERT_LT(r.planeNumber, secondPlane + r.planeCount);
  EXPECT_TRUE(reused->canvasObject->activeSelf());
  ASSERT_NE(reused->carObject.Get(), nullptr);
  EXPECT_TRUE(reused->carObject->gameObject()->activeSelf());
  // Its own plane's recycling still takes it off the road.
  while (r.planeNumber < secondPlane + r.planeCount) OneStep();
  EXPECT_FALSE(reused->canvasObject->activeSelf());
  EXPECT_FALSE(reused->carObject->gameObject()->activeSelf());
  EXPECT_TRUE(reused->gameObject()->activeSelf());  // the wreck itself stays, showing nothing
}

TEST_F(RivalWreckTest, ResetWrecksClearsTheRoadAndTheQueueButNotTheCursor) {
  for (int i = 0; i < 3; ++i) placer->AddNewHighScore(Score(10 + i));
  placer->UpdateCurrentDistance(100);
  placer->UpdateCurrentDistance(100);
  road->road().ResetWrecks();
  EXPECT_EQ(Placed(), 0);
  EXPECT_TRUE(placer->scoreSet.scores.empty());
  for (auto& w : placer->carWrecks) {
    EXPECT_FALSE(w->canvasObject->activeSelf());
    EXPECT_EQ(w->carObject.Get(), nullptr);
    EXPECT_EQ(w->transform().localPosition(), Vec3(0));
  }
  placer->AddNewHighScore(Score(99));
  placer->UpdateCurrentDistance(100);
  EXPECT_TRUE(Wreck(3)->gameObject()->activeSelf());
  EXPECT_EQ(LabelOf(3), "99");
}

TEST_F(RivalWreckTest, TheLabelOpensTheFirstTimeThePlayerComesWithin25AndStaysOpen) {
  GameObject* player = GameObject::Create("Player");
  links.player = player;
  player->transform().SetPosition({0, 0, -200});
  placer->AddNewHighScore(Score(10));
  placer->UpdateCurrentDistance(100);
  CarWreck* w = Wreck(1);
  auto* label = w->canvasObject->GetComponent<engine::Animator>();
  ASSERT_NE(label, nullptr);
  StepSeconds(0.5);
  EXPECT_FALSE(label->GetBool("opened"));
  player->transform().SetPosition(w->transform().position() + Vec3(0, 0, -24.5f));
  StepSeconds(0.12);
  EXPECT_TRUE(label->GetBool("opened"));
  player->transform().SetPosition({0, 0, -200});
  StepSeconds(0.5);
  EXPECT_TRUE(label->GetBool("opened"));
  EXPECT_FALSE(w->IsSequenceRunning("Proximity"));
}

// Car 5 with a model of its own in the content, registered before the scene starts (every car's
// model is copied with the scene).
class RivalOwnModelTest : public RivalWreckTest {
 protected:
  void BeforeTheSceneStarts() override {
    const std::string own = "EnemyCars/" + std::string(CarNames::carObjNames[5]);
    engine::AssetRegistry::RegisterTemplate(own, [](GameObject& root) {
      root.SetName("Own");
      GameObject* body = GameObject::Create("Body", &root.transform());
      auto* r = body->AddComponent<engine::MeshRenderer>(engine::MakeBoxMesh(),
                                                         std::make_shared<engine::Material>("Kalvero/CarPaintDirt"));
      root.AddComponent<WreckedCar>()->carRenderers.push_back(r);
    });
  }
};

TEST_F(RivalOwnModelTest, TheRivalsOwnModelElseTheGenericWreck) {
  // Every car of the catalogue has a wreck of its own in the content; an id outside the catalogue
  // takes the generic one.
  struct Case {
    int car;
    std::string model;
  } cases[] = {{5, "Own(Clone)"},
               {6, std::string(CarNames::carObjNames[6]) + "(Clone)"},
               {-3, "Golf(Clone)"},
               {CarNames::kCarCount, "Golf(Clone)"}};
  for (const Case& c : cases) {
    placer->AddNewHighScore(Score(10, c.car));
    placer->UpdateCurrentDistance(100);
    CarWreck* w = Wreck(placer->currentCarIndex);
    ASSERT_NE(w->carObject.Get(), nullptr) << c.car;
    EXPECT_EQ(w->carObject->gameObject()->name(), c.model) << c.car;
    EXPECT_EQ(w->carObject->transform().parent(), &w->transform());
  }
}

// Every car's model is copied once, with the scene, onto the placer's shelf: a wreck takes its
// rival's car from there and hands it back when it is taken for another rival or cleared at a
// restart, so placing wrecks copies nothing; the next wreck of that car shows the same model
// again, under itself and switched on.
TEST_F(RivalWreckTest, EveryCarsModelIsCopiedWithTheSceneAndShownAgainForTheNextWreckOfThatCar) {
  const size_t shelved = placer->SpareModels();
  EXPECT_EQ(shelved, static_cast<size_t>(CarNames::kCarCount));
  const int objects = placer->transform().childCount();
  EXPECT_EQ(objects, WreckedCarPlacer::kPoolSize + CarNames::kCarCount);
  placer->AddNewHighScore(Score(10, 6));
  placer->UpdateCurrentDistance(100);
  WreckedCar* first = Wreck(placer->currentCarIndex)->carObject.Get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->carID, 6);
  // Ten more wrecks of other cars: the pool comes round to the first wreck and takes its model off.
  for (int i = 0; i < 10; ++i) {
    placer->AddNewHighScore(Score(20 + i, 7 + i));
    placer->UpdateCurrentDistance(100);
  }
  EXPECT_EQ(placer->SpareModels(), shelved - 10);
  EXPECT_FALSE(first->gameObject()->activeSelf());
  placer->AddNewHighScore(Score(40, 6));
  placer->UpdateCurrentDistance(100);
  CarWreck* w = Wreck(placer->currentCarIndex);
  EXPECT_EQ(w->carObject.Get(), first);
  EXPECT_EQ(first->transform().parent(), &w->transform());
  EXPECT_TRUE(first->gameObject()->activeInHierarchy());
  // A restart hands every shown model back; the next run's wrecks take them again.
  road->road().ResetWrecks();
  EXPECT_EQ(placer->SpareModels(), shelved);
  placer->AddNewHighScore(Score(50, 6));
  placer->UpdateCurrentDistance(100);
  EXPECT_EQ(Wreck(placer->currentCarIndex)->carObject.Get(), first);
  // Every car of the catalogue and more, after a restart: all from the shelf, no model copied or
  // lost (a car shown twice at once would get a second copy).
  road->road().ResetWrecks();
  for (int i = 0; i < CarNames::kCarCount + 40; ++i) {
    placer->AddNewHighScore(Score(60 + i, i % CarNames::kCarCount));
    placer->UpdateCurrentDistance(1000);
    Step();
  }
  EXPECT_LE(placer->SpareModels(), WreckedCarPlacer::kMaxSpareModels);
  int shown = 0;
  for (auto& wreck : placer->carWrecks) shown += wreck->carObject.Get() ? 1 : 0;
  EXPECT_EQ(placer->SpareModels() + static_cast<size_t>(shown), shelved);
  EXPECT_EQ(placer->transform().childCount() + shown, objects);
}

TEST_F(RivalWreckTest, TheModelTakesTheLocationsPaintInTheRivalsColour) {
  auto clean = engine::Texture2D::Solid(engine::Color(1, 0, 0, 1));
  auto dirty = engine::Texture2D::Solid(engine::Color(0.5f, 0.3f, 0.1f, 1));
  engine::render_assets::RegisterMaterial("Materials/test_track", [] {
    auto m = std::make_shared<engine::Material>("Kalvero/CarPaintDirt", "test track paint");
    m->SetFloat("_Gloss", 0.25f);
    return m;
  });
  engine::render_assets::RegisterTexture("Textures/car_test_track_3", [clean] { return clean; });
  engine::render_assets::RegisterTexture("Textures/car_test_track_3b", [dirty] { return dirty; });
  CarMovement* car = MakeController();
  car->trackName = "test_track";
  // One model painted again for every case, as a kept model is for its next rival, must come out
  // as a fresh copy does.
  GameObject* kept = engine::Content::Instantiate("EnemyCars/Golf");
  auto* keptWreck = kept->GetComponent<WreckedCar>();
  ASSERT_NE(keptWreck, nullptr);
  struct Case {
    int color, sceneIndex, roadLevel;
    bool hasTexture;
    float value;
  } cases[] = {{3, 2, 0, true, 1}, {3, 8, 0, true, 0}, {3, 8, 2, true, 1}, {9, 2, 0, false, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.color) + " scene " + std::to_string(c.sceneIndex));
    links.sceneIndex = c.sceneIndex;
    road->road().roadLevel = c.roadLevel;
    GameObject* model = engine::Content::Instantiate("EnemyCars/Golf");
    auto* wreck = model->GetComponent<WreckedCar>();
    ASSERT_NE(wreck, nullptr);
    auto* extra = GameObject::Create("Extra", &model->transform())->AddComponent<engine::MeshRenderer>(
        engine::MakeBoxMesh(), std::make_shared<engine::Material>("Kalvero/Lit"));
    wreck->carRenderers.push_back(extra);
    const auto before = wreck->carRenderers[0]->sharedMaterial();
    wreck->SetupCar(c.color);
    engine::Renderer* body = wreck->carRenderers[0].Get();
    ASSERT_TRUE(body->hasOwnMaterial());
    engine::Material* paint = body->sharedMaterial().get();
    EXPECT_NE(paint, before.get());
    EXPECT_FLOAT_EQ(paint->GetFloat("_Gloss"), 0.25f);  // the location's values
    EXPECT_EQ(paint->mainTexture(), c.hasTexture ? clean : nullptr);
    EXPECT_EQ(paint->GetTexture("_SecTex"), c.hasTexture ? dirty : nullptr);
    EXPECT_FLOAT_EQ(paint->GetFloat("_Value"), c.value);
    EXPECT_EQ(extra->sharedMaterial().get(), paint);
    keptWreck->SetupCar(c.color);
    const engine::Material* repainted = keptWreck->carRenderers[0]->sharedMaterial().get();
    EXPECT_EQ(repainted->values().size(), paint->values().size());
    EXPECT_FLOAT_EQ(repainted->GetFloat("_Gloss"), 0.25f);
    EXPECT_EQ(repainted->mainTexture(), paint->mainTexture());
    EXPECT_EQ(repainted->GetTexture("_SecTex"), paint->GetTexture("_SecTex"));
    EXPECT_FLOAT_EQ(repainted->GetFloat("_Value"), c.value);
  }
}

}  // namespace
