// The invasion in the play plane z = 0, the aliens facing the camera. Three alien models that
// tell apart at a glance by shape and by colour, each about 0.45 x 0.33 in its 0.51 x 0.44 cell:
//
//   alien1, the squid: a green dome with two eyes and four tentacles;
//   alien2, the crab: a wide cyan shell with two raised claws and two antennae;
//   alien3, the cyclops: a round pink body in a steel skirt, one big eye, three stubby legs.
//
// Each is drawn about 0.4 x 0.3 and scaled up a little to fill its cell. A standard alien's body
// (`model`) warms towards a hot red with each hit; reward aliens are gold and jokers violet, as in
// every other placement. Like the invaders of old they step their limbs between two poses at
// every march step. Their bomb is a glowing green plasma bolt.
#include "scenes/templates_invasion.h"

#include <cmath>
#include <vector>

#include "bricks/bomb_brick.h"
#include "bricks/joker_members.h"
#include "bricks/reward_members.h"
#include "bricks/standard_members.h"
#include "formations/invasion_bombers.h"
#include "platform/core/audio_source.h"
#include "platform/core/physics_components.h"
#include "platform/core/world.h"
#include "scenes/ordnance_solid.h"
#include "scenes/templates_bricks.h"
#include "scenes/templates_parts.h"

namespace smash {

using parts::part;
using parts::point;

/// Scene data of an alien: steps its limbs between two poses whenever the invasion's container
/// (the alien's parent) has moved sideways since the last frame.
class AlienPose : public Behaviour {
  SMASH_BEHAVIOUR(AlienPose)

 public:
  ObjectRef poseA, poseB;
  float lastx = 0;
  bool first = true;

  void update() override {
    const GameObject* grid = gameObject().parent();
    if (!grid || !poseA || !poseB) return;
    const float x = grid->localPosition().x;
    if (first) {
      first = false;
    } else if (x != lastx) {
      const bool a = !poseA->activeSelf();
      poseA->setActive(a);
      poseB->setActive(!a);
    }
    lastx = x;
  }

