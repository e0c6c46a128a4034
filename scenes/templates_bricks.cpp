// A brick is a rounded box of 0.46 x 0.18 (0.51 x 0.22 grid, so a ball never fits between two)
// with one solid box collider: the ball's sensing skin reports the touch, the solid bounces it.
#include "scenes/templates_bricks.h"

#include "bricks/exploding_brick.h"
#include "bricks/joker_members.h"
#include "bricks/reward_members.h"
#include "bricks/standard_members.h"
#include "platform/core/audio_source.h"
#include "platform/core/physics_components.h"
#include "scenes/templates_parts.h"
#include "shared/player_prefs_manager.h"

namespace smash {

namespace {

constexpr Vec3 kBrickSize{0.46f, 0.18f, 0.3f};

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

GameObject* buildStandard(World& w) {
  GameObject* b = brickBlock(w, "StandardBrickStatic", standardBrickMaterial(0));
  parts::hitSound(*b, "brickhit");
  auto& brick = b->addComponent<StandardBrickStatic>();
  parts::wearStages(brick, standardBrickStages());
  brick.meshrenderer = b->getComponent<MeshRenderer>();
  return b;
}

GameObject* buildReward(World& w) {
  GameObject* b = brickBlock(w, "RewardBrickStatic", rewardBrickMaterial());
  b->addComponent<RewardBrickStatic>();
  return b;
}

GameObject* buildJoker(World& w) {
  GameObject* b = brickBlock(w, "JokerBrickStatic", jokerBrickMaterial());
  // The extra balls appear just under the joker, where the ball that broke it usually came from.
  ballPoints(w, b, b->addComponent<JokerBrickStatic>(), kBrickSize, {0.12f, -0.25f, 0});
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

const std::array<MaterialRef, 5>& standardBrickStages() {
  // New bricks are a cool steel blue; each hit warms them towards a cracked red.
  static const parts::Look looks[5] = {
      {"standard1", {0.25f, 0.55f, 1.0f, 1}, {0.03f, 0.1f, 0.25f, 1}, 0.15f, 0.75f},
      {"standard2", {0.2f, 0.85f, 0.8f, 1}, {0.03f, 0.2f, 0.18f, 1}, 0.15f, 0.75f},
      {"standard3", {0.45f, 0.95f, 0.3f, 1}, {0.08f, 0.22f, 0.04f, 1}, 0.15f, 0.75f},
      {"standard4", {1.0f, 0.6f, 0.15f, 1}, {0.28f, 0.12f, 0.0f, 1}, 0.15f, 0.75f},
      {"standard5", {1.0f, 0.22f, 0.18f, 1}, {0.32f, 0.03f, 0.02f, 1}, 0.15f, 0.75f},
  };
  static const std::array<MaterialRef, 5> ramp = parts::materials(looks);
  return ramp;
}

const MaterialRef& standardBrickMaterial(int stage) { return parts::stage(standardBrickStages(), stage); }

const MaterialRef& rewardBrickMaterial() {
  static MaterialRef m = parts::material({"rewardbrick", {1.0f, 0.8f, 0.15f, 1}, {0.45f, 0.32f, 0.02f, 1}, 0.15f, 0.75f});
  return m;
}

const MaterialRef& jokerBrickMaterial() {
  static MaterialRef m = parts::material({"jokerbrick", {0.72f, 0.3f, 1.0f, 1}, {0.3f, 0.08f, 0.45f, 1}, 0.15f, 0.75f});
  return m;
}

GameObject* brickBlock(World& w, const char* name, const MaterialRef& look) {
  GameObject* b = w.create(name);
  b->setTag("Brick");
  b->setLocalScale(kBrickSize);
  parts::solidBox(*b, {1, 1, 1});
  auto& r = b->addComponent<MeshRenderer>();
  r.mesh.shape = MeshShape::RoundedBox;
  r.mesh.param = 0.25f;
  r.material = look;
  return b;
}

// Local units: the root's scale divides the offsets.
void ballPoints(World& w, GameObject* root, JokerFamily& joker, Vec3 rootScale, Vec3 offset) {
  joker.instantiate1 = parts::point(w, root, "instantiate1", {-offset.x / rootScale.x, offset.y / rootScale.y, 0});
  joker.instantiate2 = parts::point(w, root, "instantiate2", {offset.x / rootScale.x, offset.y / rootScale.y, 0});
}

void registerBrickTemplates() {
  SceneRegistry::addTemplate("StandardBrickStatic", buildStandard);
  SceneRegistry::addTemplate("RewardBrickStatic", buildReward);
  SceneRegistry::addTemplate("JokerBrickStatic", buildJoker);
  SceneRegistry::addTemplate("ExplodingBrick", buildBlast);
}

}  // namespace smash
