// The air raid in the play plane z = 0, seen from above like the fighters: nose down the screen.
//
// A bomber is a four-engined heavy bomber, 1.2 across the wings: fuselage, wings, tailplane and
// fin (the airframe, which wears the five damage materials), four engine nacelles with spinning
// propellers, a glazed nose, roundels, and three bomb bays (a hatch with an amber lamp each, lit
// while the bays are open). Damage shows twice: the airframe warms from olive drab through scorched
// brown to burning red, and from the third stage on its engines smoke, then burn. The three
// spawn points stand in a V over the arena, the leader in the middle and higher, so that a ball
// can pass between the bombers and get above them.
//
// A bomb is a dark teardrop with a red nose band and tail fins, nose down, under a faint glow so
// that it reads against the dark arena. When a bomber goes down its wreck plays a cut-scene: the
// airframe breaks in three, the pieces spin and tumble away burning and shrink as they fall
// towards the ground far below with the sound's whistle, and the fall ends in a fireball where
// they hit, with its boom.
#include "scenes/templates_airraid.h"

#include <algorithm>
#include <vector>

#include "bricks/bomb_brick.h"
#include "bricks/bomberdestroyed.h"
#include "bricks/propeller.h"
#include "bricks/three_d_bomber.h"
#include "formations/blitz_manager.h"
#include "platform/core/audio_source.h"
#include "platform/core/cutscene.h"
#include "platform/core/physics_components.h"
#include "platform/core/world.h"
#include "scenes/ordnance_solid.h"
#include "scenes/templates_parts.h"
#include "shared/player_prefs_manager.h"

namespace smash {

using parts::part;
using parts::point;

/// Scene data of the bomber: the damage that shows beyond its material (smoking, then burning
/// engines) and the bay lamps, lit while the bays are open.
class BomberDamageEffects : public Behaviour {
  SMASH_BEHAVIOUR(BomberDamageEffects)

 public:
  Ref<ThreeDBomber> bomber;
  /// Shown from the third damage stage on, and from the fourth.
  std::vector<ObjectRef> smoke, fire;
  std::vector<ObjectRef> baylamps;

  void update() override {
    ThreeDBomber* b = bomber.get();
    if (!b || b->materialswap.empty() || !b->materialswap.front()) return;
    const MaterialRef& worn = b->materialswap.front()->material;
    const int stage = worn == b->five ? 5 : worn == b->four ? 4 : worn == b->three ? 3 : worn == b->two ? 2 : 1;
    show(smoke, stage >= 3);
    show(fire, stage >= 4);
    show(baylamps, b->bomberisactive);
  }

  static void describe(ClassBuilder<BomberDamageEffects>& /*c*/) {}

 private:
  static void show(std::vector<ObjectRef>& objects, bool on) {
    for (ObjectRef& o : objects)
      if (o && o->activeSelf() != on) o->setActive(on);
  }
};
SMASH_REGISTER(BomberDamageEffects)

/// Scene data of the bombing run: the formation hunts the paddle. While any of its bombers is
/// in the air, the three spawn points (which the bombers fly in) drift together, at most
/// `drift` units a second of game time, to stand the bombers that are left over the paddle, as
/// far as the side walls let them. Once every bomber is gone they are back at their places, so
/// the next run starts there. Without it the last bomber could stand where a ball never goes.
class BomberFormation : public Behaviour {
  SMASH_BEHAVIOUR(BomberFormation)

 public:
  std::vector<ObjectRef> spawns;
  std::vector<Vec3> places;
  ObjectRef paddle;
  float drift = 0.3f;
  /// A bomber's x may go this far from the middle (half its span inside the side walls).
  float reach = 1.65f;
  float offset = 0;

  static bool holdsABomber(const GameObject& spawn) {
    for (const GameObject* c : spawn.children())
      if (!c->destroyed()) return true;
    return false;
  }

