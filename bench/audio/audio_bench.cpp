// The sound bank is synthesised at every start-up, on phones too (the web build): building it
// must stay well under 150 ms in a release build.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/sequencer.h"
#include "platform/audio/synth.h"
#include "scenes/sounds.h"

namespace smash {
namespace {

void BM_BuildSoundBank(benchmark::State& state) {
  double seconds = 0.0;
  for (auto _ : state) {
    std::vector<audio::Clip> clips;
    buildSoundBank(clips);
    seconds = 0.0;
    for (const audio::Clip& c : clips) seconds += c.duration();
    benchmark::DoNotOptimize(clips.data());
  }
  state.counters["audio_s"] = seconds;
  state.counters["clips"] = double(soundCatalogue().size());
}
BENCHMARK(BM_BuildSoundBank)->Unit(benchmark::kMillisecond);

// One second of one oscillator with every stage on: the cost of a tone-second.
void BM_RenderToneSecond(benchmark::State& state) {
  const audio::Tone t{.wave = audio::Wave(state.range(0)), .freq = 220, .sweepTo = 440,
                      .vibratoRate = 5, .vibratoDepth = 0.2f, .gate = 0.9f, .volume = 0.5f,
                      .env = {0.01f, 0.1f, 0.6f, 0.1f}, .lowpass = 4000, .lowpassTo = 800};
  std::vector<float> out(audio::kSampleRate);
  for (auto _ : state) {
    renderTone(t, out);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * int64_t(out.size()));
}
BENCHMARK(BM_RenderToneSecond)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

// The null device's frame: one update and a few is-playing checks, as the engine does.
void BM_NullDeviceFrame(benchmark::State& state) {
  const auto dev = audio::makeNullDevice();
  const audio::Clip clip{"c", audio::kSampleRate, std::vector<int16_t>(4410, 0)};
  std::vector<audio::VoiceId> voices;
  for (int i = 0; i < 32; ++i) voices.push_back(dev->play(clip, 1.0f, true));
  for (auto _ : state) {
    dev->update(1.0 / 30.0);
    bool any = false;
    for (audio::VoiceId v : voices) any |= dev->isPlaying(v);
    benchmark::DoNotOptimize(any);
  }
}
BENCHMARK(BM_NullDeviceFrame);

}  // namespace
}  // namespace smash
