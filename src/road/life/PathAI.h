#pragma once
// The roadside mover under a second name. Nothing starts it, so an object carrying it stays off.
#include "road/life/ObjectAI.h"

class PathAI : public ObjectAI {
 public:
  PathAI() = default;
  PathAI(const PathAI&) = default;
};
