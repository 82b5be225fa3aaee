#include "content/online/leaderboards_manager.h"

#include <string>

#include "content/scenes/screen_kit.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "online/DatabaseAPI.h"
#include "online/DatabaseManager.h"
#include "online/NetworkDebuger.h"
#include "online/ScoreGenerator.h"

namespace content::online {
using namespace screens;

void BuildLeaderboardsManager(engine::GameObject& root) {
  root.AddComponent<ScoreGenerator>();
  // The debugger is a child so that the manager finds it when it wakes.
  engine::GameObject* debugger = engine::GameObject::Create("NetworkDebuger", &root.transform());
  auto* network = debugger->AddComponent<NetworkDebuger>();
  // Over every other canvas; hidden until the key shows it.
  engine::GameObject* overlay = engine::ui::CreateCanvas("NetworkDebugCanvas", 100, {1280, 720}, 0.5f);
  overlay->transform().SetParent(&debugger->transform(), false);
  // Along the bottom edge, clear of the screens' buttons.
  engine::ui::Image* box = Box("NetworkDebugBox", &overlay->transform(), kPanel, Anchor::Bottom, 0, 0, 420, 26);
  box->SetRaycastTarget(false);
  const std::string mode = DatabaseAPI::Online() ? "leaderboard server configured" : "offline, bots only";
  engine::ui::Text* text = Label("NetworkDebugText", &box->transform(), "NETWORK (P): " + mode, 14, Anchor::Center, 0, 0, 400, 22);
  text->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  text->SetColor(kAccent);
  overlay->SetActive(false);
  network->debugCanvaGO = overlay;
  root.AddComponent<DatabaseManager>();
}

}  // namespace content::online
