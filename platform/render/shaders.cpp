#include "platform/render/shaders.h"

namespace smash::render {
namespace {

// One instance's data, as vertex attributes (see MeshAttribute).
const char* const kInstanceInputs = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 iModel;
layout(location = 6) in mat3 iNormalMatrix;
layout(location = 9) in vec4 iColor;      // linear rgb, alpha
layout(location = 10) in vec4 iEmission;  // linear rgb, metallic
layout(location = 11) in float iSmoothness;
uniform mat4 uViewProj;
)";

// Lighting adds up in linear light: the renderer turns the game's (sRGB) colours linear, and
// toDisplay turns the sum back for the screen.
// (The notes on whole lines stand between the shaders' string pieces, not in them: the web page
// downloads the strings.)
const char* const kLighting = R"(
const int MAX_LIGHTS = 32;
uniform vec4 uLightPos[MAX_LIGHTS];    // xyz position; w: 0 directional, 1 point, 2 spot
uniform vec4 uLightDir[MAX_LIGHTS];    // xyz the way the light shines; w cosine of the half cone
uniform vec4 uLightColor[MAX_LIGHTS];  // rgb linear colour times intensity; w range
uniform int uLightCount;
uniform vec3 uCameraPos;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform int uShading;  // 0 Standard, 1 Unlit, 2 Glow

vec3 toDisplay(vec3 c) { return pow(clamp(c, 0.0, 1.0), vec3(1.0 / 2.2)); }
)"
// The same curve from three square roots, within 0.13 of a step in 8 bits: a software rasteriser
// works a pow out as a logarithm and an exponential, at a pixel's cost that shows on a whole wall.
R"(
vec3 toDisplayFast(vec3 c) {
  vec3 x = clamp(c, 0.0, 1.0);
  vec3 s1 = sqrt(x), s2 = sqrt(s1), s3 = sqrt(s2);
  return 0.9154241 * s1 + 0.1586606 * s2 - 0.0316996 * s3 - 0.0428870 * x;
}
float pow5(float x) { float x2 = x * x; return x2 * x2 * x; }

)"
// What a material's instance gives every point of it (worked out once, at the vertices).
R"(
struct Surface {
  vec3 diffuse;   // linear albedo left for diffuse light
  vec3 specular;  // reflectance at normal incidence
  vec3 envMax;    // reflectance at grazing incidence
  vec3 emission;
  float envScale;
  float shininess;
  float norm;     // energy-keeping scale of the highlight
};

Surface surfaceOf(vec3 albedo, vec3 emission, float metallicIn, float smoothnessIn) {
  float metallic = clamp(metallicIn, 0.0, 1.0);
  float smoothness = clamp(smoothnessIn, 0.0, 1.0);
  Surface s;
  s.diffuse = albedo * (1.0 - metallic);
  s.specular = mix(vec3(0.04), albedo, metallic);
  s.envMax = max(vec3(smoothness), s.specular);
  s.emission = emission;
  s.envScale = 0.3 + 0.7 * smoothness;
  s.shininess = exp2(10.0 * smoothness + 1.0);
  s.norm = (s.shininess + 8.0) / 25.1327;
  return s;
}

)"
// The light that a light (position and kind, direction and cone, colour and range: as the
// uniforms hold it) throws on a surface point with unit normal N seen along V, before its fall-off
// with distance and off a spot's axis (lightReach).
R"(
vec3 lightBare(vec4 lp, vec4 ld, vec4 lc, vec3 world, vec3 N, vec3 V, Surface s) {
  vec3 L = lp.w < 0.5 ? -ld.xyz : normalize(lp.xyz - world);
  float ndl = dot(N, L);
  if (ndl <= 0.0) return vec3(0.0);
  vec3 H = normalize(L + V);
  vec3 F = s.specular + (1.0 - s.specular) * pow5(1.0 - max(dot(H, V), 0.0));
  float highlight = s.norm * pow(max(dot(N, H), 0.0), s.shininess);
  return lc.rgb * ndl * (s.diffuse + F * highlight);
}

)"
// How much of a light reaches a point: 1 for a directional light; a point light's fall-off to
// nothing at its range, times a spot's fade towards the edge of its cone.
R"(
float lightReach(vec4 lp, vec4 ld, vec4 lc, vec3 world) {
  if (lp.w < 0.5) return 1.0;
  vec3 d = lp.xyz - world;
  float dist2 = dot(d, d);
  float range2 = lc.w * lc.w;
  if (dist2 >= range2) return 0.0;
  float x2 = dist2 / range2;
  float window = 1.0 - x2 * x2;
  float att = window * window / (1.0 + 4.0 * x2);
  if (lp.w > 1.5) {
    float c = dot(-d, ld.xyz) * inversesqrt(max(dist2, 1e-8));
    float outer = ld.w;
    att *= smoothstep(outer, mix(outer, 1.0, 0.3), c);
  }
  return att;
}

)"
// The linear colour of a "Standard" surface point with unit normal N, seen along V (unit, towards
// the eye), before its emission: its ambient light and that of lights first <= i < count.
R"(
vec3 ambientLight(vec3 N, vec3 V, Surface s) {
  float facing = max(dot(N, V), 0.0);
  vec3 result = s.diffuse * mix(uAmbientGround, uAmbientSky, N.y * 0.5 + 0.5);
)"
  // No environment map: metals and glossy surfaces reflect the same sky-to-ground gradient.
