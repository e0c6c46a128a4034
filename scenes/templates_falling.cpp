// The dropping bricks in the play plane z = 0. Falling bricks wear the static bricks' looks. A
// fighter is seen from above, nose down the screen: fuselage, swept wings (the `plane` whose
// material shows the hits), tailplane, canopy and a propeller spinning at the nose; while diving
// it trails smoke and whistles. An alien fighter is a saucer facing the camera: a hull (`model1`)
// ringed with eight lamps (so its quarter-turn spin repeats seamlessly), under a glass dome.
// Every one has one solid box collider: the ball's sensing skin reports the touch.
#include "scenes/templates_falling.h"

#include <array>
#include <cmath>
#include <string>

#include "bricks/brick_rules.h"
#include "bricks/joker_members.h"
#include "bricks/propeller.h"
#include "bricks/reward_members.h"
#include "bricks/rocket_brick.h"
#include "bricks/standard_members.h"
#include "formations/blitz_fighters.h"
#include "formations/falling_bricks.h"
#include "formations/invasion_fighters.h"
#include "platform/core/audio_source.h"
#include "platform/core/physics_components.h"
#include "platform/core/world.h"
#include "scenes/ordnance_solid.h"
#include "scenes/templates_bricks.h"
#include "scenes/templates_parts.h"

