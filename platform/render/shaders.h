// The renderer's shaders, GLSL ES 3.00 so that the desktop (GLES 3.0) and the web (WebGL2) compile
// the very same text.
#pragma once

namespace smash::render {

/// Most lights one frame shades with (the brightest win when a scene has more).
constexpr int kMaxLights = 32;

/// Lit meshes: "Standard" (diffuse and specular from metallic and smoothness, hemisphere ambient, a
/// soft reflection of the sky), "Unlit" (colour and emission) and "Glow" (bright, rim-lit).
extern const char* const kMeshVertexShader;
extern const char* const kMeshFragmentShader;

/// Camera-facing and screen quads: flat, rounded rectangles, discs, glows, soft particles, icons,
/// and text from the distance-field atlas, in one program so the UI is one draw call.
extern const char* const kSpriteVertexShader;
extern const char* const kSpriteFragmentShader;

/// Shapes the sprite program draws (the mode in each vertex).
enum SpriteMode : int {
  kSpriteSolid = 0,
  kSpriteRounded = 1,  // uv: position from the centre; params: half size, corner radius
  kSpriteDisc = 2,     // uv in -1..1
  kSpriteText = 3,     // uv in the atlas
  kSpriteGlow = 4,     // uv in -1..1
  kSpriteParticle = 5, // uv in -1..1
  kSpriteTriangle = 6, // uv in -1..1, pointing right
};

}  // namespace smash::render
