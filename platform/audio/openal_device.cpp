// The OpenAL device: one AL buffer per clip (uploaded on first use or by preload), a fixed pool
// of sources as voices. Core AL 1.1 only, so that the same file builds against OpenAL Soft on the
// desktop and against emscripten's OpenAL on Web Audio. Every AL call is checked in debug builds.
#include <AL/al.h>
#include <AL/alc.h>

#ifndef __EMSCRIPTEN__
#include <fcntl.h>
#include <unistd.h>
#endif

#include <cassert>
#include <cmath>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/audio_log.h"
#include "platform/audio/voice_pool.h"

namespace smash::audio {
namespace {

#ifndef NDEBUG
void checkAl(const char* call, int line) {
  const ALenum error = alGetError();
  if (error == AL_NO_ERROR) return;
  const ALchar* text = alGetString(error);
  logLine(std::string("Audio: OpenAL call ") + call + " failed (" + (text ? text : "?") +
          ") at openal_device.cpp:" + std::to_string(line));
  assert(!"OpenAL call failed");
}
#define SMASH_AL(call)          \
  do {                          \
    call;                       \
    checkAl(#call, __LINE__);   \
  } while (0)
#else
#define SMASH_AL(call) call
#endif

struct Buffer {
  ALuint id = 0;
  // What was uploaded: a clip object reused for other samples (or a new clip at a dead one's
  // address) is uploaded again instead of playing stale data.
  const int16_t* data = nullptr;
  size_t size = 0;
  int sampleRate = 0;
};

class OpenALDevice final : public Device {
 public:
  OpenALDevice(ALCdevice* device, ALCcontext* context, std::vector<ALuint> sources)
      : device_(device), context_(context), sources_(std::move(sources)), pool_(uint32_t(sources_.size())),
        bound_(sources_.size(), 0) {
    buffers_.reserve(64);
    for (ALuint s : sources_) {
      // Sounds are not placed in space: every voice plays centred at the listener.
      SMASH_AL(alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE));
      SMASH_AL(alSource3f(s, AL_POSITION, 0.0f, 0.0f, 0.0f));
    }
  }

  ~OpenALDevice() override {
    for (ALuint s : sources_) {
      SMASH_AL(alSourceStop(s));
      SMASH_AL(alSourcei(s, AL_BUFFER, 0));
    }
    SMASH_AL(alDeleteSources(ALsizei(sources_.size()), sources_.data()));
    for (auto& [clip, buffer] : buffers_) SMASH_AL(alDeleteBuffers(1, &buffer.id));
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
  }

  const char* name() const override { return "openal"; }

  VoiceId play(const Clip& clip, float volume, bool loop) override {
    const ALuint buffer = bufferFor(clip);
    if (buffer == 0) return {};
    for (uint32_t i = 0; i < pool_.size(); ++i) {
      if (pool_.busy(i) && sourcePlaying(sources_[i])) continue;
      const ALuint s = sources_[i];
      SMASH_AL(alSourceStop(s));
      SMASH_AL(alSourcei(s, AL_BUFFER, ALint(buffer)));
      SMASH_AL(alSourcei(s, AL_LOOPING, loop ? AL_TRUE : AL_FALSE));
      SMASH_AL(alSourcef(s, AL_GAIN, checkedVolume(volume)));
      SMASH_AL(alSourcePlay(s));
      bound_[i] = buffer;
      exhausted_ = false;
      return pool_.claim(i);
    }
    if (!exhausted_) {
      logLine("Audio: all " + std::to_string(pool_.size()) + " OpenAL voices are busy; '" +
              clip.name + "' and further sounds are dropped until one ends");
      exhausted_ = true;
    }
    return {};
  }

  void stop(VoiceId v) override {
    if (!pool_.owns(v)) return;
    SMASH_AL(alSourceStop(sources_[v.index]));
    pool_.release(v.index);
  }

  bool isPlaying(VoiceId v) const override {
    return pool_.owns(v) && sourcePlaying(sources_[v.index]);
  }

  void setVolume(VoiceId v, float volume) override {
    if (pool_.owns(v)) SMASH_AL(alSourcef(sources_[v.index], AL_GAIN, checkedVolume(volume)));
  }

  double playbackTime(VoiceId v) const override {
    if (!isPlaying(v)) return 0.0;
    ALfloat seconds = 0;
    SMASH_AL(alGetSourcef(sources_[v.index], AL_SEC_OFFSET, &seconds));
    return double(seconds);
  }

  // OpenAL mixes on its own clock; voices end by themselves and are reclaimed in play().
  void update(double) override {}

  void preload(const Clip& clip) override { bufferFor(clip); }
  void setMuted(bool muted) override {
    muted_ = muted;
    alListenerf(AL_GAIN, muted ? 0.0f : 1.0f);  // the one gain every source goes through
  }

 private:
  static bool sourcePlaying(ALuint s) {
    ALint state = AL_STOPPED;
    SMASH_AL(alGetSourcei(s, AL_SOURCE_STATE, &state));
    return state == AL_PLAYING;
  }

  float checkedVolume(float volume) {
    if (std::isfinite(volume) && volume >= 0.0f && volume <= 1.0f) return volume;
    if (!badVolume_) logLine("Audio: volume outside 0..1 is clamped (NaN plays silent)");
    badVolume_ = true;
    return std::isfinite(volume) ? std::fmin(std::fmax(volume, 0.0f), 1.0f) : 0.0f;
  }

  // The clip's AL buffer, uploaded now if it is new or its samples changed; 0 if unplayable.
  ALuint bufferFor(const Clip& clip) {
    if (clip.samples.empty() || clip.sampleRate <= 0) {
      logLine("Audio: clip '" + clip.name + "' has no samples, not played");
      return 0;
    }
    auto [it, added] = buffers_.try_emplace(&clip);
    Buffer& b = it->second;
    if (!added && b.data == clip.samples.data() && b.size == clip.samples.size() &&
        b.sampleRate == clip.sampleRate) {
      return b.id;
    }
    if (added) {
      alGetError();
      alGenBuffers(1, &b.id);
      if (alGetError() != AL_NO_ERROR) {
        logLine("Audio: OpenAL has no buffer left for clip '" + clip.name + "', not played");
        buffers_.erase(it);
        return 0;
      }
    } else {
      detach(b.id);  // AL refuses new data for a buffer that a source still holds
    }
    alGetError();
    alBufferData(b.id, AL_FORMAT_MONO16, clip.samples.data(),
                 ALsizei(clip.samples.size() * sizeof(int16_t)), clip.sampleRate);
    if (alGetError() != AL_NO_ERROR) {
      logLine("Audio: OpenAL refused the samples of clip '" + clip.name + "', not played");
      SMASH_AL(alDeleteBuffers(1, &b.id));
      buffers_.erase(it);
      return 0;
    }
    b.data = clip.samples.data();
    b.size = clip.samples.size();
    b.sampleRate = clip.sampleRate;
    return b.id;
  }

  void detach(ALuint buffer) {
    for (size_t i = 0; i < sources_.size(); ++i) {
      if (bound_[i] != buffer) continue;
      SMASH_AL(alSourceStop(sources_[i]));
      SMASH_AL(alSourcei(sources_[i], AL_BUFFER, 0));
      bound_[i] = 0;
      if (pool_.busy(uint32_t(i))) pool_.release(uint32_t(i));
    }
  }

  ALCdevice* device_;
  ALCcontext* context_;
  std::vector<ALuint> sources_;
  VoicePool pool_;
  std::vector<ALuint> bound_;  // buffer attached to each source
  std::unordered_map<const Clip*, Buffer> buffers_;
  bool exhausted_ = false;
  bool badVolume_ = false;
};

#ifndef __EMSCRIPTEN__
/// OpenAL Soft and the ALSA library below it report a missing sound card on standard error
/// themselves, a line per backend they try; the game says it once, in its own words. While the
/// device opens, standard error points at /dev/null.
class QuietStandardError {
 public:
  QuietStandardError() {
    std::fflush(stderr);
    saved_ = ::dup(STDERR_FILENO);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
    if (null >= 0) ::close(null);
  }
  ~QuietStandardError() {
    std::fflush(stderr);
    if (saved_ < 0) return;
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_ = -1;
};
#else
struct QuietStandardError {};  // the browser's console: nothing to hold back
#endif

}  // namespace

std::unique_ptr<Device> makeOpenALDevice() {
  ALCdevice* device = nullptr;
  {
    QuietStandardError quiet;
    device = alcOpenDevice(nullptr);
  }
  if (!device) {
    logLine("Audio: no OpenAL output device could be opened");
    return nullptr;
  }
  ALCcontext* context = nullptr;
  bool current = false;
  {
    QuietStandardError quiet;
    context = alcCreateContext(device, nullptr);
    current = context && alcMakeContextCurrent(context) == ALC_TRUE;
  }
  if (!current) {
    logLine("Audio: no OpenAL context could be made on the output device");
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return nullptr;
  }
  // As many sources as the implementation gives, up to the voice count.
  std::vector<ALuint> sources;
  sources.reserve(kVoiceCount);
  alGetError();
  for (int i = 0; i < kVoiceCount; ++i) {
    ALuint s = 0;
    alGenSources(1, &s);
    if (alGetError() != AL_NO_ERROR) break;
    sources.push_back(s);
  }
  if (sources.empty()) {
    logLine("Audio: OpenAL gave no sources to play on");
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
    return nullptr;
  }
  if (sources.size() < size_t(kVoiceCount)) {
    logLine("Audio: OpenAL gave " + std::to_string(sources.size()) + " of " +
            std::to_string(kVoiceCount) + " voices");
  }
  return std::make_unique<OpenALDevice>(device, context, std::move(sources));
}

}  // namespace smash::audio
