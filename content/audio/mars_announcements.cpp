/*
 * Builds one child sound template for each entry of audio::kMarsVO under the road object and lists
 * them, in that order, on the MarsAnnouncements component it adds there.
 */
#include "content/audio/mars_announcements.h"

#include <string>

#include "catalogue/MarsAnnouncements.h"
#include "content/audio/audio_content.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/scene/assets.h"

namespace content {

void AddMarsAnnouncements(engine::GameObject& roadObject) {
  auto* mars = roadObject.AddComponent<MarsAnnouncements>();
  for (size_t i = 0; i < audio::kMarsVO.size(); ++i) {
    engine::GameObject* t = engine::GameObject::Create("MarsVO" + std::to_string(i), &roadObject.transform());
    // Switched off before the source is added, so play-on-awake cannot start a clip during the
    // build.
    t->SetActive(false);
    auto* source = t->AddComponent<engine::AudioSource>();
    source->SetClip(engine::Content::Load<engine::AudioClip>(audio::kMarsVO[i]));
    source->SetPlayOnAwake(true);
    source->SetPositional(true);
    source->SetDistances(8, 120);
    mars->marsSounds.push_back(t);
  }
}

}  // namespace content
