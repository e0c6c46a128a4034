#include "platform/render/renderer.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string>

#include "platform/core/log.h"
#include "platform/core/render_components.h"
#include "platform/core/world.h"
#include "platform/render/colour.h"
#include "platform/render/frame_lights.h"
#include "platform/render/gl.h"
#include "platform/render/gl_programs.h"
#include "platform/render/light_footprints.h"
#include "platform/render/mesh_cache.h"
#include "platform/render/particles.h"
#include "platform/render/rim_picture.h"
#include "platform/render/scene_buffer.h"
#include "platform/render/shaders.h"
#include "platform/render/sprite_batch.h"
#include "platform/render/surface_cuts.h"
#include "platform/render/ui_damage.h"
#include "platform/render/ui_layer.h"
#include "platform/render/ui_painter.h"
#include "platform/render/world_text_fit.h"
#include "platform/text/languages.h"
#include "platform/ui/layout.h"
#include "platform/ui/widget_order.h"
#include "platform/ui/widgets.h"

namespace smash::render {
namespace {

// How much thicker than its letters an overlay text's dark outline is drawn (in the atlas's
// distance field, where the letters' edge is at 0.5).
constexpr float kOutlineWeight = 0.2f;

// Where each mesh is lit. A software rasteriser shades whole blocks of 4 x 4 pixels, so a mesh
// of triangles a few pixels across (a brick, a ball, a paddle segment) costs many times its own
// pixels when lit per pixel; lit at its vertices it costs almost nothing and looks the same, its
// vertices being as dense as its pixels. A mesh whose bounding sphere is less than kSmallBelowPx
// in radius on the screen is therefore lit at its vertices.
constexpr float kSmallBelowPx = 64.0f;
// A plain box (or quad) at least kVertexLitSide long on one side, lit only by broad lights
// (FrameLights::broad), is lit at the vertices of a mesh cut to follow those lights
// (surface_cuts.h): the arena's walls, floor and ceiling in play. The main light's fall-off and
// highlights then read as they do lit per pixel (the pictures in docs/ compare the two). Spots and
// small lamps reaching it make it rim-lit (shaders.h): their light comes from the rim pass's
// picture, drawn per pixel at a sixteenth of the scene's pixels, or from their pools of light,
// meshes of their own added over it (choosePools says which; docs/render/ compares the pictures).
// A blended one, or one under more of them than the rim pass takes, is lit per pixel.
constexpr float kVertexLitSide = 2.0f;

// How finely a curved shape is cut, from its size on the screen: a sphere, cylinder, cone or
// torus by its radius, so that its outline strays less than about half a pixel from the true
// one; a rounded box by its edges' radius (a brick's is a few pixels). Below each size the level
// of that index (0 .. 2), else the full cut.
constexpr float kRoundBelowPx[3] = {4.0f, 10.0f, 28.0f};
constexpr float kEdgeBelowPx[3] = {1.0f, 4.0f, 10.0f};

uint8_t levelFor(float px, const float (&below)[3]) {
  for (uint8_t level = 0; level < 3; ++level)
    if (px < below[level]) return level;
  return MeshDetail::kFull;
}

/// The inverse transpose of the matrix's upper 3 x 3 (normals under non-uniform scale), and its
/// determinant's sign (a mirrored object turns its triangles' winding round).
bool normalMatrix(const Mat4& m, float out[9]) {
  const float* a = m.m;  // column-major: a[c*4+r]
  float a00 = a[0], a01 = a[4], a02 = a[8];
  float a10 = a[1], a11 = a[5], a12 = a[9];
  float a20 = a[2], a21 = a[6], a22 = a[10];
  float c00 = a11 * a22 - a12 * a21, c01 = a12 * a20 - a10 * a22, c02 = a10 * a21 - a11 * a20;
  float c10 = a02 * a21 - a01 * a22, c11 = a00 * a22 - a02 * a20, c12 = a01 * a20 - a00 * a21;
  float c20 = a01 * a12 - a02 * a11, c21 = a02 * a10 - a00 * a12, c22 = a00 * a11 - a01 * a10;
  float det = a00 * c00 + a01 * c01 + a02 * c02;
  float inv = std::fabs(det) > 1e-20f ? 1.0f / det : 0.0f;
  // inverse = cofactor^T / det, so its transpose is the cofactor matrix / det; stored column-major.
  out[0] = c00 * inv; out[1] = c01 * inv; out[2] = c02 * inv;
  out[3] = c10 * inv; out[4] = c11 * inv; out[5] = c12 * inv;
  out[6] = c20 * inv; out[7] = c21 * inv; out[8] = c22 * inv;
  return det >= 0;
}

/// Puts `bytes` of `data` at the start of the array buffer `buffer`, which grows (doubling) when
/// they do not fit its `capacity`, so that a steady scene allocates nothing on the GPU either.
void uploadGrowing(GLuint buffer, size_t& capacity, const void* data, size_t bytes, GLenum usage) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  if (bytes > capacity) {
    capacity = std::max(bytes, capacity * 2);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(capacity), nullptr, usage);
  }
  if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), data);
}

/// A vertex array with a vertex buffer and an index buffer of its own, left bound.
void makeVertexArray(GLuint& vao, GLuint& vbo, GLuint& ibo) {
  glGenVertexArrays(1, &vao);
  glGenBuffers(1, &vbo);
  glGenBuffers(1, &ibo);
  glBindVertexArray(vao);
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
}

int shadingOf(const Material& m) { return m.shader == "Unlit" ? 1 : m.shader == "Glow" ? 2 : 0; }

struct DrawItem {
  const MeshRenderer* renderer;
  const GpuMesh* mesh;
  Mat4 model;
  float depth;  // of its centre, along the camera's view
  MeshPath path;
  int shading;
  int lightSet;
  bool cw;      // front faces wind clockwise (a mirrored object turns that round)
  bool occluder = false;  // a large opaque box, which hides what lies wholly inside it
  const GpuMesh* plain = nullptr;  // a rim-lit wall's mesh uncut, which the rim pass draws
  uint32_t instance = 0;  // its place in the frame's instance buffer
  float volume = 0;       // of its unit box in the world
};

struct Occluder {
  Mat4 toLocal;
  float volume;
};

/// One draw call: consecutive items of the sorted lists that share mesh, path, shading, light set
/// and winding (opaque ones), or a single item (blended ones, which keep their order).
struct Batch {
  size_t firstItem = 0;
  uint32_t count = 0;
  uint32_t firstInstance = 0;
  float depth = 0;
  bool blended = false;
};

struct MeshProgram {
  GLuint program = 0;
  GLint viewProj = -1, cameraPos = -1, ambientSky = -1, ambientGround = -1, shading = -1;
  GLint rimLight = -1, rimScale = -1;  // the rim-lit program's
  LightUniforms lights;
  int shadingSet = -1, lightSetUploaded = -1;  // what the program holds now, this frame
};

/// A rim-lit wall's pools of light, or its tiles in the rim pass, in the frame's pool buffer.
struct PoolDraw {
  uint32_t instance;
  int lightSet;
  uint32_t firstIndex, indexCount;
  uint32_t rimSlots = ~0u;  // the narrow lights of the set it is drawn with
  bool cw = true;           // its wall's front faces wind clockwise
};

// The rim pass draws a wall's faces in tiles at most this long each way (world units), each with
// only the spots and lamps that may reach it.
constexpr float kRimTile = 2.0f;