R"(
  vec3 R = reflect(-V, N);
  vec3 sky = mix(uAmbientGround, uAmbientSky * 1.8, clamp(R.y * 0.5 + 0.5, 0.0, 1.0));
  vec3 envF = s.specular + (s.envMax - s.specular) * pow5(1.0 - facing);
  return result + sky * envF * s.envScale;
}

vec3 lightsOn(vec3 world, vec3 N, vec3 V, Surface s, int first, int count) {
  vec3 result = vec3(0.0);
)"
  // The count is the loop's own bound, not a break out of a loop of MAX_LIGHTS: a compiler may
  // unroll a loop of constant length, and a software rasteriser then runs every copy.
R"(
  for (int i = first; i < count; ++i) {
    float att = lightReach(uLightPos[i], uLightDir[i], uLightColor[i], world);
    if (att <= 0.0) continue;
    result += lightBare(uLightPos[i], uLightDir[i], uLightColor[i], world, N, V, s) * att;
  }
  return result;
}

vec3 standardLight(vec3 world, vec3 N, vec3 V, Surface s) {
  return ambientLight(N, V, s) + lightsOn(world, N, V, s, 0, min(uLightCount, MAX_LIGHTS));
}

)"
// The colour on screen (display rgb, alpha) of a surface point with unit normal N; `albedo` and
// `alpha` are the material's, `s` its surface. The shading is the program's uniform: one branch
// runs for the whole draw.
R"(
vec4 shade(vec3 world, vec3 N, vec3 albedo, float alpha, Surface s) {
  vec3 c;
  float a = alpha;
  if (uShading == 0) {
    c = standardLight(world, N, normalize(uCameraPos - world), s) + s.emission;
  } else if (uShading == 2) {
    float rim = 1.0 - max(dot(N, normalize(uCameraPos - world)), 0.0);
    c = albedo * (0.7 + 1.3 * rim * rim) + s.emission;
)"
    // A see-through glow thins towards its middle; an opaque one stays opaque.
R"(
    a = alpha < 1.0 ? alpha * (0.6 + 0.4 * rim) : 1.0;
  } else {
    c = albedo + s.emission;
  }
  return vec4(toDisplay(c), a);
}
)";

/// What the per-pixel path hands from its vertices to its pixels: `dir` "out" or "in"; for "in",
/// the pixel's unit normal (towards the eye's side) and surface from them.
std::string perPixelVaryings(const char* dir) {
  std::string d = dir;
  std::string s = d + " vec3 vWorld;\n" + d + " vec3 vNormal;\nflat " + d + " vec4 vColor;\nflat " + d +
                  " vec3 vDiffuse, vSpecular, vEnvMax, vEmission;\nflat " + d + " float vEnvScale, vShininess, vNorm;\n";
  if (d == "in")
    s += R"(
vec3 pixelNormal() { return gl_FrontFacing ? normalize(vNormal) : -normalize(vNormal); }
Surface pixelSurface() { return Surface(vDiffuse, vSpecular, vEnvMax, vEmission, vEnvScale, vShininess, vNorm); }
)";
  return s;
}

// The rim-lit path draws a wall in two passes. The rim pass, into a picture a quarter of the
// scene's size each way, adds up the light of the wall's rim lights (spots, small lamps): each
// light's colour is worked out at the vertices, and only how much of it reaches a pixel (a spot's
// cone, a lamp's pool) at the pixel. The wall's own pass works out everything else at its
// vertices and adds the rim light from that picture, one look-up a pixel. The rim lights have
// uniforms of their own, read by constant indices: read by a loop's counter, a software
// rasteriser would fetch them for each pixel apart.
const char* const kRimDeclarations = R"(
const int MAX_RIMS = 12;
uniform vec4 uRimPos[MAX_RIMS];
uniform vec4 uRimDir[MAX_RIMS];
uniform vec4 uRimColor[MAX_RIMS];
uniform int uRimCount;
)";

