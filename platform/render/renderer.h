// The renderer: draws a World into the current GLES 3.0 / WebGL2 framebuffer.
//
// One frame: clear to the camera's background (a soft vertical gradient of it), opaque meshes,
// then transparent and additive meshes from back to front, then world text, halos and particles,
// then the screen's UI on top. Meshes come from a cache of the procedural shapes by MeshDesc; up to
// kMaxLights lights shade each frame (the most telling ones when a scene has more). The UI is laid
// out on the framebuffer's own pixels, so it is sharp on dense screens.
//
// Nothing in the game's state changes here. Buffers and lists keep their capacity from frame to
// frame, so a steady scene allocates nothing per frame.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/font_atlas.h"

namespace smash {
class World;
struct CanvasLayout;
}

namespace smash::render {

/// What the last frame drew (benchmarks, tests).
struct FrameStats {
  int meshes = 0;
  int lights = 0;
  int drawCalls = 0;
  int spriteQuads = 0;
  int particles = 0;
};

class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  /// Needs a current GLES 3.0 context. Compiles the shaders and loads the fonts from `fontDir`
  /// (DejaVuSans.ttf and DejaVuSans-Bold.ttf). False, with one log line, when the shaders cannot be
  /// made; missing fonts only cost the text.
  bool init(const std::string& fontDir);
  bool ready() const;

  /// Draws the world into the bound framebuffer of fbWidth x fbHeight pixels.
  void render(const World& world, int fbWidth, int fbHeight);
  /// The same, with the UI laid out as `layout` says (the screen's density and safe area).
  void render(const World& world, int fbWidth, int fbHeight, const CanvasLayout& layout);

  const FrameStats& stats() const;
  const FontAtlas& font() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

/// The bound framebuffer's pixels as RGBA, rows from the top (as image files store them).
std::vector<uint8_t> readPixels(int width, int height);
/// Writes RGBA rows (top first) as a PNG; false with one log line on failure.
bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace smash::render
