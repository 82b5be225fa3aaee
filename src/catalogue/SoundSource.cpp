/*
 * Keeps a source's play state and passes it on to an output if there is one. The output comes from
 * a shared factory when the source wakes, so the factory must be set before then. Position is
 * worked out from a start value and the unscaled clock, not asked of the output.
 */
#include "catalogue/SoundSource.h"

#include "engine/core/time.h"

namespace {
std::unique_ptr<SoundOutput> (*g_factory)() = nullptr;
float g_listenerVolume = 1;
void (*g_listenerApply)(float) = nullptr;
}  // namespace

// Copies the settings only: the copy starts stopped, at 0, with no one-shots, and gets its own
// output in Awake.
SoundSource::SoundSource(const SoundSource& other)
    : engine::Component(other),
      clip(other.clip),
      loop(other.loop),
      playOnAwake(other.playOnAwake),
      volume_(other.volume_),
      pitch_(other.pitch_) {}

void SoundSource::SetOutputFactory(std::unique_ptr<SoundOutput> (*factory)()) { g_factory = factory; }

float SoundSource::listenerVolume() { return g_listenerVolume; }

void SoundSource::SetListenerOutput(void (*apply)(float)) {
  g_listenerApply = apply;
  // Applied at once, so a volume set before the output was attached is not lost.
  if (apply) apply(g_listenerVolume);
}

void SoundSource::SetListenerVolume(float v) {
  g_listenerVolume = v;
  if (g_listenerApply) g_listenerApply(v);
}

void SoundSource::Awake() {
  if (g_factory) output_ = g_factory();
}

void SoundSource::OnEnable() {
  if (playOnAwake) Play();
}

void SoundSource::OnDisable() {
  // A switched-off source falls silent; switched on again it starts over if it plays on wake.
  playing_ = false;
  startTime_ = 0;
  if (output_) output_->Stop();
}

void SoundSource::OnDestroy() { output_.reset(); }

void SoundSource::SetVolume(float v) {
  volume_ = v;
  if (output_) output_->SetVolume(v);
}

void SoundSource::SetPitch(float p) {
  pitch_ = p;
  if (output_) output_->SetPitch(p);
}

float SoundSource::time() const {
  // While stopped the position stands still. Started at 2, it reads 5 after three seconds.
  if (!isPlaying()) return startTime_;
  return startTime_ + static_cast<float>(engine::Time::unscaledTime() - startedAt_);
}

void SoundSource::SetTime(float seconds) {
  startTime_ = seconds < 0 ? 0 : seconds;
  startedAt_ = engine::Time::unscaledTime();
}

void SoundSource::Play() {
  if (!isActiveAndEnabled()) return;
  // Must come before startedAt_ is renewed, since time() measures from the old value; playing
  // again thus carries on from the current position.
  startTime_ = time();
  playing_ = true;
  startedAt_ = engine::Time::unscaledTime();
  if (output_) output_->Play(clip, loop, volume_, pitch_, startTime_);
}

void SoundSource::Stop() {
  playing_ = false;
  startTime_ = 0;
  if (output_) output_->Stop();
}

void SoundSource::PlayOneShot(const std::string& oneShotClip, float oneShotVolume) {
  if (!isActiveAndEnabled()) return;
  // Recorded even without an output, but not while the source is disabled.
  oneShots_.push_back({oneShotClip, oneShotVolume});
  if (output_) output_->PlayOneShot(oneShotClip, oneShotVolume);
}
