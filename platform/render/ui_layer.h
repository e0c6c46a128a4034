// The screen's UI, kept as a picture of its own between frames. The UI changes seldom (a score,
// a pressed button, a moved slider) while the 3D under it changes every frame, so it is drawn
// into this layer only where it changed (ui_damage.h) and the layer is laid over each frame's 3D
// where the UI covers the screen. Drawn into a transparent layer with the UI's own blending, the
// layer holds the UI's colour already weighted by its coverage, so laying it over with
// (one, one minus alpha) gives the very picture that drawing the UI straight on the 3D gives.
#pragma once

#include <vector>

#include "platform/render/gl.h"
#include "platform/render/ui_damage.h"

namespace smash::render {

/// Its texture lives on texture unit 1; the renderer keeps unit 0 for the font atlas.
class UiLayer {
 public:
  UiLayer() = default;
  UiLayer(const UiLayer&) = delete;
  UiLayer& operator=(const UiLayer&) = delete;
  ~UiLayer();

  /// Compiles the layer's program (with the context current). False, with one log line, when it
  /// cannot: the renderer then draws the UI straight onto the frame.
  bool init();
  /// Makes the layer `width` x `height` pixels; true when it is ready to use (a new size starts
  /// it transparent and asks for a full redraw through `resized`).
  bool prepare(int width, int height, bool& resized);
  /// Binds the layer and clears `r` for drawing the UI again there (the scissor stays on `r`).
  void beginRedraw(const PixelRect& r);
  /// Clears `r` of the bound framebuffer to transparent for drawing the UI again there (the
  /// scissor stays on `r`): what beginRedraw does on the layer, for a surface that is a layer itself.
  static void clearForRedraw(const PixelRect& r);
  /// Back to the window's framebuffer, full viewport, no scissor.
  void endRedraw(int fbWidth, int fbHeight);
  /// Lays the layer over the bound framebuffer in the rects of `coverage`.
  void composite(const std::vector<PixelRect>& coverage);
  /// Draws the whole bound framebuffer in one pass: the 3D picture `scene` (a texture of any size,
  /// scaled up with linear filtering) with the layer over it in the rects of `coverage`, the 3D
  /// alone in those of `uncovered` (together they tile the screen). Where the 3D was drawn smaller
  /// than the window, this takes the place of copying it up and then laying the UI over it; on a
  /// software rasteriser at a phone's density every texture read of the full screen counts.
  /// Rows outside `sceneY0` <= y < `sceneY1` hold no 3D (opaque UI spans them): the layer alone
  /// is copied there.
  void composeOver(GLuint scene, const std::vector<PixelRect>& coverage, const std::vector<PixelRect>& uncovered,
                   int sceneY0, int sceneY1);

 private:
  void release();
  void drawRects(const std::vector<PixelRect>& rects);
  GLuint fbo_ = 0, texture_ = 0;
  GLuint program_ = 0, compose_ = 0, sceneOnly_ = 0, vao_ = 0, vbo_ = 0;
  GLint matrix_ = -1, layer_ = -1;
  GLint composeMatrix_ = -1, composeLayer_ = -1, composeScene_ = -1, composeInvSize_ = -1;
  GLint sceneOnlyMatrix_ = -1, sceneOnlyScene_ = -1, sceneOnlyInvSize_ = -1;
  int width_ = 0, height_ = 0;
  std::vector<float> corners_;
  std::vector<PixelRect> withScene_, layerOnly_;
  size_t vboBytes_ = 0;
};

}  // namespace smash::render
