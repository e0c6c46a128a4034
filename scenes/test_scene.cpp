/*
 * Builds a small closed box with a camera, a light and a few widgets, all centred on one counter
 * component. The button and the slider write into the counter through callbacks, and the counter
 * writes its tap count back into the label every frame, finding it by name. Balls are not part of
 * the scene at first: the counter creates them from the template registered at the end. The names
 * used for these lookups must therefore match the ones given at creation.
 */
#include "scenes/test_scene.h"

#include <string>

#include "platform/core/physics_components.h"
#include "platform/core/random.h"
#include "platform/core/render_components.h"
#include "platform/core/world.h"
#include "platform/ui/widgets.h"

namespace smash {

/// Counts taps, frames and steps, and drops balls on request.
class EngineTestCounter : public Behaviour {
  SMASH_BEHAVIOUR(EngineTestCounter)

 public:
  // Shared by all counters and not reset with a new one, whereas `taps` starts again at 0.
  static inline int total = 0;
  int taps = 0;
  int frames = 0;
  int steps = 0;
  float speed = 0;
  std::string message;

  void Bump() {
    ++taps;
    ++total;
  }
  void Spawn() {
    // The side walls' inner faces are at -3.3 and 3.3, so a ball starting between -1 and 1 appears
    // well inside the box.
    float x = Random::rangef(-1.0f, 1.0f);
    world().instantiate("EngineTestBall", {x, 2, 0});
  }
  void Shout() { message = "Shouted at frame " + std::to_string(world().frameCount()); }
  void SetMessage(std::string m) { message = std::move(m); }

  // Names the operation listed in describe(), to run after one second.
  void start() override { invoke("Shout", 1.0f); }
  void fixedUpdate() override { ++steps; }
  void update() override {
    ++frames;
    // Does nothing while no such object is found. An object of this name must carry a Label.
    if (GameObject* l = world().findAny("countlabel")) l->getComponent<Label>()->text = "Count: " + std::to_string(taps);
  }

  static void describe(ClassBuilder<EngineTestCounter>& c) {
    c.statics("total", &total);
    c.field("taps", &EngineTestCounter::taps);
    c.field("frames", &EngineTestCounter::frames);
    c.field("steps", &EngineTestCounter::steps);
    c.field("speed", &EngineTestCounter::speed);
    c.field("message", &EngineTestCounter::message);
    c.op("Bump", &EngineTestCounter::Bump);
    c.op("Spawn", &EngineTestCounter::Spawn);
    c.op("Shout", &EngineTestCounter::Shout);
    c.op("SetMessage", &EngineTestCounter::SetMessage);
  }
};
SMASH_REGISTER(EngineTestCounter)

namespace {

GameObject* makeWall(World& w, const char* name, Vec3 pos, Vec3 size) {
  GameObject* o = w.create(name);
  o->setTag("Wall");
  o->setPosition(pos);
  o->setLocalScale(size);
  // A unit box, because the object's scale already holds the wall's size; passing `size` here as
  // well would apply it twice.
  Collider::box(*o, {1, 1, 1}).bounciness = 1;
  auto& r = o->addComponent<MeshRenderer>();
  r.material = makeMaterial("wall", {0.3f, 0.35f, 0.5f, 1});
  return o;
}

GameObject* buildBall(World& w) {
  GameObject* b = w.create("Ball");
  b->setTag("Ball");
  b->setLocalScale({0.2f, 0.2f, 0.2f});
  auto& rb = b->addComponent<Rigidbody>();
  rb.useGravity = true;
  // In local units: the scale of 0.2 turns 0.5 into 0.1 in the scene.
  Collider& c = Collider::sphere(*b, 0.5f);
  c.bounciness = 1;
  c.friction = 0;
  auto& r = b->addComponent<MeshRenderer>();
  r.mesh.shape = MeshShape::Sphere;
  r.material = makeMaterial("ball", {1, 0.9f, 0.2f, 1});
  return b;
}

void buildTestScene(World& w) {
  GameObject* counter = w.create("Counter");
  // Made before the widgets because the callbacks below refer to it.
  auto& cnt = counter->addComponent<EngineTestCounter>();

  GameObject* cam = w.create("Main Camera");
  cam->setPosition({0, 0, -10});
  cam->addComponent<Camera>().fieldOfView = 67;
  GameObject* sun = w.create("Sun");
  sun->setEulerAngles({50, 30, 0});
  auto& l = sun->addComponent<Light>();
  l.type = LightType::Directional;

  // Each wall is 0.2 thick and centred on its position, so the floor's top is at -3.9 and the
  // ceiling's underside at 3.9. The floor and ceiling reach 3.5 to either side, as far as the side
  // walls' outer faces, which closes the corners.
  makeWall(w, "Floor", {0, -4, 0}, {7, 0.2f, 1});
  makeWall(w, "Ceiling", {0, 4, 0}, {7, 0.2f, 1});
  makeWall(w, "LeftWall", {-3.4f, 0, 0}, {0.2f, 8, 1});
  makeWall(w, "RightWall", {3.4f, 0, 0}, {0.2f, 8, 1});

  GameObject* bb = w.create("Billboard");
  bb->setPosition({0, 3, 0});
  bb->addComponent<WorldText>().text = "Engine test";

  GameObject* canvas = w.create("Canvas");
  GameObject* label = w.create("countlabel");
  label->setParent(canvas, false);
  auto& lab = label->addComponent<Label>();
  lab.text = "Count: 0";
  lab.rect.anchor = {0.5f, 0.95f};
  GameObject* btn = w.create("bumpbtn");
  btn->setParent(canvas, false);
  auto& b = btn->addComponent<Button>();
  b.text = "Bump";
  b.rect.anchor = {0.5f, 0.1f};
  // Holds a reference to the counter, not a copy, so the counter must live as long as the button
  // can be tapped. The slider's callback has the same need.
  b.onClick = [&cnt] { cnt.Bump(); };
  GameObject* sl = w.create("speedslider");
  sl->setParent(canvas, false);
  auto& s = sl->addComponent<Slider>();
  // The range is symmetric, so the slider's middle means 0.
  s.minValue = -1.68f;
  s.maxValue = 1.68f;
  s.rect.anchor = {0.5f, 0.05f};
  s.rect.size = {900, 60};
  s.onValueChanged = [&cnt](float v) { cnt.speed = v; };
  GameObject* panel = w.create("testpanel");
  panel->setParent(canvas, false);
  panel->addComponent<Panel>();
  panel->setActive(false);
}

}  // namespace

// Only registers the two builders. It must run before the scene is loaded by name or Spawn() asks
// for a ball.
void registerTestScene() {
  SceneRegistry::addScene("00-EngineTest", buildTestScene);
  SceneRegistry::addTemplate("EngineTestBall", buildBall);
}

}  // namespace smash
