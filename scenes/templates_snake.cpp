// A snake brick is a little robot head seen from the front: a skull and a jaw (the parts whose
// material shows the hits of a standard robot), a dark visor with two glowing eyes, bolts at the
// temples and an antenna. Every head of every snake has its own eye colour and its own route
// (scenes/templates_snake_routes.h); standard robots wear the standard bricks' steel-blue-to-red
// ramp, reward robots gold and joker robots violet, as the other bricks do. One solid box of
// 0.46 x 0.22 collides, like a brick's.
#include "scenes/templates_snake.h"

#include <iterator>
#include <string>

#include "bricks/joker_members.h"
#include "bricks/reward_members.h"
#include "bricks/standard_members.h"
#include "formations/snake_manager.h"
#include "platform/core/world.h"
#include "scenes/templates_bricks.h"
#include "scenes/templates_parts.h"
#include "scenes/templates_snake_routes.h"

namespace smash {

namespace {

constexpr Vec3 kRobotSize{0.46f, 0.22f, 0.3f};

struct Head {
  const char* suffix;  // of the template names: "1" for Master1, "71" for Master7's first head
  const char* route;
  Color eyes;
};
constexpr Head kHeads[] = {
    {"1", "racetrack", {0.3f, 0.95f, 1.0f, 1}},   {"3", "meander", {0.4f, 1.0f, 0.35f, 1}},
    {"5", "hourglass", {1.0f, 0.6f, 0.15f, 1}},   {"71", "lefthead", {1.0f, 0.25f, 0.2f, 1}},
    {"72", "righthead", {1.0f, 0.3f, 0.85f, 1}},  {"9", "zigzag", {0.95f, 0.95f, 0.95f, 1}},
};

// Reward robots wear the reward bricks' gold and jokers their violet, a little more metallic.
enum RobotLook { kGold, kViolet, kVisor, kBolt };
const parts::Look kRobotLooks[] = {
    {"robotgold", {1.0f, 0.8f, 0.15f, 1}, {0.45f, 0.32f, 0.02f, 1}, 0.55f, 0.8f},
    {"robotviolet", {0.72f, 0.3f, 1.0f, 1}, {0.3f, 0.08f, 0.45f, 1}, 0.55f, 0.8f},
    {"robotvisor", {0.04f, 0.05f, 0.08f, 1}, Color::black(), 0.9f, 0.95f},
    {"robotbolt", {0.6f, 0.62f, 0.68f, 1}, {0.03f, 0.03f, 0.04f, 1}, 0.9f, 0.7f},
};
const MaterialRef& robotLook(RobotLook l) {
  static const auto looks = parts::materials(kRobotLooks);
  return looks[size_t(l)];
}
/// Unlit, glowing in its own colour: the hatch's mouth, the eyes.
MaterialRef glowing(const std::string& name, Color c) {
  MaterialRef m = makeMaterial(name, c);
  m->emission = c;
  m->smoothness = 0.9f;
  m->shader = "Unlit";
  return m;
}
const MaterialRef& hatchGlow() {
  static MaterialRef m = glowing("snakehatch", {0.3f, 0.95f, 1.0f, 1});
  return m;
}
// The eyes and the antenna's tip glow in the head's own colour.
const MaterialRef& eyeLook(const Head& h) {
  static MaterialRef eyes[std::size(kHeads)];
  MaterialRef& m = eyes[size_t(&h - kHeads)];
  if (!m) m = glowing(std::string("roboteye") + h.suffix, h.eyes);
  return m;
}

struct Robot {
  GameObject* root;
  GameObject* skull;
  GameObject* jaw;
};

// Front faces towards the camera (-z). Sizes in scene units (the root is unscaled).
Robot robot(World& w, const char* templ, const Head& h, const MaterialRef& paint) {
  using parts::part;
  GameObject* r = w.create(templ);
  r->setTag("Brick");
  parts::solidBox(*r, kRobotSize);
  constexpr float kRound = 0.3f;
  GameObject* skull = part(w, r, "skull", {0, 0.035f, 0}, {0.46f, 0.15f, 0.28f}, MeshShape::RoundedBox, paint, {}, kRound);
  GameObject* jaw = part(w, r, "jaw", {0, -0.07f, 0}, {0.38f, 0.08f, 0.24f}, MeshShape::RoundedBox, paint, {}, kRound);
  part(w, r, "visor", {0, 0.035f, -0.14f}, {0.34f, 0.075f, 0.02f}, MeshShape::RoundedBox, robotLook(kVisor), {}, kRound);
  for (float x : {-0.08f, 0.08f})
    part(w, r, "eye", {x, 0.035f, -0.152f}, {0.055f, 0.045f, 0.015f}, MeshShape::Sphere, eyeLook(h));
  for (float x : {-0.24f, 0.24f})
    part(w, r, "bolt", {x, 0.02f, 0}, {0.06f, 0.03f, 0.06f}, MeshShape::Cylinder, robotLook(kBolt), {0, 0, 90});
  part(w, r, "antenna", {0.1f, 0.14f, 0}, {0.012f, 0.06f, 0.012f}, MeshShape::Cylinder, robotLook(kBolt));
  part(w, r, "antennatip", {0.1f, 0.175f, 0}, {0.03f, 0.03f, 0.03f}, MeshShape::Sphere, eyeLook(h));
  r->addComponent<SnakeTravel>().route = h.route;
  return {r, skull, jaw};
}

GameObject* buildStandard(World& w, const Head& h, const std::string& name) {
  Robot rb = robot(w, name.c_str(), h, standardBrickMaterial(0));
  parts::hitSound(*rb.root, "robothit");
  auto& s = rb.root->addComponent<BrickStandardSnake>();
  parts::wearStages(s, standardBrickStages());
  s.materialswap = {rb.skull, rb.jaw};
  return rb.root;
}

GameObject* buildReward(World& w, const Head& h, const std::string& name) {
  Robot rb = robot(w, name.c_str(), h, robotLook(kGold));
  rb.root->addComponent<BrickRewardSnake>();
  return rb.root;
}

GameObject* buildJoker(World& w, const Head& h, const std::string& name) {
  Robot rb = robot(w, name.c_str(), h, robotLook(kViolet));
  // The extra balls appear under the robot's lower corners, clear of its collider.
  ballPoints(w, rb.root, rb.root->addComponent<BrickJokerSnake>(), {1, 1, 1}, {0.12f, -0.28f, 0});
  return rb.root;
}

}  // namespace

void registerSnakeTemplates() {
  static bool done = false;
  if (done) return;
  done = true;
  for (const Head& h : kHeads) {
    const std::string suffix = h.suffix;
    SceneRegistry::addTemplate("BrickStandardSnake" + suffix,
                               [&h, n = "BrickStandardSnake" + suffix](World& w) { return buildStandard(w, h, n); });
    SceneRegistry::addTemplate("BrickRewardSnake" + suffix,
                               [&h, n = "BrickRewardSnake" + suffix](World& w) { return buildReward(w, h, n); });
    SceneRegistry::addTemplate("BrickJokerSnake" + suffix,
                               [&h, n = "BrickJokerSnake" + suffix](World& w) { return buildJoker(w, h, n); });
  }
}

void buildSnakeFormation(World& w) {
  // The container stands at the origin, so a snake brick's local position is its world one.
  GameObject* spawn = w.create("snakespawn");
  GameObject* manager = w.create("SnakeManager");
  manager->setPosition(kSnakeSpawn);
  manager->addComponent<SnakeManager>().snakespawn = spawn;
  // The hatch the robots drop out of: a slot in the ceiling's underside with a lit mouth. Scenery
  // only (the ceiling above it is what a ball bounces off).
  GameObject* hatch = w.create("snakehatch");
  hatch->setPosition({kSnakeSpawn.x, 4.91f, 0});
  parts::part(w, hatch, "hatchframe", {0, 0, 0}, {0.62f, 0.07f, 0.34f}, MeshShape::RoundedBox, robotLook(kBolt));
  parts::part(w, hatch, "hatchmouth", {0, -0.02f, -0.01f}, {0.5f, 0.05f, 0.3f}, MeshShape::RoundedBox, hatchGlow());
}

}  // namespace smash
