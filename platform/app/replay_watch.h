// Watching a replay in the window: the replay plays in a world of its own (a memory store, the
// sound through ReplayAudio) under its bar (scenes' "ReplayBar": pause and play, 1x 2x 4x, save
// or share, Exit). No input reaches the replay's game: taps go to the bar alone, and the keys
// are the bar's (Space or Enter pause and play, 1 2 3 the speeds, P or Escape Exit). The game the
// player left stays as it was: its process-wide fields and random generator are taken before
// watching and given back at Exit.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/input/play_controls.h"
#include "platform/app/pointer_input.h"
#include "platform/app/replay_audio.h"
#include "platform/replay/replay_player.h"
#include "platform/replay/replay_state.h"
#include "platform/core/world.h"
#include "platform/store/store.h"

namespace smash {


/// Shows one sentence over `world`'s screen, with OK (the scenes' "ReplayNote"), which hides it
/// and calls `onOk`; nothing for "".
void showReplayNote(World& world, const std::string& text, std::function<void()> onOk = {});

class ReplayWatch {
 public:
  /// `services` are the game's (its sound device, clips, developer mode); `keep` is what the
  /// bar's third button does with the replay (the desktop saves it as a file, the page shares
  /// it), and returns the sentence the note shows.
  ReplayWatch(const WorldServices& services, replay::Replay r, std::string keepCaption,
              std::function<std::string(const replay::Replay&)> keep);
  ~ReplayWatch();

  World& world() { return *world_; }
  /// One rendered frame: the frames before the level run unseen (a few thousand a tick), then
  /// one, two or four of the replay's frames.
  void tick();
  void pointer(int id, PointerPhase phase, float x, float y, const CanvasLayout& layout);
  void key(PlayKey k, bool down);
  /// The window lost the focus: the replay pauses.
  void pause() { setPaused(true); }
  bool exited() const { return exited_; }
  /// Shows a sentence over the replay, with OK.
  void note(const std::string& text);

  int speed() const { return speed_; }
  bool paused() const { return paused_; }
  const replay::Player& player() const { return *player_; }

  /// The frames the unseen part runs each tick.
  static constexpr uint32_t kSkipFramesPerTick = 3000;

 private:
  void begin(replay::Replay r);
  void setPaused(bool on);
  void nextSpeed();
  void refreshBar();
  void wire(const char* name, std::function<void()> onClick);

  replay::ProcessState game_;  // the game's own, given back at Exit
  KeyValueStore store_;
  ReplayAudio audio_;
  WorldServices services_;
  std::string keepCaption_;
  bool again_ = false;
  std::unique_ptr<World> world_;
  std::unique_ptr<replay::Player> player_;
  std::function<std::string(const replay::Replay&)> keep_;
  bool paused_ = false;
  bool exited_ = false;
  int speed_ = 1;
  int pressed_ = -1;  // the pointer that went down on a bar button
  ObjectRef pressedButton_;
};

}  // namespace smash
