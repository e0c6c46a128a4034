#include "platform/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <string>

#include "platform/core/log.h"
#include "platform/core/render_components.h"
#include "platform/core/world.h"
#include "platform/render/gl.h"
#include "platform/render/mesh_gen.h"
#include "platform/render/particles.h"
#include "platform/render/shaders.h"
#include "platform/render/sprite_batch.h"
#include "platform/render/ui_painter.h"
#include "platform/ui/layout.h"
#include "platform/ui/widget_order.h"

namespace smash::render {
namespace {

GLuint compileShader(GLenum type, const char* src, const char* what) {
  GLuint s = glCreateShader(type);
  glShaderSource(s, 1, &src, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    Log::line(std::string("Render: the ") + what + " shader does not compile: " + log);
    glDeleteShader(s);
    return 0;
  }
  return s;
}

GLuint linkProgram(const char* vs, const char* fs, const char* what) {
  GLuint v = compileShader(GL_VERTEX_SHADER, vs, what);
  GLuint f = compileShader(GL_FRAGMENT_SHADER, fs, what);
  if (!v || !f) return 0;
  GLuint p = glCreateProgram();
  glAttachShader(p, v);
  glAttachShader(p, f);
  glLinkProgram(p);
  glDeleteShader(v);
  glDeleteShader(f);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(p, sizeof log, nullptr, log);
    Log::line(std::string("Render: the ") + what + " program does not link: " + log);
    glDeleteProgram(p);
    return 0;
  }
  return p;
}

float toLinear(float c) { return std::pow(std::max(c, 0.0f), 2.2f); }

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

struct GpuMesh {
  MeshDesc desc;
  GLuint vao = 0, vbo = 0, ibo = 0;
  GLsizei indexCount = 0;
};

struct DrawItem {
  const MeshRenderer* renderer;
  const GpuMesh* mesh;
  Mat4 model;
  float depth;
};

/// A shining light of this frame, in the form the shader takes it.
struct FrameLight {
  float pos[4], dir[4], color[4];
  Vec3 position;
  float range;
  float brightness;
  bool directional;
};

struct LightPick {
  int index;
  float score;
};

}  // namespace

struct Renderer::Impl {
  GLuint meshProgram = 0, spriteProgram = 0;
  struct {
    GLint model, normalMatrix, viewProj, lightPos, lightDir, lightColor, lightCount, cameraPos, ambientSky,
        ambientGround, color, emission, surface, shading;
  } mu{};
  GLint spriteMatrix = -1, spriteAtlas = -1;
  std::deque<GpuMesh> meshes;  // stable addresses: draw items point into it
  GLuint spriteVao = 0, spriteVbo = 0, spriteIbo = 0;
  size_t spriteVboBytes = 0;
  uint32_t spriteIboQuads = 0;
  GLuint atlasTexture = 0;
  FontAtlas font;
  FrameStats stats;
  ParticleSystem particles;
  int64_t lastFrame = -1;
  SpriteBatch batch;
  WidgetOrder widgetOrder;
  UiPainter painter;
  std::vector<const MeshRenderer*> renderers;
  std::vector<DrawItem> opaque, blended;
  std::vector<const Light*> lightList;
  std::vector<FrameLight> frameLights;
  std::vector<LightPick> picks;
  std::vector<int> uploaded;  // the lights the mesh program holds now, by index into frameLights
  std::vector<const Halo*> halos;
  std::vector<const WorldText*> texts;
  std::vector<std::string_view> lines;
  std::vector<GlyphQuad> quads;
  float lightPos[kMaxLights * 4], lightDir[kMaxLights * 4], lightColor[kMaxLights * 4];
  bool frontIsCw = true;

  const GpuMesh& mesh(const MeshDesc& d);
  void uploadSprites();
  void drawSprites(const Mat4& matrix, bool depthTest);
  void gatherLights(const World& w);
  void lightsFor(const DrawItem& item);
  void drawItem(const DrawItem& item, const Material*& last);
};

