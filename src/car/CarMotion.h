#pragma once
// The car's movement model, one physics step at a time, written as plain functions over the run
// controller's state so that it can be stepped headless on a fixed clock. The car's body is
// kinematic: the step computes its own velocity, blends it towards the heading with a grip that
// depends on surface, steering and drift, and then moves and turns the body.
#include "engine/core/math.h"

class CarMovement;

namespace carmotion {

// One physics step of `dt` seconds (body and tyre feed, driving or rolling out, ground probes).
void PhysicsStep(CarMovement& car, float dt);
// The roll-out after the end of the run, until the car stops.
void RollOut(CarMovement& car, float dt);

// Vector blend that turns the direction by a share of the angle and blends the length; `t` is
// clamped to 0..1.
engine::Vec3 SlerpVector(const engine::Vec3& a, const engine::Vec3& b, float t);

// sin((p - 1) * pi/2) + 1.
float SineEaseIn(float p);
// Sine ease-out over the first half (to 0.5), sine ease-in over the second (to 1).
float SineOutIn(float p);

// The body's pose is read from the transform; it is moved through the rigid body when the car
// has one (kinematically, landing at the step), else through the transform.
engine::Vec3 BodyPosition(const CarMovement& car);
engine::Quat BodyRotation(const CarMovement& car);
void MoveBody(CarMovement& car, const engine::Vec3& position);
void RotateBody(CarMovement& car, const engine::Quat& rotation);
void PlaceBody(CarMovement& car, const engine::Vec3& position, const engine::Quat& rotation);

}  // namespace carmotion
