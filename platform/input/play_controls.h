// Keys, gamepads and the window's focus, turned into what a finger would do on the screen: press a
// shown button by its name, or drag the steering slider. Every face feeds it (the desktop from
// GLFW, the web page from the browser, the harness from its `key`, `pad` and `focus` commands), so
// they all play alike, and nothing a key does is not also on screen.
//
//   arrows, A / D        steer: the slider moves at full speed after a short ramp while held
//   1 .. 8               the eight power-up buttons, in their on-screen order
//   P, Escape            pause, and continue
//   Space, Enter         the focused button: the splash's skip, Play, Launch, Continue ...
//   pad: left stick, d-pad steer; A B X Y, LB RB, LT, Back spend power-ups; Start pauses;
//        A is the focused button while one is shown
//   focus lost           let go of everything and pause as the pause button does (never resumes)
#pragma once

#include <array>
#include <functional>
#include <string_view>

namespace smash {

class GameObject;
class World;

enum class PlayKey { Left, Right, Pause, Confirm, PowerUp1, PowerUp2, PowerUp3, PowerUp4, PowerUp5, PowerUp6, PowerUp7, PowerUp8 };

/// A key by the browser's KeyboardEvent.code ("ArrowLeft", "KeyA", "Digit1", "Escape", "Space",
/// "Enter" ...), the one naming every face uses. False for a key the game does not answer to.
bool playKeyFromCode(std::string_view code, PlayKey& out);

/// One gamepad in the standard layout (as GLFW's mapping database and the browser's "standard"
/// mapping both give it).
struct PadState {
  enum Button { A, B, X, Y, LeftShoulder, RightShoulder, Back, Start, DpadLeft, DpadRight, kButtons };
  bool connected = false;
  float stickX = 0;       // -1 left .. 1 right
  float leftTrigger = 0;  // 0 released .. 1 fully pressed
  std::array<bool, kButtons> buttons{};
};

/// A pad button by its harness name: a b x y lb rb back start left right; lt is the trigger.
bool padButtonFromName(std::string_view name, PadState::Button& out);

class PlayControls {
 public:
  explicit PlayControls(World& world) : world_(world) {}

  /// A key went down or came up.
  void key(PlayKey k, bool down);
  /// The pad's state now (call once a frame, or when it changes); presses happen on the edges.
  void pad(const PadState& state);
  /// The window or page lost the focus, was hidden or iconified.
  void focusLost();
  /// Once a rendered frame, before the world's frame: held keys, d-pad and stick steer.
  void beforeFrame();

  /// What is held down, and how long the steering has been held: the part of the controls a
  /// replay's start keeps, so that a key held across a scene load steers the same in playback.
  struct Held {
    bool keyLeft = false, keyRight = false;
    int heldFrames = 0, lastDirection = 0;
    PadState pad;
  };
  Held held() const { return {keyLeft_, keyRight_, heldFrames_, lastDirection_, pad_}; }
  void setHeld(const Held& h) {
    keyLeft_ = h.keyLeft;
    keyRight_ = h.keyRight;
    heldFrames_ = h.heldFrames;
    lastDirection_ = h.lastDirection;
    pad_ = h.pad;
  }

  /// Told of every button press and slider move that reached the game (the session recorder).
  std::function<void(GameObject& button)> pressed;
  std::function<void(GameObject& slider, float value)> slid;

  /// Steering speed at full deflection: the slider's whole range in this many rendered frames.
  static constexpr int kFramesAcrossRange = 18;
  /// Frames a held key takes to reach full speed (it starts at a quarter of it).
  static constexpr int kRampFrames = 6;
  /// Stick deflection ignored around the centre.
  static constexpr float kStickDeadZone = 0.2f;

  /// Presses the shown, usable button `name` as a tap would (and tells `pressed`); false when
  /// there is none.
  bool pressNamed(std::string_view name);
  /// Drags the shown, usable slider `name` to `value` as a finger would (and tells `slid`).
  bool dragNamed(std::string_view name, float value);

 private:
  bool pressFocused();
  void steer(float share);
  void releaseAll();

  World& world_;
  bool keyLeft_ = false, keyRight_ = false;
  int heldFrames_ = 0;  // frames the current steering direction has been held
  int lastDirection_ = 0;
  PadState pad_;
};

}  // namespace smash
