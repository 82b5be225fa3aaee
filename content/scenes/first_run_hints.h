#pragma once
// What a location scene adds for a new player: the steering and brake panels that hold the first
// run until they are done, the signs over each kind of stop until it has been used, the
// first-visit card, and the hint keeper that remembers them.
#include <string_view>

class CarMovement;
class IngameController;
class RoadManager;

namespace content {

// Call once the road's stops are linked (AttachRoadside), before the car and the road wake.
void AttachFirstRunHints(CarMovement& car, RoadManager& road, IngameController& screen, std::string_view location);

}  // namespace content
