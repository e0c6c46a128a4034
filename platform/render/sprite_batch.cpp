/*
 * Turns shapes and text into one growing list of four-vertex quads, split into ranges that can
 * each be drawn with a single blend mode and program. The shape and text methods work out corners,
 * uvs and params, then hand them to quad(), which books the quad through noteQuad() before storing
 * its vertices. Ranges follow call order, so later quads stay later in the list.
 */
#include "platform/render/sprite_batch.h"

#include <algorithm>

namespace smash::render {

// The blend mode goes back to Alpha too, so a batch that ended in Additive doesn't carry it into
// the next one.
void SpriteBatch::clear() {
  vertices_.clear();
  ranges_.clear();
  blend_ = SpriteBlend::Alpha;
}

void SpriteBatch::setBlend(SpriteBlend b) { blend_ = b; }

// Must run before the quad's vertices are pushed, since quadCount() is then the new quad's own
// index.
void SpriteBatch::noteQuad(float mode) {
  SpriteProgram program = spriteProgramOf(int(mode + 0.5f));
  // Only the last range can grow: glow then particle share one (both Soft), but glow, text, glow
  // makes three.
  if (ranges_.empty() || ranges_.back().blend != blend_ || ranges_.back().program != program)
    ranges_.push_back({quadCount(), 0, blend_, program});
  ++ranges_.back().quadCount;
}

void SpriteBatch::quad(const Vec3 corners[4], const Vec2 uvs[4], Color bottom, Color top, const float params[4]) {
  noteQuad(params[0]);
  for (int i = 0; i < 4; ++i) {
    const Color& c = i < 2 ? bottom : top;
    vertices_.push_back({{corners[i].x, corners[i].y, corners[i].z},
                         {uvs[i].x, uvs[i].y},
                         {c.r, c.g, c.b, c.a},
                         {params[0], params[1], params[2], params[3]}});
  }
}

// The uvs are pixel offsets from the centre: a 100 by 40 rectangle gets -50..50 and -20..20, with
// half size 50, 20 in params.
void SpriteBatch::roundedRect(float x0, float y0, float x1, float y1, float radius, Color bottom, Color top) {
  if (x1 <= x0 || y1 <= y0) return;
  float hw = (x1 - x0) * 0.5f, hh = (y1 - y0) * 0.5f;
  const Vec3 corners[4] = {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
  const Vec2 uvs[4] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
  const float params[4] = {float(kSpriteRounded), hw, hh, std::max(radius, 0.0f)};
  quad(corners, uvs, bottom, top, params);
}

void SpriteBatch::fill(float x0, float y0, float x1, float y1, Color bottom, Color top) {
  if (x1 <= x0 || y1 <= y0) return;
  const Vec3 corners[4] = {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
  const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  const float params[4] = {float(kSpriteSolid), 0, 0, 0};
  quad(corners, uvs, bottom, top, params);
}

void SpriteBatch::shape(SpriteMode mode, float x0, float y0, float x1, float y1, Color c) {
  if (x1 <= x0 || y1 <= y0) return;
  const Vec3 corners[4] = {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
  const Vec2 uvs[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  const float params[4] = {float(mode), 1, 1, 0};
  quad(corners, uvs, c, c, params);
}

// The weight takes the params slot that holds the radius in roundedRect(); the mode tells them
// apart.
void SpriteBatch::glyphs(const std::vector<GlyphQuad>& quads, Color c, float weight) {
  const float params[4] = {float(kSpriteText), 0, 0, weight};
  for (const GlyphQuad& g : quads) {
    const Vec3 corners[4] = {{g.x0, g.y0, 0}, {g.x1, g.y0, 0}, {g.x1, g.y1, 0}, {g.x0, g.y1, 0}};
    const Vec2 uvs[4] = {{g.u0, g.v0}, {g.u1, g.v0}, {g.u1, g.v1}, {g.u0, g.v1}};
    quad(corners, uvs, c, c, params);
  }
}

void SpriteBatch::billboard(SpriteMode mode, Vec3 centre, Vec3 right, Vec3 up, float halfSize, Color c) {
  Vec3 r = right * halfSize, u = up * halfSize;
  const Vec3 corners[4] = {centre - r - u, centre + r - u, centre + r + u, centre - r + u};
  const Vec2 uvs[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  const float params[4] = {float(mode), 1, 1, 0};
  quad(corners, uvs, c, c, params);
}

// Glyph units are scaled by the lengths of `right` and `up`, so these set the text's size in the
// world.
void SpriteBatch::worldGlyphs(const std::vector<GlyphQuad>& quads, Vec3 origin, Vec3 right, Vec3 up, Color c,
                              float weight) {
  const float params[4] = {float(kSpriteText), 0, 0, weight};
  for (const GlyphQuad& g : quads) {
    auto at = [&](float x, float y) { return origin + right * x + up * y; };
    const Vec3 corners[4] = {at(g.x0, g.y0), at(g.x1, g.y0), at(g.x1, g.y1), at(g.x0, g.y1)};
    const Vec2 uvs[4] = {{g.u0, g.v0}, {g.u1, g.v0}, {g.u1, g.v1}, {g.u0, g.v1}};
    quad(corners, uvs, c, c, params);
  }
}

}  // namespace smash::render
