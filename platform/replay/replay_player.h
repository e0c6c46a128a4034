// Plays a replay into a world of its own: puts the world where the session started, then before
// each frame gives it the inputs recorded for that frame, through controls of its own, so keys
// and the pad steer exactly as they did. Nothing else reaches that world.
#pragma once

#include "platform/input/play_controls.h"
#include "platform/replay/replay_format.h"

namespace smash {

class KeyValueStore;
class World;

namespace replay {

class Player {
 public:
  /// `world` must be fresh and `store` its own (a memory store): the replay's start is put in
  /// both, and its scene loaded.
  Player(World& world, KeyValueStore& store, Replay replay);

  /// Frames run since the scene loaded.
  uint32_t frame() const { return frame_; }
  bool finished() const { return frame_ >= replay_.length; }
  bool watching() const { return frame_ >= replay_.levelStart; }
  const Replay& replay() const { return replay_; }

  /// Gives the inputs due and runs one frame; false (and nothing run) once the replay is over.
  bool step();
  /// Runs the frames before the level unseen, at most `maxFrames` of them; true once there.
  bool skipToLevel(uint32_t maxFrames);

 private:
  void apply(const Event& e);

  World& world_;
  KeyValueStore& store_;
  Replay replay_;
  PlayControls controls_;
  size_t next_ = 0;
  uint32_t frame_ = 0;
};

}  // namespace replay
}  // namespace smash