struct SpriteProgramGl {
  GLuint program = 0;
  GLint matrix = -1, atlas = -1;
};

/// A point of clip space (x, y, z in -1..1) back in the world.
Vec3 unproject(const Mat4& toWorld, float x, float y, float z) {
  const float* m = toWorld.m;  // column-major
  float px = m[0] * x + m[4] * y + m[8] * z + m[12];
  float py = m[1] * x + m[5] * y + m[9] * z + m[13];
  float pz = m[2] * x + m[6] * y + m[10] * z + m[14];
  float w = m[3] * x + m[7] * y + m[11] * z + m[15];
  if (std::fabs(w) < 1e-20f) w = 1e-20f;
  return {px / w, py / w, pz / w};
}

/// A rectangle of the view in clip coordinates (-1 .. 1 each way).
struct ViewRect {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  float area() const { return std::max(x1 - x0, 0.0f) * std::max(y1 - y0, 0.0f); }
};

/// True when the unit box that `toLocal` takes the world into meets the view's rays through all
/// four corners of `r`: then its picture, a convex one, covers all of `r`.
bool coversRect(const Mat4& toLocal, const Mat4& toWorld, const ViewRect& r) {
  const float xs[4] = {r.x0, r.x1, r.x1, r.x0}, ys[4] = {r.y0, r.y0, r.y1, r.y1};
  for (int i = 0; i < 4; ++i) {
    Vec3 a = toLocal.transformPoint(unproject(toWorld, xs[i], ys[i], -1));
    Vec3 b = toLocal.transformPoint(unproject(toWorld, xs[i], ys[i], 1));
    // The segment a..b (near plane to far plane) against the slabs -0.5..0.5 of each axis.
    float t0 = 0, t1 = 1;
    const float from[3] = {a.x, a.y, a.z}, to[3] = {b.x, b.y, b.z};
    for (int k = 0; k < 3; ++k) {
      float d = to[k] - from[k];
      if (std::fabs(d) < 1e-12f) {
        if (from[k] < -0.5f || from[k] > 0.5f) return false;
        continue;
      }
      float ta = (-0.5f - from[k]) / d, tb = (0.5f - from[k]) / d;
      if (ta > tb) std::swap(ta, tb);
      t0 = std::max(t0, ta);
      t1 = std::min(t1, tb);
      if (t0 > t1) return false;
    }
  }
  return true;
}

/// The part of the view an opaque box is sure to cover: the rectangle around its picture, when the
/// box covers all of it (as a wall square to the camera does), else nothing.
ViewRect coveredRect(const Mat4& model, const Mat4& viewProj, const Mat4& toWorld) {
  ViewRect r{1, 1, -1, -1};
  const float* m = viewProj.m;
  for (int c = 0; c < 8; ++c) {
    Vec3 p = model.transformPoint({c & 1 ? 0.5f : -0.5f, c & 2 ? 0.5f : -0.5f, c & 4 ? 0.5f : -0.5f});
    float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
    if (w <= 1e-6f) return {};  // part of it is behind the camera
    float x = (m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12]) / w;
    float y = (m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13]) / w;
    r.x0 = std::min(r.x0, x);
    r.y0 = std::min(r.y0, y);
    r.x1 = std::max(r.x1, x);
    r.y1 = std::max(r.y1, y);
  }
  // A hair inside: the rays through the very corners of the picture only graze the box.
  constexpr float kInset = 1e-3f;
  r = {std::max(r.x0 + kInset, -1.0f), std::max(r.y0 + kInset, -1.0f), std::min(r.x1 - kInset, 1.0f),
       std::min(r.y1 - kInset, 1.0f)};
  if (r.area() <= 0 || !coversRect(model.inverse(), toWorld, r)) return {};
  return r;
}

/// Framebuffer rows y0 <= y < y1.
struct RowBand {
  int y0, y1;
};

/// The rows the 3D shows in: all but the bands at the bottom and the top that an opaque plain
/// image covers from edge to edge (a pixel in from its edges, which are smoothed).
RowBand uncoveredRows(const std::vector<Widget*>& widgets, const CanvasLayout& layout, int fbHeight) {
  RowBand band{0, fbHeight};
  const float fullWidth = layout.screenW - 1;
  for (const Widget* w : widgets) {
    const auto* im = dynamic_cast<const Image*>(w);
    if (!im || !im->sprite.empty() || im->color.a < 1) continue;
    ScreenRect r = layout.rectOf(*im);
    if (r.x > 0.5f || r.x + r.w < fullWidth) continue;
    int bottom = int(std::floor(r.y)) + 1, top = int(std::ceil(r.y + r.h)) - 1;
    if (r.y <= 0.5f && top > band.y0) band.y0 = std::min(top, fbHeight);
    if (r.y + r.h >= float(fbHeight) - 0.5f && bottom < band.y1) band.y1 = std::max(bottom, 0);
  }
  if (band.y1 < band.y0) band.y1 = band.y0;
  return band;
}

bool sameBatch(const DrawItem& a, const DrawItem& b) {
  return a.mesh == b.mesh && a.path == b.path && a.shading == b.shading && a.lightSet == b.lightSet && a.cw == b.cw;
}

}  // namespace

bool isSoftwareRasteriser(std::string_view name) {
  for (std::string_view soft : {"llvmpipe", "softpipe", "SwiftShader", "swrast", "Software"})
    if (name.find(soft) != std::string_view::npos) return true;
  return false;
}

struct Renderer::Impl {
  MeshProgram mesh[kMeshPathCount];  // by MeshPath
  MeshProgram rimPass;
  MeshProgram pool, underPools;  // the pools, and a rim-lit wall's own draw under them
  GLuint poolVao = 0, poolVbo = 0, poolIbo = 0;
  size_t poolVboBytes = 0, poolIboBytes = 0;
  FootprintMesh pools;
  std::vector<PoolDraw> poolDraws;
  std::vector<NarrowLight> narrowLights;
  std::vector<FaceTile> tiles;
  bool poolsNow = false;  // this frame's rim-lit walls are lit by pools (else by the rim picture)
  RimPicture rimPicture;
  bool rimReady = true;  // false when asked, or once the rim picture could not be made: such walls are lit per pixel
  bool rimFailed = false;
  SpriteProgramGl sprite[kSpriteProgramCount];
  MeshCache meshes;
  SceneBuffer sceneBuffer;
  float sceneScale = 1;
  int sceneSamples = 0;
  RenderPart part = RenderPart::Whole;
  GLuint instanceVbo = 0;
  size_t instanceVboBytes = 0;
  GLuint spriteVao = 0, spriteVbo = 0, spriteIbo = 0;
  size_t spriteVboBytes = 0;
  uint32_t spriteIboQuads = 0;
  GLuint atlasTexture = 0;
  FontAtlas font;
  std::string fontDir;
  std::string fontLanguage;  // the language whose atlas is loaded
  /// Loads the atlas of the language spoken now into `font` and the texture: the language's own,
  /// else the English one, else one baked from the fonts (the last two log why).
  void loadAtlas();
  FrameStats stats;
  ParticleSystem particles;
  int64_t lastFrame = -1;
  SpriteBatch batch;
  WidgetOrder widgetOrder;
  UiPainter painter;
  UiLayer uiLayer;
  UiDamage uiDamage;
  std::vector<PixelRect> damaged;
  FrameLights lights;
  std::vector<const MeshRenderer*> renderers;
  std::vector<DrawItem> opaque, blended;
  ViewRect covered;  // the largest part of the view one opaque box is sure to cover
  std::vector<Batch> batches;
  std::vector<Occluder> occluders;
  std::vector<CutLight> cutLights;
  BoxCuts cuts;
  std::vector<InstanceData> instances;
  std::vector<const Halo*> halos;
  std::vector<const WorldText*> texts;
  std::vector<const BrickMark*> marks;
  std::vector<std::string_view> lines;
  std::vector<GlyphQuad> quads;
  bool frontIsCw = true;

