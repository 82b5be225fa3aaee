#include "road/locations/SlopeRoad.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/random.h"

using engine::Random;

engine::Vec4 SlopeRoad::GetRoadVertexColor(int type) {
  // The surface tops out at 5 on these roads, so a fully dirt road is 1 whatever the segments;
  // green carries the two-line marking to the road's material.
  const float c = 0.2f * static_cast<float>(type);
  return engine::Vec4(c, road2Line ? 1.0f : c, c, c);
}

float SlopeRoad::SurfaceLook() {
  if (roadLevel == 0 || roadTypeChange != 0) return 0.2f;
  switch (roadLevel) {
    case 1:
      roadTypeChange = roadType == 0 ? 1 : -1;
      return roadType == 0 ? Random::U(1.5f, 2.5f) : Random::U(2.0f, 5.0f);
    case 2:
      // Straight back up from asphalt; a long rest once the fall has begun.
      roadTypeChange = roadType == 0 ? 1 : -1;
      return roadTypeChange > 0 ? 0.0f : Random::U(5.0f, 8.0f);
    case 3:
      roadTypeChange = roadType == 0 ? 1 : -1;
      return roadTypeChange > 0 ? Random::U(2.0f, 5.0f) : Random::U(1.5f, 2.5f);
    default:
      if (roadType != 5) roadTypeChange = 1;
      return 2.0f;
  }
}

engine::Sequence SlopeRoad::RoadTypeChanger() {
  while (true) {
    const float wait = SurfaceLook();
    if (wait > 0) co_await engine::WaitSeconds(wait);
    else co_await engine::NextFrame();
  }
}

float SlopeRoad::WidthTarget() const {
  // These roads keep their own base of 4, not the scene's standard width.
  float w = 4.0f + 0.5f * static_cast<float>(roadVisType);
  if (road2Line && roadType == 0) w += 3.0f;
  return w;
}

void SlopeRoad::OnCountryBegins() {
  // A new slope for every country section: its side drawn anew, its lots from the cycles' start.
  brdrIndLeft = brdrIndRight = 0;
  slopeLStarted = slopeRStarted = slopeLEnded = slopeREnded = false;
  slopeRight = Random::Value() > 0.5f;
}

void SlopeRoad::PlanTurn() {
  startRotation = targetRotation;
  const engine::Transform& add = addHelper->transform();
  const engine::Vec3 pos = add.position();
  const float A = engine::Angle(engine::LookRotation(-pos, engine::kUp), add.rotation());
  const float d = engine::SqrMagnitude(pos);
  if (d > 1000000.0f && !backToCenter) backToCenter = true;
  else if (d < 900000.0f && backToCenter) backToCenter = false;

  const int v = std::clamp(roadVisType, 0, 2);
  const int diff = Car().roadDiff();
  float T = 0;
  if (backToCenter) {
    const float lo = BackLo(v);
    const float k = BackK(v, diff);
    const float f = (v == 0 && firstStraight) ? 0.0f : 1.0f;
    if (A > 40) T = f * Random::U(lo, engine::Clamp(lo + k, 35, 45));
    else T = -engine::Sign(turnLastY) * f * Random::U(lo, engine::Clamp(lo + k, 25, 55));
  } else {
    T = NormalAngle(v, diff);
    if (Random::Value() > 0.5f) T = -T;
    if (std::fabs(T + turnLastY) > 160) T = -T;
    else if (std::fabs(T + turnLastY + turnBLastY) > 200) T = -T;
  }
  targetRotation.y += T;
  turnBLastY = turnLastY;
  turnLastY = T;
  turnSumY = T + turnBLastY;

  const int n = TurnLength(v);
  turnStep = 0;
  turnSteps = static_cast<float>(n);
  waitValue = TurnWait(v, n);
}
