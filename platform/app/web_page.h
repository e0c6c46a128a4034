// The page side of the web face: the canvas sized to the window at the screen's pixel density,
// multi-touch and mouse input, the main loop paced to 30 game frames a second, and the moments the
// store must be saved (page hidden or closing). Knows nothing of the game: it calls the hooks it is
// given.
#pragma once

#include <functional>

namespace smash {

enum class PagePhase { Down, Move, Up, Cancel };

/// One finger or the mouse. `id` stays the same from Down to Up: the mouse is kMouseId, each
/// finger a number of its own. Coordinates are canvas (framebuffer) pixels, origin top-left.
struct PagePointer {
  static constexpr int kMouseId = -1;
  int id = kMouseId;
  float x = 0, y = 0;
};

struct PageHooks {
  /// A pointer went down, moved, lifted or was taken away (the browser's cancel).
  std::function<void(PagePhase, const PagePointer&)> pointer;
  /// A key went down or up: `code` is the browser's KeyboardEvent.code ("Space", "ArrowLeft" ...).
  std::function<void(const char* code, bool down)> key;
  /// The page lost the focus: every held pointer and key is let go.
  std::function<void()> blurred;
  /// The canvas now has this many pixels (at start-up, on resize, rotation, zoom).
  std::function<void(int width, int height)> resized;
  /// One game frame is due (one per 1/30 s of real time).
  std::function<void()> frame;
  /// The page is hidden or about to close: save what must survive.
  std::function<void()> leaving;
};

class WebPage {
 public:
  /// Sizes the canvas, listens to input and starts the main loop. Does not return to the caller
  /// (the browser runs the loop from here on); the hooks must live for the page's lifetime.
  [[noreturn]] static void run(PageHooks hooks);
  /// Sizes the canvas's pixels to its place on the page at the screen's density, now (run() keeps
  /// doing so); returns the size in `width` and `height`.
  static void fitCanvas(int& width, int& height);
  /// Canvas pixels per CSS pixel (the device pixel ratio the canvas was last sized at).
  static double pixelRatio();
  /// The canvas's size in pixels.
  static void canvasSize(int& width, int& height);
  /// The canvas the 3D is drawn on when it has one of its own (under the UI's, in the same
  /// place, stretched to it by the browser): "#scene".
  static constexpr const char* kSceneCanvas = "#scene";
  /// Gives the 3D's canvas `width` x `height` pixels (nothing happens when it has them already:
  /// sizing a canvas clears it).
  static void sizeSceneCanvas(int width, int height);
  /// Tells the page's shell that the game is running (hides the loading bar, exposes the hook).
  static void announceReady();
};

}  // namespace smash
