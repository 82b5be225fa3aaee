#pragma once
// The car models: one low-poly model per catalogue car, its cool variant, and the third look of
// the one car that has it, each registered as the template "Cars/" + the car's asset name (+ " Cool",
// + " SCool"). A model carries the car model component with its named points: the two ground
// probes, the camera's follow point, the body and the four wheels.
namespace content {
void RegisterCarModels();
}
