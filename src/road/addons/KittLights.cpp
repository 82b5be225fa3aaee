/*
 * Takes the renderer's material on waking and shifts its texture a little further each frame. With
 * no material a warning is logged once and Update does nothing.
 */
#include "road/addons/KittLights.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

void KittLights::Awake() {
  auto* r = GetComponent<engine::Renderer>();
  material = r ? r->material() : nullptr;
  if (!material) engine::Log::Warning("KittLights on '", gameObject()->name(), "': no renderer to scroll");
}

void KittLights::Update() {
  if (!material) return;
  // Taken from the clock and not summed, so bars woken at different moments scroll in step; at 4 s
  // the offset is 3.
  offset.y = static_cast<float>(engine::Time::time()) * 0.75f;
  material->SetTextureOffset("_MainTex", offset);
}
