// The renderer: draws a World into the current GLES 3.0 / WebGL2 framebuffer.
//
// One frame: the 3D (opaque meshes front to back, the camera's backdrop where no mesh covers it,
// then transparent and additive meshes from back to front, then world text, halos and particles)
// into the scene buffer, which is the window itself or an offscreen picture (multisampled, or
// smaller for speed); then the screen's UI on top at the window's full resolution. Meshes come
// from a cache of the procedural shapes, cut more coarsely when small on screen. Meshes of one
// shape, shading and light set are drawn together in one instanced call. Each mesh is shaded by
// the lights that reach it (frame_lights.h): small and curved ones per pixel, large flat boxes
// (the arena's walls) at the vertices of a finely cut mesh, which costs a slow GPU almost nothing
// per pixel and looks the same.
//
// Nothing in the game's state changes here. Buffers and lists keep their capacity from frame to
// frame, so a steady scene allocates nothing per frame.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/font_atlas.h"

namespace smash {
class World;
struct CanvasLayout;
}

namespace smash::render {

/// What the last frame drew (benchmarks, tests).
struct FrameStats {
  int meshes = 0;         // mesh renderers drawn
  int vertexLit = 0;      // of those, lit at their vertices
  int rimLit = 0;         // of those, with their spots and small lamps from the rim pass or as pools
  int pools = 0;          // rim-lit meshes whose spots and lamps were drawn as pools of light
  int lights = 0;         // shining lights
  int lightSets = 0;      // distinct sets of lights the meshes were shaded by
  int drawCalls = 0;
  int spriteQuads = 0;
  int particles = 0;
  int sceneWidth = 0, sceneHeight = 0;  // the 3D picture's size
  int meshesBuilt = 0;    // meshes made this frame (none in a steady scene)
};

/// True for a renderer name that says the pixels are drawn by the CPU (Mesa's llvmpipe and
/// softpipe, SwiftShader): multisampling costs such a rasteriser every sample.
bool isSoftwareRasteriser(std::string_view rendererName);

/// What Renderer::render draws. Whole: the frame, the 3D with the UI laid over it. Where each
/// goes to a surface of its own, which something else lays one over the other (the web page's two
/// canvases, which the browser composes): Scene, the 3D alone, at the surface's own size; or Ui,
/// the UI alone, onto a transparent surface that keeps its pixels between frames (drawn again only
/// where the UI changed, nothing drawn at all when it did not), its colours weighted by their
/// coverage (premultiplied) as a compositor lays them over.
enum class RenderPart { Whole, Scene, Ui };

class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  /// Needs a current GLES 3.0 context. Compiles the shaders and loads the fonts from `fontDir`
  /// (DejaVuSans.ttf and DejaVuSans-Bold.ttf). False, with one log line, when the shaders cannot be
  /// made; missing fonts only cost the text. Multisampling is chosen from the GL renderer's name
  /// (4 samples on a GPU, none on a software rasteriser); setSceneSamples overrides it.
  bool init(const std::string& fontDir);
  bool ready() const;

  /// Draws the world into the bound framebuffer of fbWidth x fbHeight pixels.
  void render(const World& world, int fbWidth, int fbHeight);
  /// The same, with the UI laid out as `layout` says (the screen's density and safe area).
  void render(const World& world, int fbWidth, int fbHeight, const CanvasLayout& layout);

  /// The 3D picture's size as a share of the framebuffer's (0.25 .. 1; 1 by default). The UI is
  /// always drawn at the framebuffer's full size.
  void setSceneScale(float scale);
  float sceneScale() const;
  /// Multisampling of the 3D at full scale: 0 (none) or the samples asked for.
  void setSceneSamples(int samples);
  int sceneSamples() const;
  /// What render() draws (Whole by default). With Scene, the layout still says where the UI
  /// covers the screen: the rows under its opaque strips are left out of the 3D.
  void setPart(RenderPart part);
  /// Whether walls under spots and small lamps take those lights from the rim pass (the default)
  /// or at every pixel (the reference the rim pass is measured against).
  void setRimPass(bool on);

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
