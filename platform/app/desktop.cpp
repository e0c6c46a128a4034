// The desktop face: a GLFW window with an OpenGL ES 3.0 context (the native API first, then EGL;
// see gles_window.h), 30 frames a second paced by sleeping, the mouse as pointer 0, the keys and the
// first gamepad (see play_controls.h; F11 toggles full screen), and a pause when the window loses
// the focus or is iconified. With --script the window plays a harness script (window_script.h).
// With --replay FILE it plays that replay over the game's first screen.
// With --screenshot the window runs as fast as it can (through the script, if any, and then
// --frames frames), writes the last frame as a PNG and closes.
#include <GLFW/glfw3.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>
#include <thread>

#include "platform/app/desktop_pad.h"
#include "platform/app/gles_window.h"
#include "platform/app/launch.h"
#include "platform/app/window_script.h"
#include "platform/app/windowed.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/replay/replay_file.h"
#include "platform/text/text.h"
#include "platform/render/gl.h"
#include "platform/render/renderer.h"

namespace smash {

void addFaceServices(WorldServices&) {}

// "Save replay": a .smash3d-replay file beside the store, named by its level and the time, that
// `smash3d --replay FILE` plays (here or on another computer).
ReplayKeeping faceReplayKeeping() {
  return {"replay.save", [](const replay::Replay& r, const ReplayShelf& shelf) {
            const std::string path = shelf.savePath(r.summary);
            std::string error;
            if (!replay::writeFile(path, replay::encode(r), error)) {
              Log::line("Replay: " + error);
              return tr("replay.save_failed");
            }
            Log::line("Replay: saved as " + path);
            return tr("replay.saved", {{"file", path}});
          }};
}

namespace {

/// The fonts travel next to the executable (assets/fonts, copied there by the build), or, once
/// installed, in share/smash3d/fonts beside its bin folder.
std::string fontFolder() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  const std::filesystem::path at = exe.parent_path();
  for (const std::filesystem::path& dir : {at / "assets/fonts", at / "../assets/fonts", at / "../share/smash3d/fonts"})
    if (!ec && std::filesystem::exists(dir / "DejaVuSans.ttf", ec)) return dir.string();
  return "/usr/share/fonts/truetype/dejavu";
}

struct Desktop {
  GLFWwindow* window = nullptr;
  WindowedGame* game = nullptr;
  bool mouseDown = false;
  // Only a window that has been given the keyboard can lose it: an X server with no window
  // manager reports the new window focused and then "focus out" as it maps, before anyone gave it
  // the keyboard. The window manager's focus-in comes as an event once the window is up.
  bool focused = false;
  int savedX = 0, savedY = 0, savedW = 0, savedH = 0;
};

Desktop* desktopOf(GLFWwindow* w) { return static_cast<Desktop*>(glfwGetWindowUserPointer(w)); }

/// Cursor position in framebuffer pixels (dense screens have more pixels than window units).
void cursorInPixels(GLFWwindow* w, double cx, double cy, float& x, float& y) {
  int ww, wh, fw, fh;
  glfwGetWindowSize(w, &ww, &wh);
  glfwGetFramebufferSize(w, &fw, &fh);
  x = float(cx * (ww > 0 ? double(fw) / ww : 1.0));
  y = float(cy * (wh > 0 ? double(fh) / wh : 1.0));
}

void onMouseButton(GLFWwindow* w, int button, int action, int) {
  if (button != GLFW_MOUSE_BUTTON_LEFT) return;
  Desktop& d = *desktopOf(w);
  if (!d.game) return;
  double cx, cy;
  glfwGetCursorPos(w, &cx, &cy);
  float x, y;
  cursorInPixels(w, cx, cy, x, y);
  d.mouseDown = action == GLFW_PRESS;
  d.game->pointer(0, action == GLFW_PRESS ? PointerPhase::Down : PointerPhase::Up, x, y);
}

void onCursor(GLFWwindow* w, double cx, double cy) {
  Desktop& d = *desktopOf(w);
  if (!d.game) return;
  if (!d.mouseDown) return;
  float x, y;
  cursorInPixels(w, cx, cy, x, y);
  d.game->pointer(0, PointerPhase::Move, x, y);
}

void toggleFullScreen(Desktop& d) {
  if (glfwGetWindowMonitor(d.window)) {
    glfwSetWindowMonitor(d.window, nullptr, d.savedX, d.savedY, d.savedW, d.savedH, 0);
    return;
  }
  GLFWmonitor* m = glfwGetPrimaryMonitor();
  if (!m) return;
  const GLFWvidmode* mode = glfwGetVideoMode(m);
  glfwGetWindowPos(d.window, &d.savedX, &d.savedY);
  glfwGetWindowSize(d.window, &d.savedW, &d.savedH);
  glfwSetWindowMonitor(d.window, m, 0, 0, mode->width, mode->height, mode->refreshRate);
}

// GLFW's keys by the names the browser gives them, the one naming the game's controls use.
const char* keyCode(int key) {
  switch (key) {
    case GLFW_KEY_LEFT: return "ArrowLeft";
    case GLFW_KEY_RIGHT: return "ArrowRight";
    case GLFW_KEY_A: return "KeyA";
    case GLFW_KEY_D: return "KeyD";
    case GLFW_KEY_P: return "KeyP";
    case GLFW_KEY_ESCAPE: return "Escape";
    case GLFW_KEY_SPACE: return "Space";
    case GLFW_KEY_ENTER: return "Enter";
    case GLFW_KEY_KP_ENTER: return "NumpadEnter";
    default: break;
  }
  static const char* const digits[] = {"Digit1", "Digit2", "Digit3", "Digit4", "Digit5", "Digit6", "Digit7", "Digit8"};
  static const char* const pad[] = {"Numpad1", "Numpad2", "Numpad3", "Numpad4", "Numpad5", "Numpad6", "Numpad7", "Numpad8"};
  if (key >= GLFW_KEY_1 && key <= GLFW_KEY_8) return digits[key - GLFW_KEY_1];
  if (key >= GLFW_KEY_KP_1 && key <= GLFW_KEY_KP_8) return pad[key - GLFW_KEY_KP_1];
  return nullptr;
}

void onKey(GLFWwindow* w, int key, int, int action, int) {
  Desktop& d = *desktopOf(w);
  if (!d.game) return;
  if (action == GLFW_REPEAT) return;
  bool down = action == GLFW_PRESS;
  if (key == GLFW_KEY_F11) {
    if (down) toggleFullScreen(d);
    return;
  }
  if (const char* code = keyCode(key)) d.game->key(code, down);
}

void onFocus(GLFWwindow* w, int focused) {
  Desktop& d = *desktopOf(w);
  const bool had = d.focused;
  d.focused = focused != 0;
  if (!d.game || focused || !had) return;
  d.mouseDown = false;
  d.game->focusLost();
}

void onIconify(GLFWwindow* w, int iconified) {
  Desktop& d = *desktopOf(w);
  if (!d.game || !iconified) return;
  d.mouseDown = false;
  d.game->focusLost();
}

void onGlfwError(int code, const char* text) { Log::line("Window: GLFW error " + std::to_string(code) + ": " + text); }

}  // namespace

