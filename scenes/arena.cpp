// The arena, in the play plane z = 0 seen from the camera at z = -10.
//
//   y  7.3  roof (out of sight: keeps a ball that slipped past the open ceiling panel)
//      4.95 ceiling panel (slides back while bricks pass through it), ball cover and warning lamp
//      4.6  serve point under the cover
//      2.2..3.6  the static wall at rest;  0.9 wall 3;  -0.6 wall 4;  -2.2 wall 2 (higher wall)
//     -3.6  paddle carrier (segments' tops at about -3.36); -4.1 walls 1 and 11 (player wall)
//     -4.5  balls are lost below this; -5.5 catch zone; -6.0 floor
//   x  side walls' inner faces at -2.3 and 2.3, each 3 thick, so that every safety wall at rest
//      sits inside them, out of sight; the paddle leaves through a tunnel at its own height.
//
// Every safety wall slides along its parent's x axis; each parent stands and is scaled so that
// the wall manager's local bounds put the wall exactly in or out of the arena.
#include "scenes/arena.h"

#include <cmath>
#include <string>

#include "ballpaddle/ball_slider_movement.h"
#include "ballpaddle/paddle.h"
#include "ballpaddle/paddle_mix.h"
#include "ballpaddle/slider_movement.h"
#include "ballpaddle/slider_movement_sides.h"
#include "ballpaddle/static_wall_manager.h"
#include "bricks/collider_destroy.h"
#include "bricks/start_brick.h"
#include "formations/static_bricks.h"
#include "platform/core/physics_components.h"
#include "platform/core/render_components.h"
#include "platform/core/world.h"
#include "scenes/templates_gun.h"

