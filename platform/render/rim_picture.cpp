/*
 * Owns a small offscreen colour and depth target and lends it out for one pass at a time. begin()
 * saves the caller's GL state and clears the target, the caller draws, and end() restores that
 * state and leaves the colour bound for reading. The GL objects are kept between calls and made
 * anew only when the rounded size changes. end() belongs only after a begin() that returned true,
 * since it relies on the state saved there.
 */
#include "platform/render/rim_picture.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/render/gl_programs.h"
#include "platform/render/shaders.h"

namespace smash::render {

RimPicture::~RimPicture() { release(); }

void RimPicture::release() {
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (colour_) glDeleteTextures(1, &colour_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  fbo_ = colour_ = depth_ = 0;
  width_ = height_ = 0;
}

bool RimPicture::begin(int sceneWidth, int sceneHeight) {
  if (failed_) return false;
  // Rounds up: with a divisor of 4, a scene 1282 pixels wide gets 321 columns, not 320.
  int width = std::max(1, (sceneWidth + kRimPictureDivisor - 1) / kRimPictureDivisor);
  int height = std::max(1, (sceneHeight + kRimPictureDivisor - 1) / kRimPictureDivisor);
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFbo_);
  glGetIntegerv(GL_VIEWPORT, previousViewport_);
  scissor_ = glIsEnabled(GL_SCISSOR_TEST);
  if (!fbo_ || width != width_ || height != height_) {
    release();
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    colour_ = newPictureTexture(width, height, kRimPictureUnit);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      Log::line("Render: the stage lights' picture cannot be made here; their walls are lit at every pixel");
      release();
      // Lasting: release() does not reset it, so later calls return false at once instead of
      // trying again.
      failed_ = true;
      glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previousFbo_));
      return false;
    }
    width_ = width;
    height_ = height;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glViewport(0, 0, width_, height_);
  // glClear obeys the scissor test and the depth mask, so both are opened before it.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  return true;
}

void RimPicture::end() {
  // The picture's depth is not needed again: a tiled GPU need not write it back.
  const GLenum depth = GL_DEPTH_ATTACHMENT;
  // Acts on the bound framebuffer, so it must come before the caller's is bound again.
  glInvalidateFramebuffer(GL_FRAMEBUFFER, 1, &depth);
  glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previousFbo_));
  glViewport(previousViewport_[0], previousViewport_[1], previousViewport_[2], previousViewport_[3]);
  if (scissor_) glEnable(GL_SCISSOR_TEST);
  glActiveTexture(GLenum(GL_TEXTURE0 + kRimPictureUnit));
  glBindTexture(GL_TEXTURE_2D, colour_);
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace smash::render
