#pragma once
// The welcome sign at a town's entrance: the names of the first towns by town level, and two word
// lists from which the names of later towns are made up.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
}

class WelcomeSign : public engine::Component {
 public:
  engine::Ref<engine::GameObject> townText;      // carries the label
  engine::Ref<engine::GameObject> townTextExit;  // optional second label with the same name
  std::vector<std::string> townNames;
  std::vector<std::string> townFirstWord, townSecondWord;

  // Shows the name of town level `level` and asks for the welcome subtitle.
  void ShowTownSign(int level);
  // The name last shown, line breaks in place.
  const std::string& shownName() const { return shown_; }

  void OnCloned(const engine::CloneMap& map) override;

 private:
  std::string shown_;  // reused, so a sign does not allocate once its name has been long once
  std::string made_;
};