  void fixedUpdate() override {
    if (!paddle) paddle = world().find("Paddle");
    float lo = -1e9f, hi = 1e9f, sum = 0;
    int flying = 0;
    for (size_t i = 0; i < spawns.size(); ++i) {
      const GameObject* s = spawns[i].get();
      if (!s || !holdsABomber(*s)) continue;
      ++flying;
      sum += places[i].x;
      lo = std::max(lo, -reach - places[i].x);
      hi = std::min(hi, reach - places[i].x);
    }
    if (flying == 0) {
      offset = 0;
    } else if (paddle) {
      const float target = std::clamp(paddle->position().x - sum / float(flying), lo, hi);
      const float step = drift * world().deltaTime();
      offset += std::clamp(target - offset, -step, step);
    }
    for (size_t i = 0; i < spawns.size(); ++i)
      if (GameObject* s = spawns[i].get()) {
        const Vec3 at{places[i].x + offset, places[i].y, places[i].z};
        if (!(s->position() == at)) s->setPosition(at);
      }
  }

  static void describe(ClassBuilder<BomberFormation>& c) {
    c.field("drift", &BomberFormation::drift);
    c.field("reach", &BomberFormation::reach);
    c.field("offset", &BomberFormation::offset);
  }
};
SMASH_REGISTER(BomberFormation)

namespace {

/// The leader's spawn point and the two wingmen's; each bomber's station is 3 lower.
constexpr Vec3 kLeadSpawn{0, 6.3f, 0};
constexpr Vec3 kLeftSpawn{-1.45f, 5.8f, 0};
constexpr Vec3 kRightSpawn{1.45f, 5.8f, 0};

constexpr float kWingSpan = 1.2f;
/// The wreck's cut-scene, timed to its sound: the whistle as it falls, the boom as it hits.
constexpr float kImpactSeconds = 0.55f;
constexpr float kCutsceneSeconds = 1.1f;

// Olive drab, scorched, sooty, charred with embers, burning: the airframe's five stages.
const MaterialRef& bomberStage(int stage) {
  static MaterialRef stages[5] = {
      parts::material({"bomber1", {0.46f, 0.56f, 0.34f, 1}, {0.05f, 0.07f, 0.03f, 1}, 0.35f, 0.55f}),
      parts::material({"bomber2", {0.52f, 0.5f, 0.3f, 1}, {0.1f, 0.06f, 0.02f, 1}, 0.35f, 0.5f}),
      parts::material({"bomber3", {0.5f, 0.36f, 0.22f, 1}, {0.16f, 0.06f, 0.01f, 1}, 0.3f, 0.45f}),
      parts::material({"bomber4", {0.42f, 0.2f, 0.12f, 1}, {0.38f, 0.1f, 0.02f, 1}, 0.3f, 0.4f}),
      parts::material({"bomber5", {0.95f, 0.3f, 0.1f, 1}, {0.65f, 0.16f, 0.02f, 1}, 0.25f, 0.4f}),
  };
  return stages[stage < 0 ? 0 : stage > 4 ? 4 : stage];
}
const MaterialRef& steel() {
  static MaterialRef m = parts::material({"bombersteel", {0.4f, 0.42f, 0.46f, 1}, {0.02f, 0.02f, 0.03f, 1}, 0.8f, 0.6f});
  return m;
}
const MaterialRef& glass() {
  static MaterialRef m = parts::material({"bomberglass", {0.55f, 0.85f, 1.0f, 1}, {0.15f, 0.3f, 0.45f, 1}, 0.9f, 0.95f});
  return m;
}
const MaterialRef& hatch() {
  static MaterialRef m = parts::material({"bomberbay", {0.06f, 0.06f, 0.07f, 1}, Color::black(), 0.5f, 0.4f});
  return m;
}
const MaterialRef& lamp() {
  static MaterialRef m = parts::glowing({"baylamp", {1.0f, 0.7f, 0.15f, 1}, {1.0f, 0.6f, 0.1f, 1}, 0.0f, 0.5f});
  return m;
}
const MaterialRef& white() {
  static MaterialRef m = parts::material({"bomberwhite", {0.95f, 0.95f, 0.9f, 1}, {0.2f, 0.2f, 0.18f, 1}, 0.1f, 0.6f});
  return m;
}
const MaterialRef& blue() {
  static MaterialRef m = parts::material({"bomberblue", {0.15f, 0.3f, 0.85f, 1}, {0.03f, 0.06f, 0.2f, 1}, 0.1f, 0.6f});
  return m;
}
const MaterialRef& bombBody() {
  static MaterialRef m = parts::material({"bomb", {0.22f, 0.24f, 0.2f, 1}, {0.03f, 0.03f, 0.02f, 1}, 0.7f, 0.6f});
  return m;
}
const MaterialRef& bombBand() {
  static MaterialRef m = parts::material({"bombband", {1.0f, 0.2f, 0.1f, 1}, {0.5f, 0.06f, 0.03f, 1}, 0.2f, 0.6f});
  return m;
}

void solidBox(GameObject& o, Vec3 size, Vec3 centre) {
  Collider& c = Collider::box(o, size, false, centre);
  c.bounciness = 1.0f;
  c.friction = 0.0f;
}

ParticleEmitter& smokeOn(GameObject* o, Color start, Color end, float rate, float size) {
  auto& e = o->addComponent<ParticleEmitter>();
  e.burst = 4;
  e.rate = rate;
  e.lifetime = 0.7f;
  e.speed = 0.25f;
  e.size = size;
  e.gravity = 0.5f;
  e.additive = false;
  e.startColor = start;
  e.endColor = end;
  return e;
}

// The parts of one bomber: what wears the damage, the propellers and the engines' effects.
struct BomberParts {
  std::vector<GameObject*> airframe;
  std::vector<GameObject*> smoke, fire;
};

// Nose towards -y, the camera on the -z side. Sizes in scene units (the root is unscaled).
void bomberAirframe(World& w, GameObject* root, BomberParts& p) {
  const MaterialRef& paint = bomberStage(0);
  p.airframe.push_back(part(w, root, "wings", {0, -0.03f, 0}, {kWingSpan, 0.2f, 0.05f}, MeshShape::RoundedBox, paint));
  p.airframe.push_back(part(w, root, "fuselage", {0, 0, 0}, {0.17f, 0.82f, 0.17f}, MeshShape::Cylinder, paint));
  p.airframe.push_back(part(w, root, "tailplane", {0, 0.36f, 0}, {0.48f, 0.1f, 0.04f}, MeshShape::RoundedBox, paint));
  p.airframe.push_back(part(w, root, "fin", {0, 0.37f, -0.07f}, {0.025f, 0.12f, 0.1f}, MeshShape::RoundedBox, paint));
  part(w, root, "nose", {0, -0.43f, 0}, {0.17f, 0.12f, 0.17f}, MeshShape::Sphere, glass());
  part(w, root, "cockpit", {0, -0.3f, -0.07f}, {0.1f, 0.12f, 0.06f}, MeshShape::Sphere, glass());
  part(w, root, "tailturret", {0, 0.43f, 0}, {0.1f, 0.08f, 0.1f}, MeshShape::Sphere, glass());
  // Roundels on the wings, facing the camera.
  for (float x : {-0.42f, 0.42f}) {
    part(w, root, "roundel", {x, -0.03f, -0.03f}, {0.11f, 0.01f, 0.11f}, MeshShape::Cylinder, blue(), {90, 0, 0});
    part(w, root, "roundelstar", {x, -0.03f, -0.036f}, {0.055f, 0.01f, 0.055f}, MeshShape::Cylinder, white(),
         {90, 0, 0});
  }
  // Four engines along the wings' leading edge, each with a propeller on its nose.
  for (float x : {-0.5f, -0.27f, 0.27f, 0.5f}) {
    GameObject* nacelle = part(w, root, "nacelle", {x, -0.13f, -0.02f}, {0.08f, 0.24f, 0.08f}, MeshShape::Cylinder, paint);
    p.airframe.push_back(nacelle);
    GameObject* hub = point(w, root, "propeller", {x, -0.27f, -0.02f});
    hub->addComponent<Propeller>();
    part(w, hub, "blades", {0, 0, 0}, {0.24f, 0.012f, 0.03f}, MeshShape::RoundedBox, steel());
    part(w, hub, "spinner", {0, 0, 0}, {0.04f, 0.04f, 0.04f}, MeshShape::Sphere, steel());
    // The damage: smoke trails from the outer engines first, then fire from the inner ones.
    const bool outer = x < -0.4f || x > 0.4f;
    GameObject* smoke = point(w, root, outer ? "enginesmoke" : "engineembers", {x, 0.02f, -0.03f});
    smokeOn(smoke, {0.35f, 0.33f, 0.3f, 0.8f}, {0.15f, 0.15f, 0.15f, 0.0f}, outer ? 22.0f : 10.0f, 0.09f);
    smoke->setActive(false);
    p.smoke.push_back(smoke);
    GameObject* fire = point(w, root, "enginefire", {x, -0.05f, -0.05f});
    auto& flames = smokeOn(fire, {1.0f, 0.75f, 0.25f, 1.0f}, {1.0f, 0.2f, 0.05f, 0.0f}, 30.0f, 0.07f);
    flames.additive = true;
    flames.lifetime = 0.35f;
    auto& glow = fire->addComponent<Halo>();
    glow.color = {1.0f, 0.45f, 0.1f, 0.55f};
    glow.size = 0.22f;
    fire->setActive(false);
    p.fire.push_back(fire);
  }
}

// A bay: a dark hatch on the airframe with its amber lamp; the bomb leaves from its centre.
GameObject* bay(World& w, GameObject* root, const char* name, Vec3 at, std::vector<ObjectRef>& lamps) {
  GameObject* b = point(w, root, name, at);
  part(w, b, "hatch", {0, 0, -0.09f}, {0.09f, 0.12f, 0.01f}, MeshShape::RoundedBox, hatch());
  GameObject* l = part(w, b, "baylamp", {0, -0.08f, -0.1f}, {0.035f, 0.035f, 0.02f}, MeshShape::Sphere, lamp());
  auto& glow = l->addComponent<Halo>();
  glow.color = {1.0f, 0.65f, 0.15f, 0.6f};
  glow.size = 0.16f;
  l->setActive(false);
  lamps.push_back(l);
  return b;
}

GameObject* buildBomber(World& w) {
  GameObject* root = w.create("ThreeDBomber");
  root->setTag("BomberBrick");
  // The solid outline: wings, fuselage, tailplane.
  solidBox(*root, {kWingSpan, 0.2f, 0.3f}, {0, -0.03f, 0});
  solidBox(*root, {0.2f, 0.98f, 0.3f}, {0, -0.02f, 0});
  solidBox(*root, {0.48f, 0.1f, 0.3f}, {0, 0.36f, 0});
  // The ceiling panel slides back for a bomber passing through it.
  GameObject* sensed = point(w, root, "bomber3d", {0, 0, 0});
  sensed->setTag("Bomber3D");
  Collider::box(*sensed, {kWingSpan, 0.98f, 0.3f}, true);
  root->addComponent<AudioSource>().clip = "metalhit";
  GameObject* drone = point(w, root, "propdrone", {0, 0, 0});
  auto& droneSource = drone->addComponent<AudioSource>();
  droneSource.clip = "drone";
  droneSource.loop = true;
  droneSource.playOnAwake = true;
  droneSource.volume = 0;

  BomberParts parts;
  bomberAirframe(w, root, parts);
  std::vector<ObjectRef> lamps;
  GameObject* b1 = bay(w, root, "b1b1", {0, -0.12f, 0}, lamps);
  GameObject* b2 = bay(w, root, "b1b2", {-0.16f, -0.05f, 0}, lamps);
  GameObject* b3 = bay(w, root, "b1b3", {0.16f, -0.05f, 0}, lamps);

  auto& bomber = root->addComponent<ThreeDBomber>();
  for (GameObject* o : parts.airframe) bomber.materialswap.push_back(o->getComponent<MeshRenderer>());
  bomber.one = bomberStage(0);
  bomber.two = bomberStage(1);
  bomber.three = bomberStage(2);
  bomber.four = bomberStage(3);
  bomber.five = bomberStage(4);
  bomber.b1b1 = b1;
  bomber.b1b2 = b2;
  bomber.b1b3 = b3;
  bomber.propdrone = &droneSource;
  bomber.droneaudio = 0;

  auto& fx = root->addComponent<BomberDamageEffects>();
  fx.bomber = &bomber;
  for (GameObject* o : parts.smoke) fx.smoke.push_back(o);
  for (GameObject* o : parts.fire) fx.fire.push_back(o);
  fx.baylamps = lamps;
  return root;
}

GameObject* buildBomb(World& w) {
  GameObject* b = w.create("BombBrick");
  b->setTag("Bomb");
  auto& rb = b->addComponent<Rigidbody>();
  // So light that a ball it touches (below the arming height) keeps its speed: a heavier bomb
  // would drain or pump the ball a little at every touch.
  rb.mass = 1e-4f;
  rb.useGravity = true;
  Collider::sphere(*b, 0.085f, true);
  Collider& solid = Collider::box(*b, {0.01f, 0.2f, 0.01f}, false, {0, -0.05f, 0});  // see OrdnanceSolid
  solid.setEnabled(false);
  b->addComponent<OrdnanceSolid>().solid = &solid;
  // Nose down: body, a red band behind the nose, fins at the tail.
  part(w, b, "bombbody", {0, 0, 0}, {0.11f, 0.2f, 0.11f}, MeshShape::Sphere, bombBody());
  part(w, b, "bombband", {0, -0.04f, 0}, {0.112f, 0.025f, 0.112f}, MeshShape::Cylinder, bombBand());
  part(w, b, "bombtail", {0, 0.1f, 0}, {0.04f, 0.08f, 0.04f}, MeshShape::Cylinder, bombBody());
  part(w, b, "bombfins", {0, 0.13f, 0}, {0.13f, 0.05f, 0.012f}, MeshShape::Box, steel());
  auto& glow = b->addComponent<Halo>();
  glow.color = {1.0f, 0.4f, 0.15f, 0.35f};
  glow.size = 0.3f;
  b->addComponent<BombBrick>();
  return b;
}

// --- the wreck's cut-scene ---------------------------------------------------------------------

using Key = CutscenePlayer::Key;
using Channel = CutscenePlayer::Channel;

GameObject* burningPiece(World& w, GameObject* parent, const char* name, Vec3 at) {
  GameObject* piece = point(w, parent, name, at);
  auto& flames = smokeOn(piece, {1.0f, 0.7f, 0.2f, 1.0f}, {0.3f, 0.28f, 0.26f, 0.0f}, 45.0f, 0.1f);
  flames.lifetime = 0.6f;
  return piece;
}

GameObject* buildWreck(World& w) {
  GameObject* root = w.create("Bomberdestroyed");
  auto& sound = root->addComponent<AudioSource>();
  sound.clip = "bomberdown";
  sound.playOnAwake = true;
  sound.volume = PlayerPrefsManager::pp_volume;
  auto& player = root->addComponent<CutscenePlayer>();
  player.duration = kCutsceneSeconds;
  const MaterialRef& burnt = bomberStage(4);
  const MaterialRef& charred = bomberStage(3);
  // The fall lasts the sound's whistle; the wreck hits the ground with its boom.
  const float hit = kImpactSeconds;
  const float T = kCutsceneSeconds;

  // The whole wreck falls away from the camera (shrinking) and spins as it goes.
  GameObject* fall = point(w, root, "fall", {0, 0, 0});
  player.addTrack(fall, Channel::LocalScale, {{0, {1, 1, 1}}, {hit, {0.3f, 0.3f, 0.3f}}});
  player.addTrack(fall, Channel::LocalPosition, {{0, {0, 0, 0}}, {hit, {0.1f, -0.45f, 0.5f}}});
  player.addTrack(fall, Channel::LocalEulerAngles, {{0, {0, 0, 0}}, {hit, {0, 0, 160}}});

  // The fuselage with the tail; the two wings break off and tumble outwards. All of it is gone
  // in the fireball where it hits.
  GameObject* pieces = point(w, fall, "pieces", {0, 0, 0});
  player.addTrack(pieces, Channel::Active, {{0, {1, 0, 0}}, {hit + 0.05f, {0, 0, 0}}});
  GameObject* body = burningPiece(w, pieces, "fuselagepiece", {0, 0, 0});
  part(w, body, "fuselage", {0, 0.05f, 0}, {0.17f, 0.72f, 0.17f}, MeshShape::Cylinder, burnt);
  part(w, body, "tailplane", {0, 0.36f, 0}, {0.48f, 0.1f, 0.04f}, MeshShape::RoundedBox, charred);
  part(w, body, "nose", {0, -0.33f, 0}, {0.15f, 0.1f, 0.15f}, MeshShape::Sphere, steel());
  for (float side : {-1.0f, 1.0f}) {
    GameObject* wing = burningPiece(w, pieces, side < 0 ? "leftwing" : "rightwing", {side * 0.33f, -0.03f, 0});
    part(w, wing, "wing", {0, 0, 0}, {0.52f, 0.2f, 0.05f}, MeshShape::RoundedBox, side < 0 ? burnt : charred);
    part(w, wing, "nacelle", {side * -0.06f, -0.1f, -0.02f}, {0.08f, 0.22f, 0.08f}, MeshShape::Cylinder, charred);
    player.addTrack(wing, Channel::LocalPosition,
                    {{0, {side * 0.33f, -0.03f, 0}}, {0.08f, {side * 0.36f, -0.03f, 0}}, {hit, {side * 1.0f, 0.25f, 0.2f}}});
    player.addTrack(wing, Channel::LocalEulerAngles, {{0, {0, 0, 0}}, {0.08f, {0, 0, 0}}, {hit, {side * 60, 0, side * 240}}});
  }

  // A flash as the bomber breaks up, and the fireball where the wreck hits the ground.
  auto flash = [&](const char* name, float from, float to, float size, float grow) {
    GameObject* f = point(w, fall, name, {0, 0, -0.2f});
    auto& glow = f->addComponent<Halo>();
    glow.color = {1.0f, 0.6f, 0.2f, 0.8f};
    glow.size = size;
    auto& light = f->addComponent<Light>();
    light.type = LightType::Point;
    light.color = {1.0f, 0.6f, 0.3f, 1};
    light.intensity = 3.0f;
    light.range = 4.0f;
    auto& sparks = f->addComponent<ParticleEmitter>();
    sparks.burst = 60;
    sparks.lifetime = 0.6f;
    sparks.speed = 2.4f;
    sparks.size = 0.1f;
    sparks.gravity = -1.0f;
    sparks.startColor = {1.0f, 0.85f, 0.45f, 1.0f};
    sparks.endColor = {1.0f, 0.25f, 0.05f, 0.0f};
    f->setActive(from <= 0);
    player.addTrack(f, Channel::Active, {{0, {from <= 0 ? 1.0f : 0.0f, 0, 0}}, {from, {1, 0, 0}}, {to, {0, 0, 0}}});
    player.addTrack(f, Channel::LocalScale, {{from, {1, 1, 1}}, {to, {grow, grow, grow}}});
  };
  flash("breakflash", 0.0f, 0.25f, 0.9f, 1.6f);
  flash("impactflash", hit, T, 1.4f, 3.5f);

  root->addComponent<Bomberdestroyed>().playabledirector = &player;
  return root;
}

}  // namespace

void buildBombingRun(World& w) {
  auto& run = w.create("BlitzManager")->addComponent<BlitzManager>();
  GameObject* spawns[3];
  const Vec3 at[3] = {kLeadSpawn, kLeftSpawn, kRightSpawn};
  const char* names[3] = {"Blitzbomberspawn1", "Blitzbomberspawn2", "Blitzbomberspawn3"};
  for (int i = 0; i < 3; ++i) {
    spawns[i] = w.create(names[i]);
    spawns[i]->setPosition(at[i]);
  }
  run.bomberspawn1 = spawns[0];
  run.bomberspawn2 = spawns[1];
  run.bomberspawn3 = spawns[2];
  run.spawnhomes.assign(at, at + 3);
  auto& formation = run.gameObject().addComponent<BomberFormation>();
  for (int i = 0; i < 3; ++i) {
    formation.spawns.push_back(spawns[i]);
    formation.places.push_back(at[i]);
  }
}

void registerAirRaidTemplates() {
  SceneRegistry::addTemplate("ThreeDBomber", buildBomber);
  SceneRegistry::addTemplate("BombBrick", buildBomb);
  SceneRegistry::addTemplate("Bomberdestroyed", buildWreck);
}

}  // namespace smash
