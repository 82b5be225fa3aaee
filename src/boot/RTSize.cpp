/*
 * While the level is high, the camera draws into one texture and Update passes its contents back
 * through two history textures, frame by frame. ChangeQuality both builds and tears down this
 * setup; Start, the graphics button and a window resize all go through it.
 */
#include "boot/RTSize.h"

#include "boot/MBTextures.h"
#include "boot/QualityToggle.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"

// Copies the base only, leaving isHigh false and the textures empty. Shared pointers would let one
// copy's Release hit textures the other still uses.
RTSize::RTSize(const RTSize& other) : engine::Component(other) {}

void RTSize::Start() {
  isHigh = QualityToggle::StoredLevel() == QualityToggle::kHigh;
  if (isHigh) ChangeQuality();
}

void RTSize::ChangeQuality() {
  isHigh = QualityToggle::StoredLevel() == QualityToggle::kHigh;
  auto* camera = GetComponent<engine::Camera>();
  MBTextures* images = engine::World::Get().FindObjectOfType<MBTextures>();
  if (!isHigh) {
    // Camera and images let go first, so neither is still set to these textures when they are
    // released.
    if (camera) camera->SetTargetTexture(nullptr);
    if (images) {
      images->TurnOnRT(false);
      images->ClearTextures();
    }
    ReleaseTextures();
    return;
  }
  if (images) images->TurnOnRT(true);
  int w = engine::Screen::width(), h = engine::Screen::height();
  currentRT = std::make_shared<engine::RenderTexture>(w, h, 24, 8);
  preRT = std::make_shared<engine::RenderTexture>(w, h, 24);
  prePreRT = std::make_shared<engine::RenderTexture>(w, h, 24);
  if (camera) camera->SetTargetTexture(currentRT);
  engine::RenderTexture::Copy(currentRT.get(), preRT.get());
  engine::RenderTexture::Copy(currentRT.get(), prePreRT.get());
  if (images) images->SetTextures(currentRT, preRT, prePreRT);
}

void RTSize::Update() {
  if (!isHigh || !currentRT) return;
  // A resized window gets frames of its new size (a copy of the old ones would be stretched).
  if (currentRT->width() != engine::Screen::width() || currentRT->height() != engine::Screen::height()) {
    ChangeQuality();
    return;
  }
  // Oldest first: with the frames C, B, A held, this leaves B in prePreRT and then C in preRT. The
  // reverse order would put C in both.
  engine::RenderTexture::Copy(preRT.get(), prePreRT.get());
  engine::RenderTexture::Copy(currentRT.get(), preRT.get());
}

void RTSize::ReleaseTextures() {
  for (auto* rt : {&currentRT, &preRT, &prePreRT}) {
    if (*rt) (*rt)->Release();
    // Emptied pointers make a repeated call harmless, as when OnDestroy follows a switch to a
    // lower level.
    rt->reset();
  }
}

void RTSize::OnDestroy() { ReleaseTextures(); }