namespace smash {

namespace {

constexpr float W = kArenaInnerHalfWidth;
constexpr float kSideThickness = 3.0f;
constexpr float kWallDepth = 1.8f;   // side walls and floor: z from -0.6 to 1.2
constexpr float kWallZ = 0.3f;
constexpr float kTop = 7.6f;
constexpr float kBottom = -6.4f;

MaterialRef look(const char* name, Color c, Color glow = Color::black(), float metallic = 0.2f,
                 float smooth = 0.6f) {
  MaterialRef m = makeMaterial(name, c);
  m->emission = glow;
  m->metallic = metallic;
  m->smoothness = smooth;
  return m;
}

GameObject* child(World& w, GameObject* parent, const char* name) {
  GameObject* o = w.create(name);
  if (parent) o->setParent(parent, false);
  return o;
}

// A visible box whose collider is its own mesh: solid, bouncing with no loss.
GameObject* solidBox(World& w, GameObject* parent, const char* name, const char* tag, Vec3 localPos, Vec3 size,
                     const MaterialRef& m, MeshShape shape = MeshShape::Box) {
  GameObject* o = child(w, parent, name);
  o->setTag(tag);
  o->setLocalPosition(localPos);
  o->setLocalScale(size);
  Collider& c = Collider::box(*o, {1, 1, 1});
  c.bounciness = 1.0f;
  c.friction = 0.0f;
  auto& r = o->addComponent<MeshRenderer>();
  r.mesh.shape = shape;
  r.mesh.param = 0.08f;
  r.material = m;
  return o;
}

// The side walls are solid except for a low tunnel at the paddle's height: the paddle leaves
// through it on a swap run (off-screen at x = -3.5 or 3.5), and its mouth is closed by a sliding
// panel. A ball that gets past the panel falls onto a catch strip in the tunnel's floor. No ball
// can be squeezed between the moving paddle and a thick wall: the panel is thin, so a squeezed
// ball comes out on the tunnel side and is caught.
constexpr float kTunnelTop = -3.25f;
// The side walls' lip over the tunnel's mouth: as solid as the rest, but untagged, so that the
// paddle's sensing volume, which reaches up past the tunnel's roof to the highest end a shape
// raises, counts no hit on it (a swap run, the paddle at the wall). A ball bounces off it silently.
constexpr float kLipTop = -2.95f;
constexpr float kTunnelBottom = -3.95f;

void buildShell(World& w) {
  MaterialRef wallLook = look("arenawall", {0.16f, 0.19f, 0.3f, 1}, {0.01f, 0.015f, 0.04f, 1}, 0.5f, 0.55f);
  MaterialRef trimLook = look("arenatrim", {0.3f, 0.75f, 1.0f, 1}, {0.15f, 0.45f, 0.8f, 1}, 0.1f, 0.8f);
  MaterialRef backLook = look("arenaback", {0.05f, 0.06f, 0.12f, 1}, {0.01f, 0.012f, 0.03f, 1}, 0.1f, 0.3f);
  MaterialRef floorLook = look("arenafloor", {0.08f, 0.09f, 0.15f, 1}, Color::black(), 0.4f, 0.5f);

  GameObject* arena = w.create("Arena");
  float sideX = W + kSideThickness / 2;
  float height = kTop - kBottom;
  float midY = (kTop + kBottom) / 2;
  for (float sx : {-1.0f, 1.0f}) {
    bool left = sx < 0;
    float upperH = kTop - kLipTop;
    solidBox(w, arena, left ? "LeftWall" : "RightWall", "Wall", {sx * sideX, kLipTop + upperH / 2, kWallZ},
             {kSideThickness, upperH, kWallDepth}, wallLook);
    solidBox(w, arena, left ? "LeftWallLip" : "RightWallLip", "Untagged",
             {sx * sideX, (kTunnelTop + kLipTop) / 2, kWallZ}, {kSideThickness, kLipTop - kTunnelTop, kWallDepth},
             wallLook);
    float lowerH = kTunnelBottom - kBottom;
    solidBox(w, arena, left ? "LeftWallLow" : "RightWallLow", "Wall", {sx * sideX, kBottom + lowerH / 2, kWallZ},
             {kSideThickness, lowerH, kWallDepth}, wallLook);
    // The tunnel's face plate hides the paddle and the resting safety walls (no collider).
    GameObject* plate = child(w, arena, left ? "LeftTunnelPlate" : "RightTunnelPlate");
    plate->setLocalPosition({sx * (sideX - 0.05f), (kTunnelTop + kTunnelBottom) / 2, -0.64f});
    plate->setLocalScale({kSideThickness + 0.1f, kTunnelTop - kTunnelBottom, 0.06f});
    plate->addComponent<MeshRenderer>().material = wallLook;
    // The catch strip along the tunnel's floor, clear of the paddle and of the panel's volume.
    GameObject* strip = child(w, arena, left ? "LeftTunnelCatch" : "RightTunnelCatch");
    strip->setLocalPosition({sx * (W + 0.4f + (kSideThickness - 0.4f) / 2), kTunnelBottom + 0.025f, 0});
    strip->setLocalScale({kSideThickness - 0.4f, 0.05f, 1.0f});
    Collider::box(*strip, {1, 1, 1}, true);
    strip->addComponent<ColliderDestroy>();
    // A glowing trim along the wall's inner edge (no collider: the walls bounce).
    GameObject* trim = child(w, arena, left ? "LeftTrim" : "RightTrim");
    float trimH = kTop - kTunnelTop;
    trim->setLocalPosition({sx * (W + 0.02f), kTunnelTop + trimH / 2, -0.62f});
    trim->setLocalScale({0.05f, trimH, 0.04f});
    trim->addComponent<MeshRenderer>().material = trimLook;
  }
  solidBox(w, arena, "Floor", "Wall", {0, -6.2f, kWallZ}, {2 * W, 0.4f, kWallDepth}, floorLook);
  solidBox(w, arena, "BackWall", "Wall", {0, midY, 1.35f}, {2 * W + 2 * kSideThickness, height, 0.3f}, backLook);
  solidBox(w, arena, "Roof", "Wall", {0, 7.45f, kWallZ}, {2 * W, 0.3f, kWallDepth}, wallLook);
}

// The ceiling is one sliding panel across the arena; the bricks of the static wall sink through it.
void buildCeiling(World& w) {
  MaterialRef panelLook = look("ceiling", {0.22f, 0.26f, 0.38f, 1}, {0.02f, 0.03f, 0.06f, 1}, 0.6f, 0.7f);
  GameObject* rail = w.create("CeilingRail");
  rail->setPosition({0, kArenaCeilingY + 0.1f, 0.5f});  // local z -0.5 puts the panel in the play plane
  GameObject* panel = solidBox(w, rail, "Ceiling", "Wall", {0, 0, -0.5f}, {2 * W, 0.2f, 0.28f}, panelLook);
  // Its sensing volume is deep enough to keep overlapping a brick while the panel is slid back.
  Collider::box(*panel, {1.0f, 2.0f, 3.2f}, true);
  panel->addComponent<SliderMovement>();
}

void buildBallCover(World& w) {
  MaterialRef hatchLook = look("ballcover", {0.55f, 0.6f, 0.7f, 1}, {0.05f, 0.06f, 0.1f, 1}, 0.8f, 0.85f);
  MaterialRef lampLook = look("warninglight", {1.0f, 0.12f, 0.08f, 1}, {0.6f, 0.04f, 0.02f, 1}, 1.0f, 0.9f);
  GameObject* mount = w.create("BallCoverMount");
  mount->setPosition({0, kArenaCeilingY - 0.05f, 0.5f});
  GameObject* cover = child(w, mount, "ballcover");
  cover->setLocalPosition({0, 0, -0.5f});
  auto& hr = cover->addComponent<MeshRenderer>();
  hr.mesh.shape = MeshShape::RoundedBox;
  hr.mesh.param = 0.3f;
  hr.material = hatchLook;
  cover->setLocalScale({0.6f, 0.08f, 0.3f});
  // The serve point sits inside this volume; the served ball closes the cover as it drops out.
  Collider::box(*cover, {1.0f, 8.0f, 4.0f}, true, {0, -3.6f, 0});

  GameObject* lamp = child(w, mount, "rotatinglight");
  lamp->setLocalPosition({0.5f, -0.03f, -0.55f});
  lamp->setLocalScale({0.14f, 0.14f, 0.14f});
  auto& lr = lamp->addComponent<MeshRenderer>();
  lr.mesh.shape = MeshShape::Sphere;
  lr.material = lampLook;
  auto& glow = lamp->addComponent<Halo>();
  glow.color = {1.0f, 0.15f, 0.1f, 0.45f};
  glow.size = 0.45f;

  auto& b = cover->addComponent<BallSliderMovement>();
  b.rotatinglight = lamp;
  b.meshrenderer = &lr;

  GameObject* serve = w.create("ballinstantiation");
  serve->setPosition({0, 4.6f, 0});
}

// The shape-shifting body: nine segments side by side, each a column whose top leans a little
// outwards the further it is from the centre, so the flat paddle reads as a low crown. Where the
// ball lands sets where it goes: the right half sends it right, the left half left, the ends most
// steeply, and a ball landing in the middle goes back the way it came. No two bounces off the crown
// need be alike, so no ball settles into a loop between the paddle and a wall.
constexpr float kSegmentWidth = 0.14f;
constexpr float kCrownTiltDeg = 5.0f;   // each face leans this much more than the one inside it
constexpr float kFaceTopY = 0.06f;      // the centre face's top, above its segment's height

GameObject* buildPaddleMix(World& w, GameObject* carrier) {
  MaterialRef wear[5] = {
      look("paddle1", {0.3f, 0.85f, 1.0f, 1}, {0.08f, 0.3f, 0.45f, 1}, 0.5f, 0.85f),
      look("paddle2", {0.45f, 0.95f, 0.6f, 1}, {0.1f, 0.3f, 0.15f, 1}, 0.5f, 0.8f),
      look("paddle3", {1.0f, 0.9f, 0.35f, 1}, {0.3f, 0.25f, 0.05f, 1}, 0.5f, 0.75f),
      look("paddle4", {1.0f, 0.55f, 0.2f, 1}, {0.35f, 0.12f, 0.02f, 1}, 0.5f, 0.7f),
      look("paddle5", {1.0f, 0.25f, 0.2f, 1}, {0.4f, 0.04f, 0.02f, 1}, 0.5f, 0.6f),
  };
  GameObject* body = child(w, carrier, "paddlemixplayer");
  auto& mix = body->addComponent<PaddleMix>();
  const char* names[9] = {"l4", "l3", "l2", "l1", "centre", "r1", "r2", "r3", "r4"};
  ObjectRef* slots[9] = {&mix.l4, &mix.l3, &mix.l2, &mix.l1, &mix.centre, &mix.r1, &mix.r2, &mix.r3, &mix.r4};
  float arc = 0;  // fall of the crown at segment |k|, from the slopes of the segments inside it
  float fall[5] = {0, 0, 0, 0, 0};
  for (int k = 1; k <= 4; ++k) {
    arc += kSegmentWidth * tanDegrees(kCrownTiltDeg * (float(k) - 0.5f));
    fall[k] = arc;
  }
  for (int i = 0; i < 9; ++i) {
    int k = i - 4;  // -4 (l4) .. 4 (r4)
    GameObject* seg = child(w, body, names[i]);
    seg->setLocalPosition({float(k) * kSegmentWidth, 0.18f, 0});
    *slots[i] = seg;
    GameObject* face = child(w, seg, "face");
    face->setTag("Player");
    face->setLocalPosition({0, kFaceTopY - 0.11f - fall[k < 0 ? -k : k], 0});
    face->setLocalEulerAngles({0, 0, -float(k) * kCrownTiltDeg});
    face->setLocalScale({kSegmentWidth + 0.006f, 0.22f, 0.4f});
    Collider& c = Collider::box(*face, {1, 1, 1});
    c.bounciness = 1.0f;
    c.friction = 0.0f;
    auto& r = face->addComponent<MeshRenderer>();
    r.mesh.shape = MeshShape::RoundedBox;
    r.mesh.param = 0.15f;
    r.material = wear[0];
    mix.materialswapper.push_back(face);
  }
  mix.one = wear[0];
  mix.two = wear[1];
  mix.three = wear[2];
  mix.four = wear[3];
  mix.five = wear[4];
  // The scene starts the segments at the flat height, so the paddle does not rise into view.
  mix.actualcy = mix.actualr1y = mix.actualr2y = mix.actualr3y = mix.actualr4y = 0.18f;
  mix.actuall1y = mix.actuall2y = mix.actuall3y = mix.actuall4y = 0.18f;
  return body;
}

void buildPaddle(World& w) {
  GameObject* carrier = w.create("Paddle");
  carrier->setTag("Player");
  carrier->setPosition({0, kPaddleY, 0});
  // The paddle's own sensing volume: hits are counted here, whatever body is shown. It reaches
  // over the highest end a shape raises (about 0.48 above the carrier), so a bomb bursting there
  // counts, and stops under the top of the walls' untagged lip, so that a swap run through the
  // tunnel counts no hit.
  constexpr float kSenseBottom = -0.25f, kSenseTop = kLipTop - 0.05f - kPaddleY;
  Collider::box(*carrier, {9 * kSegmentWidth + 0.04f, kSenseTop - kSenseBottom, 0.6f}, true,
                {0, (kSenseTop + kSenseBottom) / 2, 0});
  auto& paddle = carrier->addComponent<Paddle>();
  paddle.paddlemixplayer = buildPaddleMix(w, carrier);
  // The ball touches the flat crown's middle with its centre one radius above the face.
  constexpr float kBallRadius = 0.1f;
  paddle.aim = PaddleAim({kSegmentWidth, kCrownTiltDeg, kPaddleY + 0.18f + kFaceTopY + kBallRadius,
                          kArenaInnerHalfWidth - kBallRadius});
  // The gun body comes from the gun's own scene data, hidden until a swap run brings it in.
  paddle.aagun = buildAAGunBody(w);
  paddle.aagun->setParent(carrier, false);
  // The stand-still ball: named "Ball" so that the ball manager counts it while it is shown; no
  // collider and no tag, so nothing else takes it for a ball.
  GameObject* dummy = child(w, carrier, "Ball");
  dummy->setLocalPosition({0, 0.36f, 0});
  dummy->setLocalScale({0.2f, 0.2f, 0.2f});
  auto& dr = dummy->addComponent<MeshRenderer>();
  dr.mesh.shape = MeshShape::Sphere;
  dr.material = look("balldummy", {1.0f, 0.97f, 0.85f, 1}, {0.4f, 0.36f, 0.25f, 1}, 0.3f, 0.9f);
  dummy->setActive(false);
  paddle.balldummy = dummy;
}

// The sliding panels closing the tunnels' mouths: thin solid plates that slide back out of the
// play plane while the paddle is in their volume, which reaches well into the arena so that a
// panel is open by the time the paddle gets there.
void buildSidePanels(World& w) {
  MaterialRef doorLook = look("sidepanel", {0.3f, 0.9f, 1.0f, 1}, {0.2f, 0.6f, 0.8f, 1}, 0.2f, 0.8f);
  constexpr float kDoorThick = 0.06f;
  constexpr float kDoorH = kTunnelTop - kTunnelBottom;
  for (float sx : {-1.0f, 1.0f}) {
    GameObject* rail = w.create(sx < 0 ? "SidePanelRailLeft" : "SidePanelRailRight");
    rail->setPosition({sx * (W + kDoorThick / 2), (kTunnelTop + kTunnelBottom) / 2, 0.5f});
    // Untagged: the paddle passing through it on a swap run is not a hit.
    GameObject* door = child(w, rail, sx < 0 ? "sidepanelleft" : "sidepanelright");
    door->setLocalPosition({0, 0, -0.5f});
    door->setLocalScale({kDoorThick, kDoorH, 0.2f});
    Collider& solid = Collider::box(*door, {1, 1, 1});
    solid.bounciness = 1.0f;
    solid.friction = 0.0f;
    door->addComponent<MeshRenderer>().material = doorLook;
    // Sensing volume: from 1.4 inside the arena to 0.25 into the tunnel (short of its catch strip).
    constexpr float inside = 1.4f, beyond = 0.25f;
    float cx = sx * ((beyond - inside) / 2) / kDoorThick;
    Collider::box(*door, {(inside + beyond) / kDoorThick, 1.1f / kDoorH, 5.0f}, true, {cx, 0.1f / kDoorH, 0});
    door->addComponent<SliderMovementSides>();
  }
}

struct WallPlan {
  const char* rail;
  const char* name;
  float railX, railScale, y, length, restLocalX;
  Color color, glow;
};

GameObject* buildWall(World& w, const WallPlan& p) {
  GameObject* rail = w.create(p.rail);
  rail->setPosition({p.railX, p.y, 0});
  rail->setLocalScale({p.railScale, 1, 1});
  MaterialRef m = look(p.name, p.color, p.glow, 0.3f, 0.8f);
  return solidBox(w, rail, p.name, "Wall", {p.restLocalX, 0, 0}, {p.length / p.railScale, 0.12f, 0.4f}, m,
                  MeshShape::RoundedBox);
}

void buildSafetyWalls(World& w) {
  // Wall 1 covers the right half under the paddle when in (local 0.309), wall 11 the left half
  // (local -1.994); together they close the floor for the Quarrogeddon. Wall 2 covers the left
  // two thirds higher up. Walls 3 and 4 are short bars that sweep across the whole arena.
  const Color cyan{0.3f, 0.95f, 1.0f, 1}, cyanGlow{0.1f, 0.5f, 0.6f, 1};
  WallPlan w1{"Wall1Rail", "wall1", 0.8f, 1.05f, -4.1f, 2.35f, 2.64f, cyan, cyanGlow};
  WallPlan w11{"Wall11Rail", "wall11", 1.068f, 1.1f, -4.1f, 2.35f, -4.24f, cyan, cyanGlow};
  WallPlan w2{"Wall2Rail", "wall2", 0.58f, 1.0f, -2.2f, 3.0f, -4.46f, {1.0f, 0.65f, 0.2f, 1}, {0.45f, 0.25f, 0.04f, 1}};
  WallPlan w3{"Wall3Rail", "wall3", 0.14f, 1.0f, 0.9f, 1.1f, 2.76f, {1.0f, 0.35f, 0.7f, 1}, {0.45f, 0.1f, 0.3f, 1}};
  WallPlan w4{"Wall4Rail", "wall4", 0.95f, 1.0f, -0.6f, 1.1f, -3.85f, {1.0f, 0.35f, 0.7f, 1}, {0.45f, 0.1f, 0.3f, 1}};
  GameObject* manager = w.create("StaticWallManager");
  auto& m = manager->addComponent<StaticWallManager>();
  m.wall1 = buildWall(w, w1);
  m.wall11 = buildWall(w, w11);
  m.wall2 = buildWall(w, w2);
  m.wall3 = buildWall(w, w3);
  m.wall4 = buildWall(w, w4);
  GameObject* release = w.create("Quarrogeddonballinstantiation");
  release->setPosition({-1.9f, -1.5f, 0});
  m.Quarrogeddonballinstantiation = release;
}

void buildCatchZone(World& w) {
  GameObject* zone = w.create("catchzone");
  zone->setPosition({0, -5.5f, 0});
  Collider::box(*zone, {2 * W - 0.02f, 0.6f, 1.0f}, true);
  zone->addComponent<ColliderDestroy>();
}

void buildStartBrick(World& w) {
  GameObject* sb = w.create("StartBrick");
  sb->setPosition({0, 0.6f, 0});
  sb->setLocalScale({1.3f, 0.42f, 0.4f});
  auto& r = sb->addComponent<MeshRenderer>();
  r.mesh.shape = MeshShape::RoundedBox;
  r.mesh.param = 0.25f;
  r.material = look("startbrick", {1.0f, 0.75f, 0.2f, 1}, {0.5f, 0.3f, 0.05f, 1}, 0.3f, 0.8f);
  auto& sparkle = sb->addComponent<ParticleEmitter>();
  sparkle.burst = 0;
  sparkle.rate = 14;
  sparkle.lifetime = 0.9f;
  sparkle.speed = 0.6f;
  sparkle.size = 0.05f;
  sparkle.gravity = 0.4f;
  sparkle.startColor = {1.0f, 0.9f, 0.5f, 1};
  sparkle.endColor = {1.0f, 0.5f, 0.1f, 0};
  auto& brick = sb->addComponent<StartBrick>();
  brick.particlesystem = &sparkle;
}

void buildStaticFormation(World& w) {
  GameObject* container = w.create("StaticBricks");
  container->setPosition({0, 0, 0});
  GameObject* formation = w.create("StaticBrickFormation");
  formation->addComponent<StaticBricks>().staticbricks = container;
}

}  // namespace

void buildArena(World& w) {
  buildShell(w);
  buildCeiling(w);
  buildBallCover(w);
  buildPaddle(w);
  buildSidePanels(w);
  buildSafetyWalls(w);
  buildCatchZone(w);
  buildStartBrick(w);
  buildStaticFormation(w);
}

}  // namespace smash
