// The gun body: a low armoured base as wide as the shape-shifting paddle (its solid is the
// bounce surface, under the same tunnel roof), a turret block, and four barrels standing in a
// mount scaled to a tenth. In the mount's units a barrel rests at local y 0.975 and recoils to
// -1.025 (one 0.2 step along its own axis is 2 local units), then returns in ten 0.02 steps: a
// short, visible kick of 0.2 scene units that is over long before the same barrel fires again
// (every fourth shot, 120 physics steps later). Shells leave 1 unit above a barrel, clear of the
// paddle's own volume.
#include "scenes/templates_gun.h"

#include <array>

#include "ballpaddle/aa_gun.h"
#include "ballpaddle/gun_balls.h"
#include "platform/core/audio_source.h"
#include "platform/core/physics_components.h"
#include "platform/core/render_components.h"
#include "platform/core/world.h"
#include "scenes/templates_parts.h"

namespace smash {

namespace {

constexpr float kBaseWidth = 1.26f;    // the nine segments of the shape-shifting paddle
constexpr float kBarrelMountScale = 0.1f;
constexpr float kBarrelSpacing = 0.26f;
constexpr float kShellDiameter = 0.12f;

MaterialRef wearLook(const char* name, Color c, Color glow) { return parts::material({name, c, glow, 0.7f, 0.6f}); }

// From new to nearly destroyed: olive, khaki, ochre, rust, scorched red.
const std::array<MaterialRef, 5>& gunWear() {
  static const parts::Look looks[5] = {
      {"aagun1", {0.42f, 0.55f, 0.4f, 1}, {0.03f, 0.06f, 0.03f, 1}, 0.7f, 0.6f},
      {"aagun2", {0.6f, 0.6f, 0.38f, 1}, {0.06f, 0.06f, 0.02f, 1}, 0.7f, 0.6f},
      {"aagun3", {0.75f, 0.55f, 0.22f, 1}, {0.12f, 0.07f, 0.01f, 1}, 0.7f, 0.6f},
      {"aagun4", {0.7f, 0.35f, 0.16f, 1}, {0.16f, 0.05f, 0.01f, 1}, 0.7f, 0.6f},
      {"aagun5", {0.75f, 0.16f, 0.12f, 1}, {0.25f, 0.02f, 0.01f, 1}, 0.7f, 0.6f},
  };
  static const std::array<MaterialRef, 5> wear = parts::materials(looks);
  return wear;
}

const MaterialRef& gunSteel() {
  static MaterialRef m = wearLook("gunsteel", {0.55f, 0.58f, 0.62f, 1}, {0.02f, 0.02f, 0.03f, 1});
  return m;
}

const MaterialRef& shellLook() {
  static MaterialRef m = wearLook("gunshell", {1.0f, 0.85f, 0.3f, 1}, {0.9f, 0.55f, 0.1f, 1});
  return m;
}

GameObject* gunPart(World& w, GameObject* parent, const char* name, Vec3 pos, Vec3 scale, MeshShape shape,
                 const MaterialRef& m) {
  return parts::part(w, parent, name, pos, scale, shape, m, {}, 0.2f);
}

GameObject* buildGunShell(World& w) {
  GameObject* s = w.create("GunBalls");
  s->setTag("Ball");
  s->setLocalScale({kShellDiameter, kShellDiameter * 1.6f, kShellDiameter});
  auto& rb = s->addComponent<Rigidbody>();
  rb.mass = 0.2f;
  rb.useGravity = false;  // a straight climb at the shell's speed
  // Only a sensing volume: the shell bounces off nothing and bursts on what it touches.
  Collider::sphere(*s, 0.5f, true);
  auto& r = s->addComponent<MeshRenderer>();
  r.mesh.shape = MeshShape::Sphere;
  r.material = shellLook();
  auto& glow = s->addComponent<Halo>();
  glow.color = {1.0f, 0.7f, 0.2f, 0.5f};
  glow.size = 0.3f;
  auto& sound = s->addComponent<AudioSource>();
  sound.clip = "gunshot";
  sound.playOnAwake = true;
  s->addComponent<GunBalls>();
  return s;
}

}  // namespace

GameObject* buildAAGunBody(World& w) {
  const std::array<MaterialRef, 5>& wear = gunWear();
  GameObject* gun = w.create("aagun");
  auto& g = gun->addComponent<AAGun>();

  // The base: the solid the balls bounce on; its top stands where the flat paddle's does.
  GameObject* base = gunPart(w, gun, "gunbase", {0, 0.1f, 0}, {kBaseWidth, 0.22f, 0.4f}, MeshShape::RoundedBox, wear[0]);
  base->setTag("Player");
  parts::solidBox(*base, {1, 1, 1});
  GameObject* turret = gunPart(w, gun, "gunturret", {0, 0.22f, 0.05f}, {1.0f, 0.1f, 0.3f}, MeshShape::RoundedBox, wear[0]);
  g.materialswapper = {base, turret};

  GameObject* mount = w.create("barrelmount");
  mount->setParent(gun, false);
  mount->setLocalPosition({0, 0.2f, 0});
  mount->setLocalScale({kBarrelMountScale, kBarrelMountScale, kBarrelMountScale});
  ObjectRef* barrels[4] = {&g.barrel1, &g.barrel2, &g.barrel3, &g.barrel4};
  const char* names[4] = {"barrel1", "barrel2", "barrel3", "barrel4"};
  for (int i = 0; i < 4; ++i) {
    // Left to right, so the shots walk across the gun.
    float x = (float(i) - 1.5f) * kBarrelSpacing / kBarrelMountScale;
    GameObject* b = gunPart(w, mount, names[i], {x, AAGun::kRestHeight, 0}, {0.8f, 3.0f, 0.8f}, MeshShape::Cylinder,
                         gunSteel());
    gunPart(w, b, "muzzle", {0, 0.5f, 0}, {1.3f, 0.12f, 1.3f}, MeshShape::Cylinder, gunSteel());
    *barrels[i] = b;
  }
  parts::wearStages(g, wear);
  gun->setActive(false);
  return gun;
}

void registerGunTemplates() {
  static bool done = false;
  if (done) return;
  done = true;
  SceneRegistry::addTemplate("AAGun", buildAAGunBody);
  SceneRegistry::addTemplate("GunBalls", buildGunShell);
}

}  // namespace smash