const GpuMesh& Renderer::Impl::mesh(const MeshDesc& d) {
  for (const GpuMesh& m : meshes)
    if (m.desc == d) return m;
  MeshData data = buildMesh(d);
  GpuMesh g;
  g.desc = d;
  g.indexCount = GLsizei(data.indices.size());
  glGenVertexArrays(1, &g.vao);
  glGenBuffers(1, &g.vbo);
  glGenBuffers(1, &g.ibo);
  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.vertices.size() * sizeof(MeshVertex)), data.vertices.data(),
               GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(data.indices.size() * sizeof(uint32_t)), data.indices.data(),
               GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, pos)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
  glBindVertexArray(0);
  meshes.push_back(g);
  return meshes.back();
}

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
  size_t bytes = v.size() * sizeof(SpriteVertex);
  glBindBuffer(GL_ARRAY_BUFFER, spriteVbo);
  if (bytes > spriteVboBytes) {
    spriteVboBytes = std::max(bytes, spriteVboBytes * 2);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(spriteVboBytes), nullptr, GL_DYNAMIC_DRAW);
  }
  if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), v.data());
}

void Renderer::Impl::drawSprites(const Mat4& matrix, bool depthTest) {
  if (batch.quadCount() == 0) return;
  uploadSprites();
  glUseProgram(spriteProgram);
  glUniformMatrix4fv(spriteMatrix, 1, GL_FALSE, matrix.m);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, atlasTexture);
  glUniform1i(spriteAtlas, 0);
  glDisable(GL_CULL_FACE);
  if (depthTest) glEnable(GL_DEPTH_TEST);
  else glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  for (const SpriteRange& r : batch.ranges()) {
    if (r.blend == SpriteBlend::Additive) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDrawElements(GL_TRIANGLES, GLsizei(r.quadCount * 6), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(uintptr_t(r.firstQuad) * 6 * sizeof(uint32_t)));
    ++stats.drawCalls;
  }
  stats.spriteQuads += int(batch.quadCount());
  glBindVertexArray(0);
}

void Renderer::Impl::gatherLights(const World& w) {
  lightList.clear();
  frameLights.clear();
  uploaded.assign(1, -1);  // nothing valid uploaded yet
  w.componentsOfType(lightList);
  for (const Light* l : lightList) {
    if (!l->enabled || !l->gameObject().activeInHierarchy() || !(l->intensity > 0)) continue;
    const GameObject& o = l->gameObject();
    Vec3 pos = o.position(), fwd = o.forward();
    FrameLight f;
    f.directional = l->type == LightType::Directional;
    float type = f.directional ? 0.0f : l->type == LightType::Point ? 1.0f : 2.0f;
    float halfCone = std::clamp(l->spotAngle, 1.0f, 179.0f) * 0.5f * kDeg2Rad;
    f.pos[0] = pos.x; f.pos[1] = pos.y; f.pos[2] = pos.z; f.pos[3] = type;
    f.dir[0] = fwd.x; f.dir[1] = fwd.y; f.dir[2] = fwd.z; f.dir[3] = std::cos(halfCone);
    f.color[0] = toLinear(l->color.r) * l->intensity;
    f.color[1] = toLinear(l->color.g) * l->intensity;
    f.color[2] = toLinear(l->color.b) * l->intensity;
    f.range = std::isfinite(l->range) ? std::max(l->range, 0.01f) : 0.01f;
    f.color[3] = f.range;
    f.position = pos;
    f.brightness = std::max({f.color[0], f.color[1], f.color[2]});
    frameLights.push_back(f);
  }
  stats.lights = int(frameLights.size());
}

// Each mesh is shaded by the lights that reach it: every directional light, and the point and
// spot lights whose range touches the mesh's box (every shape fits its unit box), the strongest
// kMaxLights of them when more reach it. A large floor is then not shaded by far lamps.
void Renderer::Impl::lightsFor(const DrawItem& item) {
  const Mat4& model = item.model;
  Mat4 toLocal = model.inverse();
  picks.clear();
  for (int i = 0; i < int(frameLights.size()); ++i) {
    const FrameLight& f = frameLights[size_t(i)];
    if (f.directional) {
      picks.push_back({i, 1e30f});
      continue;
    }
    Vec3 local = toLocal.transformPoint(f.position);
    Vec3 nearest{std::clamp(local.x, -0.5f, 0.5f), std::clamp(local.y, -0.5f, 0.5f), std::clamp(local.z, -0.5f, 0.5f)};
    float d = distance(model.transformPoint(nearest), f.position);
    if (d >= f.range) continue;
    float x = d / f.range;
    picks.push_back({i, f.brightness / (1 + 4 * x * x)});
  }
  if (int(picks.size()) > kMaxLights) {
    std::nth_element(picks.begin(), picks.begin() + kMaxLights, picks.end(),
                     [](const LightPick& a, const LightPick& b) { return a.score > b.score; });
    picks.resize(kMaxLights);
  }
  bool same = picks.size() == uploaded.size();
  for (size_t i = 0; same && i < picks.size(); ++i) same = picks[i].index == uploaded[i];
  if (same) return;
  uploaded.clear();
  int n = 0;
  for (const LightPick& p : picks) {
    const FrameLight& f = frameLights[size_t(p.index)];
    std::copy(f.pos, f.pos + 4, &lightPos[n * 4]);
    std::copy(f.dir, f.dir + 4, &lightDir[n * 4]);
    std::copy(f.color, f.color + 4, &lightColor[n * 4]);
    uploaded.push_back(p.index);
    ++n;
  }
  if (n > 0) {
    glUniform4fv(mu.lightPos, n, lightPos);
    glUniform4fv(mu.lightDir, n, lightDir);
    glUniform4fv(mu.lightColor, n, lightColor);
  }
  glUniform1i(mu.lightCount, n);
}

