// The cut-scene player: a timed sequence on game time whose play state the game reads, and which
// animates objects while it plays. Each track keys one property of one object (local position,
// Euler angles, scale, or shown / hidden) against the cut-scene's clock; the World plays every
// cut-scene's tracks after the frame's update hooks, so a paused game (time scale 0) holds them.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/object.h"

namespace smash {

class CutscenePlayer : public Component {
 public:
  enum class Channel : uint8_t { LocalPosition, LocalEulerAngles, LocalScale, Active };
  /// A value at a time (seconds from the start). Active reads x: shown while above 0.5.
  struct Key {
    float time = 0;
    Vec3 value;
  };
  struct Track {
    ObjectRef target;
    Channel channel = Channel::LocalPosition;
    std::vector<Key> keys;  // in time order
  };

  /// Length in seconds of game time.
  float duration = 2.0f;
  bool playOnAwake = true;
  std::vector<Track> tracks;

  /// Adds a track (scene data, while the template builds); its keys must be in time order.
  void addTrack(GameObject* target, Channel channel, std::vector<Key> keys);

  /// Starts from the beginning.
  void play();
  void stop();
  /// "Playing" from play() until it has run its length of game time, then "Paused".
  const char* state() const;
  bool playing() const;
  /// Seconds since play(), at most `duration` (0 when it has not been played).
  float time() const;
  /// Sets every track's target to its value at time(): linear between keys, the first key's value
  /// before it and the last one's after it; Active steps without blending. The World calls it
  /// every frame; a cut-scene that was never played, or whose object is hidden, changes nothing.
  void evaluate();

 private:
  void onActiveChanged(bool active) override;
  double startedAt_ = -1;
  bool played_ = false;
};

}  // namespace smash