GLFWwindow* openGlesWindow(int width, int height, const char* title, bool resizable) {
  for (int api : {GLFW_NATIVE_CONTEXT_API, GLFW_EGL_CONTEXT_API}) {
    glfwDefaultWindowHints();
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    glfwWindowHint(GLFW_CONTEXT_CREATION_API, api);
    glfwWindowHint(GLFW_SAMPLES, 0);
    glfwWindowHint(GLFW_RESIZABLE, resizable ? GLFW_TRUE : GLFW_FALSE);
    glfwWindowHint(GLFW_DEPTH_BITS, 24);
    glfwWindowHint(GLFW_STENCIL_BITS, 0);
    if (GLFWwindow* w = glfwCreateWindow(width, height, title, nullptr, nullptr)) return w;
  }
  return nullptr;
}

int runWindowed(const LaunchOptions& opts, const GameContent& content) {
  glfwSetErrorCallback(onGlfwError);
  if (!glfwInit()) {
    std::cerr << "smash3d: cannot open a window (no display?); use --headless --script FILE\n";
    return 1;
  }
  Desktop d;
  const auto opened = std::chrono::steady_clock::now();
  d.window = openGlesWindow(opts.width, opts.height, "Smash3D", true);
  if (!d.window) {
    std::cerr << "smash3d: no OpenGL ES 3.0 context could be made\n";
    for (const std::string& l : Log::all()) std::cerr << "  " << l << "\n";
    glfwTerminate();
    return 1;
  }
  glfwMakeContextCurrent(d.window);
  glfwSwapInterval(0);  // the game paces itself; vSync would tie it to the display's rate
  int rc = 0;
  {
    WindowedGame game(opts, content);
    d.game = &game;
    glfwSetWindowUserPointer(d.window, &d);
    glfwSetMouseButtonCallback(d.window, onMouseButton);
    glfwSetCursorPosCallback(d.window, onCursor);
    glfwSetKeyCallback(d.window, onKey);
    glfwSetWindowFocusCallback(d.window, onFocus);
    glfwSetWindowIconifyCallback(d.window, onIconify);
    int fw = 0, fh = 0;
    glfwGetFramebufferSize(d.window, &fw, &fh);
    std::unique_ptr<WindowScript> script;
    if (!game.start(fontFolder(), fw, fh)) {
      rc = 1;
    } else if (!opts.script.empty() &&
               (script = std::make_unique<WindowScript>(game.world(), game.store(), std::cout, std::cerr),
                script->harness().setRecorder(&game.replayRecorder(), false), !script->open(opts.script))) {
      rc = 2;
    } else {
      using Clock = std::chrono::steady_clock;
      const auto frameTime = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 30));
      auto next = Clock::now();
      const bool shooting = !opts.screenshot.empty();
      long frames = 0;
      while (!glfwWindowShouldClose(d.window) && !game.finished()) {
        glfwPollEvents();
        game.pad(pollGlfwPad());
        glfwGetFramebufferSize(d.window, &fw, &fh);
        // A window's units are the desktop's CSS pixels; --safe-area previews a phone's insets.
        int ww = 0, wh = 0;
        glfwGetWindowSize(d.window, &ww, &wh);
        game.setScreenShape(ww > 0 ? float(fw) / float(ww) : 1.0f, opts.safeArea);
        if (script && !script->beforeFrame(game.layout().screen)) {
          rc = 2;
          break;
        }
        game.tick(fw, fh);
        if (!script || script->finished()) ++frames;
        if (shooting && frames >= opts.frames) {
          glFinish();
          std::vector<uint8_t> px = render::readPixels(fw, fh);
          if (!render::writePng(opts.screenshot, fw, fh, px)) {
            std::cerr << "smash3d: cannot write " << opts.screenshot << "\n";
            rc = 1;
          }
          break;
        }
        glfwSwapBuffers(d.window);
        if (frames == 1 && !script) {
          // The start-up a player waits through: from asking for the window to the first picture.
          glFinish();
          auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - opened).count();
          Log::line("Start: first frame " + std::to_string(int(ms + 0.5)) + " ms after the window was asked for");
        }
        if (shooting) continue;
        // Exactly one game frame per 1/30 s; a machine that falls behind plays slower instead of
        // skipping frames, so it restarts the cadence from now.
        next += frameTime;
        auto now = Clock::now();
        if (now < next) std::this_thread::sleep_until(next);
        else if (now - next > frameTime) next = now;
      }
    }
    d.game = nullptr;
  }
  glfwDestroyWindow(d.window);
  glfwTerminate();
  return rc;
}

}  // namespace smash