void Renderer::Impl::drawItem(const DrawItem& item, const Material*& last) {
  const Material& m = *item.renderer->material;
  if (&m != last) {
    last = &m;
    // Opaque surfaces write full alpha: the web page's canvas must not show the page through.
    glUniform4f(mu.color, toLinear(m.color.r), toLinear(m.color.g), toLinear(m.color.b),
                m.blend == BlendMode::Opaque ? 1.0f : m.color.a);
    glUniform3f(mu.emission, toLinear(m.emission.r), toLinear(m.emission.g), toLinear(m.emission.b));
    glUniform2f(mu.surface, m.metallic, m.smoothness);
    int shading = m.shader == "Unlit" ? 1 : m.shader == "Glow" ? 2 : 0;
    glUniform1i(mu.shading, shading);
  }
  lightsFor(item);
  float nm[9];
  bool cw = normalMatrix(item.model, nm);
  if (cw != frontIsCw) {
    frontIsCw = cw;
    glFrontFace(cw ? GL_CW : GL_CCW);
  }
  glUniformMatrix4fv(mu.model, 1, GL_FALSE, item.model.m);
  glUniformMatrix3fv(mu.normalMatrix, 1, GL_FALSE, nm);
  glBindVertexArray(item.mesh->vao);
  glDrawElements(GL_TRIANGLES, item.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
  ++stats.drawCalls;
  ++stats.meshes;
}

Renderer::Renderer() : impl_(std::make_unique<Impl>()) {}

Renderer::~Renderer() {
  Impl& s = *impl_;
  if (!s.meshProgram && !s.spriteProgram) return;
  for (GpuMesh& m : s.meshes) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
  }
  glDeleteVertexArrays(1, &s.spriteVao);
  glDeleteBuffers(1, &s.spriteVbo);
  glDeleteBuffers(1, &s.spriteIbo);
  glDeleteTextures(1, &s.atlasTexture);
  glDeleteProgram(s.meshProgram);
  glDeleteProgram(s.spriteProgram);
}

bool Renderer::ready() const { return impl_->meshProgram && impl_->spriteProgram; }
const FrameStats& Renderer::stats() const { return impl_->stats; }
const FontAtlas& Renderer::font() const { return impl_->font; }

bool Renderer::init(const std::string& fontDir) {
  Impl& s = *impl_;
  s.meshProgram = linkProgram(kMeshVertexShader, kMeshFragmentShader, "mesh");
  s.spriteProgram = linkProgram(kSpriteVertexShader, kSpriteFragmentShader, "sprite");
  if (!s.meshProgram || !s.spriteProgram) return false;
  auto u = [&](const char* name) { return glGetUniformLocation(s.meshProgram, name); };
  s.mu = {u("uModel"),      u("uNormalMatrix"), u("uViewProj"),    u("uLightPos"),   u("uLightDir"),
          u("uLightColor"), u("uLightCount"),   u("uCameraPos"),   u("uAmbientSky"), u("uAmbientGround"),
          u("uColor"),      u("uEmission"),     u("uSurface"),     u("uShading")};
  s.spriteMatrix = glGetUniformLocation(s.spriteProgram, "uMatrix");
  s.spriteAtlas = glGetUniformLocation(s.spriteProgram, "uAtlas");

  glGenVertexArrays(1, &s.spriteVao);
  glGenBuffers(1, &s.spriteVbo);
  glGenBuffers(1, &s.spriteIbo);
  glBindVertexArray(s.spriteVao);
  glBindBuffer(GL_ARRAY_BUFFER, s.spriteVbo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.spriteIbo);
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

  s.font.loadFolder(fontDir);
  glGenTextures(1, &s.atlasTexture);
  glBindTexture(GL_TEXTURE_2D, s.atlasTexture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (s.font.loaded()) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, s.font.width(), s.font.height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                 s.font.pixels().data());
  } else {
    const uint8_t empty = 0;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, 1, 1, 0, GL_RED, GL_UNSIGNED_BYTE, &empty);
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glFrontFace(GL_CW);
  s.frontIsCw = true;
  return true;
}

