/*
 * Keeps a picture of the UI in a texture behind its own framebuffer, and shows it by drawing pixel
 * rects whose shaders find their texel from gl_FragCoord. init builds the programs and vertex
 * state; prepare must then return true for the current size before the layer is drawn into or
 * shown. The UI is redrawn between beginRedraw and endRedraw. A frame then uses either composite,
 * which blends over what is bound, or composeOver, which mixes 3D and UI in the shader. Both end
 * in drawRects, which expects program, uniforms and blending to be set already.
 */
#include "platform/render/ui_layer.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/math/vec.h"
#include "platform/render/gl_programs.h"

namespace smash::render {
namespace {

const char* const kLayerVertexShader = R"(#version 300 es
layout(location = 0) in vec2 aPos;
uniform mat4 uMatrix;
void main() { gl_Position = uMatrix * vec4(aPos, 0.0, 1.0); }
)";

// One texel per pixel: the layer is the framebuffer's own size.
const char* const kLayerFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D uLayer;
out vec4 fragColor;
void main() { fragColor = texelFetch(uLayer, ivec2(gl_FragCoord.xy), 0); }
)";

// The 3D picture scaled up, with the layer over it; nothing blends with what was there.
const char* const kComposeFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D uLayer;
uniform sampler2D uScene;
uniform vec2 uInvSize;  // one over the window's size in pixels
out vec4 fragColor;
void main() {
  vec4 ui = texelFetch(uLayer, ivec2(gl_FragCoord.xy), 0);
  vec3 scene = texture(uScene, gl_FragCoord.xy * uInvSize).rgb;
  fragColor = vec4(ui.rgb + scene * (1.0 - ui.a), 1.0);
}
)";

// The 3D picture scaled up where the UI draws nothing.
const char* const kSceneOnlyFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D uScene;
uniform vec2 uInvSize;
out vec4 fragColor;
void main() { fragColor = vec4(texture(uScene, gl_FragCoord.xy * uInvSize).rgb, 1.0); }
)";

}  // namespace

// Each name is tested by itself: a failed prepare leaves program_ at 0 while the other two
// programs live on. The GL context must still be current.
UiLayer::~UiLayer() {
  release();
  if (program_) glDeleteProgram(program_);
  if (compose_) glDeleteProgram(compose_);
  if (sceneOnly_) glDeleteProgram(sceneOnly_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (vbo_) glDeleteBuffers(1, &vbo_);
}

// Drops what depends on the size; the programs and the vertex buffer outlive a resize. The zeroed
// fbo_ makes the next prepare build anew.
void UiLayer::release() {
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (texture_) glDeleteTextures(1, &texture_);
  fbo_ = texture_ = 0;
  width_ = height_ = 0;
}

bool UiLayer::init() {
  std::vector<GLuint> programs = buildPrograms({{"UI layer", kLayerVertexShader, kLayerFragmentShader},
                                                {"UI layer over the 3D", kLayerVertexShader, kComposeFragmentShader},
                                                {"3D without UI", kLayerVertexShader, kSceneOnlyFragmentShader}});
  program_ = programs[0];
  compose_ = programs[1];
  sceneOnly_ = programs[2];
  // All three or none: program_ at 0 is what prepare takes to mean that there is no layer.
  if (!program_ || !compose_ || !sceneOnly_) {
    for (GLuint p : programs)
      if (p) glDeleteProgram(p);
    program_ = compose_ = sceneOnly_ = 0;
    return false;
  }
  matrix_ = glGetUniformLocation(program_, "uMatrix");
  layer_ = glGetUniformLocation(program_, "uLayer");
  composeMatrix_ = glGetUniformLocation(compose_, "uMatrix");
  composeLayer_ = glGetUniformLocation(compose_, "uLayer");
  composeScene_ = glGetUniformLocation(compose_, "uScene");
  composeInvSize_ = glGetUniformLocation(compose_, "uInvSize");
  sceneOnlyMatrix_ = glGetUniformLocation(sceneOnly_, "uMatrix");
  sceneOnlyScene_ = glGetUniformLocation(sceneOnly_, "uScene");
  sceneOnlyInvSize_ = glGetUniformLocation(sceneOnly_, "uInvSize");
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glEnableVertexAttribArray(0);
  // The vertex array records vbo_ as the source of this attribute, so drawRects can refill or
  // regrow the buffer without setting the pointer again.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
  glBindVertexArray(0);
  return true;
}

bool UiLayer::prepare(int width, int height, bool& resized) {
  resized = false;
  if (!program_) return false;
  if (fbo_ && width == width_ && height == height_) return true;
  release();
  // Set before the build is tried: the old picture is gone by now, even if no new one can be made.
  resized = true;
  // Unit 1 is the layer's own: unit 0 holds the font atlas the UI is drawn with. One texel a
  // pixel, read as it is: no filtering.
  texture_ = newPictureTexture(width, height, 1, GL_NEAREST);
  glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
  bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  // The window's framebuffer is bound again before the result is looked at, so success and failure
  // leave the same binding.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!ok) {
    Log::line("Render: the UI's layer cannot be made here; drawing the UI straight onto each frame");
    release();
    glDeleteProgram(program_);
    // With program_ at 0, later calls stop at the first test instead of trying and logging the
    // failure again.
    program_ = 0;
    return false;
  }
  width_ = width;
  height_ = height;
  return true;
}

