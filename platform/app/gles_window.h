// The desktop's OpenGL ES 3.0 window, as the game (desktop.cpp) and the render benchmark open it.
#pragma once

struct GLFWwindow;

namespace smash {

/// A GLES 3.0 window with a 24-bit depth buffer and no stencil (the renderer uses none, and a
/// software rasteriser then keeps depth alone, a good part faster): the native API first (GLX,
/// whose software path hands frames to the X server through shared memory), then EGL. No
/// multisampling in the window itself: the renderer multisamples its 3D offscreen where that is
/// cheap (a GPU, not a software rasteriser). Null when neither works. Needs glfwInit().
GLFWwindow* openGlesWindow(int width, int height, const char* title, bool resizable);

}  // namespace smash
