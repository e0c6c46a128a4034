// What the renderer draws, as plain data on game objects. The headless face ignores all of it;
// the desktop and web faces read it every frame (platform/render).
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/core/object.h"

namespace smash {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
};

enum class BlendMode : uint8_t { Opaque, Transparent, Additive };

/// A material, shared by every renderer that holds it: changing its colour recolours all of them.
struct Material {
  std::string name;
  std::string shader = "Standard";  // "Standard", "Unlit", "Glow"
  Color color;
  Color emission = Color::black();
  float metallic = 0.0f;
  float smoothness = 0.5f;
  BlendMode blend = BlendMode::Opaque;
  std::map<std::string, float, std::less<>> floats;  // named properties such as "_Metallic"
  /// Set once play has recoloured it through setColor or setFloat (scenes build a material by its
  /// fields), so `dump scene` can show the colour a behaviour gave it.
  bool tinted = false;

  void setColor(Color c);
  void setFloat(std::string_view prop, float v);
  float getFloat(std::string_view prop) const;
};
using MaterialRef = std::shared_ptr<Material>;
inline MaterialRef makeMaterial(std::string name, Color c) {
  auto m = std::make_shared<Material>();
  m->name = std::move(name);
  m->color = c;
  return m;
}

/// Procedural mesh shapes, unit-sized (a box of 1 x 1 x 1, a sphere of diameter 1, ...); the object's
/// scale sizes them.
enum class MeshShape : uint8_t { Box, RoundedBox, Sphere, Cylinder, Cone, Torus, Quad };

struct MeshDesc {
  MeshShape shape = MeshShape::Box;
  float param = 0.1f;  // rounded box: corner radius; torus: tube radius (fraction of size)
  bool operator==(const MeshDesc&) const = default;
};

class MeshRenderer : public Component {
 public:
  MeshDesc mesh;
  MaterialRef material;  // swap to change what this renderer looks like
  bool enabled = true;
  bool castShadow = true;
};

enum class LightType : uint8_t { Directional, Point, Spot };

class Light : public Component {
 public:
  LightType type = LightType::Point;
  Color color;
  float intensity = 1.0f;
  float range = 10.0f;
  float spotAngle = 30.0f;  // full cone angle, degrees
  bool enabled = true;
};

class Camera : public Component {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClip = 0.1f;
  float farClip = 100.0f;
  Color background{0.02f, 0.02f, 0.05f, 1};
  /// Light that reaches every lit surface without a lamp: from the sky above, the ground below.
  Color ambient{0.32f, 0.34f, 0.42f, 1};
  Color ambientGround{0.10f, 0.09f, 0.11f, 1};
};

/// Text standing in the world (the arena's billboard).
class WorldText : public Component {
 public:
  std::string text;
  Color color;
  float height = 0.5f;  // world units of one line
  float maxWidth = 0;   // world units; a longer line is drawn smaller to fit (0: no limit)
  bool wrap = false;    // a line longer than maxWidth first breaks at its spaces, then shrinks
  bool announced = false;  // a screen reader hears it as it changes (the arena's billboard)
  bool bold = true;
  enum class Align : uint8_t { Left, Center, Right } align = Align::Center;
  /// Drawn over every object of the world (nothing in front hides it), inside a dark outline that
  /// keeps it readable over any colour: the arena's billboard. Otherwise hidden as any object is.
  bool overlay = false;
  /// A line is drawn at least this many CSS pixels high, however far the view (0: no floor); it
  /// may then run past maxWidth.
  float minPixels = 0;
};

/// A sign drawn on the face of a brick that turns to the camera (its hits left, a heart, a
/// question mark), so that the brick says what it is by shape as well as by colour. Empty draws
/// nothing.
class BrickMark : public Component {
 public:
  std::string text;
  Color color{0.04f, 0.04f, 0.06f, 1};
  float height = 0.16f;  // world units of the sign
  float front = 0.16f;   // world units from the object's centre towards the camera
};

/// A soft glow sprite that always faces the camera (halos of balls and lights).
class Halo : public Component {
 public:
  Color color{1, 1, 1, 0.5f};
  float size = 0.5f;
  bool enabled = true;
};

/// A particle emitter: a burst at start and/or a steady rate; simulated and drawn by the renderer
/// (it does not touch game state, so it may differ between faces).
class ParticleEmitter : public Component {
 public:
  int burst = 40;          // particles at start
  float rate = 0.0f;       // particles per second after that
  float lifetime = 0.6f;   // seconds
  float speed = 3.0f;      // initial speed, random direction
  float size = 0.08f;
  Color startColor{1, 0.8f, 0.3f, 1};
  Color endColor{1, 0.2f, 0.0f, 0};
  float gravity = -2.0f;
  bool additive = true;
  bool emitting = true;
  uint32_t seed = 1;       // changes the pattern
};

}  // namespace smash
