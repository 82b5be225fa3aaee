/*
 * Checks once a frame, in a sequence begun by Start, whether the engine sound exists, and then
 * hands over the electric clip.
 */
#include "road/addons/ElectricSound.h"

#include "road/life/RoadLifeLinks.h"

void ElectricSound::Start() { StartSequence("Electric", SwitchWhenReady()); }

engine::Sequence ElectricSound::SwitchWhenReady() {
  while (!RoadLifeLinks::Get().EngineSoundExists()) co_await engine::NextFrame();
  co_await engine::NextFrame();
  RoadLifeLinks::Get().TurnOnElectric(electricClip);
}
