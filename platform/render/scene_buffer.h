// Where the 3D part of a frame is drawn. Straight into the window's framebuffer when nothing asks
// otherwise (the cheapest way, and the one a software rasteriser gets); or into an offscreen
// framebuffer, multisampled on a GPU for which that is cheap, or made smaller than the window so
// that a slow device keeps its frame rate. The offscreen picture is then copied (resolved,
// scaled up) onto the window's framebuffer, and the screen's UI is drawn over it at the window's
// full resolution, so text and buttons stay sharp whatever the 3D costs.
#pragma once

#include "platform/render/gl.h"

namespace smash::render {

class SceneBuffer {
 public:
  SceneBuffer() = default;
  SceneBuffer(const SceneBuffer&) = delete;
  SceneBuffer& operator=(const SceneBuffer&) = delete;
  ~SceneBuffer();

  /// Binds where the 3D of a fbWidth x fbHeight frame goes and sets the viewport to it. `scale`
  /// (0.25 .. 1) sizes the picture against the window; `samples` is 0 or the multisampling asked
  /// for (used only at full scale). The 3D's size comes back in `width` and `height`.
  void begin(int fbWidth, int fbHeight, float scale, int samples, int& width, int& height);
  /// Copies the 3D onto the window's framebuffer when it was drawn offscreen (unless `copy` is
  /// false: the caller lays the texture() over it itself); the window's framebuffer is bound,
  /// with its full viewport, afterwards.
  void finish(int fbWidth, int fbHeight, bool copy = true);
  bool offscreen() const { return active_; }
  /// The offscreen picture as a texture (linear filtering, for drawing it scaled up), when it is
  /// one: 0 when the 3D went straight to the window or was multisampled.
  GLuint texture() const { return active_ && samples_ == 0 ? colour_ : 0; }

 private:
  void release();
  GLuint fbo_ = 0, colour_ = 0, depth_ = 0;  // colour: a texture, or a renderbuffer multisampled
  int width_ = 0, height_ = 0, samples_ = 0;
  bool active_ = false;
};

}  // namespace smash::render