// The rim picture holds the square root of the rim light (clamped to 1, where the screen is white
// anyway), so that its eight bits a channel keep the dim fringes of a cone smooth.
const char* const kRimApply = R"(
uniform sampler2D uRimLight;
uniform vec2 uRimScale;  // one over the scene's size in pixels
vec3 rimLight() {
  vec3 r = texture(uRimLight, gl_FragCoord.xy * uRimScale).rgb;
  return r * r;
}
)";

}  // namespace

std::string meshVertexShader(MeshPath path) {
  std::string s = "#version 300 es\n";
  s += kInstanceInputs;
  s += kLighting;
  if (path == MeshPath::PerPixel) {
    s += perPixelVaryings("out");
    s += R"(
void main() {
  vec4 world = iModel * vec4(aPos, 1.0);
  vWorld = world.xyz;
  vNormal = iNormalMatrix * aNormal;
  vColor = iColor;
  Surface s = surfaceOf(iColor.rgb, iEmission.rgb, iEmission.w, iSmoothness);
  vDiffuse = s.diffuse;
  vSpecular = s.specular;
  vEnvMax = s.envMax;
  vEmission = s.emission;
  vEnvScale = s.envScale;
  vShininess = s.shininess;
  vNorm = s.norm;
  gl_Position = uViewProj * world;
}
)";
  } else if (path == MeshPath::RimLit) {
    s += R"(
out vec4 vBase;  // linear rgb without the rim lights, alpha
void main() {
  vec4 world = iModel * vec4(aPos, 1.0);
  vec3 N = normalize(iNormalMatrix * aNormal);
  Surface s = surfaceOf(iColor.rgb, iEmission.rgb, iEmission.w, iSmoothness);
  vBase = vec4(standardLight(world.xyz, N, normalize(uCameraPos - world.xyz), s) + s.emission, iColor.a);
  gl_Position = uViewProj * world;
}
)";
  } else {
    s += R"(
out vec4 vShaded;
void main() {
  vec4 world = iModel * vec4(aPos, 1.0);
  vShaded = shade(world.xyz, normalize(iNormalMatrix * aNormal), iColor.rgb, iColor.a,
                  surfaceOf(iColor.rgb, iEmission.rgb, iEmission.w, iSmoothness));
  gl_Position = uViewProj * world;
}
)";
  }
  return s;
}

std::string meshFragmentShader(MeshPath path) {
  std::string s = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
  if (path == MeshPath::PerPixel) {
    s += kLighting;
    s += perPixelVaryings("in");
    s += R"(
out vec4 fragColor;
void main() { fragColor = shade(vWorld, pixelNormal(), vColor.rgb, vColor.a, pixelSurface()); }
)";
  } else if (path == MeshPath::RimLit) {
    s += kLighting;
    s += kRimApply;
    s += R"(
in vec4 vBase;
out vec4 fragColor;
void main() { fragColor = vec4(toDisplayFast(vBase.rgb + rimLight()), vBase.a); }
)";
  } else {
    s += R"(
in vec4 vShaded;
out vec4 fragColor;
void main() { fragColor = vShaded; }
)";
  }
  return s;
}

std::string rimPassVertexShader() { return meshVertexShader(MeshPath::PerPixel); }

std::string rimPassFragmentShader() {
  std::string s = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
  s += kLighting;
  s += kRimDeclarations;
  s += perPixelVaryings("in");
  s += R"(
out vec4 fragColor;
void main() {
  vec3 N = pixelNormal();
  vec3 V = normalize(uCameraPos - vWorld);
  Surface s = pixelSurface();
  vec3 c = vec3(0.0);
  int count = min(uRimCount, MAX_RIMS);
  for (int j = 0; j < count; ++j)
    c += lightBare(uRimPos[j], uRimDir[j], uRimColor[j], vWorld, N, V, s) *
         lightReach(uRimPos[j], uRimDir[j], uRimColor[j], vWorld);
  fragColor = vec4(sqrt(clamp(c, 0.0, 1.0)), 1.0);
}
)";
  return s;
}

