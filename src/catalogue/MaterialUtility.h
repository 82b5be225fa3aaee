#pragma once
// Copying a material's whole look onto another material.
#include "engine/render/material.h"

class MaterialUtility {
 public:
  // The material takes over every property of the other material, and its shader.
  static void CopyPropertiesAndShaderFromMaterial(engine::Material& material, const engine::Material& other) {
    material.CopyPropertiesFrom(other);
  }
};
