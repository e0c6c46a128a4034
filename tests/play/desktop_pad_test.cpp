// The desktop's gamepad: a GLFW reading in the standard layout (what its mapping database gives)
// becomes the game's pad; ControlsTest (play_test.cpp) drives the game with such a pad.
#include <gtest/gtest.h>

#include "platform/app/desktop_pad.h"

namespace smash {
namespace {

GLFWgamepadstate resting() {
  GLFWgamepadstate g{};
  for (unsigned char& b : g.buttons) b = GLFW_RELEASE;
  for (float& a : g.axes) a = 0;
  g.axes[GLFW_GAMEPAD_AXIS_LEFT_TRIGGER] = -1;  // GLFW's triggers rest at -1
  g.axes[GLFW_GAMEPAD_AXIS_RIGHT_TRIGGER] = -1;
  return g;
}

TEST(DesktopPad, GlfwButtonsAndAxesBecomeThePadsLayout) {
  GLFWgamepadstate g = resting();
  PadState rest = padFromGlfw(g);
  EXPECT_TRUE(rest.connected);
  EXPECT_FLOAT_EQ(rest.leftTrigger, 0);
  for (bool b : rest.buttons) EXPECT_FALSE(b);

  struct Case {
    int glfw;
    PadState::Button ours;
  };
  const Case cases[] = {
      {GLFW_GAMEPAD_BUTTON_A, PadState::A},
      {GLFW_GAMEPAD_BUTTON_B, PadState::B},
      {GLFW_GAMEPAD_BUTTON_X, PadState::X},
      {GLFW_GAMEPAD_BUTTON_Y, PadState::Y},
      {GLFW_GAMEPAD_BUTTON_LEFT_BUMPER, PadState::LeftShoulder},
      {GLFW_GAMEPAD_BUTTON_RIGHT_BUMPER, PadState::RightShoulder},
      {GLFW_GAMEPAD_BUTTON_BACK, PadState::Back},
      {GLFW_GAMEPAD_BUTTON_START, PadState::Start},
      {GLFW_GAMEPAD_BUTTON_DPAD_LEFT, PadState::DpadLeft},
      {GLFW_GAMEPAD_BUTTON_DPAD_RIGHT, PadState::DpadRight},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.glfw);
    GLFWgamepadstate one = resting();
    one.buttons[c.glfw] = GLFW_PRESS;
    PadState p = padFromGlfw(one);
    for (int b = 0; b < PadState::kButtons; ++b) EXPECT_EQ(p.buttons[b], b == c.ours);
  }
  g.axes[GLFW_GAMEPAD_AXIS_LEFT_X] = -0.75f;
  g.axes[GLFW_GAMEPAD_AXIS_LEFT_TRIGGER] = 1;
  PadState p = padFromGlfw(g);
  EXPECT_FLOAT_EQ(p.stickX, -0.75f);
  EXPECT_FLOAT_EQ(p.leftTrigger, 1);
}

}  // namespace
}  // namespace smash