// A wall's pool of one spot's or lamp's light (light_footprints.h), lit at its vertices and added
// over the wall, which is drawn lit by its broad lights alone.
std::string poolVertexShader() {
  std::string s = "#version 300 es\n";
  s += kInstanceInputs;
  s += kLighting;
  s += kRimDeclarations;
  s += R"(
layout(location = 12) in float aSlot;  // the pool's light among the rim lights
out vec3 vAdded;
void main() {
  vec4 world = iModel * vec4(aPos, 1.0);
  vec3 N = normalize(iNormalMatrix * aNormal);
  vec3 V = normalize(uCameraPos - world.xyz);
  Surface s = surfaceOf(iColor.rgb, iEmission.rgb, iEmission.w, iSmoothness);
  vec3 base = standardLight(world.xyz, N, V, s) + s.emission;
  vec3 together = vec3(0.0), own = vec3(0.0);
  int slot = int(aSlot + 0.5);
  int count = min(uRimCount, MAX_RIMS);
  for (int j = 0; j < count; ++j) {
    vec3 l = lightBare(uRimPos[j], uRimDir[j], uRimColor[j], world.xyz, N, V, s) *
             lightReach(uRimPos[j], uRimDir[j], uRimColor[j], world.xyz);
    together += l;
    if (j == slot) own = l;
  }
)"
  // Light adds up in linear light, and the screen shows it through the display curve: where
  // pools overlap, each adds its share of what all the rim lights together add to the wall.
R"(
  vAdded = (toDisplay(base + together) - toDisplay(base)) * own / max(together, vec3(1e-6));
  gl_Position = uViewProj * world;
}
)";
  return s;
}

std::string poolFragmentShader() {
  return R"(#version 300 es
precision highp float;
in vec3 vAdded;
out vec4 fragColor;
void main() { fragColor = vec4(vAdded, 0.0); }
)";
}

// Serves both pixel and world positions; only uMatrix differs. Colours are passed on without
// toDisplay, so they are taken as display values. Locations 0 to 3 follow the field order of
// SpriteVertex.
const char* const kSpriteVertexShader = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aParams;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
out vec4 vParams;
void main() {
  vUv = aUv;
  vColor = aColor;
  vParams = aParams;
  gl_Position = uMatrix * vec4(aPos, 1.0);
}
)";

std::string spriteFragmentShader(SpriteProgram program) {
  // #version has to be the first line, so the define comes after it. The numbers tested by #if are
  // the values of SpriteProgram.
  std::string s = "#version 300 es\nprecision highp float;\n#define PROGRAM " + std::to_string(int(program)) + "\n";
  // Rounded rectangles measure in the units of their uvs, with the radius capped at the smaller
  // half side: 50 on a 100x40 box becomes 20. In edge(), a point on the outline gets coverage 0.5
  // and one half a pixel outside gets 0. A text weight of 0.1 lowers the cut to 0.4 and so
  // thickens strokes. A glow's exponential is still 0.03 at the rim, so the smoothstep takes it to
  // 0 there. The small minimum widths prevent division by zero and a smoothstep with equal edges.
  s += R"(
uniform sampler2D uAtlas;
in vec2 vUv;
in vec4 vColor;
in vec4 vParams;  // x mode; y, z half size; w corner radius (rounded) or weight (text)
out vec4 fragColor;

float edge(float d) {  // signed distance (negative inside) to coverage, one pixel wide
  float w = max(fwidth(d), 1e-5);
  return clamp(0.5 - d / w, 0.0, 1.0);
}

void main() {
#if PROGRAM == 3
  fragColor = vColor;
#else
  int mode = int(vParams.x + 0.5);
  float a = 1.0;
#if PROGRAM == 0
  if (mode == 1) {
    vec2 half_ = vParams.yz;
    float r = min(vParams.w, min(half_.x, half_.y));
    vec2 q = abs(vUv) - half_ + vec2(r);
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
    a = edge(d);
  } else if (mode == 2) {
    float len = length(vUv);
    a = clamp((1.0 - len) / max(fwidth(len), 1e-5), 0.0, 1.0);
  } else if (mode == 6) {
)"
    // A triangle pointing right: corners (-0.7, +-0.8) and (0.8, 0).
R"(
    float d = max(-0.7 - vUv.x, (0.8 * vUv.x + 1.5 * abs(vUv.y) - 0.64) / 1.7);
    a = edge(d);
  }
#elif PROGRAM == 1
  float field = texture(uAtlas, vUv).r;
  float w = max(fwidth(field) * 0.7, 1e-4);
  float cut = 0.5 - vParams.w;
  a = smoothstep(cut - w, cut + w, field);
#else
  if (mode == 4) {
    float r2 = dot(vUv, vUv);
    a = exp(-r2 * 3.5) * (1.0 - smoothstep(0.7, 1.0, sqrt(r2)));
  } else {
    float len = length(vUv);
    a = 1.0 - smoothstep(0.25, 1.0, len);
  }
#endif
  if (a <= 0.0) discard;
  fragColor = vec4(vColor.rgb, vColor.a * a);
#endif
}
)";
  return s;
}

}  // namespace smash::render
