#pragma once
// The run car line-up: every run car model, plain and cool, stood side by side without its car
// logic or engine sound, one every 0.1 s, each logged with its number in the line.
#include <string>

#include "engine/core/component.h"

class TestCars : public engine::Component {
 public:
  std::string coolSuffix = " Cool";
  int summonedCount = 0;
  int missingCount = 0;

  void Start() override;

 private:
  engine::Sequence LineUp();
  void Summon(const std::string& address, float x, int number);
};