  void uploadSprites();
  void drawSprites(const Mat4& matrix, bool depthTest, bool blend = true);
  void drawRanges(const Mat4& matrix, bool depthTest, bool blend);
  void drawUi(const std::vector<Widget*>& widgets, int fbWidth, int fbHeight, const CanvasLayout& layout, RowBand band,
              GLuint scene);
  void collectMeshes(const World& world, const Mat4& viewProj, Vec3 camPos, Vec3 camFwd, float pixelsPerUnitAtOne,
                     float nearZ);
  void dropHidden();
  void layOutBatches();
  void drawBatch(const Batch& b, const std::vector<DrawItem>& items, MeshProgram* program = nullptr);
  void drawRimPass(int width, int height, Vec3 camPos, const Mat4& viewProj);
  void uploadPools();
  bool choosePools(Vec3 camPos, const Mat4& viewProj);
  void drawPools();
  void drawScene(const World& world, const Camera& cam, int width, int height);
  void drawWorldSprites(const World& world, const Mat4& viewProj, Vec3 camPos, Vec3 camFwd, Vec3 camRight, Vec3 camUp,
                        float cssPixelsPerUnitAtOne);
  /// One world text's glyphs into the batch, in `color`, thickened by `weight` (its outline).
  void layOutWorldText(const WorldText& t, Vec3 camPos, Vec3 camFwd, float cssPixelsPerUnitAtOne, Color color,
                       float weight);
  /// CSS pixels of the screen's height (the world text's pixel floor is in CSS pixels).
  float cssHeight = 0;
  void drawBrickMarks(const World& world, Vec3 camRight, Vec3 camUp);
};

void Renderer::Impl::uploadSprites() {
  const std::vector<SpriteVertex>& v = batch.vertices();
  uint32_t quadsNeeded = batch.quadCount();
  glBindVertexArray(spriteVao);
  if (quadsNeeded > spriteIboQuads) {
    uint32_t n = std::max(quadsNeeded, spriteIboQuads * 2);
    std::vector<uint32_t> idx(size_t(n) * 6);
    for (uint32_t q = 0; q < n; ++q) {
      uint32_t b = q * 4;
      uint32_t* o = &idx[size_t(q) * 6];
      o[0] = b; o[1] = b + 1; o[2] = b + 2; o[3] = b; o[4] = b + 2; o[5] = b + 3;
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, spriteIbo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(idx.size() * sizeof(uint32_t)), idx.data(), GL_STATIC_DRAW);
    spriteIboQuads = n;
  }
  uploadGrowing(spriteVbo, spriteVboBytes, v.data(), v.size() * sizeof(SpriteVertex), GL_DYNAMIC_DRAW);
}

void Renderer::Impl::drawSprites(const Mat4& matrix, bool depthTest, bool blend) {
  if (batch.quadCount() == 0) return;
  uploadSprites();
  drawRanges(matrix, depthTest, blend);
  stats.spriteQuads += int(batch.quadCount());
}

void Renderer::Impl::drawRanges(const Mat4& matrix, bool depthTest, bool blend) {
  glBindVertexArray(spriteVao);
  glDisable(GL_CULL_FACE);
  if (depthTest) glEnable(GL_DEPTH_TEST);
  else glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  if (blend) glEnable(GL_BLEND);
  else glDisable(GL_BLEND);
  bool matrixSet[kSpriteProgramCount] = {};
  int bound = -1;
  for (const SpriteRange& r : batch.ranges()) {
    int p = int(r.program);
    if (p != bound) {
      bound = p;
      glUseProgram(sprite[p].program);
      if (!matrixSet[p]) {
        matrixSet[p] = true;
        glUniformMatrix4fv(sprite[p].matrix, 1, GL_FALSE, matrix.m);
        glUniform1i(sprite[p].atlas, 0);
      }
    }
    if (r.blend == SpriteBlend::Additive) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDrawElements(GL_TRIANGLES, GLsizei(r.quadCount * 6), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(uintptr_t(r.firstQuad) * 6 * sizeof(uint32_t)));
    ++stats.drawCalls;
  }
  glBindVertexArray(0);
}

// The UI goes through its layer: drawn again only where it changed, then laid over the frame.
// `scene`: the 3D picture as a texture when it has not been copied onto the window yet (drawn
// smaller than the window): the layer then lays both over the window in one pass.
void Renderer::Impl::drawUi(const std::vector<Widget*>& widgets, int fbWidth, int fbHeight,
                            const CanvasLayout& layout, RowBand band, GLuint scene) {
  batch.clear();
  painter.paint(widgets, layout, font, batch);
  stats.spriteQuads += int(batch.quadCount());
  const Mat4 screen = Mat4::ortho(0, float(fbWidth), 0, float(fbHeight), -1, 1);
  // The UI's own surface keeps its pixels between frames: it is the layer, and nothing is laid
  // over anything here.
  const bool ownSurface = part == RenderPart::Ui;
  bool resized = false;
  if (!ownSurface && !uiLayer.prepare(fbWidth, fbHeight, resized)) {
    assert(!scene && "the 3D is laid over the window through the UI's layer only when there is one");
    if (batch.quadCount()) {
      uploadSprites();
      drawRanges(screen, false, true);
    }
    return;
  }
  if (resized) uiDamage.reset();
  uiDamage.update(batch, painter.spans(), fbWidth, fbHeight, damaged);
  if (!damaged.empty()) {
    if (batch.quadCount()) uploadSprites();
    for (const PixelRect& r : damaged) {
      if (ownSurface) UiLayer::clearForRedraw(r);
      else uiLayer.beginRedraw(r);
      if (batch.quadCount()) drawRanges(screen, false, true);
    }
    if (ownSurface) glDisable(GL_SCISSOR_TEST);
    else uiLayer.endRedraw(fbWidth, fbHeight);
  }
  if (ownSurface) return;
  if (scene) uiLayer.composeOver(scene, uiDamage.coverage(), uiDamage.uncovered(), band.y0, band.y1);
  else uiLayer.composite(uiDamage.coverage());
  ++stats.drawCalls;
}

