// The game behind a window, shared by the desktop and the web faces: the store, the audio device,
// the World and its services, the renderer, the pointers and keys, and the optional recording of
// the player's input as a harness script. The face owns the window and the GL context, calls
// start() once the context is current, feeds events in, and calls tick() once per 1/30 s.
#pragma once

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

#include "platform/app/bench_run.h"
#include "platform/app/input_recorder.h"
#include "platform/app/launch.h"
#include "platform/app/pointer_input.h"
#include "platform/app/replay_shelf.h"
#include "platform/app/replay_watch.h"
#include "platform/input/play_controls.h"
#include "platform/render/renderer.h"
#include "platform/replay/replay_recorder.h"

namespace smash {

class KeyValueStore;
class World;
struct WorldServices;
namespace audio {
class Device;
}

/// Fills in the services only this face has (desktop.cpp, web.cpp): the phone's vibration on the
/// web. The desktop has none.
void addFaceServices(WorldServices& services);

/// What the replay bar's third button does on this face (desktop.cpp: "Save replay" writes a
/// file beside the store; web.cpp: "Share" hands the replay's link to the device or the clipboard):
/// its caption's text key, and the doing, which returns the sentence the bar's note shows (empty:
/// none).
struct ReplayKeeping {
  std::string caption;
  std::function<std::string(const replay::Replay&, const ReplayShelf&)> keep;
};
ReplayKeeping faceReplayKeeping();

class WindowedGame {
 public:
  WindowedGame(const LaunchOptions& opts, const GameContent& game);
  ~WindowedGame();
  WindowedGame(const WindowedGame&) = delete;
  WindowedGame& operator=(const WindowedGame&) = delete;

  /// With the GL context current: makes the store, the audio device, the world, the renderer
  /// (fonts from `fontDir`) and loads the first scene. False, with one line on stderr, when the
  /// game cannot run (no shaders, no scene).
  bool start(const std::string& fontDir, int fbWidth, int fbHeight);

  /// How the screen measures: framebuffer pixels per CSS pixel (a window's units) and the safe
  /// area's insets in CSS pixels. The face calls it when either changes (resize, rotation, a move
  /// to another screen); until then the insets are the launch options' (--safe-area).
  void setScreenShape(float pixelRatio, const SafeInsets& insets);
  /// The screen's layout as of the last tick or setScreenShape.
  CanvasLayout layout() const { return CanvasLayout::forScreen(screen_); }

  /// A pointer event in framebuffer pixels, origin at the top left (as windows and pages report):
  /// a finger (`kind` Touch) or a mouse (Keyboard: the mouse and keyboard go together).
  void pointer(int id, PointerPhase phase, float x, float y, InputKind kind = InputKind::Keyboard);
  /// Lets go of every pointer (focus lost, touch cancelled).
  void cancelPointers() { input_->cancelAll(); }
  /// A key by the browser's KeyboardEvent.code ("ArrowLeft", "KeyA", "Digit1" ...); keys the
  /// game does not answer to are ignored.
  void key(std::string_view code, bool down);
  /// The gamepad's state now, once a frame.
  void pad(const PadState& state);
  /// A press or a drag from outside the canvas (the page's mirror for screen readers), as a
  /// finger's: false when no such control is shown and usable.
  bool pressButton(std::string_view name) { return controls_->pressNamed(name); }
  bool dragSlider(std::string_view name, float value) { return controls_->dragNamed(name, value); }
  /// The window lost the focus or was iconified, the page was hidden: let go and pause.
  void focusLost();

  /// One rendered frame: the held keys' and the pad's steering, World::frame(), the store flushed if it
  /// changed, then the picture drawn into the bound framebuffer.
  void tick(int fbWidth, int fbHeight);

  /// How each frame's picture is drawn: by default renderer() draws it whole into the bound
  /// framebuffer. A face that shows the 3D and the UI on surfaces of their own (the web page's two
  /// canvases) hands its own way here.
  using FrameDrawer = std::function<void(const World& world, int fbWidth, int fbHeight, const CanvasLayout& layout)>;
  void setFrameDrawer(FrameDrawer draw) { drawer_ = std::move(draw); }

  /// Plays a replay over the game (the game waits where it is until Exit), or shows why it
  /// cannot: `source` is a file's bytes, a link's text or a whole link.
  void watchReplay(std::string_view source);
  void watchReplay(replay::Replay r);
  /// Shows one sentence on screen, with OK, and writes it as one log line.
  void showNote(const std::string& text);
  bool watching() const { return watch_ != nullptr; }
  /// Frames drawn so far: the game's, and the replay's while one plays.
  int64_t framesDrawn() const { return framesDrawn_; }
  /// The world on screen: the replay's while one plays, else the game's.
  World& shownWorld() { return watch_ ? watch_->world() : *world_; }
  ReplayShelf& replays() { return *shelf_; }
  /// What records the game scene's sessions: a script run on the live game (desktop --script,
  /// the page's hook) gives it its inputs too, so that they are in the replay.
  replay::Recorder& replayRecorder() { return replayRecorder_; }

  /// True when the game wants its window closed (the bench mode's seconds are over).
  bool finished() const { return bench_ && bench_->finished(); }

  World& world() { return *world_; }
  render::Renderer& renderer() { return renderer_; }
  KeyValueStore& store() { return *store_; }
  UiInput& input() { return *input_; }

 private:
  LaunchOptions opts_;
  GameContent game_;
  std::unique_ptr<KeyValueStore> store_;
  std::unique_ptr<audio::Device> audio_;
  std::unique_ptr<World> world_;
  render::Renderer renderer_;
  FrameDrawer drawer_;
  void draw(const World& world, int fbWidth, int fbHeight);
  std::ofstream recordFile_;
  std::unique_ptr<InputRecorder> recorder_;
  std::unique_ptr<UiInput> input_;
  std::unique_ptr<BenchRun> bench_;
  ScreenMetrics screen_;  // the framebuffer's size is the last tick's
  std::unique_ptr<PlayControls> controls_;
  // Replays: every session in the game scene is recorded; the shelf keeps the last level and
  // each world's best; `watch_` plays one over the game.
  std::unique_ptr<ReplayShelf> shelf_;
  replay::Recorder replayRecorder_;
  std::unique_ptr<ReplayWatch> watch_;
  std::unique_ptr<replay::Replay> nextWatch_;  // asked for during a frame: started before the next
  int64_t framesDrawn_ = 0;
  std::string note_;  // a refused replay's sentence, shown until OK
};

}  // namespace smash
