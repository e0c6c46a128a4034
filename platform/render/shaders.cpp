#include "platform/render/shaders.h"

namespace smash::render {

const char* const kMeshVertexShader = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProj;
out vec3 vWorld;
out vec3 vNormal;
void main() {
  vec4 world = uModel * vec4(aPos, 1.0);
  vWorld = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  gl_Position = uViewProj * world;
}
)";

// Lighting adds up in linear light: the renderer turns the game's (sRGB) colours linear.
const char* const kMeshFragmentShader = R"(#version 300 es
precision highp float;
precision highp int;
const int MAX_LIGHTS = 32;
uniform vec4 uLightPos[MAX_LIGHTS];    // xyz position; w: 0 directional, 1 point, 2 spot
uniform vec4 uLightDir[MAX_LIGHTS];    // xyz the way the light shines; w cosine of the half cone
uniform vec4 uLightColor[MAX_LIGHTS];  // rgb linear colour times intensity; w range
uniform int uLightCount;
uniform vec3 uCameraPos;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec4 uColor;     // linear
uniform vec3 uEmission;  // linear
uniform vec2 uSurface;  // metallic, smoothness
uniform int uShading;   // 0 Standard, 1 Unlit, 2 Glow
in vec3 vWorld;
in vec3 vNormal;
out vec4 fragColor;

vec3 toDisplay(vec3 c) { return pow(clamp(c, 0.0, 1.0), vec3(1.0 / 2.2)); }

void main() {
  vec3 albedo = uColor.rgb;
  vec3 emission = uEmission;
  if (uShading == 1) {
    fragColor = vec4(toDisplay(albedo + emission), uColor.a);
    return;
  }
  vec3 N = normalize(vNormal);
  if (!gl_FrontFacing) N = -N;
  vec3 V = normalize(uCameraPos - vWorld);
  float facing = max(dot(N, V), 0.0);
  if (uShading == 2) {
    float rim = 1.0 - facing;
    vec3 c = albedo * (0.7 + 1.3 * rim * rim) + emission;
    // A see-through glow thins towards its middle; an opaque one stays opaque.
    fragColor = vec4(toDisplay(c), uColor.a < 1.0 ? uColor.a * (0.6 + 0.4 * rim) : 1.0);
    return;
  }
  float metallic = clamp(uSurface.x, 0.0, 1.0);
  float smoothness = clamp(uSurface.y, 0.0, 1.0);
  vec3 diffuse = albedo * (1.0 - metallic);
  vec3 specular = mix(vec3(0.04), albedo, metallic);
  float shininess = exp2(10.0 * smoothness + 1.0);
  float norm = (shininess + 8.0) / 25.1327;

  vec3 color = diffuse * mix(uAmbientGround, uAmbientSky, N.y * 0.5 + 0.5);
  // No environment map: metals and glossy surfaces reflect the same sky-to-ground gradient.
  vec3 R = reflect(-V, N);
  vec3 sky = mix(uAmbientGround, uAmbientSky * 1.8, clamp(R.y * 0.5 + 0.5, 0.0, 1.0));
  float fresnel = pow(1.0 - facing, 5.0);
  vec3 envF = specular + (max(vec3(smoothness), specular) - specular) * fresnel;
  color += sky * envF * (0.3 + 0.7 * smoothness);

  for (int i = 0; i < MAX_LIGHTS; ++i) {
    if (i >= uLightCount) break;
    vec4 lp = uLightPos[i];
    vec4 lc = uLightColor[i];
    vec3 L;
    float att = 1.0;
    if (lp.w < 0.5) {
      L = -uLightDir[i].xyz;
    } else {
      vec3 d = lp.xyz - vWorld;
      float dist2 = dot(d, d);
      float range2 = lc.w * lc.w;
      if (dist2 >= range2) continue;
      float x2 = dist2 / range2;
      L = d * inversesqrt(max(dist2, 1e-8));
      float window = 1.0 - x2 * x2;
      att = window * window / (1.0 + 4.0 * x2);
      if (lp.w > 1.5) {
        float c = dot(-L, uLightDir[i].xyz);
        float outer = uLightDir[i].w;
        att *= smoothstep(outer, mix(outer, 1.0, 0.3), c);
      }
    }
    float ndl = dot(N, L);
    if (ndl <= 0.0 || att <= 0.0) continue;
    vec3 H = normalize(L + V);
    vec3 F = specular + (1.0 - specular) * pow(1.0 - max(dot(H, V), 0.0), 5.0);
    float specular = norm * pow(max(dot(N, H), 0.0), shininess);
    color += lc.rgb * (att * ndl) * (diffuse + F * specular);
  }
  fragColor = vec4(toDisplay(color + emission), uColor.a);
}
)";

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

const char* const kSpriteFragmentShader = R"(#version 300 es
precision highp float;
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
  int mode = int(vParams.x + 0.5);
  float a = 1.0;
  if (mode == 1) {
    vec2 half_ = vParams.yz;
    float r = min(vParams.w, min(half_.x, half_.y));
    vec2 q = abs(vUv) - half_ + vec2(r);
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
    a = edge(d);
  } else if (mode == 2) {
    float len = length(vUv);
    a = clamp((1.0 - len) / max(fwidth(len), 1e-5), 0.0, 1.0);
  } else if (mode == 3) {
    float field = texture(uAtlas, vUv).r;
    float w = max(fwidth(field) * 0.7, 1e-4);
    float cut = 0.5 - vParams.w;
    a = smoothstep(cut - w, cut + w, field);
  } else if (mode == 4) {
    float r2 = dot(vUv, vUv);
    a = exp(-r2 * 3.5) * (1.0 - smoothstep(0.7, 1.0, sqrt(r2)));
  } else if (mode == 5) {
    float len = length(vUv);
    a = 1.0 - smoothstep(0.25, 1.0, len);
  } else if (mode == 6) {
    // A triangle pointing right: corners (-0.7, +-0.8) and (0.8, 0).
    float d = max(-0.7 - vUv.x, (0.8 * vUv.x + 1.5 * abs(vUv.y) - 0.64) / 1.7);
    a = edge(d);
  }
  if (a <= 0.0) discard;
  fragColor = vec4(vColor.rgb, vColor.a * a);
}
)";

}  // namespace smash::render