namespace smash {

namespace {

constexpr Vec3 kFallingBrickSize{0.46f, 0.18f, 0.3f};
constexpr float kDropHeight = 5.6f;     // above the ceiling: a brick enters the arena through it
constexpr float kFighterHeight = 5.9f;  // fighters and saucers: a little higher, they are taller
constexpr float kColumnX[7] = {-1.53f, -1.02f, -0.51f, 0.0f, 0.51f, 1.02f, 1.53f};

// Fighter hit stages: olive drab warming to a burning red, like the static bricks' ramp.
const std::array<MaterialRef, 5>& fighterStages() {
  static const parts::Look looks[5] = {
      {"fighter1", {0.48f, 0.66f, 0.38f, 1}, {0.07f, 0.11f, 0.05f, 1}, 0.45f, 0.6f},
      {"fighter2", {0.55f, 0.6f, 0.3f, 1}, {0.06f, 0.07f, 0.02f, 1}, 0.45f, 0.6f},
      {"fighter3", {0.8f, 0.7f, 0.25f, 1}, {0.12f, 0.09f, 0.01f, 1}, 0.45f, 0.6f},
      {"fighter4", {0.9f, 0.45f, 0.15f, 1}, {0.25f, 0.08f, 0.0f, 1}, 0.45f, 0.6f},
      {"fighter5", {1.0f, 0.2f, 0.12f, 1}, {0.4f, 0.04f, 0.02f, 1}, 0.45f, 0.6f},
  };
  static const std::array<MaterialRef, 5> ramp = parts::materials(looks);
  return ramp;
}
// Saucer hit stages: acid green through cyan and magenta to a hot red.
const std::array<MaterialRef, 5>& alienStages() {
  static const parts::Look looks[5] = {
      {"alien1", {0.35f, 1.0f, 0.35f, 1}, {0.08f, 0.35f, 0.08f, 1}, 0.6f, 0.85f},
      {"alien2", {0.3f, 0.95f, 0.85f, 1}, {0.06f, 0.3f, 0.28f, 1}, 0.6f, 0.85f},
      {"alien3", {0.45f, 0.6f, 1.0f, 1}, {0.1f, 0.14f, 0.4f, 1}, 0.6f, 0.85f},
      {"alien4", {0.95f, 0.4f, 1.0f, 1}, {0.35f, 0.1f, 0.4f, 1}, 0.6f, 0.85f},
      {"alien5", {1.0f, 0.25f, 0.2f, 1}, {0.45f, 0.05f, 0.03f, 1}, 0.6f, 0.85f},
  };
  static const std::array<MaterialRef, 5> ramp = parts::materials(looks);
  return ramp;
}

// The parts' paints, made once in this order.
enum Paint { Gunmetal, RoundelWhite, RoundelRed, Canopy, Lamp, AlienSkin, AlienEye, Rocket, Flame, kPaints };
const MaterialRef& paint(Paint p) {
  static const std::array<MaterialRef, kPaints> paints = [] {
    static const parts::Look looks[kPaints] = {
        {"fightermetal", {0.45f, 0.48f, 0.52f, 1}, {0.02f, 0.02f, 0.03f, 1}, 0.8f, 0.6f},
        {"roundelwhite", {0.95f, 0.95f, 0.9f, 1}, {0.2f, 0.2f, 0.18f, 1}, 0.1f, 0.6f},
        {"roundelred", {0.9f, 0.12f, 0.12f, 1}, {0.3f, 0.03f, 0.03f, 1}, 0.1f, 0.6f},
        {"canopy", {0.55f, 0.85f, 1.0f, 1}, {0.15f, 0.3f, 0.45f, 1}, 0.9f, 0.95f},
        {"saucerlamp", {1.0f, 0.95f, 0.5f, 1}, {0.9f, 0.8f, 0.3f, 1}, 0.0f, 0.9f},
        {"alienskin", {0.5f, 0.95f, 0.3f, 1}, {0.12f, 0.3f, 0.06f, 1}, 0.1f, 0.7f},
        {"alieneye", {0.02f, 0.02f, 0.04f, 1}, Color::black(), 0.3f, 0.98f},
        {"rocket", {0.85f, 0.85f, 0.8f, 1}, {0.1f, 0.1f, 0.1f, 1}, 0.6f, 0.7f},
        {"rocketflame", {1.0f, 0.55f, 0.15f, 1}, {1.0f, 0.45f, 0.1f, 1}, 0.0f, 0.5f},
    };
    std::array<MaterialRef, kPaints> m = parts::materials(looks);
    m[Lamp]->shader = "Unlit";
    m[Flame]->shader = "Glow";
    m[Flame]->blend = BlendMode::Additive;
    return m;
  }();
  return paints[p];
}

using parts::part;
using parts::point;
using parts::solidBox;

// --- falling bricks: the static bricks' blocks and looks ---------------------------------------

GameObject* buildStandardFalling(World& w) {
  GameObject* b = brickBlock(w, "StandardBrickFalling", standardBrickMaterial(0));
  parts::hitSound(*b, "brickhit");
  auto& s = b->addComponent<StandardBrickFalling>();
  parts::wearStages(s, standardBrickStages());
  s.meshrenderer = b->getComponent<MeshRenderer>();
  return b;
}

GameObject* buildRewardFalling(World& w) {
  GameObject* b = brickBlock(w, "RewardBrickFalling", rewardBrickMaterial());
  b->addComponent<RewardBrickFalling>();
  return b;
}

// The two extra balls appear beside a joker's lower corners, clear of its collider: the second ball
// leaves up and to the left, the third up and to the right, so a joker whose points stand out past
// its sides is not hit by its own new balls (a fighter that dives after its effect would take that
// as its second touch).
GameObject* buildJokerFalling(World& w) {
  GameObject* b = brickBlock(w, "JokerBrickFalling", jokerBrickMaterial());
  ballPoints(w, b, b->addComponent<JokerBrickFalling>(), kFallingBrickSize, {0.12f, -0.28f, 0});
  return b;
}

// --- fighters ---------------------------------------------------------------------------------

struct FighterParts {
  GameObject* plane;
  GameObject* firingpoint;
  GameObject* dive;
};

// Nose towards -y. Sizes in scene units (the root is unscaled).
FighterParts fighterModel(World& w, GameObject* root, const MaterialRef& livery) {
  root->setTag("BlitzFighter");
  solidBox(*root, {0.5f, 0.36f, 0.2f});
  GameObject* wings = part(w, root, "plane", {0, 0.02f, 0}, {0.54f, 0.12f, 0.035f}, MeshShape::RoundedBox, livery);
  part(w, root, "fuselage", {0, 0.0f, 0}, {0.095f, 0.38f, 0.095f}, MeshShape::Cylinder, paint(Gunmetal));
  part(w, root, "nose", {0, -0.215f, 0}, {0.095f, 0.06f, 0.095f}, MeshShape::Cone, paint(Gunmetal), {180, 0, 0});
  part(w, root, "tailplane", {0, 0.17f, 0}, {0.22f, 0.055f, 0.03f}, MeshShape::RoundedBox, livery);
  part(w, root, "fin", {0, 0.165f, -0.04f}, {0.02f, 0.075f, 0.07f}, MeshShape::RoundedBox, livery);
  part(w, root, "canopy", {0, -0.05f, -0.045f}, {0.06f, 0.1f, 0.055f}, MeshShape::Sphere, paint(Canopy));
  // Roundels on the wings, facing the camera: a white ring round a red dot.
  for (float x : {-0.18f, 0.18f}) {
    part(w, root, "roundel", {x, 0.02f, -0.02f}, {0.075f, 0.01f, 0.075f}, MeshShape::Cylinder, paint(RoundelWhite), {90, 0, 0});
    part(w, root, "roundelcentre", {x, 0.02f, -0.026f}, {0.04f, 0.01f, 0.04f}, MeshShape::Cylinder, paint(RoundelRed), {90, 0, 0});
  }
  // The propeller: two blades across the nose, spun about the fuselage's axis.
  GameObject* hub = point(w, root, "propeller", {0, -0.235f, 0});
  hub->addComponent<Propeller>();
  part(w, hub, "blades", {0, 0, 0}, {0.22f, 0.012f, 0.025f}, MeshShape::RoundedBox, paint(Gunmetal));
  GameObject* muzzle = point(w, root, "firingpoint", {0, -0.3f, 0});
  // The dive: smoke from the tail and a falling whistle, shown only while diving.
  GameObject* dive = point(w, root, "dive", {0, 0.2f, 0});
  auto& smoke = dive->addComponent<ParticleEmitter>();
  smoke.burst = 6;
  smoke.rate = 40;
  smoke.lifetime = 0.6f;
  smoke.speed = 0.35f;
  smoke.size = 0.07f;
  smoke.gravity = 0.6f;
  smoke.additive = false;
  smoke.startColor = {1.0f, 0.55f, 0.2f, 0.9f};
  smoke.endColor = {0.25f, 0.25f, 0.25f, 0.0f};
  auto& whistle = dive->addComponent<AudioSource>();
  whistle.clip = "dive";
  whistle.playOnAwake = true;
  dive->setActive(false);
  return {wings, muzzle, dive};
}

GameObject* buildFighterStandard(World& w) {
  GameObject* f = w.create("BlitzFighterStandard");
  FighterParts p = fighterModel(w, f, fighterStages()[0]);
  parts::hitSound(*f, "metalhit");
  auto& s = f->addComponent<BlitzFighterStandard>();
  parts::wearStages(s, fighterStages());
  s.plane = p.plane;
  s.meshrenderer = p.plane->getComponent<MeshRenderer>();
  s.firingpoint = p.firingpoint;
  s.dive = p.dive;
  s.diveaudio = p.dive->getComponent<AudioSource>();
  return f;
}

template <class F>
void wireDiver(F& f, const FighterParts& p) {
  f.plane = p.plane;
  f.meshrenderer = p.plane->getComponent<MeshRenderer>();
  f.five = fighterStages()[4];
  f.dive = p.dive;
  f.diveaudio = p.dive->getComponent<AudioSource>();
}

GameObject* buildFighterReward(World& w) {
  GameObject* f = w.create("BlitzFighterReward");
  FighterParts p = fighterModel(w, f, rewardBrickMaterial());
  wireDiver(f->addComponent<BlitzFighterReward>(), p);
  return f;
}

GameObject* buildFighterJoker(World& w) {
  GameObject* f = w.create("BlitzFighterJoker");
  FighterParts p = fighterModel(w, f, jokerBrickMaterial());
  auto& j = f->addComponent<BlitzFighterJoker>();
  wireDiver(j, p);
  ballPoints(w, f, j, {1, 1, 1}, {0.4f, -0.2f, 0});
  return f;
}

// --- alien fighters ---------------------------------------------------------------------------

constexpr Vec3 kHullScale{0.46f, 0.46f, 0.14f};

// The hull faces the camera once turned over (180 degrees about x, as the standard member spins
// it): what is built at local +z ends up on the camera's side. The pilot rides on the root, in
// front of the hull, so it stays upright while the hull and its lamps spin under it.
GameObject* saucerModel(World& w, GameObject* root, const MaterialRef& livery) {
  root->setTag("InvasionFighter");
  solidBox(*root, {0.46f, 0.3f, 0.2f});
  GameObject* hull = part(w, root, "model1", {0, 0, 0}, kHullScale, MeshShape::Sphere, livery, {180, 0, 0});
  part(w, hull, "rim", {0, 0, 0.1f}, {1.04f, 1.04f, 0.5f}, MeshShape::Torus, paint(Gunmetal), {90, 0, 0});
  for (int i = 0; i < 8; ++i) {
    const float a = float(i) * 3.14159265f / 4.0f;
    const float s = 0.075f;
    part(w, hull, "lamp", {0.42f * std::cos(a), 0.42f * std::sin(a), 0.35f},
         {s / kHullScale.x, s / kHullScale.y, s / kHullScale.z}, MeshShape::Sphere, paint(Lamp));
  }
  GameObject* pilot = point(w, root, "pilot", {0, 0.0f, -0.08f});
  part(w, pilot, "dome", {0, 0, 0.01f}, {0.22f, 0.22f, 0.08f}, MeshShape::Sphere, paint(Canopy));
  part(w, pilot, "head", {0, 0.0f, -0.03f}, {0.13f, 0.15f, 0.1f}, MeshShape::Sphere, paint(AlienSkin));
  for (float x : {-1.0f, 1.0f}) {
    part(w, pilot, "eye", {0.032f * x, 0.012f, -0.075f}, {0.045f, 0.065f, 0.02f}, MeshShape::Sphere, paint(AlienEye),
         {0, 0, -25.0f * x});
    part(w, pilot, "antenna", {0.04f * x, 0.1f, -0.03f}, {0.008f, 0.07f, 0.008f}, MeshShape::Cylinder, paint(AlienSkin),
         {0, 0, -20.0f * x});
    part(w, pilot, "antennatip", {0.053f * x, 0.135f, -0.03f}, {0.025f, 0.025f, 0.025f}, MeshShape::Sphere, paint(Lamp));
  }
  return hull;
}

GameObject* buildAlienStandard(World& w) {
  GameObject* a = w.create("AlienFallingStandardBrick");
  GameObject* hull = saucerModel(w, a, alienStages()[0]);
  parts::hitSound(*a, "alienhit");
  auto& s = a->addComponent<AlienFallingStandardBrick>();
  parts::wearStages(s, alienStages());
  s.model1 = hull;
  s.meshrenderer = hull->getComponent<MeshRenderer>();
  s.firingpoint = point(w, a, "firingpoint", {0, -0.24f, 0});
  return a;
}

GameObject* buildAlienReward(World& w) {
  GameObject* a = w.create("AlienFallingrewardBrick");
  saucerModel(w, a, rewardBrickMaterial());
  a->addComponent<AlienFallingrewardBrick>();
  return a;
}

GameObject* buildAlienJoker(World& w) {
  GameObject* a = w.create("AlienFallingJokerBrick");
  saucerModel(w, a, jokerBrickMaterial());
  ballPoints(w, a, a->addComponent<AlienFallingJokerBrick>(), {1, 1, 1}, {0.38f, -0.18f, 0});
  return a;
}

// --- the rocket -------------------------------------------------------------------------------

GameObject* buildRocket(World& w) {
  GameObject* r = w.create("RocketBrick");
  r->setTag("Bomb");
  auto& rb = r->addComponent<Rigidbody>();
  rb.mass = 0.05f;  // a ball it touches hardly notices it
  rb.useGravity = true;
  Collider::sphere(*r, 0.07f, true);
  Collider& solid = Collider::box(*r, {0.01f, 0.2f, 0.01f}, false, {0, -0.05f, 0});  // see OrdnanceSolid
  solid.setEnabled(false);
  r->addComponent<OrdnanceSolid>().solid = &solid;
  // Body along y, nose down; the model spins about that axis with the rocket.
  GameObject* model = part(w, r, "rocketmodel", {0, 0, 0}, {0.06f, 0.2f, 0.06f}, MeshShape::Cylinder, paint(Rocket));
  part(w, r, "warhead", {0, -0.13f, 0}, {0.06f, 0.07f, 0.06f}, MeshShape::Cone, paint(Flame), {180, 0, 0});
  part(w, r, "fins", {0, 0.09f, 0}, {0.13f, 0.05f, 0.012f}, MeshShape::Box, paint(Gunmetal));
  auto& trail = r->addComponent<Halo>();
  trail.color = {1.0f, 0.55f, 0.2f, 0.6f};
  trail.size = 0.24f;
  auto& rocket = r->addComponent<RocketBrick>();
  rocket.rocketmodel = model;
  rocket.meshrenderer = model->getComponent<MeshRenderer>();
  rocket.one = paint(Rocket);
  return r;
}

// --- the game scene's drop points -------------------------------------------------------------

GameObject* findBuilt(World& w, std::string_view name) {
  for (GameObject* o : w.objects())
    if (o->name() == name) return o;
  return nullptr;
}

void addDropPoints(World& w, DroppingSpawner& spawner, float height) {
  GameObject* host = &spawner.gameObject();
  ObjectRef* points[7] = {&spawner.two, &spawner.three, &spawner.four, &spawner.five,
                          &spawner.six, &spawner.seven, &spawner.eight};
  const char* names[7] = {"two", "three", "four", "five", "six", "seven", "eight"};
  for (int i = 0; i < 7; ++i) *points[i] = point(w, host, names[i], {kColumnX[i], height, 0});
  spawner.fallingbricks = host;
}

template <class S>
S* spawnerIn(World& w, const char* name) {
  GameObject* o = findBuilt(w, name);
  return o ? o->getComponent<S>() : nullptr;
}

void addDroppingScenery(World& w) {
  // The falling bricks and the alien fighters join the falling-brick spawner's own object
  // ("FallingBricks"); the fighters join a container of their own.
  if (!findBuilt(w, "BlitzFightersMain")) w.create("BlitzFightersMain");
  if (auto* s = spawnerIn<FallingBricks>(w, "FallingBricks")) addDropPoints(w, *s, kDropHeight);
  if (auto* s = spawnerIn<BlitzFighters>(w, "BlitzFighters")) addDropPoints(w, *s, kFighterHeight);
  if (auto* s = spawnerIn<InvasionFighters>(w, "InvasionFighters")) addDropPoints(w, *s, kFighterHeight);
}

}  // namespace

void registerFallingTemplates() {
  static bool done = false;
  if (done) return;
  done = true;
  SceneRegistry::addTemplate("StandardBrickFalling", buildStandardFalling);
  SceneRegistry::addTemplate("RewardBrickFalling", buildRewardFalling);
  SceneRegistry::addTemplate("JokerBrickFalling", buildJokerFalling);
  SceneRegistry::addTemplate("BlitzFighterStandard", buildFighterStandard);
  SceneRegistry::addTemplate("BlitzFighterReward", buildFighterReward);
  SceneRegistry::addTemplate("BlitzFighterJoker", buildFighterJoker);
  SceneRegistry::addTemplate("AlienFallingStandardBrick", buildAlienStandard);
  SceneRegistry::addTemplate("AlienFallingrewardBrick", buildAlienReward);
  SceneRegistry::addTemplate("AlienFallingJokerBrick", buildAlienJoker);
  SceneRegistry::addTemplate("RocketBrick", buildRocket);
  // The drop points belong to the game scene: its builder is wrapped so they come with it.
  if (const SceneBuilder* game = SceneRegistry::findScene("03-Game")) {
    SceneBuilder base = *game;
    SceneRegistry::addScene("03-Game", [base](World& w) {
      base(w);
      addDroppingScenery(w);
    });
  }
}

}  // namespace smash