void Renderer::Impl::collectMeshes(const World& world, const Mat4& viewProj, Vec3 camPos, Vec3 camFwd,
                                   float pixelsPerUnitAtOne, float nearZ) {
  renderers.clear();
  opaque.clear();
  blended.clear();
  world.componentsOfType(renderers);
  // The view's six planes (a x + b y + c z + d >= 0 inside), from the combined matrix's rows.
  float planes[6][4];
  const float* m = viewProj.m;
  for (int i = 0; i < 3; ++i)
    for (int sign = 0; sign < 2; ++sign) {
      float* p = planes[i * 2 + sign];
      float k = sign ? -1.0f : 1.0f;
      for (int c = 0; c < 4; ++c) p[c] = m[c * 4 + 3] + k * m[c * 4 + i];
      float len = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
      if (len > 0)
        for (int c = 0; c < 4; ++c) p[c] /= len;
    }
  Mat4 toWorld = viewProj.inverse();
  covered = {};
  for (const MeshRenderer* r : renderers) {
    if (!r->enabled || !r->material || !r->gameObject().activeInHierarchy()) continue;
    Mat4 model = r->gameObject().localToWorld();
    // Every shape fits its unit box: a sphere through the box's corners bounds it.
    Vec3 centre = model.transformPoint({0, 0, 0});
    Vec3 side{length(model.transformDir({1, 0, 0})), length(model.transformDir({0, 1, 0})),
              length(model.transformDir({0, 0, 1}))};
    float radius = 0.8661f * std::max({side.x, side.y, side.z});
    bool outside = false;
    for (const float* p : planes)
      if (p[0] * centre.x + p[1] * centre.y + p[2] * centre.z + p[3] < -radius) outside = true;
    if (outside) continue;

    float depth = dot(centre - camPos, camFwd);
    int shading = shadingOf(*r->material);
    int lightSet = shading == 1 ? -1 : lights.setFor(model);  // unlit needs no lights
    MeshDetail detail;
    MeshPath path = MeshPath::PerPixel;
    MeshShape shape = r->mesh.shape;
    bool flat = shape == MeshShape::Box || shape == MeshShape::Quad;
    float largestPx = std::max({side.x, side.y, side.z}) * pixelsPerUnitAtOne / std::max(depth, nearZ);
    if (largestPx < kSmallBelowPx) path = MeshPath::PerVertex;
    const GpuMesh* gpu = nullptr;
    bool large = flat && std::max({side.x, side.y, side.z}) >= kVertexLitSide;
    bool broad = lightSet < 0 || lights.broad(lightSet);
    bool rimLit = !broad && shading == 0 && r->material->blend == BlendMode::Opaque && rimReady &&
                  lights.narrow(lightSet) <= kMaxRimLights;
    if (large && (broad || rimLit)) {
      path = broad ? MeshPath::PerVertex : MeshPath::RimLit;
      // A rim-lit wall's spots and lamps come from the rim picture: its cells follow the broad
      // lights alone, which are all its vertices work out.
      if (lightSet >= 0) lights.cutLights(lightSet, cutLights, path == MeshPath::RimLit);
      else cutLights.clear();
      float shininess = std::exp2(10.0f * std::clamp(r->material->smoothness, 0.0f, 1.0f) + 1.0f);
      cutForLights(model, side, camPos, shininess, cutLights, cuts);
      gpu = &meshes.getCut(cuts, shape == MeshShape::Quad);
    } else if (shape == MeshShape::RoundedBox) {
      float edge = std::clamp(r->mesh.param, 0.0f, 0.5f) * std::min({side.x, side.y, side.z});
      float px = edge * pixelsPerUnitAtOne / std::max(depth, nearZ);
      detail.level = levelFor(px, kEdgeBelowPx);
    } else if (!flat) {
      float px = 0.5f * std::max({side.x, side.y, side.z}) * pixelsPerUnitAtOne / std::max(depth, nearZ);
      detail.level = levelFor(px, kRoundBelowPx);
    }
    bool opaqueItem = r->material->blend == BlendMode::Opaque;
    if (opaqueItem && shape == MeshShape::Box && std::max({side.x, side.y, side.z}) >= kVertexLitSide) {
      ViewRect r = coveredRect(model, viewProj, toWorld);
      if (r.area() > covered.area()) covered = r;
    }
    float nm[9];
    if (!gpu) gpu = &meshes.get(r->mesh, detail);
    DrawItem item{r, gpu, model, depth, path, shading, lightSet, normalMatrix(model, nm)};
    if (path == MeshPath::RimLit) item.plain = &meshes.get(r->mesh, MeshDetail{});
    item.occluder = opaqueItem && shape == MeshShape::Box && std::max({side.x, side.y, side.z}) >= kVertexLitSide;
    item.volume = side.x * side.y * side.z;
    (opaqueItem ? opaque : blended).push_back(item);
  }
  dropHidden();
}

// A mesh wholly inside a large opaque box (a safety wall at rest inside a side wall, the paddle in
// its tunnel) cannot be seen; drawn, it would cost its pixels for nothing.
void Renderer::Impl::dropHidden() {
  occluders.clear();
  for (const DrawItem& d : opaque)
    if (d.occluder) occluders.push_back({d.model.inverse(), d.volume});
  if (occluders.empty()) return;
  auto hidden = [&](const DrawItem& d) {
    for (const Occluder& o : occluders) {
      if (d.volume >= o.volume) continue;  // a box never hides itself, nor its equal
      bool inside = true;
      for (int c = 0; c < 8 && inside; ++c) {
        Vec3 corner{c & 1 ? 0.5f : -0.5f, c & 2 ? 0.5f : -0.5f, c & 4 ? 0.5f : -0.5f};
        Vec3 p = o.toLocal.transformPoint(d.model.transformPoint(corner));
        inside = std::fabs(p.x) <= 0.5f && std::fabs(p.y) <= 0.5f && std::fabs(p.z) <= 0.5f;
      }
      if (inside) return true;
    }
    return false;
  };
  std::erase_if(opaque, hidden);
  std::erase_if(blended, hidden);
}

// Opaque meshes are sorted so that each batch's items lie together, per-pixel ones first (the
// arena's walls, drawn last, are then hidden behind them where they overlap without shading
// them), each group near to far; blended ones far to near, one by one.
void Renderer::Impl::layOutBatches() {
  std::sort(opaque.begin(), opaque.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.path != b.path) return a.path < b.path;
    if (a.shading != b.shading) return a.shading < b.shading;
    if (a.mesh != b.mesh) return a.mesh < b.mesh;
    if (a.cw != b.cw) return a.cw < b.cw;
    if (a.lightSet != b.lightSet) return a.lightSet < b.lightSet;
    return a.depth < b.depth;
  });
  std::sort(blended.begin(), blended.end(), [](const DrawItem& a, const DrawItem& b) { return a.depth > b.depth; });
  batches.clear();
  for (size_t i = 0; i < opaque.size(); ++i) {
    if (i == 0 || !sameBatch(opaque[i - 1], opaque[i])) batches.push_back({i, 0, 0, opaque[i].depth, false});
    ++batches.back().count;
  }
  // (std::sort with a last tie-break rather than std::stable_sort, which takes a buffer each time.)
  std::sort(batches.begin(), batches.end(), [&](const Batch& a, const Batch& b) {
    const DrawItem &ia = opaque[a.firstItem], &ib = opaque[b.firstItem];
    if (ia.path != ib.path) return ia.path < ib.path;
    if (a.depth != b.depth) return a.depth < b.depth;
    return a.firstItem < b.firstItem;
  });
  for (size_t i = 0; i < blended.size(); ++i) batches.push_back({i, 1, 0, blended[i].depth, true});

  instances.clear();
  for (Batch& b : batches) {
    b.firstInstance = uint32_t(instances.size());
    for (uint32_t k = 0; k < b.count; ++k) {
      DrawItem& item = (b.blended ? blended : opaque)[b.firstItem + k];
      item.instance = uint32_t(instances.size());
      const Material& m = *item.renderer->material;
      InstanceData d;
      std::copy(item.model.m, item.model.m + 16, d.model);
      normalMatrix(item.model, d.normalMatrix);
      // Opaque surfaces write full alpha: the web page's canvas must not show the page through.
      d.color[0] = toLinear(m.color.r);
      d.color[1] = toLinear(m.color.g);
      d.color[2] = toLinear(m.color.b);
      d.color[3] = m.blend == BlendMode::Opaque ? 1.0f : m.color.a;
      d.emission[0] = toLinear(m.emission.r);
      d.emission[1] = toLinear(m.emission.g);
      d.emission[2] = toLinear(m.emission.b);
      d.emission[3] = m.metallic;
      d.smoothness = m.smoothness;
      instances.push_back(d);
    }
  }
  uploadGrowing(instanceVbo, instanceVboBytes, instances.data(), instances.size() * sizeof(InstanceData),
                GL_STREAM_DRAW);
}

