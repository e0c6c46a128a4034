/*
 * Decides for each frame whether the 3D goes to the window or to an offscreen target, and brings
 * the result back. begin() settles the size and sample count, remakes the target only when one of
 * them changed, and tells the caller what size to draw at. finish() then copies if asked and
 * leaves the window bound. Both take the window to be framebuffer 0, whatever was bound before,
 * and finish() relies on the choice the latest begin() stored in active_.
 */
#include "platform/render/scene_buffer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/render/gl_programs.h"

namespace smash::render {

SceneBuffer::~SceneBuffer() { release(); }

void SceneBuffer::release() {
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  // samples_ tells which kind of GL object colour_ names, so it must still hold the value the
  // object was made with.
  if (colour_ && samples_ == 0) glDeleteTextures(1, &colour_);
  else if (colour_) glDeleteRenderbuffers(1, &colour_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  fbo_ = colour_ = depth_ = 0;
  width_ = height_ = samples_ = 0;
}

void SceneBuffer::begin(int fbWidth, int fbHeight, float scale, int samples, int& width, int& height) {
  scale = std::isfinite(scale) ? std::clamp(scale, 0.25f, 1.0f) : 1.0f;
  width = std::max(1, int(std::lround(float(fbWidth) * scale)));
  height = std::max(1, int(std::lround(float(fbHeight) * scale)));
  // Rounding can reach full size from a scale just under 1: 0.9999 of 1280 x 720 rounds back to
  // 1280 x 720, and multisampling is then kept.
  bool full = width >= fbWidth && height >= fbHeight;
  if (full) {
    width = fbWidth;
    height = fbHeight;
  }
  // A multisampled picture can only be copied at its own size.
  if (!full) samples = 0;
  active_ = !full || samples > 0;
  if (!active_) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    return;
  }
  if (samples > 0) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // Capped before the comparison below; otherwise asking for more than the limit would never
    // match samples_ and would remake the target every frame.
    samples = std::min(samples, int(most));
  }
  if (!fbo_ || width != width_ || height != height_ || samples != samples_) {
    release();
    // Set before colour_ is made, so that release() on the failure path deletes the right kind of
    // object.
    samples_ = samples;
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    if (samples > 0) {
      glGenRenderbuffers(1, &colour_);
      glBindRenderbuffer(GL_RENDERBUFFER, colour_);
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    } else {
      // A texture (unit 2 while it is made), which the UI's layer may sample to lay both over the
      // window in one pass.
      colour_ = newPictureTexture(width, height, 2);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
    }
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    // With 0 samples this is plain storage; the depth must have as many samples as the colour for
    // the framebuffer to be complete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      Log::line("Render: the offscreen 3D picture cannot be made here; drawing straight to the window");
      release();
      // The caller gets the window's full size back and can draw on as usual. Nothing records the
      // failure, so the next begin() that wants a target tries again.
      active_ = false;
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      width = fbWidth;
      height = fbHeight;
      glViewport(0, 0, width, height);
      return;
    }
    width_ = width;
    height_ = height;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glViewport(0, 0, width, height);
}

void SceneBuffer::finish(int fbWidth, int fbHeight, bool copy) {
  if (active_ && copy) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    bool scaled = width_ != fbWidth || height_ != fbHeight;
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, fbWidth, fbHeight, GL_COLOR_BUFFER_BIT,
                      scaled ? GL_LINEAR : GL_NEAREST);
  }
  if (active_) {
    // The picture's depth is not needed again: a tiled GPU need not write it back.
    const GLenum depth = GL_DEPTH_ATTACHMENT;
    // The copy left the window as the draw framebuffer, which is the one invalidated, so the
    // picture is bound again first. Its colour is kept, as the caller may still read texture().
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glInvalidateFramebuffer(GL_FRAMEBUFFER, 1, &depth);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, fbWidth, fbHeight);
}

}  // namespace smash::render
