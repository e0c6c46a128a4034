#include "platform/input/play_controls.h"

#include <algorithm>
#include <cmath>

#include "platform/core/world.h"
#include "platform/ui/widgets.h"

namespace smash {
namespace {

// The power-up buttons in their on-screen order: the ball powers' row, then the paddle powers'.
constexpr std::string_view kPowerUps[8] = {"boostbtn", "slowbtn",  "leftbtn",         "rightbtn",
                                           "shapebtn", "aagunbtn", "quarrogeddonbtn", "autopilotbtn"};
// The button Space, Enter and the pad's A press: the first of these that is shown and usable. The
// cards over the pause panel come first (their Done, Close or Keep: never Reset), then Continue
// before Play, as the pause panel covers the start button without hiding it.
constexpr std::string_view kFocusOrder[] = {
    "howtoclose",   "aboutclose",   "SoundsOptionsClose", "CameraOptionsClose", "comfortclose", "resetcancel",
    "closetestpanel", "SkipButton", "ContinueGame",       "startgamebtn",       "LaunchRetro",
    "LaunchBlitz",  "LaunchNam",    "LaunchAsteroids",    "LaunchAlienInvasion", "Retro"};
constexpr std::string_view kPauseButton = "PauseGame";
constexpr std::string_view kSteering = "playermover";

struct CodeKey {
  std::string_view code;
  PlayKey key;
};
constexpr CodeKey kCodes[] = {
    {"ArrowLeft", PlayKey::Left},     {"KeyA", PlayKey::Left},          {"ArrowRight", PlayKey::Right},
    {"KeyD", PlayKey::Right},         {"KeyP", PlayKey::Pause},         {"Escape", PlayKey::Pause},
    {"Space", PlayKey::Confirm},      {"Enter", PlayKey::Confirm},      {"NumpadEnter", PlayKey::Confirm},
    {"Digit1", PlayKey::PowerUp1},    {"Digit2", PlayKey::PowerUp2},    {"Digit3", PlayKey::PowerUp3},
    {"Digit4", PlayKey::PowerUp4},    {"Digit5", PlayKey::PowerUp5},    {"Digit6", PlayKey::PowerUp6},
    {"Digit7", PlayKey::PowerUp7},    {"Digit8", PlayKey::PowerUp8},    {"Numpad1", PlayKey::PowerUp1},
    {"Numpad2", PlayKey::PowerUp2},   {"Numpad3", PlayKey::PowerUp3},   {"Numpad4", PlayKey::PowerUp4},
    {"Numpad5", PlayKey::PowerUp5},   {"Numpad6", PlayKey::PowerUp6},   {"Numpad7", PlayKey::PowerUp7},
    {"Numpad8", PlayKey::PowerUp8},
};

struct PadName {
  std::string_view name;
  PadState::Button button;
};
constexpr PadName kPadNames[] = {
    {"a", PadState::A},          {"b", PadState::B},       {"x", PadState::X},
    {"y", PadState::Y},          {"lb", PadState::LeftShoulder}, {"rb", PadState::RightShoulder},
    {"back", PadState::Back},    {"start", PadState::Start}, {"left", PadState::DpadLeft},
    {"right", PadState::DpadRight},
};

// Which power-up each pad button spends (index into kPowerUps); -1: none. Shoulders push the ball
// their way, the face buttons change its speed and the paddle.
constexpr int kPadPowerUp[PadState::kButtons] = {
    /*A*/ 0, /*B*/ 1, /*X*/ 4, /*Y*/ 5, /*LB*/ 2, /*RB*/ 3, /*Back*/ 7, /*Start*/ -1, -1, -1};
constexpr int kTriggerPowerUp = 6;  // the left trigger: the Quarrogeddon
constexpr float kTriggerDown = 0.5f;

}  // namespace

bool playKeyFromCode(std::string_view code, PlayKey& out) {
  for (const CodeKey& c : kCodes)
    if (c.code == code) {
      out = c.key;
      return true;
    }
  return false;
}

bool padButtonFromName(std::string_view name, PadState::Button& out) {
  for (const PadName& p : kPadNames)
    if (p.name == name) {
      out = p.button;
      return true;
    }
  return false;
}

bool PlayControls::pressNamed(std::string_view name) {
  GameObject* o = world_.find(name);
  Button* b = o ? o->getComponent<Button>() : nullptr;
  if (!b) return false;
  // A press on a dimmed button is refused, yet it answers (its tip): a recording keeps it too.
  const bool refused = b->visible() && !b->interactable;
  const bool done = b->press();
  if ((done || refused) && pressed) pressed(*o);
  return done;
}

bool PlayControls::dragNamed(std::string_view name, float value) {
  GameObject* o = world_.find(name);
  Slider* s = o ? o->getComponent<Slider>() : nullptr;
  if (!s || !s->drag(value)) return false;
  if (slid) slid(*o, s->value());
  return true;
}

bool PlayControls::pressFocused() {
  for (std::string_view name : kFocusOrder) {
    GameObject* o = world_.find(name);
    Button* b = o ? o->getComponent<Button>() : nullptr;
    if (b && b->visible() && b->interactable) return pressNamed(name);
  }
  return false;
}

void PlayControls::key(PlayKey k, bool down) {
  if (down) world_.input().used(InputKind::Keyboard);
  switch (k) {
    case PlayKey::Left: keyLeft_ = down; return;
    case PlayKey::Right: keyRight_ = down; return;
    default: break;
  }
  if (!down) return;
  if (k == PlayKey::Pause) pressNamed(kPauseButton);
  else if (k == PlayKey::Confirm) pressFocused();
  else pressNamed(kPowerUps[int(k) - int(PlayKey::PowerUp1)]);
}

void PlayControls::pad(const PadState& state) {
  const PadState was = pad_;
  pad_ = state;
  // Plugging in and pulling out are the edges: a game started as a pad (--input pad) keeps its
  // pad help until a pad is seen and then pulled out.
  PlayerInput& input = world_.input();
  if (state.connected != was.connected) {
    input.padConnected = state.connected;
    if (!state.connected && input.kind == InputKind::Pad) input.kind = InputKind::Keyboard;
  }
  if (!state.connected) return;
  auto pressedNow = [&](PadState::Button b) { return state.buttons[b] && !(was.connected && was.buttons[b]); };
  bool touched = std::abs(state.stickX) > kStickDeadZone || state.leftTrigger >= kTriggerDown;
  for (int b = 0; b < PadState::kButtons; ++b) touched = touched || pressedNow(PadState::Button(b));
  if (touched) input.used(InputKind::Pad);
  if (pressedNow(PadState::Start)) pressNamed(kPauseButton);
  for (int b = 0; b < PadState::kButtons; ++b) {
    if (!pressedNow(PadState::Button(b))) continue;
    if (b == PadState::A && pressFocused()) continue;  // A answers a shown Play, Skip, Continue first
    if (kPadPowerUp[b] >= 0) pressNamed(kPowerUps[kPadPowerUp[b]]);
  }
  const bool triggerWas = was.connected && was.leftTrigger >= kTriggerDown;
  if (state.leftTrigger >= kTriggerDown && !triggerWas) pressNamed(kPowerUps[kTriggerPowerUp]);
}

void PlayControls::releaseAll() {
  keyLeft_ = keyRight_ = false;
  pad_ = PadState{};
  heldFrames_ = 0;
  lastDirection_ = 0;
}

void PlayControls::focusLost() {
  releaseAll();
  // Exactly the pause button, once: a game already paused stays paused, and nothing resumes it
  // but the player.
  if (world_.timeScale() != 0) pressNamed(kPauseButton);
}

void PlayControls::steer(float share) {
  GameObject* o = world_.find(kSteering);
  Slider* s = o ? o->getComponent<Slider>() : nullptr;
  if (!s) return;
  const float before = s->value();
  const float v = before + (s->maxValue - s->minValue) * share;
  if (s->drag(v) && s->value() != before && slid) slid(*o, v);
}

void PlayControls::beforeFrame() {
  const bool padLeft = pad_.connected && pad_.buttons[PadState::DpadLeft];
  const bool padRight = pad_.connected && pad_.buttons[PadState::DpadRight];
  const int direction = int(keyRight_ || padRight) - int(keyLeft_ || padLeft);
  constexpr float kFullShare = 1.0f / float(kFramesAcrossRange);
  if (direction != 0) {
    heldFrames_ = direction == lastDirection_ ? heldFrames_ + 1 : 1;
    lastDirection_ = direction;
    // A quarter of full speed on the first frame, full speed from the ramp's end on.
    const float ramp = std::min(1.0f, 0.25f + 0.75f * float(heldFrames_ - 1) / float(kRampFrames - 1));
    steer(float(direction) * kFullShare * ramp);
    return;
  }
  heldFrames_ = 0;
  lastDirection_ = 0;
  if (!pad_.connected) return;
  const float x = std::clamp(pad_.stickX, -1.0f, 1.0f);
  if (!std::isfinite(x) || std::fabs(x) <= kStickDeadZone) return;
  // The stick is its own ramp: the further it leans, the faster the paddle goes.
  const float lean = (std::fabs(x) - kStickDeadZone) / (1 - kStickDeadZone);
  steer(std::copysign(lean * kFullShare, x));
}

}  // namespace smash
