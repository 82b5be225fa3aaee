#pragma once
// Marks a camera the scene content shakes; it carries nothing and does nothing itself.
#include "engine/core/component.h"

class CameraShake : public engine::Component {};
