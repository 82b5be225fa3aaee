#pragma once
// The menu's own scene on the catalogue's real managers: opened as a start of the program opens
// it, with helpers to reach its panels and read its labels.
#include <gtest/gtest.h>

#include <string>

#include "catalogue/CarColorManager.h"
#include "catalogue/CarsManager.h"
#include "catalogue/ScoresManager.h"
#include "catalogue/TrackManager.h"
#include "catalogue/catalogue_fixture.h"
#include "content/registry.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/press_button.h"
#include "engine/ui/text.h"
#include "menu/CarTweener.h"
#include "menu/MenuAnimController.h"
#include "menu/TrackTweener.h"

namespace menu_testing {
using catalogue_testing::CatalogueTest;

class MenuTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    // The menu's shelves and stage hold the car models and their paint, as in the program.
    content::RegisterCarContent();
    engine::Screen::ReportSize(1280, 720);
    cars = Spawn<CarsManager>("Main/CarsManager");
    scores = Spawn<ScoresManager>("Main/ScoresManager");
    tracks = Spawn<TrackManager>("Main/TrackManager");
    Spawn<CarColorManager>("Main/ColorManager");
  }
  void TearDown() override {
    ScoresManager::isZenMode = false;
    engine::Screen::Reset();
  }
  // Opens the menu scene as a start of the program does, lets its pickers start, and moves on
  // to the car picker and then the track picker unless told to stop at the car picker.
  void OpenMenu(bool toTrackPicker = true) {
    LoadMenu(true);
    MenuAnimController::Instance->GoToCarPicker();
    StepSeconds(1);
    if (!toTrackPicker) return;
    MenuAnimController::Instance->GoToTrackPicker();
    StepSeconds(1);
  }
  // Loads the menu scene as the first of a start (`first`) or as the way back from a run.
  void LoadMenu(bool first) {
    MenuAnimController::firstShot = first;
    MenuAnimController::resetProgressBack = false;
    engine::SceneManager::LoadScene("main_menu");
    Step(2);
    ASSERT_NE(TrackTweener::Instance, nullptr);
    ASSERT_NE(CarTweener::Instance, nullptr);
    ASSERT_NE(MenuAnimController::Instance, nullptr);
  }
  // The object of that name, active or not, in the loaded scene.
  static engine::GameObject* Any(std::string_view name) {
    for (engine::GameObject* o : engine::World::Get().objects())
      if (o && !o->isTemplate() && o->name() == name) return o;
    return nullptr;
  }
  static bool Shown(std::string_view name) { return engine::GameObject::Find(name) != nullptr; }
  static std::string TextOf(const char* name) {
    engine::GameObject* o = engine::GameObject::Find(name);
    auto* t = o ? o->GetComponent<engine::ui::Text>() : nullptr;
    return t ? t->text() : "<none>";
  }

  CarsManager* cars = nullptr;
  ScoresManager* scores = nullptr;
  TrackManager* tracks = nullptr;
};

}  // namespace menu_testing
