#pragma once
// The traffic of a run scene: the traffic manager and its cars, each a low-poly car in its own
// colour with a driver that follows the road's lanes. The cars wait off the road until released.
namespace content {
void BuildTraffic(int cars);
}
