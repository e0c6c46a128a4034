// The renderer's shaders, GLSL ES 3.00 so that the desktop (GLES 3.0) and the web (WebGL2) compile
// the very same text.
#pragma once

#include <string>

namespace smash::render {

/// Most lights one mesh is shaded by (the strongest of those that reach it win).
constexpr int kMaxLights = 32;

/// Where a lit mesh is shaded. The paths share one lighting function ("Standard": diffuse and
/// specular from metallic and smoothness, hemisphere ambient, a soft reflection of the sky;
/// "Unlit": colour and emission; "Glow": bright, rim-lit), and the same per-instance data.
enum class MeshPath : int {
  PerPixel = 0,   // the lighting runs for every pixel: small, curved shapes (bricks, balls)
  PerVertex = 1,  // the lighting runs at the vertices of a finely cut mesh: the arena's large walls
  RimLit = 2,     // as PerVertex, plus the light of spots and small lamps from the rim pass's
                  // picture: the arena's walls under the stage lights
};
constexpr int kMeshPathCount = 3;
std::string meshVertexShader(MeshPath path);
std::string meshFragmentShader(MeshPath path);
/// The rim pass: the light of a rim-lit mesh's spots and small lamps, into a small picture that
/// its own pass then reads (shaders.cpp says how); the same vertex attributes as the mesh programs.
std::string rimPassVertexShader();
std::string rimPassFragmentShader();
/// The other way for a rim-lit wall: its spots' and lamps' pools of light as meshes of their own
/// (light_footprints.h), each added over the wall (drawn by the per-vertex program with its broad
/// lights alone); the mesh programs' instance attributes, a pool's point and normal, and the slot
/// of its light among the rim lights.
std::string poolVertexShader();
std::string poolFragmentShader();
constexpr int kAttrPoolSlot = 12;
/// Most spots and small lamps the rim pass takes (in uniforms of their own), and how much smaller each
/// way than the scene its picture is.
constexpr int kMaxRimLights = 12;
constexpr int kRimPictureDivisor = 4;

/// Vertex attributes of the mesh programs: the mesh's own, then one instance's (a model matrix in
/// four columns, a normal matrix in three, the material's linear colour, emission and metallic,
/// smoothness).
enum MeshAttribute : int {
  kAttrPosition = 0,
  kAttrNormal = 1,
  kAttrModel = 2,         // 2..5
  kAttrNormalMatrix = 6,  // 6..8
  kAttrColor = 9,
  kAttrEmission = 10,     // rgb emission, w metallic
  kAttrSmoothness = 11,
};

/// Camera-facing and screen quads: flat, rounded rectangles, discs, glows, soft particles, icons,
/// and text from the distance-field atlas. One vertex format; four fragment programs, so that no
/// pixel pays for another kind's work: shapes (rounded, disc, triangle), text, soft sprites (glow,
/// particle), and flat fills (solid: no edge to smooth, nothing discarded, so a fill hidden behind
/// what is already drawn is rejected before it is shaded).
enum class SpriteProgram : int { Shapes = 0, Text = 1, Soft = 2, Flat = 3 };
constexpr int kSpriteProgramCount = 4;
extern const char* const kSpriteVertexShader;
std::string spriteFragmentShader(SpriteProgram program);

/// Shapes the sprite programs draw (the mode in each vertex).
enum SpriteMode : int {
  kSpriteSolid = 0,
  kSpriteRounded = 1,  // uv: position from the centre; params: half size, corner radius
  kSpriteDisc = 2,     // uv in -1..1
  kSpriteText = 3,     // uv in the atlas
  kSpriteGlow = 4,     // uv in -1..1
  kSpriteParticle = 5, // uv in -1..1
  kSpriteTriangle = 6, // uv in -1..1, pointing right
};

/// The program that draws a mode.
constexpr SpriteProgram spriteProgramOf(int mode) {
  return mode == kSpriteText                                ? SpriteProgram::Text
         : mode == kSpriteGlow || mode == kSpriteParticle ? SpriteProgram::Soft
         : mode == kSpriteSolid                           ? SpriteProgram::Flat
                                                          : SpriteProgram::Shapes;
}

}  // namespace smash::render
