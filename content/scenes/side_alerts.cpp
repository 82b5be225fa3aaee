#include "content/scenes/side_alerts.h"

#include <string>

#include "content/scenes/screen_kit.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "run/IngameController.h"
#include "run/SideAlerts.h"

namespace content {
namespace {
using namespace screens;
using engine::GameObject;

constexpr engine::Color kServiceColour{0.25f, 0.55f, 0.95f, 1};
constexpr engine::Color kSpecialColour{0.95f, 0.45f, 0.7f, 1};

// One alert at a side of the screen, `y` below its middle, hidden until a stop is announced.
GameObject* Alert(const std::string& name, engine::Transform* root, bool right, float y, const engine::Color& colour,
                  const std::string& text) {
  engine::ui::Image* box = Box(name, root, colour, right ? Anchor::Right : Anchor::Left, 16, y, 150, 44);
  box->SetRaycastTarget(false);
  engine::ui::Text* label = Label("Text", &box->transform(), right ? text + " >" : "< " + text, 20, Anchor::Center, 0,
                                  0, 150, 44);
  label->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  label->SetBold(true);
  box->gameObject()->SetActive(false);
  return box->gameObject();
}
}  // namespace

void AddSideAlerts(IngameController& ic, engine::Transform* root) {
  auto* alerts = ic.gameObject()->AddComponent<SideAlerts>();
  // Anchored at the middle of each side: fuel at the middle, service and special below it.
  alerts->fuelL = ic.fuelLAnim ? ic.fuelLAnim.Get() : Alert("FuelLAlert", root, false, 0, kAccent, "FUEL");
  alerts->fuelR = ic.fuelRAnim ? ic.fuelRAnim.Get() : Alert("FuelRAlert", root, true, 0, kAccent, "FUEL");
  alerts->serviceL = Alert("ServiceLAlert", root, false, 56, kServiceColour, "SERVICE");
  alerts->serviceR = Alert("ServiceRAlert", root, true, 56, kServiceColour, "SERVICE");
  alerts->specialL = Alert("SpecialLAlert", root, false, 112, kSpecialColour, "STOP");
  alerts->specialR = Alert("SpecialRAlert", root, true, 112, kSpecialColour, "STOP");
  ic.sideAlerts = alerts;
}

}  // namespace content