void Renderer::Impl::drawBatch(const Batch& b, const std::vector<DrawItem>& items, MeshProgram* program) {
  const DrawItem& item = items[b.firstItem];
  MeshProgram& p = program                                      ? *program
                   : item.path == MeshPath::RimLit && poolsNow ? underPools
                                                               : mesh[int(item.path)];
  glUseProgram(p.program);
  if (p.shadingSet != item.shading) {
    p.shadingSet = item.shading;
    glUniform1i(p.shading, item.shading);
  }
  if (item.lightSet >= 0 && p.lightSetUploaded != item.lightSet) {
    p.lightSetUploaded = item.lightSet;
    lights.upload(item.lightSet, p.lights);
  }
  if (item.cw != frontIsCw) {
    frontIsCw = item.cw;
    glFrontFace(item.cw ? GL_CW : GL_CCW);
  }
  // The rim pass shades its small picture at every pixel: it needs no cells.
  const GpuMesh& gpu = program && item.plain ? *item.plain : *item.mesh;
  MeshCache::bind(gpu, instanceVbo, b.firstInstance);
  glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr, GLsizei(b.count));
  ++stats.drawCalls;
  if (program) return;
  stats.meshes += int(b.count);
  if (item.path != MeshPath::PerPixel) stats.vertexLit += int(b.count);
  if (item.path == MeshPath::RimLit) stats.rimLit += int(b.count);
}