  static void describe(ClassBuilder<AlienPose>& /*c*/) {}
};
SMASH_REGISTER(AlienPose)

namespace {

enum class Kind { Standard, Reward, Joker };
constexpr const char* kKindNames[3] = {"standard", "reward", "joker"};

constexpr Color kHot{1.0f, 0.2f, 0.12f, 1};

Color mix(Color a, Color b, float f) {
  return {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, 1};
}

struct ModelLook {
  const char* name;
  Color body;
};
constexpr ModelLook kModels[3] = {
    {"alien1", {0.4f, 1.0f, 0.35f, 1}},   // the squid: green
    {"alien2", {0.3f, 0.85f, 1.0f, 1}},   // the crab: cyan
    {"alien3", {1.0f, 0.42f, 0.85f, 1}},  // the cyclops: pink
};

/// Hit stage 0..4 of model m: its own colour warming to a hot red.
const MaterialRef& stageLook(int m, int stage) {
  static std::vector<MaterialRef> looks = [] {
    std::vector<MaterialRef> v;
    for (int i = 0; i < 3; ++i)
      for (int s = 0; s < 5; ++s) {
        const Color c = mix(kModels[i].body, kHot, float(s) / 4.0f);
        const Color glow{c.r * 0.25f, c.g * 0.25f, c.b * 0.25f, 1};
        const std::string name = std::string(kModels[i].name) + "_" + std::to_string(s + 1);
        v.push_back(parts::material({name.c_str(), c, glow, 0.3f, 0.8f}));
      }
    return v;
  }();
  return looks[size_t(m * 5 + (stage < 0 ? 0 : stage > 4 ? 4 : stage))];
}
const MaterialRef& eyeWhite() {
  static MaterialRef m = parts::material({"alieneyewhite", {0.98f, 0.98f, 0.95f, 1}, {0.35f, 0.35f, 0.33f, 1}, 0.1f, 0.9f});
  return m;
}
const MaterialRef& pupil() {
  static MaterialRef m = parts::material({"alienpupil", {0.02f, 0.02f, 0.04f, 1}, Color::black(), 0.3f, 0.98f});
  return m;
}
const MaterialRef& skirt() {
  static MaterialRef m = parts::material({"alienskirt", {0.5f, 0.52f, 0.58f, 1}, {0.04f, 0.04f, 0.05f, 1}, 0.8f, 0.7f});
  return m;
}
const MaterialRef& tip() {
  static MaterialRef m = parts::glowing({"alienantenna", {1.0f, 0.95f, 0.5f, 1}, {0.9f, 0.8f, 0.3f, 1}, 0.0f, 0.5f});
  return m;
}
const MaterialRef& plasma() {
  static MaterialRef m = parts::glowing({"alienplasma", {0.5f, 1.0f, 0.3f, 1}, {0.4f, 1.0f, 0.2f, 1}, 0.0f, 0.5f});
  return m;
}

// Limbs take the body's look (so a reward crab has gold claws); eyes and tips their own.
GameObject* limb(World& w, GameObject* pose, Vec3 at, Vec3 size, float tilt, const MaterialRef& m) {
  return part(w, pose, "limb", at, size, MeshShape::Cylinder, m, {0, 0, tilt});
}

void eyes(World& w, GameObject* root, float y, float spread, float size) {
  for (float x : {-spread, spread}) {
    part(w, root, "eye", {x, y, -0.09f}, {size, size, 0.02f}, MeshShape::Sphere, eyeWhite());
    part(w, root, "pupil", {x, y - size * 0.1f, -0.1f}, {size * 0.5f, size * 0.55f, 0.01f}, MeshShape::Sphere, pupil());
  }
}

struct Poses {
  GameObject* a;
  GameObject* b;
};

Poses poses(World& w, GameObject* root) {
  Poses p{point(w, root, "poseA", {0, 0, 0}), point(w, root, "poseB", {0, 0, 0})};
  p.b->setActive(false);
  return p;
}

// The squid: a dome over four tentacles that sway.
GameObject* squid(World& w, GameObject* root, const MaterialRef& m) {
  GameObject* body = part(w, root, "model", {0, 0.04f, 0}, {0.3f, 0.24f, 0.18f}, MeshShape::Sphere, m);
  eyes(w, root, 0.05f, 0.06f, 0.065f);
  Poses p = poses(w, root);
  for (int i = 0; i < 4; ++i) {
    const float x = -0.105f + 0.07f * float(i);
    const float lean = (i < 2 ? 1.0f : -1.0f) * 12.0f;
    limb(w, p.a, {x, -0.1f, 0}, {0.035f, 0.12f, 0.035f}, lean, m);
    limb(w, p.b, {x, -0.1f, 0}, {0.035f, 0.12f, 0.035f}, -lean, m);
  }
  return body;
}

// The crab: a wide shell, claws up in one pose and out in the other, two antennae.
GameObject* crab(World& w, GameObject* root, const MaterialRef& m) {
  GameObject* body = part(w, root, "model", {0, 0, 0}, {0.3f, 0.17f, 0.16f}, MeshShape::RoundedBox, m);
  eyes(w, root, 0.01f, 0.07f, 0.06f);
  for (float s : {-1.0f, 1.0f}) {
    part(w, root, "antenna", {0.06f * s, 0.12f, 0}, {0.015f, 0.09f, 0.015f}, MeshShape::Cylinder, m, {0, 0, -20 * s});
    part(w, root, "antennatip", {0.075f * s, 0.16f, -0.01f}, {0.03f, 0.03f, 0.03f}, MeshShape::Sphere, tip());
  }
  Poses p = poses(w, root);
  for (float s : {-1.0f, 1.0f}) {
    limb(w, p.a, {0.17f * s, 0.06f, 0}, {0.035f, 0.12f, 0.035f}, -25 * s, m);
    part(w, p.a, "claw", {0.19f * s, 0.13f, 0}, {0.07f, 0.06f, 0.06f}, MeshShape::Sphere, m);
    limb(w, p.b, {0.17f * s, -0.03f, 0}, {0.035f, 0.12f, 0.035f}, -70 * s, m);
    part(w, p.b, "claw", {0.21f * s, -0.02f, 0}, {0.07f, 0.06f, 0.06f}, MeshShape::Sphere, m);
    limb(w, root, {0.08f * s, -0.11f, 0}, {0.03f, 0.07f, 0.03f}, 15 * s, m);
  }
  return body;
}

// The cyclops: a round body in a steel skirt, one big eye, three legs that shuffle.
GameObject* cyclops(World& w, GameObject* root, const MaterialRef& m) {
  GameObject* body = part(w, root, "model", {0, 0.02f, 0}, {0.24f, 0.24f, 0.18f}, MeshShape::Sphere, m);
  part(w, root, "skirt", {0, -0.02f, 0}, {0.38f, 0.1f, 0.38f}, MeshShape::Torus, skirt(), {-12, 0, 0});
  part(w, root, "eye", {0, 0.04f, -0.09f}, {0.11f, 0.11f, 0.02f}, MeshShape::Sphere, eyeWhite());
  part(w, root, "pupil", {0, 0.035f, -0.1f}, {0.05f, 0.06f, 0.01f}, MeshShape::Sphere, pupil());
  Poses p = poses(w, root);
  for (int i = 0; i < 3; ++i) {
    const float x = -0.08f + 0.08f * float(i);
    limb(w, p.a, {x, -0.12f, 0}, {0.04f, 0.08f, 0.04f}, i == 1 ? 0.0f : (i == 0 ? 20.0f : -20.0f), m);
    limb(w, p.b, {x * 1.3f, -0.12f, 0}, {0.04f, 0.08f, 0.04f}, i == 1 ? 0.0f : (i == 0 ? -20.0f : 20.0f), m);
  }
  return body;
}

using ModelBuilder = GameObject* (*)(World&, GameObject*, const MaterialRef&);
constexpr ModelBuilder kBuilders[3] = {squid, crab, cyclops};

/// The models are drawn at this size; the figure scales them to fill most of their cell.
constexpr float kFigureScale = 1.12f;

GameObject* alienRoot(World& w, const std::string& name, int model, const MaterialRef& bodyLook, GameObject*& body) {
  GameObject* root = w.create(name);
  root->setTag("InvasionBomber");
  parts::solidBox(*root, {0.46f, 0.33f, 0.3f});
  GameObject* figure = point(w, root, "figure", {0, 0, 0});
  figure->setLocalScale({kFigureScale, kFigureScale, kFigureScale});
  body = kBuilders[model](w, figure, bodyLook);
  auto& pose = root->addComponent<AlienPose>();
  pose.poseA = figure->findChild("poseA");
  pose.poseB = figure->findChild("poseB");
  return root;
}

GameObject* buildAlien(World& w, int model, Kind kind) {
  const std::string name = std::string(kModels[model].name) + kKindNames[int(kind)];
  GameObject* body = nullptr;
  const MaterialRef& bodyLook =
      kind == Kind::Standard ? stageLook(model, 0) : kind == Kind::Reward ? rewardBrickMaterial() : jokerBrickMaterial();
  GameObject* root = alienRoot(w, name, model, bodyLook, body);
  switch (kind) {
    case Kind::Standard: {
      parts::hitSound(*root, "alienhit");
      auto& s = root->addComponent<AlienStandardBrick>();
      s.one = stageLook(model, 0);
      s.two = stageLook(model, 1);
      s.three = stageLook(model, 2);
      s.four = stageLook(model, 3);
      s.five = stageLook(model, 4);
      s.model = body;
      s.meshrenderer = body->getComponent<MeshRenderer>();
      s.firingpoint = point(w, root, "firingpoint", {0, -0.24f, 0});
      s.brickbomb = "AlienBomb";
      break;
    }
    case Kind::Reward: root->addComponent<AlienRewardBrick>(); break;
    case Kind::Joker: {
      // The extra balls appear beside the lower corners, clear of the alien's collider.
      ballPoints(w, root, root->addComponent<AlienJokerBrick>(), {1, 1, 1}, {0.36f, -0.22f, 0});
      break;
    }
  }
  return root;
}

GameObject* buildAlienBomb(World& w) {
  GameObject* b = w.create("AlienBomb");
  b->setTag("Bomb");
  auto& rb = b->addComponent<Rigidbody>();
  rb.mass = 1e-4f;  // as light as the bomber's bomb: a ball keeps its speed
  rb.useGravity = true;
  Collider::sphere(*b, 0.075f, true);
  Collider& solid = Collider::box(*b, {0.01f, 0.2f, 0.01f}, false, {0, -0.05f, 0});  // see OrdnanceSolid
  solid.setEnabled(false);
  b->addComponent<OrdnanceSolid>().solid = &solid;
  part(w, b, "bolt", {0, 0, 0}, {0.07f, 0.17f, 0.07f}, MeshShape::Sphere, plasma());
  part(w, b, "core", {0, -0.02f, -0.01f}, {0.035f, 0.1f, 0.035f}, MeshShape::Sphere, eyeWhite());
  auto& glow = b->addComponent<Halo>();
  glow.color = {0.4f, 1.0f, 0.3f, 0.55f};
  glow.size = 0.32f;
  b->addComponent<BombBrick>();
  return b;
}

}  // namespace

void buildInvasion(World& w) {
  // The container stands unrotated at the origin, so its local x is the scene's x.
  GameObject* grid = w.create("InvasionBricks");
  GameObject* host = w.create("InvasionBombers");
  host->addComponent<AudioSource>().clip = "march";
  host->addComponent<InvasionBombers>().invasionbricks = grid;
}

void registerInvasionTemplates() {
  for (int model = 0; model < 3; ++model)
    for (Kind kind : {Kind::Standard, Kind::Reward, Kind::Joker})
      SceneRegistry::addTemplate(std::string(kModels[model].name) + kKindNames[int(kind)],
                                 [model, kind](World& w) { return buildAlien(w, model, kind); });
  SceneRegistry::addTemplate("AlienBomb", buildAlienBomb);
}

}  // namespace smash
