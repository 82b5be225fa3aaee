/*
 * Each enabling draws a speed from 0.8 to 1.2 and a start time from 0 to 2 for the animator that
 * Awake looked up.
 */
#include "road/scenery/RandomizeAnimation.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"

void RandomizeAnimation::Awake() { m_Animator = GetComponent<engine::Animator>(); }

void RandomizeAnimation::OnEnable() {
  const float speed = engine::Random::U(0.8f, 1.2f);
  const float time = engine::Random::U(0.0f, 2.0f);
  engine::Animator* a = m_Animator.Get();
  if (!a) return;
  a->SetSpeed(speed);
  a->SetTime(time);
}
