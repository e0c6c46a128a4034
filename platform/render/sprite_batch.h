// Quads for the sprite program (shaders.h): the screen's UI, world text, halos and particles are
// gathered here each frame and drawn in a few calls. Plain data, no GL: the renderer uploads it.
// The vectors keep their capacity from frame to frame.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/render_components.h"
#include "platform/render/font_atlas.h"
#include "platform/render/shaders.h"

namespace smash::render {

struct SpriteVertex {
  float pos[3];
  float uv[2];
  float color[4];
  float params[4];  // mode, half width, half height, corner radius or text weight
};

enum class SpriteBlend : uint8_t { Alpha, Additive };

/// A run of quads drawn in one call: one blend mode, one sprite program.
struct SpriteRange {
  uint32_t firstQuad = 0;
  uint32_t quadCount = 0;
  SpriteBlend blend = SpriteBlend::Alpha;
  SpriteProgram program = SpriteProgram::Shapes;
};

class SpriteBatch {
 public:
  void clear();
  /// Quads from now on blend so (a new range starts when it changes).
  void setBlend(SpriteBlend b);

  /// A quad from four corners (bottom-left, bottom-right, top-right, top-left) with their uvs;
  /// `bottom` colours the first two corners and `top` the last two.
  void quad(const Vec3 corners[4], const Vec2 uvs[4], Color bottom, Color top, const float params[4]);

  // --- the screen, in pixels (z = 0) ---
  void rect(float x0, float y0, float x1, float y1, Color c) { roundedRect(x0, y0, x1, y1, 0, c, c); }
  /// A rectangle with rounded corners, shaded from `bottom` to `top`.
  void roundedRect(float x0, float y0, float x1, float y1, float radius, Color bottom, Color top);
  /// A flat fill of the rectangle, shaded from `bottom` to `top`, with hard edges.
  void fill(float x0, float y0, float x1, float y1, Color bottom, Color top);
  /// A shape of unit extent (disc, glow, particle, triangle) stretched over the rectangle.
  void shape(SpriteMode mode, float x0, float y0, float x1, float y1, Color c);
  /// Glyph quads from FontAtlas::layoutLine; `weight` thickens (> 0) or thins the strokes.
  void glyphs(const std::vector<GlyphQuad>& quads, Color c, float weight = 0);

  // --- the world ---
  /// A camera-facing square of half size `halfSize` at `centre`, spanned by the camera's axes.
  void billboard(SpriteMode mode, Vec3 centre, Vec3 right, Vec3 up, float halfSize, Color c);
  /// Glyph quads laid out in a plane: x along `right`, y along `up`, from `origin`; `weight` as
  /// for glyphs.
  void worldGlyphs(const std::vector<GlyphQuad>& quads, Vec3 origin, Vec3 right, Vec3 up, Color c, float weight = 0);

  const std::vector<SpriteVertex>& vertices() const { return vertices_; }
  const std::vector<SpriteRange>& ranges() const { return ranges_; }
  uint32_t quadCount() const { return uint32_t(vertices_.size() / 4); }

 private:
  void noteQuad(float mode);
  std::vector<SpriteVertex> vertices_;
  std::vector<SpriteRange> ranges_;
  SpriteBlend blend_ = SpriteBlend::Alpha;
};

}  // namespace smash::render
