// The page's drawing surfaces. The UI is drawn on the page's canvas at the screen's density; the
// 3D goes on a canvas of its own under it ("#scene", in the same place), with as many pixels as the
// dynamic resolution gives it (web_resolution.h), and the browser stretches it to the screen and
// lays the UI's canvas over it. A phone's browser drawing without a GPU then spends nothing of its
// rasteriser on the screen's full resolution: scaling the 3D up and laying the UI over it are the
// compositor's (a copy it makes anyway), and the UI's canvas keeps its pixels between frames, drawn
// again only where the UI changed and not handed to the compositor again when it did not. Where
// the browser gives no second context, the page's canvas alone shows both, as a desktop window does.
#pragma once

#include <emscripten/html5.h>

#include <memory>
#include <string>

#include "platform/render/renderer.h"

namespace smash {

class World;
struct CanvasLayout;

class WebCanvases {
 public:
  /// Makes the contexts and the 3D's renderer (fonts from `fontDir`); the UI's context is current
  /// afterwards. False when the page's canvas has no WebGL2 context at all.
  bool make(const std::string& fontDir, bool rimPass);
  /// True when the 3D has its own canvas.
  bool split() const { return sceneRenderer_ != nullptr; }
  /// The renderer that draws the 3D: its own canvas's, else `ui` (which then draws both).
  render::Renderer& sceneRenderer(render::Renderer& ui) { return split() ? *sceneRenderer_ : ui; }
  /// Draws a frame of a `width` x `height` canvas with `ui` (the UI's renderer, made in the UI's
  /// context): the 3D at `scale` of the canvas's size each way, the UI at its full size.
  void draw(render::Renderer& ui, const World& world, int width, int height, const CanvasLayout& layout, float scale);

 private:
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE ui_ = 0, scene_ = 0;
  std::unique_ptr<render::Renderer> sceneRenderer_;
};

}  // namespace smash
