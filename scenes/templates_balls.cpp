// Every ball is a sphere of radius 0.1 on a body with gravity, bouncing with bounciness 1 and no
// friction so that it keeps its speed, plus a trigger sphere a little larger: bricks, walls and the
// paddle sense the ball through it (one contact each), and the ball hears its bounces through it.
#include "scenes/templates_balls.h"

#include "ballpaddle/ball.h"
#include "ballpaddle/quarrogeddon_ball.h"
#include "platform/core/audio_source.h"
#include "platform/core/physics_components.h"
#include "platform/core/render_components.h"
#include "platform/core/world.h"
#include "scenes/templates_parts.h"

namespace smash {

namespace {

constexpr float kBallDiameter = 0.2f;
// In the ball's own (scaled) frame: a solid of radius 0.1 and a sensing skin 0.02 beyond it.
constexpr float kSolidRadius = 0.5f;
constexpr float kSenseRadius = 0.6f;
constexpr float kBallBounciness = 1.0f;
constexpr float kBallFriction = 0.0f;

MaterialRef glowing(const char* name, Color c, Color glow, float metallic = 0.3f) {
  return parts::material({name, c, glow, metallic, 0.9f});
}

// Materials live for the whole process: every ball of a kind shares its own.
const MaterialRef& ballDefault() {
  static MaterialRef m = glowing("ball", {1.0f, 0.97f, 0.85f, 1}, {0.55f, 0.5f, 0.35f, 1});
  return m;
}
const MaterialRef& ballAirRaid() {
  static MaterialRef m = glowing("ballairraid", {1.0f, 0.55f, 0.1f, 1}, {0.9f, 0.35f, 0.05f, 1});
  return m;
}
const MaterialRef& ball2Material() {
  static MaterialRef m = glowing("ball2", {0.35f, 0.95f, 1.0f, 1}, {0.1f, 0.45f, 0.55f, 1});
  return m;
}
const MaterialRef& ball3Material() {
  static MaterialRef m = glowing("ball3", {1.0f, 0.45f, 0.9f, 1}, {0.5f, 0.12f, 0.45f, 1});
  return m;
}
const MaterialRef& quarroMaterial() {
  static MaterialRef m = glowing("quarroball", {0.45f, 1.0f, 0.35f, 1}, {0.2f, 0.6f, 0.1f, 1});
  return m;
}

// The body every ball shares: physics, look and bounce sound.
GameObject* ballBody(World& w, const char* name, const char* tag, const MaterialRef& look, const char* clip) {
  GameObject* b = w.create(name);
  b->setTag(tag);
  b->setLocalScale({kBallDiameter, kBallDiameter, kBallDiameter});
  auto& rb = b->addComponent<Rigidbody>();
  rb.mass = 1.0f;
  rb.useGravity = true;
  Collider& solid = Collider::sphere(*b, kSolidRadius);
  solid.bounciness = kBallBounciness;
  solid.friction = kBallFriction;
  Collider::sphere(*b, kSenseRadius, true);
  auto& r = b->addComponent<MeshRenderer>();
  r.mesh.shape = MeshShape::Sphere;
  r.material = look;
  auto& s = b->addComponent<AudioSource>();
  s.clip = clip;
  return b;
}

GameObject* haloChild(World& w, GameObject* ball, Color c) {
  GameObject* h = w.create("halo");
  h->setParent(ball, false);
  auto& glow = h->addComponent<Halo>();
  glow.color = c;
  glow.size = 0.7f;
  h->setActive(false);
  return h;
}

GameObject* buildBall(World& w) {
  GameObject* b = ballBody(w, "Ball", "Ball", ballDefault(), "bounce3");
  GameObject* h = haloChild(w, b, {1.0f, 0.5f, 0.1f, 0.6f});
  auto& ball = b->addComponent<Ball>();
  ball.defaultmaterial = ballDefault();
  ball.airraidmaterial = ballAirRaid();
  ball.halo = h;
  return b;
}

GameObject* buildBall2(World& w) {
  GameObject* b = ballBody(w, "Ball2", "Ball2", ball2Material(), "bounce3");
  // A short hush so that the release among the bricks does not click.
  b->addComponent<Ball2>().instantiationdelay = 5;
  return b;
}

GameObject* buildBall3(World& w) {
  GameObject* b = ballBody(w, "Ball3", "Ball3", ball3Material(), "bounce3");
  b->addComponent<Ball3>().instantiationdelay = 5;
  return b;
}

// Tagged "Ball": it breaks bricks like the served ball and never wears the paddle.
GameObject* buildQuarroBall(World& w) {
  GameObject* b = ballBody(w, "Quarrogeddonball", "Ball", quarroMaterial(), "quarrobounce");
  GameObject* h = haloChild(w, b, {1.0f, 0.5f, 0.1f, 0.6f});
  auto& q = b->addComponent<Quarrogeddonballs>();
  q.defaultmaterial = quarroMaterial();
  q.airraidmaterial = ballAirRaid();
  q.halo = h;
  q.instantiationdelay = 0;
  return b;
}

}  // namespace

void registerBallTemplates() {
  SceneRegistry::addTemplate("Ball", buildBall);
  SceneRegistry::addTemplate("Ball2", buildBall2);
  SceneRegistry::addTemplate("Ball3", buildBall3);
  SceneRegistry::addTemplate("Quarrogeddonballs", buildQuarroBall);
}

}  // namespace smash
