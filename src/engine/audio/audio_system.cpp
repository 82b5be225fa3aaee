/*
 * Moves the clock of the world's sounds and drives one back end from it. Current attaches a system
 * to the world on demand, and the back end is opened on the first call to backend(). Each frame,
 * BeginFrame moves clip times on and ends what has run out, then EndFrame sends gains, pitches,
 * places and the listener. Sources sit in an unordered list, each storing its index, and use voice
 * numbers from 32 up; one-shots use the numbers below, which are also their array indexes. Nothing
 * here reads the device's position back, so these times decide when a sound ends.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {
namespace {
AudioSystem::DevicePolicy g_policy = AudioSystem::DevicePolicy::Auto;
bool g_saidSilent = false;  // the "no device" line is said once per process
}  // namespace

void AudioSystem::SetDevicePolicy(DevicePolicy policy) { g_policy = policy; }
AudioSystem::DevicePolicy AudioSystem::devicePolicy() { return g_policy; }

AudioSystem* AudioSystem::Current() {
  World* w = World::Current();
  if (!w) return nullptr;
  if (auto* s = w->GetSystem<AudioSystem>()) return s;
  return w->AddSystem(std::make_unique<AudioSystem>(*w));
}

AudioSystem* AudioSystem::Existing() {
  World* w = World::Current();
  return w ? w->GetSystem<AudioSystem>() : nullptr;
}

AudioSystem::AudioSystem(World& world) : world_(world) {
  sources_.reserve(64);
  freeVoices_.reserve(64);
}

AudioSystem::~AudioSystem() {
  // Sources of this world are gone by now (the world destroys its objects first); drop the
  // one-shots' clips before the back end frees its voices.
  for (auto& o : oneShots_) {
    o.owner = nullptr;
    o.clip.reset();
  }
  backend_.reset();
}

const char* AudioSystem::backendName() const { return backend_ ? backend_->name() : "none"; }

AudioBackend& AudioSystem::backend() {
  if (!backend_) {
    // The policy is read only until a back end exists; a later change does not affect this system.
    if (g_policy == DevicePolicy::Auto) {
      std::string why;
      backend_ = CreateOpenAlBackend(&why);
      if (!backend_ && !g_saidSilent) {
        g_saidSilent = true;
        Log::Info("audio: ", why, "; sounds play silently");
      }
    }
    if (!backend_) backend_ = std::make_unique<NullAudioBackend>();
    // The first sound starts before the next EndFrame, so the listener must be in place now.
    PushListener();
  }
  return *backend_;
}

void AudioSystem::SetListenerVolume(float volume) {
  listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
  if (backend_) PushListener();
}

AudioListener* AudioSystem::listener() const { return listener_.Get(); }

void AudioSystem::SetListenerObject(AudioListener* listener) { listener_ = listener; }

void AudioSystem::ClearListenerObject(AudioListener* listener) {
  // If another listener has taken over since, switching off the earlier one must leave it in
  // place.
  if (listener_.Get() == listener) listener_.Reset();
}

void AudioSystem::PushListener() {
  ListenerParams p;
  p.volume = listenerVolume_;
  if (AudioListener* l = listener_.Get()) {
    const Transform& t = l->transform();
    p.position = t.position();
    p.forward = t.forward();
    p.up = t.up();
  }
  // Callers make sure that backend_ is set.
  backend_->SetListener(p);
}

void AudioSystem::Register(AudioSource* source) {
  if (source->slot_ >= 0) return;
  source->slot_ = static_cast<int>(sources_.size());
  sources_.push_back(source);
}

void AudioSystem::Unregister(AudioSource* source) {
  if (source->slot_ < 0) return;
  size_t i = static_cast<size_t>(source->slot_);
  // The last source fills the gap: removing A from A, B, C leaves C, B. When the source is itself
  // last this is a self-copy, which is why its slot is cleared at the end.
  sources_[i] = sources_.back();
  sources_[i]->slot_ = static_cast<int>(i);
  sources_.pop_back();
  source->slot_ = -1;
}

int AudioSystem::AcquireVoice() {
  if (!freeVoices_.empty()) {
    int v = freeVoices_.back();
    freeVoices_.pop_back();
    return v;
  }
  return nextVoice_++;
}

void AudioSystem::ReleaseVoice(int voice) {
  // Guards the one-shot range, whose numbers must not enter the free list.
  if (voice < kOneShotVoices) return;
  if (backend_) backend_->VoiceStop(voice);
  freeVoices_.push_back(voice);
}

VoiceParams AudioSystem::ParamsOf(const AudioSource& s, float scale) const {
  VoiceParams p;
  // Volume 0.5 at scale 0.4 gives 0.2; the listener volume is sent separately.
  p.gain = s.volume_ * scale;
  p.pitch = s.pitch_;
  p.positional = s.positional_;
  if (p.positional) p.position = s.transform().position();
  p.minDistance = s.minDistance_;
  p.maxDistance = s.maxDistance_;
  return p;
}

void AudioSystem::StartOneShot(AudioSource& owner, std::shared_ptr<AudioClip> clip, float scale) {
  // A free voice, else the one that has sounded longest.
  int pick = 0;
  for (int i = 0; i < kOneShotVoices; ++i) {
    if (!oneShots_[static_cast<size_t>(i)].owner) {
      pick = i;
      break;
    }
    if (oneShots_[static_cast<size_t>(i)].started < oneShots_[static_cast<size_t>(pick)].started) pick = i;
  }
  OneShot& o = oneShots_[static_cast<size_t>(pick)];
  AudioBackend& b = backend();
  if (o.owner) b.VoiceStop(pick);
  o.owner = &owner;
  o.clip = std::move(clip);
  o.scale = std::max(0.0f, scale);
  o.time = 0;
  // Grows with every start, so the smallest value marks the oldest sound.
  o.started = ++oneShotCounter_;
  b.VoiceStart(pick, *o.clip, 0, false, ParamsOf(owner, o.scale));
}

void AudioSystem::StopOneShots(const AudioSource& owner) {
  for (int i = 0; i < kOneShotVoices; ++i) {
    OneShot& o = oneShots_[static_cast<size_t>(i)];
    if (o.owner != &owner) continue;
    if (backend_) backend_->VoiceStop(i);
    o.owner = nullptr;
    o.clip.reset();
  }
}

int AudioSystem::CountOneShots(const AudioSource& owner) const {
  int n = 0;
  for (auto& o : oneShots_)
    if (o.owner == &owner) ++n;
  return n;
}

int AudioSystem::voiceOf(const AudioSource& source) const { return source.voice_; }

void AudioSystem::BeginFrame() {
  float dt = world_.clock().unscaledDeltaTime;
  if (dt <= 0) return;
  for (AudioSource* s : sources_) s->Advance(dt);
  for (int i = 0; i < kOneShotVoices; ++i) {
    OneShot& o = oneShots_[static_cast<size_t>(i)];
    if (!o.owner) continue;
    // The owner's current pitch counts, so changing it also alters one-shots already sounding; at
    // 0 they do not move on.
    o.time += dt * o.owner->pitch_;
    if (o.time >= o.clip->length()) {
      if (backend_) backend_->VoiceStop(i);
      o.owner = nullptr;
      o.clip.reset();
    }
  }
}

void AudioSystem::EndFrame() {
  if (!backend_) return;
  // Paused sources are included, so that their changes are in place when they resume.
  for (AudioSource* s : sources_)
    if (s->playing_) backend_->VoiceUpdate(s->voice_, ParamsOf(*s, 1));
  for (int i = 0; i < kOneShotVoices; ++i) {
    const OneShot& o = oneShots_[static_cast<size_t>(i)];
    if (o.owner) backend_->VoiceUpdate(i, ParamsOf(*o.owner, o.scale));
  }
  PushListener();
}

// Appends without clearing `out`. The pointers are borrowed, and paused clips are left out.
void AudioSystem::GetSounding(std::vector<Sounding>& out) const {
  for (const AudioSource* s : sources_)
    if (s->isPlaying()) out.push_back({s, s->clip_.get(), s->time_, s->volume_, false});
  for (const OneShot& o : oneShots_)
    if (o.owner) out.push_back({o.owner, o.clip.get(), o.time, o.owner->volume_ * o.scale, true});
}

}  // namespace engine
