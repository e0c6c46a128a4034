// The picture the rim pass draws into (shaders.h): the light that spots and small lamps throw on
// the rim-lit walls, at a quarter of the scene's size each way, which the walls' own pass then
// reads at each of its pixels. A software rasteriser pays for each light at each pixel; here it
// pays at one pixel in sixteen, and the cones' soft rims, a dozen pixels wide on the screen, come
// back smooth through the picture's linear filtering.
#pragma once

#include "platform/render/gl.h"

namespace smash::render {

class RimPicture {
 public:
  RimPicture() = default;
  RimPicture(const RimPicture&) = delete;
  RimPicture& operator=(const RimPicture&) = delete;
  ~RimPicture();

  /// Binds the picture for a scene of sceneWidth x sceneHeight, clears it and sets the viewport to
  /// it, remembering the framebuffer, viewport and scissor it found. False (nothing changed) when
  /// the picture cannot be made here.
  bool begin(int sceneWidth, int sceneHeight);
  /// Puts back what begin() found, and the picture on texture unit kRimPictureUnit.
  void end();
  /// The texture unit the picture is read from (the atlas has 0, the UI layer 1 and 2).
  static constexpr int kRimPictureUnit = 3;

 private:
  void release();
  GLuint fbo_ = 0, colour_ = 0, depth_ = 0;
  int width_ = 0, height_ = 0;
  bool failed_ = false;
  GLint previousFbo_ = 0;
  GLint previousViewport_[4] = {};
  GLboolean scissor_ = GL_FALSE;
};

}  // namespace smash::render