void Renderer::render(const World& world, int fbWidth, int fbHeight) {
  render(world, fbWidth, fbHeight, CanvasLayout::forScreen(float(fbWidth), float(fbHeight)));
}

void Renderer::render(const World& world, int fbWidth, int fbHeight, const CanvasLayout& layout) {
  Impl& s = *impl_;
  s.stats = {};
  if (!ready() || fbWidth <= 0 || fbHeight <= 0) return;
  glViewport(0, 0, fbWidth, fbHeight);
  glDepthMask(GL_TRUE);
  glDisable(GL_SCISSOR_TEST);

  const Camera* cam = world.findObjectOfType<Camera>();
  Color bg = cam ? cam->background : Color::black();
  glClearColor(bg.r, bg.g, bg.b, 1);
  glClearDepthf(1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  const Mat4 screen = Mat4::ortho(0, float(fbWidth), 0, float(fbHeight), -1, 1);

  if (cam) {
    // The backdrop: the camera's colour, a little lighter at the top, darker at the bottom.
    s.batch.clear();
    s.batch.roundedRect(0, 0, float(fbWidth), float(fbHeight), 0,
                        {bg.r * 0.55f, bg.g * 0.55f, bg.b * 0.55f, 1},
                        {std::min(bg.r * 1.5f + 0.02f, 1.0f), std::min(bg.g * 1.5f + 0.02f, 1.0f),
                         std::min(bg.b * 1.5f + 0.03f, 1.0f), 1});
    s.drawSprites(screen, false);

    const GameObject& co = cam->gameObject();
    Vec3 camPos = co.position();
    Quat camRot = co.rotation();
    Vec3 camFwd = camRot.rotate({0, 0, 1}), camRight = camRot.rotate({1, 0, 0}), camUp = camRot.rotate({0, 1, 0});
    Mat4 view = Mat4::trs(camPos, camRot, {1, 1, 1}).inverse();
    float fov = std::isfinite(cam->fieldOfView) ? std::clamp(cam->fieldOfView, 1.0f, 179.0f) : 60.0f;
    float nearZ = std::max(cam->nearClip, 0.001f), farZ = std::max(cam->farClip, nearZ + 0.01f);
    Mat4 viewProj = Mat4::perspective(fov, float(fbWidth) / float(fbHeight), nearZ, farZ) * view;

    // --- meshes ---
    s.renderers.clear();
    s.opaque.clear();
    s.blended.clear();
    world.componentsOfType(s.renderers);
    // The view's six planes (a x + b y + c z + d >= 0 inside), from the combined matrix's rows.
    float planes[6][4];
    const float* m = viewProj.m;
    for (int i = 0; i < 3; ++i)
      for (int sign = 0; sign < 2; ++sign) {
        float* p = planes[i * 2 + sign];
        float k = sign ? -1.0f : 1.0f;
        for (int c = 0; c < 4; ++c) p[c] = m[c * 4 + 3] + k * m[c * 4 + i];
      }
    for (const MeshRenderer* r : s.renderers) {
      if (!r->enabled || !r->material || !r->gameObject().activeInHierarchy()) continue;
      const GameObject& o = r->gameObject();
      Mat4 model = o.localToWorld();
      // Every shape fits its unit box: a sphere through the box's corners bounds it.
      Vec3 centre = model.transformPoint({0, 0, 0});
      float radius = 0.8661f * std::max({length(model.transformDir({1, 0, 0})), length(model.transformDir({0, 1, 0})),
                                         length(model.transformDir({0, 0, 1}))});
      bool outside = false;
      for (const float* p : planes) {
        float len = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
        if (p[0] * centre.x + p[1] * centre.y + p[2] * centre.z + p[3] < -radius * len) outside = true;
      }
      if (outside) continue;
      DrawItem item{r, &s.mesh(r->mesh), model, dot(centre - camPos, camFwd)};
      (r->material->blend == BlendMode::Opaque ? s.opaque : s.blended).push_back(item);
    }
    std::sort(s.opaque.begin(), s.opaque.end(), [](const DrawItem& a, const DrawItem& b) {
      return a.mesh != b.mesh ? a.mesh < b.mesh : a.depth < b.depth;
    });
    std::sort(s.blended.begin(), s.blended.end(), [](const DrawItem& a, const DrawItem& b) { return a.depth > b.depth; });

    glUseProgram(s.meshProgram);
    glUniformMatrix4fv(s.mu.viewProj, 1, GL_FALSE, viewProj.m);
    glUniform3f(s.mu.cameraPos, camPos.x, camPos.y, camPos.z);
    Color sky = cam->ambient, ground = cam->ambientGround;
    glUniform3f(s.mu.ambientSky, toLinear(sky.r), toLinear(sky.g), toLinear(sky.b));
    glUniform3f(s.mu.ambientGround, toLinear(ground.r), toLinear(ground.g), toLinear(ground.b));
    s.gatherLights(world);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    const Material* last = nullptr;
    for (const DrawItem& item : s.opaque) s.drawItem(item, last);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    for (const DrawItem& item : s.blended) {
      if (item.renderer->material->blend == BlendMode::Additive)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
      else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      s.drawItem(item, last);
    }
    glBindVertexArray(0);

    // --- world text, halos, particles ---
    int64_t frame = world.frameCount();
    s.particles.update(world, frame != s.lastFrame ? world.deltaTime() : 0.0f);
    s.lastFrame = frame;
    s.batch.clear();
    s.texts.clear();
    world.componentsOfType(s.texts);
    for (const WorldText* t : s.texts) {
      const GameObject& o = t->gameObject();
      if (t->text.empty() || !o.activeInHierarchy() || !s.font.loaded() || !(t->height > 0)) continue;
      FontFace face = t->bold ? FontFace::Bold : FontFace::Regular;
      float em = t->height / s.font.lineHeight(1);
      Mat4 m = o.localToWorld();
      Vec3 origin = m.transformPoint({0, 0, 0}), right = m.transformDir({1, 0, 0}), up = m.transformDir({0, 1, 0});
      s.lines.clear();
      s.font.wrap(t->text, em, face, 0, s.lines);
      float lh = t->height;
      if (t->maxWidth > 0) {
        // Long messages shrink to the width they have rather than run off the arena.
        float widest = 0;
        for (std::string_view line : s.lines) widest = std::max(widest, s.font.measure(line, em, face));
        if (widest > t->maxWidth) {
          float k = t->maxWidth / widest;
          em *= k;
          lh *= k;
        }
      }
      float capMiddle = (s.font.ascent(em) + s.font.descent(em)) * 0.5f;
      float baseline = lh * float(s.lines.size()) * 0.5f - lh * 0.5f - capMiddle;
      s.quads.clear();
      for (std::string_view line : s.lines) {
        float w = s.font.measure(line, em, face);
        float x = t->align == WorldText::Align::Left ? 0 : t->align == WorldText::Align::Right ? -w : -w * 0.5f;
        s.font.layoutLine(line, em, face, x, baseline, s.quads);
        baseline -= lh;
      }
      s.batch.worldGlyphs(s.quads, origin, right, up, t->color);
    }
    s.batch.setBlend(SpriteBlend::Additive);
    s.halos.clear();
    world.componentsOfType(s.halos);
    for (const Halo* h : s.halos)
      if (h->enabled && h->gameObject().activeInHierarchy() && h->size > 0)
        s.batch.billboard(kSpriteGlow, h->gameObject().position(), camRight, camUp, h->size, h->color);
    s.particles.draw(s.batch, camRight, camUp);
    s.stats.particles = int(s.particles.liveParticles());
    s.drawSprites(viewProj, true);
  }

  // --- the screen's UI ---
  s.batch.clear();
  s.painter.paint(s.widgetOrder.collect(world), layout, s.font, s.batch);
  s.drawSprites(screen, false);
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
