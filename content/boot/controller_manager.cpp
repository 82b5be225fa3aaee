#include "content/boot/controller_manager.h"

#include "car/MobileControllerManager.h"
#include "content/scenes/screen_kit.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"

namespace content {
namespace {
using namespace screens;
using engine::GameObject;
using engine::Transform;

// Over the menu's and the run's screens, whose canvases sort at 0.
constexpr int kOverEverything = 50;

engine::ui::Text* Centered(engine::ui::Text* t) {
  t->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  return t;
}

// The answers reach the manager through its instance: the dialog is copied with the manager, so
// nothing of the template may be captured here.
void Answer(bool useGamepad) {
  MobileControllerManager* manager = MobileControllerManager::Instance;
  if (!manager) return;
  if (GameObject* question = manager->questionCanvas.Get()) question->SetActive(false);
  if (useGamepad) manager->ActivateContoller();
}

}  // namespace

void BuildControllerManager(GameObject& root) {
  root.SetName("ControllerManager");
  auto* manager = root.AddComponent<MobileControllerManager>();

  GameObject* canvas = engine::ui::CreateCanvas("ControllerCanvas", kOverEverything, {1280, 720}, 0.5f);
  canvas->transform().SetParent(&root.transform(), false);
  Transform* t = &canvas->transform();

  // The question, the names of whose buttons the run's gamepad input presses (south yes, east no).
  GameObject* cover = nullptr;
  GameObject* box = Dialog("GamepadQuestion", t, 560, 260, &cover);
  // It can come up over any screen with hints, the revive offer among them: the panel under it
  // must not read through.
  box->GetComponent<engine::ui::Image>()->SetColor(kPanelSolid);
  Transform* b = &box->transform();
  Centered(Label("Title", b, "<b>GAMEPAD FOUND</b>", 34, Anchor::Top, 0, 22, 540, 48));
  Centered(Label("Info", b, "Steer with the gamepad from now on?", 20, Anchor::Top, 0, 80, 520, 30))->SetColor(kDim);
  Button("ControllerYes", b, "YES  (A)", kGo, Anchor::Bottom, -130, 36, 220, 64, [] { Answer(true); });
  Button("ControllerNo", b, "NO  (B)", kNeutral, Anchor::Bottom, 130, 36, 220, 64, [] { Answer(false); });
  cover->SetActive(false);
  manager->questionCanvas = cover;

  // The notice, at the top of the screen for three seconds.
  engine::ui::Image* notice = Box("GamepadNotice", t, kPanel, Anchor::Top, 0, 86, 420, 52);
  notice->SetRaycastTarget(false);
  engine::ui::Text* connected =
      Centered(Label("GamepadConnected", &notice->transform(), "GAMEPAD CONNECTED", 22, Anchor::Center, 0, 0, 400, 52));
  connected->SetColor(kAccent);
  engine::ui::Text* disconnected = Centered(
      Label("GamepadDisconnected", &notice->transform(), "GAMEPAD DISCONNECTED", 22, Anchor::Center, 0, 0, 400, 52));
  disconnected->SetColor(kStop);
  connected->gameObject()->SetActive(false);
  disconnected->gameObject()->SetActive(false);
  notice->gameObject()->SetActive(false);
  manager->infoCanvas = notice->gameObject();
  manager->infoConnected = connected->gameObject();
  manager->infoDisconnected = disconnected->gameObject();
}

}  // namespace content