void UiLayer::beginRedraw(const PixelRect& r) {
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glViewport(0, 0, width_, height_);
  clearForRedraw(r);
}

void UiLayer::clearForRedraw(const PixelRect& r) {
  glEnable(GL_SCISSOR_TEST);
  // x1 and y1 are exclusive and y counts up from the bottom: {10, 20, 110, 60} clears 100 by 40
  // pixels. The scissor comes before glClear, which honours it.
  glScissor(r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
}

void UiLayer::endRedraw(int fbWidth, int fbHeight) {
  // A scissor left on would clip the draws that follow to the last rect redrawn.
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, fbWidth, fbHeight);
}

void UiLayer::drawRects(const std::vector<PixelRect>& rects) {
  corners_.clear();
  for (const PixelRect& r : rects) {
    const float x0 = float(r.x0), y0 = float(r.y0), x1 = float(r.x1), y1 = float(r.y1);
    // Two triangles sharing the diagonal, 12 floats: three rects make 36 floats, 144 bytes and 18
    // vertices.
    corners_.insert(corners_.end(), {x0, y0, x1, y0, x1, y1, x0, y0, x1, y1, x0, y1});
  }
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  size_t bytes = corners_.size() * sizeof(float);
  // Grows at least twofold, so a slowly rising number of rects seldom reallocates: 144 bytes into
  // a buffer of 96 makes it 192.
  if (bytes > vboBytes_) {
    vboBytes_ = std::max(bytes, vboBytes_ * 2);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vboBytes_), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), corners_.data());
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glDrawArrays(GL_TRIANGLES, 0, GLsizei(corners_.size() / 2));
  // Unit 0 is made active again so that a later bind does not displace the layer on unit 1.
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(0);
}

void UiLayer::composite(const std::vector<PixelRect>& coverage) {
  if (coverage.empty()) return;
  glUseProgram(program_);
  Mat4 screen = Mat4::ortho(0, float(width_), 0, float(height_), -1, 1);
  glUniformMatrix4fv(matrix_, 1, GL_FALSE, screen.m);
  glUniform1i(layer_, 1);
  glEnable(GL_BLEND);
  // The layer's colour is already multiplied by its alpha: half-covering white, 0.5 with alpha
  // 0.5, over a scene of 0.2 gives 0.5 + 0.2 * 0.5 = 0.6.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  drawRects(coverage);
}

void UiLayer::composeOver(GLuint scene, const std::vector<PixelRect>& coverage,
                          const std::vector<PixelRect>& uncovered, int sceneY0, int sceneY1) {
  // The UI's rects split at the rows the 3D shows in.
  withScene_.clear();
  layerOnly_.clear();
  // With the 3D in rows 30 to 80, a rect over rows 0 to 100 gives 0-30, 30-80 and 80-100. One over
  // rows 40 to 60 gives an inverted `below` of 40 to 30, which empty() has to report as empty.
  for (const PixelRect& r : coverage) {
    PixelRect below{r.x0, r.y0, r.x1, std::min(r.y1, sceneY0)};
    PixelRect middle{r.x0, std::max(r.y0, sceneY0), r.x1, std::min(r.y1, sceneY1)};
    PixelRect above{r.x0, std::max(r.y0, sceneY1), r.x1, r.y1};
    if (!below.empty()) layerOnly_.push_back(below);
    if (!middle.empty()) withScene_.push_back(middle);
    if (!above.empty()) layerOnly_.push_back(above);
  }
  const Mat4 screen = Mat4::ortho(0, float(width_), 0, float(height_), -1, 1);
  // The scene goes on unit 2, clear of the font atlas on 0 and the layer on 1.
  glActiveTexture(GL_TEXTURE2);
  glBindTexture(GL_TEXTURE_2D, scene);
  glActiveTexture(GL_TEXTURE0);
  glDisable(GL_BLEND);
  if (!layerOnly_.empty()) {
    glUseProgram(program_);  // the UI is opaque there: a copy, no blending
    glUniformMatrix4fv(matrix_, 1, GL_FALSE, screen.m);
    glUniform1i(layer_, 1);
    drawRects(layerOnly_);
  }
  if (!withScene_.empty()) {
    glUseProgram(compose_);
    glUniformMatrix4fv(composeMatrix_, 1, GL_FALSE, screen.m);
    glUniform1i(composeLayer_, 1);
    glUniform1i(composeScene_, 2);
    // Turns pixel centres into 0..1 across the scene, whatever its own size: in a window 1000
    // wide, 0.5 becomes 0.0005 and 999.5 becomes 0.9995.
    glUniform2f(composeInvSize_, 1.0f / float(width_), 1.0f / float(height_));
    drawRects(withScene_);
  }
  if (!uncovered.empty()) {
    glUseProgram(sceneOnly_);
    glUniformMatrix4fv(sceneOnlyMatrix_, 1, GL_FALSE, screen.m);
    glUniform1i(sceneOnlyScene_, 2);
    glUniform2f(sceneOnlyInvSize_, 1.0f / float(width_), 1.0f / float(height_));
    drawRects(uncovered);
  }
}

}  // namespace smash::render
