#pragma once
// The pool of roadside alerts that announce an oncoming traffic car. It lives on the traffic
// manager's object; the manager positions and switches on each alert it takes.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
}

class CarAlert : public engine::Component {
 public:
  static constexpr int kStartCopies = 10;

  engine::Ref<engine::GameObject> carAlert;       // visible alert, used while road indicators are on
  engine::Ref<engine::GameObject> carAlertEmpty;  // invisible alert, used while they are off
  std::vector<engine::Ref<engine::GameObject>> carAlertList;
  int carAlertIndex = 0;
  bool indicatorsOn = true;

  // Reads "indicatorsOn" and makes the first ten copies of the alert in use.
  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;

  // An alert for the caller to place and switch on: the first free one from the cursor, else
  // alert 0, else one new copy. Parented under the pool's object, still switched off.
  engine::GameObject* GetNewAlert();
  // Copies a template into the pool, switched off; null (with a log line) without a template.
  engine::GameObject* SetDecor(engine::GameObject* decorTemplate);
  void DeactivateAll();

 private:
  engine::GameObject* CurrentTemplate() const;
};
