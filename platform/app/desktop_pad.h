// The desktop's gamepad: the first joystick that GLFW's mapping database knows as a gamepad, read in
// its standard layout and handed to the game as a PadState.
#pragma once

#include <GLFW/glfw3.h>

#include "platform/input/play_controls.h"

namespace smash {

/// One GLFW gamepad reading as the game's pad (axes -1..1; GLFW's triggers rest at -1).
inline PadState padFromGlfw(const GLFWgamepadstate& g) {
  PadState p;
  p.connected = true;
  p.stickX = g.axes[GLFW_GAMEPAD_AXIS_LEFT_X];
  p.leftTrigger = (g.axes[GLFW_GAMEPAD_AXIS_LEFT_TRIGGER] + 1) / 2;
  auto down = [&](int b) { return g.buttons[b] == GLFW_PRESS; };
  p.buttons[PadState::A] = down(GLFW_GAMEPAD_BUTTON_A);
  p.buttons[PadState::B] = down(GLFW_GAMEPAD_BUTTON_B);
  p.buttons[PadState::X] = down(GLFW_GAMEPAD_BUTTON_X);
  p.buttons[PadState::Y] = down(GLFW_GAMEPAD_BUTTON_Y);
  p.buttons[PadState::LeftShoulder] = down(GLFW_GAMEPAD_BUTTON_LEFT_BUMPER);
  p.buttons[PadState::RightShoulder] = down(GLFW_GAMEPAD_BUTTON_RIGHT_BUMPER);
  p.buttons[PadState::Back] = down(GLFW_GAMEPAD_BUTTON_BACK);
  p.buttons[PadState::Start] = down(GLFW_GAMEPAD_BUTTON_START);
  p.buttons[PadState::DpadLeft] = down(GLFW_GAMEPAD_BUTTON_DPAD_LEFT);
  p.buttons[PadState::DpadRight] = down(GLFW_GAMEPAD_BUTTON_DPAD_RIGHT);
  return p;
}

/// The first connected gamepad's state, or a disconnected pad.
inline PadState pollGlfwPad() {
  for (int jid = GLFW_JOYSTICK_1; jid <= GLFW_JOYSTICK_LAST; ++jid) {
    GLFWgamepadstate g;
    if (glfwJoystickIsGamepad(jid) && glfwGetGamepadState(jid, &g)) return padFromGlfw(g);
  }
  return PadState{};
}

}  // namespace smash
