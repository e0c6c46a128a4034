// Records the game scene's sessions as replays. Each time the game scene loads, the recorder
// takes its start (replay_state.h); then every input the player gives lands on the frame count it
// came before, and each frame it watches the level: where a level begins (what watching starts
// from) and how it ends (cleared, lost). A session that leaves the game scene ends there.
//
// The faces and the harness feed it what the player did at the source: button presses and slider
// drags that reached the game, and the keys, pad and focus events (the controls turn those into
// presses and drags again on playback, so they are not recorded twice).
#pragma once

#include <functional>
#include <string>

#include "platform/replay/replay_format.h"

namespace smash {

class GameObject;
class World;

namespace replay {

/// The scene replays are made of: the game itself.
inline constexpr std::string_view kGameScene = "03-Game";

class Recorder {
 public:
  /// `controls` are the ones the player's keys and pad go through (may be null).
  explicit Recorder(const PlayControls* controls = nullptr) : controls_(controls) {}
  void watchControls(const PlayControls* controls) { controls_ = controls; }

  /// Hand this to WorldServices::sceneLoading.
  void sceneLoading(World& world, const std::string& scene);
  /// After each of the world's frames.
  void frameDone(World& world);

  void press(const GameObject& button);
  /// A drag to an exact value (the harness's `slider`).
  void slider(const GameObject& slider, float value);
  /// A finger's drag, on a step of the slider's range (replay::kSliderSteps).
  void sliderStep(const GameObject& slider, int step);
  void key(PlayKey k, bool down);
  void pad(const PadState& state);
  void focusLost();
  /// Something changed the game that is not a player's input (the harness's `set` and `call`):
  /// this session can no longer be replayed.
  void unreplayable(const std::string& why);

  bool recording() const { return recording_; }
  /// A level of the session has begun (so there is a level to watch).
  bool levelBegun() const { return recording_ && levelSeen_ && broken_.empty(); }
  /// Why the session cannot be replayed; empty when it can.
  const std::string& broken() const { return broken_; }
  /// The session so far, up to the frame just run. Watching starts at the last level begun, or
  /// with `fromFirstLevel` at the session's first (the harness's --save-replay).
  Replay snapshot(bool fromFirstLevel = false) const;

  /// Told when a level ends, with the session up to that frame.
  std::function<void(const Replay&)> levelEnded;

 private:
  Event& add(Event::Kind kind);
  uint16_t nameIndex(const std::string& name);
  void readLevel(Summary& s, bool atStart) const;

  const PlayControls* controls_;
  bool recording_ = false;
  bool levelActive_ = false;
  std::string broken_;
  PadState lastPad_;
  bool levelSeen_ = false;
  uint32_t firstLevelStart_ = 0;
  Summary firstLevel_;
  Replay replay_;
};

}  // namespace replay
}  // namespace smash
