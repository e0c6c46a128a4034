// Where the lights stand (arena frame: play plane z = 0, back wall's face at z = 1.2):
//   main light    a wide point light behind and above the camera, so the whole arena is lit
//                 evenly by the player's light setting;
//   floor spots   four beams from under the floor, grazing up the back wall and sweeping;
//   wall spots    one at each top front corner, each following its circling aim target on the
//                 back wall, the two in mirror image;
//   ceiling spots three soft downlights under the ceiling;
//   paddle spot   from the top centre, aimed at the paddle on air-raid levels (a floor light: it
//                 stays on while the floor group does);
//   air-raid paddle light  a fiery lamp just above the paddle;
//   billboard light        a warm lamp in front of the billboard, lit during the light show.
// The controller drives the intensities (floor 400, wall 10, ceiling 2, paddle lamp 100); the
// ranges here are chosen so that those levels read as bright stage light, not as white-out.
#include "scenes/lighting.h"

#include <string>

#include "frontend/spotlights.h"
#include "platform/core/render_components.h"
#include "platform/core/world.h"

namespace smash {

/// Scene data of the paddle's two lights: puts its object on the paddle carrier, at the same
/// local place, once the scene is live (while a scene builds, its objects cannot be found).
class PaddleMount : public Behaviour {
  SMASH_BEHAVIOUR(PaddleMount)

 public:
  void awake() override {
    GameObject& self = gameObject();
    const Vec3 local = self.localPosition();
    if (GameObject* paddle = world().find("Paddle")) {
      self.setParent(paddle, false);
      self.setLocalPosition(local);
    }
  }
  static void describe(ClassBuilder<PaddleMount>&) {}
};
SMASH_REGISTER(PaddleMount)

namespace {

Light& spot(GameObject* o, float angle, float range) {
  auto& l = o->addComponent<Light>();
  l.type = LightType::Spot;
  l.spotAngle = angle;
  l.range = range;
  l.intensity = 0;
  l.enabled = false;
  return l;
}

void buildFloorSpots(World& w, Spotlights& s) {
  const float xs[4] = {-1.7f, -0.57f, 0.57f, 1.7f};
  for (int i = 0; i < 4; ++i) {
    // The rig points the spot's resting aim (local (180, 0, 90): along its -z) up and a little
    // back; the controller sweeps the spot about that aim.
    std::string rigName = "floorspotrig" + std::to_string(i);
    GameObject* rig = w.create(rigName);
    rig->setPosition({xs[i], -6.4f, 0.6f});
    rig->setRotation(Quat::lookRotation(normalize(Vec3{0, -1, -0.14f}), {0, 0, 1}));
    std::string name = "spotlightfloor" + std::to_string(i);
    GameObject* o = w.create(name);
    o->setParent(rig, false);
    o->setLocalEulerAngles({180, 0, 90});
    Light& l = spot(o, 16, 14);
    s.floorlighting.push_back(&l);
    s.spotlightfloor.push_back(o);
  }
}

void buildWallSpots(World& w, Spotlights& s) {
  GameObject* targets = w.create("WallSpotTargets");
  targets->setPosition({0, 1.4f, 1.15f});
  GameObject* left = w.create("lookatobjectleft");
  left->setParent(targets, false);
  GameObject* right = w.create("lookatobjectright");
  right->setParent(targets, false);
  s.lookatobjectleft = left;
  s.lookatobjectright = right;
  for (float sx : {-1.0f, 1.0f}) {
    GameObject* o = w.create(sx < 0 ? "spotlightwallleft" : "spotlightwallright");
    o->setPosition({sx * 2.1f, 4.6f, -1.6f});
    o->lookAt(targets->position());
    Light& l = spot(o, 22, 9);
    s.walllighting.push_back(&l);
    (sx < 0 ? s.spotlightwallleft : s.spotlightwallright).push_back(o);
  }
}

void buildCeilingSpots(World& w, Spotlights& s) {
  const float xs[3] = {-1.5f, 0, 1.5f};
  for (int i = 0; i < 3; ++i) {
    std::string name = "spotlightceiling" + std::to_string(i);
    GameObject* o = w.create(name);
    o->setPosition({xs[i], 4.7f, -0.8f});
    o->lookAt(Vec3{xs[i] * 0.8f, -2.5f, 0.8f});
    Light& l = spot(o, 48, 10);
    s.ceilinglighting.push_back(&l);
    s.spotlightceiling.push_back(o);
  }
}

void buildPaddleLights(World& w, Spotlights& s) {
  GameObject* marker = w.create("paddlelookat");
  marker->addComponent<PaddleMount>();
  s.paddlelookat = marker;

  GameObject* o = w.create("paddlespotlight");
  o->setPosition({0, 4.6f, -2.0f});
  o->lookAt(Vec3{0, -3.6f, 0});
  Light& l = spot(o, 14, 10);
  s.floorlighting.push_back(&l);
  s.paddlespotlight = o;

  GameObject* lamp = w.create("airraidpaddlelight");
  lamp->setLocalPosition({0, 0.85f, -0.55f});
  lamp->addComponent<PaddleMount>();
  auto& pl = lamp->addComponent<Light>();
  pl.type = LightType::Point;
  pl.color = {1.0f, 0.45f, 0.15f, 1};
  pl.range = 1.15f;
  pl.intensity = 0;
  pl.enabled = false;
  s.airraidpaddlelight = &pl;
}

}  // namespace

void buildArenaLighting(World& w) {
  GameObject* controller = w.create("Spotlights");
  auto& s = controller->addComponent<Spotlights>();

  GameObject* main = w.create("MainLight");
  main->setPosition({0, 3.0f, -12.0f});
  auto& ml = main->addComponent<Light>();
  ml.type = LightType::Point;
  ml.color = {1.0f, 0.97f, 0.92f, 1};
  ml.range = 34;
  ml.intensity = 0;  // the controller brings it up to the light setting
  s.mainlight = &ml;
  s.mainlightobj.push_back(main);

  buildFloorSpots(w, s);
  buildWallSpots(w, s);
  buildCeilingSpots(w, s);
  buildPaddleLights(w, s);
  for (std::vector<Ref<Light>>* group : {&s.floorlighting, &s.walllighting, &s.ceilinglighting})
    for (const Ref<Light>& l : *group) {
      s.spotlights.push_back(l);
      s.allspots.push_back(l);
    }

  GameObject* board = w.create("billboardlight");
  board->setPosition({0, 4.3f, -0.7f});
  auto& bl = board->addComponent<Light>();
  bl.type = LightType::Point;
  bl.color = {1.0f, 0.85f, 0.5f, 1};
  bl.range = 2.6f;
  bl.intensity = 1.6f;
  s.billboardlight = board;
}

}  // namespace smash
