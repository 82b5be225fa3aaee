#pragma once
// Base of the car add-ons that react to damage (a mailbox losing its flag, a trailer shedding its
// load): the car model hands every new damage count to the add-on it carries.
#include "engine/core/component.h"

class AdditionalBehaviour : public engine::Component {
 public:
  virtual void AddDamage(int /*value*/) {}
};
