// How the player is playing now: with a finger on a touch screen, with a mouse and keyboard, or
// with a gamepad, and whether the screen is held on its side. The faces note each input as it arrives, and the last one used wins; the help
// the game shows (the how-to card, the pause panel's legend) follows it, so that a phone is never
// shown keys and a pad is shown its buttons.
#pragma once

#include <cstdint>
#include <string_view>

namespace smash {

enum class InputKind : uint8_t { Touch, Keyboard, Pad };

struct PlayerInput {
  InputKind kind = InputKind::Keyboard;
  /// A key has been pressed (the desktop always has a keyboard, so it starts true there).
  bool keyboardUsed = true;
  /// A gamepad is plugged in now.
  bool padConnected = false;
  /// The screen is wider than tall (the faces and the harness keep it as the screen changes).
  bool landscape = false;

  /// The player just used `k`.
  void used(InputKind k) {
    kind = k;
    if (k == InputKind::Keyboard) keyboardUsed = true;
  }
  /// The key legend is worth showing: the player is not on touch and has a keyboard.
  bool showKeys() const { return kind != InputKind::Touch && keyboardUsed; }
  /// The pad legend: only while a pad is plugged in, and not while the player is on touch.
  bool showPad() const { return kind != InputKind::Touch && padConnected; }
};

/// "touch", "keyboard", "pad": the names `--input` and the dump use.
const char* inputKindName(InputKind k);
/// False for any other name.
bool inputKindFromName(std::string_view name, InputKind& out);

}  // namespace smash
