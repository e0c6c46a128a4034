// A brick is a rounded box of 0.46 x 0.18 (0.51 x 0.22 grid, so a ball never fits between two)
// with one solid box collider: the ball's sensing skin reports the touch, the solid bounces it.
#include "scenes/templates_bricks.h"

#include "bricks/exploding_brick.h"
#include "bricks/joker_brick_static.h"
#include "bricks/reward_brick_static.h"
#include "bricks/standard_brick_static.h"
#include "core/player_prefs_manager.h"
#include "platform/core/audio_source.h"
#include "platform/core/physics_components.h"
#include "platform/core/world.h"

namespace smash {

namespace {

constexpr Vec3 kBrickSize{0.46f, 0.18f, 0.3f};

MaterialRef brickLook(const char* name, Color c, Color glow) {
  MaterialRef m = makeMaterial(name, c);
  m->emission = glow;
  m->metallic = 0.15f;
  m->smoothness = 0.75f;
  return m;
}

const MaterialRef& rewardMaterial() {
  static MaterialRef m = brickLook("rewardbrick", {1.0f, 0.8f, 0.15f, 1}, {0.45f, 0.32f, 0.02f, 1});
  return m;
}
const MaterialRef& jokerMaterial() {
  static MaterialRef m = brickLook("jokerbrick", {0.72f, 0.3f, 1.0f, 1}, {0.3f, 0.08f, 0.45f, 1});
  return m;
}
// Shared by every blast: each one recolours it as it fades.
const MaterialRef& blastMaterial() {
  static MaterialRef m = [] {
    MaterialRef b = makeMaterial("explodingbrick", {0.854902f, 0, 1, 1});
    b->shader = "Glow";
    b->blend = BlendMode::Additive;
    b->emission = {0.6f, 0.0f, 0.7f, 1};
    return b;
  }();
  return m;
}

GameObject* brickBody(World& w, const char* name, const MaterialRef& look) {
  GameObject* b = w.create(name);
  b->setTag("Brick");
  b->setLocalScale(kBrickSize);
  Collider& solid = Collider::box(*b, {1, 1, 1});
  solid.bounciness = 1.0f;
  solid.friction = 0.0f;
  auto& r = b->addComponent<MeshRenderer>();
  r.mesh.shape = MeshShape::RoundedBox;
  r.mesh.param = 0.25f;
  r.material = look;
  return b;
}

GameObject* buildStandard(World& w) {
  GameObject* b = brickBody(w, "StandardBrickStatic", standardBrickMaterial(0));
  auto& s = b->addComponent<AudioSource>();
  s.clip = "brickhit";
  auto& brick = b->addComponent<StandardBrickStatic>();
  brick.one = standardBrickMaterial(0);
  brick.two = standardBrickMaterial(1);
  brick.three = standardBrickMaterial(2);
  brick.four = standardBrickMaterial(3);
  brick.five = standardBrickMaterial(4);
  brick.meshrenderer = b->getComponent<MeshRenderer>();
  return b;
}

GameObject* buildReward(World& w) {
  GameObject* b = brickBody(w, "RewardBrickStatic", rewardMaterial());
  b->addComponent<RewardBrickStatic>();
  return b;
}

GameObject* buildJoker(World& w) {
  GameObject* b = brickBody(w, "JokerBrickStatic", jokerMaterial());
  // The extra balls appear just under the joker, where the ball that broke it usually came from.
  // (Local units: the brick's scale divides them.)
  GameObject* p1 = w.create("instantiate1");
  p1->setParent(b, false);
  p1->setLocalPosition({-0.12f / kBrickSize.x, -0.25f / kBrickSize.y, 0});
  GameObject* p2 = w.create("instantiate2");
  p2->setParent(b, false);
  p2->setLocalPosition({0.12f / kBrickSize.x, -0.25f / kBrickSize.y, 0});
  auto& j = b->addComponent<JokerBrickStatic>();
  j.instantiate1 = p1;
  j.instantiate2 = p2;
  return b;
}

GameObject* buildBlast(World& w) {
  GameObject* b = w.create("ExplodingBrick");
  b->setTag("ExplodingBrick");
  b->setLocalScale({0.1f, 0.1f, 0.1f});
  Collider::sphere(*b, 0.5f, true);
  auto& r = b->addComponent<MeshRenderer>();
  r.mesh.shape = MeshShape::Sphere;
  r.material = blastMaterial();
  r.castShadow = false;
  auto& s = b->addComponent<AudioSource>();
  s.clip = "blast";
  s.volume = PlayerPrefsManager::pp_volumesound;
  s.playOnAwake = true;
  auto& e = b->addComponent<ExplodingBrick>();
  e.explodingbrick = blastMaterial();
  return b;
}

}  // namespace

const MaterialRef& standardBrickMaterial(int stage) {
  // New bricks are a cool steel blue; each hit warms them towards a cracked red.
  static MaterialRef stages[5] = {
      brickLook("standard1", {0.25f, 0.55f, 1.0f, 1}, {0.03f, 0.1f, 0.25f, 1}),
      brickLook("standard2", {0.2f, 0.85f, 0.8f, 1}, {0.03f, 0.2f, 0.18f, 1}),
      brickLook("standard3", {0.45f, 0.95f, 0.3f, 1}, {0.08f, 0.22f, 0.04f, 1}),
      brickLook("standard4", {1.0f, 0.6f, 0.15f, 1}, {0.28f, 0.12f, 0.0f, 1}),
      brickLook("standard5", {1.0f, 0.22f, 0.18f, 1}, {0.32f, 0.03f, 0.02f, 1}),
  };
  if (stage < 0) stage = 0;
  if (stage > 4) stage = 4;
  return stages[stage];
}

void registerBrickTemplates() {
  SceneRegistry::addTemplate("StandardBrickStatic", buildStandard);
  SceneRegistry::addTemplate("RewardBrickStatic", buildReward);
  SceneRegistry::addTemplate("JokerBrickStatic", buildJoker);
  SceneRegistry::addTemplate("ExplodingBrick", buildBlast);
}

}  // namespace smash
