/*
 * Loads the audio clips by their content paths and judges them by measurement, so that no one has
 * to listen. Two helpers reduce a clip to numbers: Measure gives levels and steps between samples,
 * Spectrum gives the share of energy in each frequency band, and SpectralDistance compares two
 * such spectra. The fixture registers the audio content before each test, and the tests fetch
 * their clips through its Load, which goes through the same Content::Load call for each clip.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <map>
#include <string>
#include <vector>

#include "content/audio/audio_content.h"
#include "content/registry.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/assets.h"
#include "support/headless.h"

using namespace engine;
namespace ca = content::audio;

namespace {
struct Stats {
  float peak = 0, rms = 0, maxStep = 0, joinStep = 0, first = 0, last = 0;
};

// Samples are divided by 32767, so full scale is 1. The clip must hold at least one sample,
// because front(), back() and the mean all depend on it. joinStep is the jump from the last sample
// back to the first, the one a loop plays at its seam.
Stats Measure(const AudioClip& c) {
  Stats s;
  const auto& x = c.samples();
  double sum = 0;
  for (size_t i = 0; i < x.size(); ++i) {
    float v = static_cast<float>(x[i]) / 32767.0f;
    s.peak = std::max(s.peak, std::fabs(v));
    // The sum is kept in double: a clip has tens of thousands of samples, and a float total would
    // lose the small squares.
    sum += static_cast<double>(v) * v;
    if (i > 0) s.maxStep = std::max(s.maxStep, std::fabs(v - static_cast<float>(x[i - 1]) / 32767.0f));
  }
  s.rms = static_cast<float>(std::sqrt(sum / static_cast<double>(x.size())));
  s.first = static_cast<float>(x.front()) / 32767.0f;
  s.last = static_cast<float>(x.back()) / 32767.0f;
  s.joinStep = std::fabs(s.first - s.last);
  return s;
}

// The average spectrum of a clip in 32 bands from 40 Hz to 16 kHz, in dB: what it sounds like,
// roughly, without the timing.
std::vector<double> Spectrum(const AudioClip& c) {
  // 2048 samples at 44100 Hz last about 46 ms and give bins about 21.5 Hz apart. Frames overlap by
  // half. The size must stay a power of two for the radix-2 transform below.
  constexpr size_t kFrame = 2048;
  std::vector<double> power(kFrame / 2, 0.0);
  const auto& x = c.samples();
  int frames = 0;
  std::vector<std::complex<double>> buf(kFrame);
  for (size_t start = 0; start + kFrame <= x.size(); start += kFrame / 2, ++frames) {
    for (size_t i = 0; i < kFrame; ++i) {
      // The Hann window fades both ends of the frame to zero; without it the cut edges would
      // spread energy into bands where the clip has none.
      double hann = 0.5 - 0.5 * std::cos(2 * M_PI * static_cast<double>(i) / (kFrame - 1));
      buf[i] = static_cast<double>(x[start + i]) / 32767.0 * hann;
    }
    // Iterative radix-2 FFT.
    for (size_t i = 1, j = 0; i < kFrame; ++i) {
      // j counts upwards with its bits reversed: the loop carries from the top bit down. With 2048
      // entries, i = 1, 2, 3 gives j = 1024, 512, 1536.
      size_t bit = kFrame >> 1;
      for (; j & bit; bit >>= 1) j ^= bit;
      j ^= bit;
      // Swapping only when i < j handles each pair once; a second swap would undo the first.
      if (i < j) std::swap(buf[i], buf[j]);
    }
    // Each pass joins neighbouring transforms of half the length into one of length len, from 2 up
    // to 2048, so there are eleven passes. wn steps round the unit circle by w for each k.
    for (size_t len = 2; len <= kFrame; len <<= 1) {
      std::complex<double> w(std::cos(-2 * M_PI / static_cast<double>(len)), std::sin(-2 * M_PI / static_cast<double>(len)));
      for (size_t i = 0; i < kFrame; i += len) {
        std::complex<double> wn(1);
        for (size_t k = 0; k < len / 2; ++k) {
          auto u = buf[i + k], v = buf[i + k + len / 2] * wn;
          buf[i + k] = u + v;
          buf[i + k + len / 2] = u - v;
          wn *= w;
        }
      }
    }
    // The input is real, so the upper half of the bins mirrors the lower half and is left out.
    for (size_t k = 0; k < kFrame / 2; ++k) power[k] += std::norm(buf[k]);
  }
  // The tiny floor keeps log10 finite for a band that gets no bin. At 44100 Hz the second band,
  // about 48 to 58 Hz, is one: the nearest bins lie at 43 and 65 Hz.
  std::vector<double> bands(32, 1e-12);
  double binHz = static_cast<double>(c.sampleRate()) / kFrame;
  for (size_t k = 1; k < kFrame / 2; ++k) {
    double hz = static_cast<double>(k) * binHz;
    if (hz < 40 || hz >= 16000) continue;
    // Bands are equally wide on a logarithmic scale. For 1000 Hz, log(25) / log(400) * 32 is about
    // 17.2, so the bin goes to band 17.
    auto band = static_cast<size_t>(std::log(hz / 40) / std::log(16000.0 / 40) * 32);
    bands[std::min<size_t>(band, 31)] += power[k] / std::max(1, frames);
  }
  double total = 0;
  for (double b : bands) total += b;
  // Each band is relative to the clip's total, so two clips that differ only in volume get nearly
  // the same spectrum.
  for (double& b : bands) b = 10 * std::log10(b / total);
  return bands;
}

// Mean difference in dB between two spectra, ignoring bands where both are near silent.
double SpectralDistance(const std::vector<double>& a, const std::vector<double>& b) {
  double sum = 0;
  int n = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] < -60 && b[i] < -60) continue;
    // Levels below -60 dB count as -60, so -90 against -50 adds 10 dB and not 40.
    sum += std::fabs(std::max(a[i], -60.0) - std::max(b[i], -60.0));
    ++n;
  }
  return n ? sum / n : 0;
}

class AudioContentTest : public testing_support::HeadlessTest {
 protected:
  void SetUp() override { content::RegisterAudioContent(); }  // registered with each fresh world
  std::shared_ptr<AudioClip> Load(const char* path) { return Content::Load<AudioClip>(path); }
};
}  // namespace

TEST_F(AudioContentTest, EveryClipIsThereAndSoundsClean) {
  ASSERT_GE(ca::AllClips().size(), 40u);
  for (const auto& info : ca::AllClips()) {
    SCOPED_TRACE(info.path);
    auto c = Load(info.path);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->sampleRate(), 44100);
    EXPECT_EQ("Audio/" + c->name(), info.path) << "log lines name the clip as content does";
    Stats s = Measure(*c);
    EXPECT_GT(s.peak, 0.5f) << "loud enough to hear at the volumes the game plays it";
    EXPECT_LT(s.peak, 0.99f) << "no clipping";
    EXPECT_GT(s.rms, 0.05f);
    if (info.loop) {
      // A loop joins without a click: the step from its end to its start is no sharper than the
      // sharpest step inside it.
      EXPECT_LE(s.joinStep, s.maxStep);
      EXPECT_GE(c->length(), 0.99f);
    } else {
      EXPECT_LT(c->length(), 2.5f) << "one-shots are short";
      EXPECT_LT(std::fabs(s.first), 0.01f) << "starts from silence";
      EXPECT_LT(std::fabs(s.last), 0.01f) << "ends in silence";
    }
  }
}

TEST_F(AudioContentTest, TheArraysTheSoundManagerPicksFromAreFilled) {
  // A random pick needs at least one clip per array; brakes pick among the first three.
  for (const char* p : ca::kCoin) EXPECT_NE(Load(p), nullptr) << p;
  for (const char* p : ca::kStamp) EXPECT_NE(Load(p), nullptr) << p;
  for (const char* p : ca::kBollard) EXPECT_NE(Load(p), nullptr) << p;
  ASSERT_GE(ca::kBrake.size(), 3u);
  for (const char* p : ca::kBrake) EXPECT_NE(Load(p), nullptr) << p;
  for (const char* p : ca::kSwipe) EXPECT_NE(Load(p), nullptr) << p;
  // An unknown path gives null, which is what lets the null checks above find a missing clip.
  EXPECT_EQ(Load("Audio/nothing"), nullptr);
}

TEST_F(AudioContentTest, MusicLayersShareOneBar) {
  const size_t bar = static_cast<size_t>(ca::kBarSeconds * 44100);
  for (const char* p : {ca::kMusic1, ca::kMusic2, ca::kMusic3}) {
    auto c = Load(p);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->frameCount(), bar) << p << ": the layers cross-fade at the same place in the bar";
  }
  auto menu = Load(ca::kMenuMusic);
  EXPECT_EQ(menu->frameCount() % bar, 0u) << "the menu loop is whole bars";
  // Each stage sounds busier than the one before.
  EXPECT_LT(Measure(*Load(ca::kMusic1)).rms, Measure(*Load(ca::kMusic2)).rms);
}

TEST_F(AudioContentTest, ClipsSoundDifferentFromEachOther) {
  std::vector<std::pair<const char*, std::vector<double>>> spectra;
  // Each spectrum is computed once before the pairs are compared; 40 clips already make 780 pairs.
  for (const auto& info : ca::AllClips()) spectra.emplace_back(info.path, Spectrum(*Load(info.path)));
  for (size_t i = 0; i < spectra.size(); ++i)
    for (size_t j = i + 1; j < spectra.size(); ++j) {
      // Variants of one sound (three coins, two stamps) still differ in pitch or colour.
      EXPECT_GT(SpectralDistance(spectra[i].second, spectra[j].second), 1.5)
          << spectra[i].first << " and " << spectra[j].first << " sound alike";
    }
}

TEST_F(AudioContentTest, ClipsAreMadeOnceAndTheSameEachTime) {
  auto a = Load(ca::kHorn);
  EXPECT_EQ(Load(ca::kHorn), a) << "shared while cached";
  // auto makes a copy of the samples, so the comparison after the cache is dropped does not lean
  // on the first clip.
  auto samples = a->samples();
  AssetRegistry::DropInstances();
  auto b = Load(ca::kHorn);
  // a still holds the first clip, so a new clip cannot reuse its address and the pointers differ
  // only if a second one was made.
  EXPECT_NE(b, a);
  EXPECT_EQ(b->samples(), samples);
}

TEST_F(AudioContentTest, TheEngineLoopsLoopOnASource) {
  auto* s = GameObject::Create("engine")->AddComponent<AudioSource>();
  s->SetClip(Load(ca::kEngineLow));
  s->SetLoop(true);
  s->Play();
  Step(150);  // 2.5 s of a 1 s loop
  EXPECT_TRUE(s->isPlaying());
  // time() is the place within the clip: after two whole passes, 2.5 s reads as 0.5 s.
  EXPECT_NEAR(s->time(), 0.5f, 1e-3f);
}
