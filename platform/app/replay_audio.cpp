/*
 * Plays each sound on the timing device, whose voice ids the caller gets, and mirrors it on the
 * real device while audible; heard_ maps the first device's ids to the second's.
 */
#include "platform/app/replay_audio.h"

namespace smash {

void ReplayAudio::silence() {
  if (real_)
    for (auto& [key, voice] : heard_) real_->stop(voice);
  heard_.clear();
}

audio::VoiceId ReplayAudio::play(const audio::Clip& clip, float volume, bool loop) {
  audio::VoiceId v = timing_->play(clip, volume, loop);
  if (!v.valid() || !real_ || !audible_) return v;
  // Voices the timing device has let go of are done on the real one too.
  for (auto it = heard_.begin(); it != heard_.end();) {
    // Undoes keyOf: index 3, generation 2 is key 0x300000002, the index in the high half.
    audio::VoiceId t{uint32_t(it->first >> 32), uint32_t(it->first)};
    it = timing_->isPlaying(t) ? std::next(it) : heard_.erase(it);
  }
  audio::VoiceId r = real_->play(clip, volume, loop);
  // An invalid real voice leaves no entry, so a later stop reaches the timing device alone.
  if (r.valid()) heard_[keyOf(v)] = r;
  return v;
}

void ReplayAudio::stop(audio::VoiceId v) {
  timing_->stop(v);
  if (auto it = heard_.find(keyOf(v)); it != heard_.end()) {
    if (real_) real_->stop(it->second);
    heard_.erase(it);
  }
}

void ReplayAudio::setVolume(audio::VoiceId v, float volume) {
  timing_->setVolume(v, volume);
  if (auto it = heard_.find(keyOf(v)); it != heard_.end() && real_) real_->setVolume(it->second, volume);
}

}  // namespace smash