// The rim-lit walls' spots and lamps, into the rim picture, before the walls themselves are drawn.
// A box's faces go in tiles, each shaded by the lights that may reach it: a pixel of the picture
// then pays for those alone (a software rasteriser works out each light of the loop everywhere).
void Renderer::Impl::drawRimPass(int width, int height, Vec3 camPos, const Mat4& viewProj) {
  bool any = false;
  for (const Batch& b : batches) any = any || (!b.blended && opaque[b.firstItem].path == MeshPath::RimLit);
  if (!any) return;
  if (!rimPicture.begin(width, height)) {
    rimReady = false;  // from the next frame on, such walls go the per-pixel way
    rimFailed = true;
    return;
  }
  pools.clear();
  poolDraws.clear();
  for (const DrawItem& item : opaque) {
    if (item.path != MeshPath::RimLit || item.renderer->mesh.shape != MeshShape::Box) continue;
    lights.narrowLights(item.lightSet, narrowLights);
    tiles.clear();
    const uint8_t faces = facesSeen(item.model, camPos);
    for (int face = 0; face < 6; ++face)
      if ((faces >> face) & 1) tilesOf(item.model, face, narrowLights, viewProj, kRimTile, tiles);
    std::sort(tiles.begin(), tiles.end(), [](const FaceTile& a, const FaceTile& b) { return a.lights < b.lights; });
    for (size_t i = 0, j = 0; i < tiles.size(); i = j) {
      const uint32_t first = uint32_t(pools.indices.size());
      for (j = i; j < tiles.size() && tiles[j].lights == tiles[i].lights; ++j) addTile(tiles[j], pools);
      poolDraws.push_back(
          {item.instance, item.lightSet, first, uint32_t(pools.indices.size()) - first, tiles[i].lights, item.cw});
    }
  }
  uploadPools();
  glUseProgram(rimPass.program);
  glDisable(GL_CULL_FACE);
  const GpuMesh tileMesh{poolVao, poolVbo, poolIbo, 0};
  for (const PoolDraw& d : poolDraws) {
    if (d.cw != frontIsCw) {
      frontIsCw = d.cw;
      glFrontFace(d.cw ? GL_CW : GL_CCW);
    }
    lights.upload(d.lightSet, rimPass.lights, d.rimSlots);
    MeshCache::bind(tileMesh, instanceVbo, d.instance);
    glDrawElements(GL_TRIANGLES, GLsizei(d.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(uintptr_t(d.firstIndex) * sizeof(uint32_t)));
    ++stats.drawCalls;
  }
  rimPass.lightSetUploaded = -1;
  glEnable(GL_CULL_FACE);
  for (const Batch& b : batches)  // a quad whole
    if (!b.blended && opaque[b.firstItem].path == MeshPath::RimLit &&
        opaque[b.firstItem].renderer->mesh.shape != MeshShape::Box)
      drawBatch(b, opaque, &rimPass);
  rimPicture.end();
  glUseProgram(mesh[int(MeshPath::RimLit)].program);
  glUniform2f(mesh[int(MeshPath::RimLit)].rimScale, 1.0f / float(width), 1.0f / float(height));
}

// The frame's pools (or tiles) into their buffers.
void Renderer::Impl::uploadPools() {
  if (poolDraws.empty()) return;
  glBindVertexArray(poolVao);
  uploadGrowing(poolVbo, poolVboBytes, pools.vertices.data(), pools.vertices.size() * sizeof(FootprintVertex),
                GL_STREAM_DRAW);
  const size_t bytes = pools.indices.size() * sizeof(uint32_t);
  if (bytes > poolIboBytes) {
    poolIboBytes = std::max(bytes, poolIboBytes * 2);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(poolIboBytes), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, GLsizeiptr(bytes), pools.indices.data());
  glBindVertexArray(0);
}

// The rim-lit walls' spots and lamps are drawn one of two ways, whichever costs a rasteriser less
// this frame: as pools of light, meshes lit at their vertices and added over their walls (sharp
// and true rims; each pool pays for its pixels, so overlapping pools pay for theirs again), or
// through the rim picture (each wall pixel pays for one look-up, however many lights reach it).
// How much of the view the pools cover is worked out first, without building them: they are
// taken while that is less than about once over (on the software rasteriser the two ways cost the
// same there), with a margin each way so that a frame near the line does not switch back and forth.
bool Renderer::Impl::choosePools(Vec3 camPos, const Mat4& viewProj) {
  pools.clear();
  poolDraws.clear();
  bool any = false;
  for (const DrawItem& item : opaque) {
    if (item.path != MeshPath::RimLit) continue;
    if (item.renderer->mesh.shape != MeshShape::Box) return false;  // the pools follow a box's faces
    any = true;
  }
  if (!any) return false;
  float share = 0;
  for (const DrawItem& item : opaque) {
    if (item.path != MeshPath::RimLit) continue;
    lights.narrowLights(item.lightSet, narrowLights);
    const uint8_t faces = facesSeen(item.model, camPos);
    for (int face = 0; face < 6; ++face)
      if ((faces >> face) & 1)
        for (const NarrowLight& l : narrowLights) share += footprintViewShare(item.model, face, l, viewProj);
  }
  constexpr float kPoolsUpTo = 1.0f, kPicture = 1.2f;
  if (share > (poolsNow ? kPicture : kPoolsUpTo)) return false;
  for (const DrawItem& item : opaque) {
    if (item.path != MeshPath::RimLit) continue;
    lights.narrowLights(item.lightSet, narrowLights);
    const uint32_t first = uint32_t(pools.indices.size());
    const uint8_t faces = facesSeen(item.model, camPos);
    for (int face = 0; face < 6; ++face)
      if ((faces >> face) & 1)
        for (const NarrowLight& l : narrowLights) addFootprint(item.model, face, l, viewProj, pools);
    const uint32_t count = uint32_t(pools.indices.size()) - first;
    if (count) poolDraws.push_back({item.instance, item.lightSet, first, count});
  }
  uploadPools();
  return true;
}

// The pools, added over their walls (drawn already), a little in front of them.
void Renderer::Impl::drawPools() {
  if (poolDraws.empty()) return;
  glUseProgram(pool.program);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1, -2);
  const GpuMesh poolMesh{poolVao, poolVbo, poolIbo, 0};
  for (const PoolDraw& d : poolDraws) {
    if (pool.lightSetUploaded != d.lightSet) {
      pool.lightSetUploaded = d.lightSet;
      lights.upload(d.lightSet, pool.lights);
    }
    MeshCache::bind(poolMesh, instanceVbo, d.instance);
    glDrawElements(GL_TRIANGLES, GLsizei(d.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(uintptr_t(d.firstIndex) * sizeof(uint32_t)));
    ++stats.drawCalls;
  }
  stats.pools += int(poolDraws.size());
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
}

void Renderer::Impl::drawScene(const World& world, const Camera& cam, int width, int height) {
  const GameObject& co = cam.gameObject();
  Vec3 camPos = co.position();
  Quat camRot = co.rotation();
  Vec3 camFwd = camRot.rotate({0, 0, 1}), camRight = camRot.rotate({1, 0, 0}), camUp = camRot.rotate({0, 1, 0});
  Mat4 view = Mat4::trs(camPos, camRot, {1, 1, 1}).inverse();
  float fov = std::isfinite(cam.fieldOfView) ? std::clamp(cam.fieldOfView, 1.0f, 179.0f) : 60.0f;
  float nearZ = std::max(cam.nearClip, 0.001f), farZ = std::max(cam.farClip, nearZ + 0.01f);
  Mat4 viewProj = Mat4::perspective(fov, float(width) / float(height), nearZ, farZ) * view;
  float pixelsPerUnitAtOne = float(height) * 0.5f / std::tan(fov * 0.5f * kDeg2Rad);

  lights.gather(world);
  collectMeshes(world, viewProj, camPos, camFwd, pixelsPerUnitAtOne, nearZ);
  layOutBatches();
  stats.lights = lights.lightCount();
  stats.lightSets = lights.setCount();

  Color sky = cam.ambient, ground = cam.ambientGround;
  for (MeshProgram* p : {&mesh[0], &mesh[1], &mesh[2], &rimPass, &pool, &underPools}) {
    glUseProgram(p->program);
    glUniformMatrix4fv(p->viewProj, 1, GL_FALSE, viewProj.m);
    glUniform3f(p->cameraPos, camPos.x, camPos.y, camPos.z);
    glUniform3f(p->ambientSky, toLinear(sky.r), toLinear(sky.g), toLinear(sky.b));
    glUniform3f(p->ambientGround, toLinear(ground.r), toLinear(ground.g), toLinear(ground.b));
    p->lightSetUploaded = -1;
  }
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  poolsNow = rimReady && choosePools(camPos, viewProj);
  if (!poolsNow) drawRimPass(width, height, camPos, viewProj);
  size_t next = 0;
  for (; next < batches.size() && !batches[next].blended; ++next) drawBatch(batches[next], opaque);
  if (poolsNow) drawPools();

  // The backdrop, on the far plane where no mesh stands: the camera's colour, a little lighter at
  // the top, darker at the bottom. It is left out where a wall is sure to cover the view.
  Color bg = cam.background;
  Color bottom{bg.r * 0.55f, bg.g * 0.55f, bg.b * 0.55f, 1};
  Color top{std::min(bg.r * 1.5f + 0.02f, 1.0f), std::min(bg.g * 1.5f + 0.02f, 1.0f),
            std::min(bg.b * 1.5f + 0.03f, 1.0f), 1};
  auto at = [&](float y) {  // the gradient at clip height y
    float t = (y + 1) * 0.5f;
    return Color{bottom.r + (top.r - bottom.r) * t, bottom.g + (top.g - bottom.g) * t,
                 bottom.b + (top.b - bottom.b) * t, 1};
  };
  auto strip = [&](float x0, float y0, float x1, float y1) {  // clip coordinates
    batch.fill((x0 + 1) * 0.5f * float(width), (y0 + 1) * 0.5f * float(height), (x1 + 1) * 0.5f * float(width),
               (y1 + 1) * 0.5f * float(height), at(y0), at(y1));
  };
  batch.clear();
  if (covered.area() <= 0) {
    strip(-1, -1, 1, 1);
  } else {
    strip(-1, covered.y1, 1, 1);
    strip(-1, -1, 1, covered.y0);
    strip(-1, covered.y0, covered.x0, covered.y1);
    strip(covered.x1, covered.y0, 1, covered.y1);
  }
  Mat4 farPlane = Mat4::ortho(0, float(width), 0, float(height), -1, 1);
  farPlane.m[14] = 1;  // z' = z + 1: the quads' depth is the far plane's
  drawSprites(farPlane, true, false);

  glUseProgram(0);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  for (; next < batches.size(); ++next) {
    const DrawItem& item = blended[batches[next].firstItem];
    if (item.renderer->material->blend == BlendMode::Additive) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    drawBatch(batches[next], blended);
  }
  glBindVertexArray(0);
  const float cssPerPixel = cssHeight > 0 ? cssHeight / float(height) : 1.0f;
  drawWorldSprites(world, viewProj, camPos, camFwd, camRight, camUp, pixelsPerUnitAtOne * cssPerPixel);
  stats.meshesBuilt = meshes.builtThisFrame();
  meshes.endFrame();
}

void Renderer::Impl::layOutWorldText(const WorldText& t, Vec3 camPos, Vec3 camFwd, float cssPixelsPerUnitAtOne,
                                     Color color, float weight) {
  const GameObject& o = t.gameObject();
  FontFace face = t.bold ? FontFace::Bold : FontFace::Regular;
  float em = t.height / font.lineHeight(1);
  Mat4 m = o.localToWorld();
  Vec3 origin = m.transformPoint({0, 0, 0}), right = m.transformDir({1, 0, 0}), up = m.transformDir({0, 1, 0});
  lines.clear();
  font.wrap(t.text, em, face, t.wrap ? t.maxWidth : 0, lines);
  float widest = 0;
  for (std::string_view line : lines) widest = std::max(widest, font.measure(line, em, face));
  // Long messages shrink to the width they have rather than run off the arena; a floor of pixels
  // keeps them readable from afar.
  const float depth = std::max(dot(origin - camPos, camFwd), 0.01f);
  const float k = worldTextScale(t.height, widest, t.maxWidth, t.minPixels, cssPixelsPerUnitAtOne / depth);
  em *= k;
  const float lh = t.height * k;
  float capMiddle = (font.ascent(em) + font.descent(em)) * 0.5f;
  float baseline = lh * float(lines.size()) * 0.5f - lh * 0.5f - capMiddle;
  quads.clear();
  for (std::string_view line : lines) {
    float w = font.measure(line, em, face);
    float x = t.align == WorldText::Align::Left ? 0 : t.align == WorldText::Align::Right ? -w : -w * 0.5f;
    font.layoutLine(line, em, face, x, baseline, quads);
    baseline -= lh;
  }
  batch.worldGlyphs(quads, origin, right, up, color, weight);
}

void Renderer::Impl::drawWorldSprites(const World& world, const Mat4& viewProj, Vec3 camPos, Vec3 camFwd,
                                      Vec3 camRight, Vec3 camUp, float cssPixelsPerUnitAtOne) {
  int64_t frame = world.frameCount();
  particles.update(world, frame != lastFrame ? world.deltaTime() : 0.0f);
  lastFrame = frame;
  batch.clear();
  texts.clear();
  world.componentsOfType(texts);
  auto drawn = [&](const WorldText* t) {
    return !t->text.empty() && t->gameObject().activeInHierarchy() && font.loaded() && t->height > 0;
  };
  for (const WorldText* t : texts)
    if (drawn(t) && !t->overlay) layOutWorldText(*t, camPos, camFwd, cssPixelsPerUnitAtOne, t->color, 0);
  drawBrickMarks(world, camRight, camUp);
  batch.setBlend(SpriteBlend::Additive);
  halos.clear();
  world.componentsOfType(halos);
  for (const Halo* h : halos)
    if (h->enabled && h->gameObject().activeInHierarchy() && h->size > 0)
      batch.billboard(kSpriteGlow, h->gameObject().position(), camRight, camUp, h->size, h->color);
  particles.draw(batch, camRight, camUp);
  stats.particles = int(particles.liveParticles());
  drawSprites(viewProj, true);

  // Overlay text last, over every brick, plane, halo and explosion: a thick dark outline under
  // the coloured letters, so that the text reads over any colour of the arena.
  batch.clear();
  for (const WorldText* t : texts) {
    if (!drawn(t) || !t->overlay) continue;
    layOutWorldText(*t, camPos, camFwd, cssPixelsPerUnitAtOne, Color{0.01f, 0.01f, 0.03f, 0.85f * t->color.a},
                    kOutlineWeight);
    layOutWorldText(*t, camPos, camFwd, cssPixelsPerUnitAtOne, t->color, 0);
  }
  drawSprites(viewProj, false);
}

// Each mark stands on its brick's face towards the camera, upright on the screen, centred.
void Renderer::Impl::drawBrickMarks(const World& world, Vec3 camRight, Vec3 camUp) {
  marks.clear();
  world.componentsOfType(marks);
  if (marks.empty() || !font.loaded()) return;
  const Vec3 toCamera = cross(camUp, camRight);  // the camera looks along camRight x camUp
  for (const BrickMark* m : marks) {
    const GameObject& o = m->gameObject();
    if (m->text.empty() || !o.activeInHierarchy() || !(m->height > 0)) continue;
    const float em = m->height / font.lineHeight(1);
    const Vec3 origin = o.position() + toCamera * m->front;
    const float capMiddle = (font.ascent(em) + font.descent(em)) * 0.5f;
    quads.clear();
    font.layoutLine(m->text, em, FontFace::Bold, -font.measure(m->text, em, FontFace::Bold) * 0.5f, -capMiddle, quads);
    batch.worldGlyphs(quads, origin, camRight, camUp, m->color);
  }
}

Renderer::Renderer() : impl_(std::make_unique<Impl>()) {}

Renderer::~Renderer() {
  Impl& s = *impl_;
  if (!ready()) return;
  glDeleteVertexArrays(1, &s.spriteVao);
  glDeleteBuffers(1, &s.spriteVbo);
  glDeleteBuffers(1, &s.spriteIbo);
  glDeleteBuffers(1, &s.instanceVbo);
  glDeleteTextures(1, &s.atlasTexture);
  for (MeshProgram& p : s.mesh) glDeleteProgram(p.program);
  glDeleteProgram(s.rimPass.program);
  glDeleteProgram(s.pool.program);
  glDeleteProgram(s.underPools.program);
  glDeleteVertexArrays(1, &s.poolVao);
  glDeleteBuffers(1, &s.poolVbo);
  glDeleteBuffers(1, &s.poolIbo);
  for (SpriteProgramGl& p : s.sprite) glDeleteProgram(p.program);
}

bool Renderer::ready() const {
  const Impl& s = *impl_;
  for (const MeshProgram& p : s.mesh)
    if (!p.program) return false;
  if (!s.rimPass.program || !s.pool.program || !s.underPools.program) return false;
  for (const SpriteProgramGl& p : s.sprite)
    if (!p.program) return false;
  return true;
}
const FrameStats& Renderer::stats() const { return impl_->stats; }
const FontAtlas& Renderer::font() const { return impl_->font; }
void Renderer::setSceneScale(float scale) { impl_->sceneScale = std::isfinite(scale) ? std::clamp(scale, 0.25f, 1.0f) : 1.0f; }
float Renderer::sceneScale() const { return impl_->sceneScale; }
void Renderer::setPart(RenderPart part) {
  if (part != impl_->part) impl_->uiDamage.reset();  // another surface: the UI is drawn anew
  impl_->part = part;
}
void Renderer::setRimPass(bool on) { impl_->rimReady = on && !impl_->rimFailed; }
void Renderer::setSceneSamples(int samples) { impl_->sceneSamples = std::clamp(samples, 0, 16); }
int Renderer::sceneSamples() const { return impl_->sceneSamples; }

bool Renderer::init(const std::string& fontDir) {
  Impl& s = *impl_;
  std::vector<ProgramSource> sources;
  const char* const names[kMeshPathCount] = {"mesh (per pixel)", "mesh (per vertex)", "mesh (rim-lit)"};
  for (int path = 0; path < kMeshPathCount; ++path)
    sources.push_back({names[path], meshVertexShader(MeshPath(path)), meshFragmentShader(MeshPath(path))});
  sources.push_back({"mesh (rim pass)", rimPassVertexShader(), rimPassFragmentShader()});
  sources.push_back({"mesh (pools of light)", poolVertexShader(), poolFragmentShader()});
  sources.push_back({"mesh (under pools)", meshVertexShader(MeshPath::PerVertex), meshFragmentShader(MeshPath::PerVertex)});
  for (int p = 0; p < kSpriteProgramCount; ++p)
    sources.push_back({"sprite", kSpriteVertexShader, spriteFragmentShader(SpriteProgram(p))});
  std::vector<GLuint> programs = buildPrograms(sources);
  constexpr int kMeshPrograms = kMeshPathCount + 3;  // the paths' programs, the rim pass's, the pools' two
  MeshProgram* const meshPrograms[kMeshPrograms] = {&s.mesh[0], &s.mesh[1], &s.mesh[2], &s.rimPass, &s.pool,
                                                    &s.underPools};
  for (int i = 0; i < kMeshPrograms; ++i) {
    MeshProgram& p = *meshPrograms[i];
    p.program = programs[size_t(i)];
    auto u = [&](const char* name) { return glGetUniformLocation(p.program, name); };
    p.viewProj = u("uViewProj");
    p.cameraPos = u("uCameraPos");
    p.ambientSky = u("uAmbientSky");
    p.ambientGround = u("uAmbientGround");
    p.shading = u("uShading");
    p.lights = {u("uLightPos"), u("uLightDir"), u("uLightColor"), u("uLightCount"),
                u("uRimPos"),   u("uRimDir"),   u("uRimColor"),   u("uRimCount")};
    p.lights.apart = i >= int(MeshPath::RimLit);  // the rim-lit walls' programs leave their narrow lights apart
    p.rimLight = u("uRimLight");
    p.rimScale = u("uRimScale");
    if (p.rimLight >= 0) {
      glUseProgram(p.program);
      glUniform1i(p.rimLight, RimPicture::kRimPictureUnit);
    }
  }
  for (int i = 0; i < kSpriteProgramCount; ++i) {
    SpriteProgramGl& p = s.sprite[i];
    p.program = programs[size_t(kMeshPrograms + i)];
    p.matrix = glGetUniformLocation(p.program, "uMatrix");
    p.atlas = glGetUniformLocation(p.program, "uAtlas");
  }
  if (!ready()) return false;
  s.uiLayer.init();  // without it the UI is drawn straight onto each frame

  const char* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  s.sceneSamples = name && isSoftwareRasteriser(name) ? 0 : 4;

  glGenBuffers(1, &s.instanceVbo);
  // The pools' vertex array: a pool's own vertices, and the instance data of its wall.
  makeVertexArray(s.poolVao, s.poolVbo, s.poolIbo);
  auto poolAttribute = [](GLuint a, GLint size, size_t offset) {
    glEnableVertexAttribArray(a);
    glVertexAttribPointer(a, size, GL_FLOAT, GL_FALSE, sizeof(FootprintVertex), reinterpret_cast<void*>(offset));
  };
  poolAttribute(kAttrPosition, 3, offsetof(FootprintVertex, pos));
  poolAttribute(kAttrNormal, 3, offsetof(FootprintVertex, normal));
  poolAttribute(kAttrPoolSlot, 1, offsetof(FootprintVertex, slot));
  for (int a = kAttrModel; a <= kAttrSmoothness; ++a) {
    glEnableVertexAttribArray(GLuint(a));
    glVertexAttribDivisor(GLuint(a), 1);
  }
  glBindVertexArray(0);
  makeVertexArray(s.spriteVao, s.spriteVbo, s.spriteIbo);
  const GLsizei stride = sizeof(SpriteVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(SpriteVertex, pos)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(SpriteVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(SpriteVertex, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(SpriteVertex, params)));
  glBindVertexArray(0);

  glGenTextures(1, &s.atlasTexture);
  s.fontDir = fontDir;
  s.loadAtlas();
  glFrontFace(GL_CW);
  s.frontIsCw = true;
  return true;
}

void Renderer::Impl::loadAtlas() {
  // The atlas the build baked for the language; the fonts themselves only where it is missing or
  // damaged (the web page has the baked atlases alone).
  // The common atlas, then the language's own glyphs below it.
  fontLanguage = text::current().tag;
  if (font.loadBaked(fontDir + "/" + FontAtlas::kCommonName)) {
    font.addBaked(fontDir + "/" + FontAtlas::bakedName(fontLanguage));  // which logs a failure
  } else {
#ifdef SMASH_FONT_BAKING
    font.loadFolder(fontDir);  // which logs what it misses
#else
    Log::line("Text: no font atlas in " + fontDir + "; no text will be drawn");
#endif
  }
  glBindTexture(GL_TEXTURE_2D, atlasTexture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (font.loaded()) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, font.width(), font.height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                 font.pixels().data());
  } else {
    const uint8_t empty = 0;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, 1, 1, 0, GL_RED, GL_UNSIGNED_BYTE, &empty);
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Renderer::render(const World& world, int fbWidth, int fbHeight) {
  render(world, fbWidth, fbHeight, CanvasLayout::forScreen(float(fbWidth), float(fbHeight)));
}

void Renderer::render(const World& world, int fbWidth, int fbHeight, const CanvasLayout& layout) {
  Impl& s = *impl_;
  s.stats = {};
  if (!ready() || fbWidth <= 0 || fbHeight <= 0) return;
  glDisable(GL_SCISSOR_TEST);
  glActiveTexture(GL_TEXTURE0);
  if (s.fontLanguage != text::current().tag) s.loadAtlas();  // the player chose another language
  glBindTexture(GL_TEXTURE_2D, s.atlasTexture);

  const std::vector<Widget*>& widgets = s.widgetOrder.collect(world);
  if (s.part == RenderPart::Ui) {
    glViewport(0, 0, fbWidth, fbHeight);
    s.drawUi(widgets, fbWidth, fbHeight, layout, {0, fbHeight}, 0);
    glDisable(GL_BLEND);
    return;
  }
  const Camera* cam = world.findObjectOfType<Camera>();
  s.cssHeight = layout.screenH / std::max(layout.screen.pixelRatio, 0.01f);
  int width = fbWidth, height = fbHeight;
  if (cam) s.sceneBuffer.begin(fbWidth, fbHeight, s.sceneScale, s.sceneSamples, width, height);
  else glViewport(0, 0, fbWidth, fbHeight);
  s.stats.sceneWidth = width;
  s.stats.sceneHeight = height;
  Color bg = cam ? cam->background : Color::black();
  glClearColor(bg.r, bg.g, bg.b, 1);
  glClearDepthf(1);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // Where opaque UI spans the screen's whole width (the controls' dock), the 3D would be covered:
  // it is not drawn there. (The clear goes first: a whole clear is what a rasteriser does fastest.)
  // The UI is laid out on a screen of its own size, which the 3D's surface may not share.
  const int uiHeight = std::max(1, int(std::lround(layout.screenH)));
  RowBand band = uncoveredRows(widgets, layout, uiHeight);
  int y0 = int(std::floor(float(band.y0) * float(height) / float(uiHeight)));
  int y1 = int(std::ceil(float(band.y1) * float(height) / float(uiHeight)));
  bool cut = cam && (y0 > 0 || y1 < height);
  if (cut) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, y0, width, std::max(y1 - y0, 0));
  }
  GLuint scene = 0;  // the 3D still to be laid over the window, with the UI
  if (cam) {
    s.drawScene(world, *cam, width, height);
    if (cut) glDisable(GL_SCISSOR_TEST);
    bool resized = false;
    if (s.part == RenderPart::Whole && s.sceneBuffer.texture() && s.uiLayer.prepare(fbWidth, fbHeight, resized)) {
      if (resized) s.uiDamage.reset();
      scene = s.sceneBuffer.texture();
    }
    s.sceneBuffer.finish(fbWidth, fbHeight, scene == 0);
  }

  // --- the screen's UI, at the framebuffer's full size ---
  if (s.part == RenderPart::Whole) s.drawUi(widgets, fbWidth, fbHeight, layout, band, scene);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

std::vector<uint8_t> readPixels(int width, int height) {
  std::vector<uint8_t> px(size_t(width) * size_t(height) * 4);
  if (px.empty()) return px;
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  const size_t row = size_t(width) * 4;
  std::vector<uint8_t> tmp(row);
  for (int y = 0; y < height / 2; ++y) {
    uint8_t* a = &px[size_t(y) * row];
    uint8_t* b = &px[size_t(height - 1 - y) * row];
    std::copy(a, a + row, tmp.begin());
    std::copy(b, b + row, a);
    std::copy(tmp.begin(), tmp.end(), b);
  }
  return px;
}

}  // namespace smash::render
