// The desktop's OpenGL ES 3.0 window, as the game (desktop.cpp) and the render benchmark open it.
#pragma once

struct GLFWwindow;

namespace smash {

/// A GLES 3.0 window with a 24-bit depth buffer: EGL first (which Mesa offers under Xvfb too),
/// then the native API. No multisampling in the window itself: the renderer multisamples its 3D
/// offscreen where that is cheap (a GPU, not a software rasteriser). Null when neither works.
/// Needs glfwInit().
GLFWwindow* openGlesWindow(int width, int height, const char* title, bool resizable);

}  // namespace smash
