#pragma once
// Switches the car between its normal and its wrecked look. Least form until the wrecked look
// arrives: the run controller only holds on to it.
#include "engine/core/component.h"

class WreckChange : public engine::Component {};
