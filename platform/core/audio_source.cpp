#include "platform/core/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/core/world.h"

namespace smash {
namespace {
const audio::Clip* findClip(const World& w, const std::string& name) {
  if (name.empty() || !w.services().findClip) return nullptr;
  return w.services().findClip(name);
}
float safeVolume(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }
}  // namespace

void AudioSource::play() {
  World& w = world();
  if (clip.empty()) return;
  w.noteSoundStarted(clip);
  audio::Device* dev = w.services().audio;
  if (!dev || !w.services().findClip) return;  // a world without sound (engine tests)
  const audio::Clip* c = findClip(w, clip);
  if (!c) {
    Log::line("Audio: no clip named " + clip + " on " + gameObject().name());
    return;
  }
  if (voice_.valid()) dev->stop(voice_);
  voice_ = dev->play(*c, safeVolume(volume), loop);
}

void AudioSource::stop() {
  if (audio::Device* dev = world().services().audio; dev && voice_.valid()) dev->stop(voice_);
  voice_ = {};
}

bool AudioSource::isPlaying() const {
  audio::Device* dev = world().services().audio;
  return dev && voice_.valid() && dev->isPlaying(voice_);
}

void AudioSource::setVolume(float v) {
  volume = safeVolume(v);
  if (audio::Device* dev = world().services().audio; dev && voice_.valid()) dev->setVolume(voice_, volume);
}

float AudioSource::time() const {
  audio::Device* dev = world().services().audio;
  return dev && voice_.valid() ? float(dev->playbackTime(voice_)) : 0.0f;
}

float AudioSource::clipLength() const {
  const audio::Clip* c = findClip(world(), clip);
  return c ? c->duration() : 0.0f;
}

void AudioSource::onAttach() {}
void AudioSource::onDetach() { stop(); }
void AudioSource::onActiveChanged(bool active) {
  if (!active) {
    stop();
    return;
  }
  // Every activation starts the clip again, not only the first: an ambience hidden at the end of
  // its level and shown on the next one plays there too.
  if (playOnAwake) play();
}

}  // namespace smash
