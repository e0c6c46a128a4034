/*
 * Builds a scene that shows off the renderer: lights, materials, mesh shapes, blending, a camera
 * glide and a small control panel. Four behaviours animate it each frame or on a timer, finding
 * most of their targets by object name, so the names given in buildDemoScene must match the
 * strings they look up. The slider and the button reach the light show and the swapper through
 * references captured in their callbacks. The builder itself only creates objects and sets
 * starting values, chosen to agree with what the behaviours do on their first frames.
 */
#include "scenes/demo_scene.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/core/audio_source.h"
#include "platform/core/cutscene.h"
#include "platform/core/render_components.h"
#include "platform/core/world.h"
#include "platform/ui/widgets.h"

namespace smash {
namespace {

// Each channel is a ramp over the hue circle. For h = 0.5, s = 0.75, v = 1 the ramps give -1, 1
// and 1, clamped to 0, 1 and 1, and the result is (0.25, 1, 1), a pale cyan.
Color hsv(float h, float s, float v) {
  // Keeps only the fraction, so callers may pass a hue that grows without limit.
  h = h - std::floor(h);
  float r = std::fabs(h * 6 - 3) - 1, g = 2 - std::fabs(h * 6 - 2), b = 2 - std::fabs(h * 6 - 4);
  auto mix = [&](float c) { return v * (1 - s + s * std::fmin(std::fmax(c, 0.0f), 1.0f)); };
  return {mix(r), mix(g), mix(b), 1};
}

}  // namespace

/// Turns the two spotlights slowly round the colour wheel, half a turn apart, at the slider's
/// brightness.
class DemoLightShow : public Behaviour {
  SMASH_BEHAVIOUR(DemoLightShow)

 public:
  float turnsPerSecond = 0.12f;
  float brightness = 1.0f;  // the slider's value
  float baseIntensity = 5.0f;

  void update() override {
    // Taken from the world's clock rather than summed up per frame, so the hue does not drift with
    // the frame rate. At 0.12 turns per second a full circle takes about 8.3 seconds.
    float t = float(world().time()) * turnsPerSecond;
    const char* names[2] = {"SpotLeft", "SpotRight"};
    for (int i = 0; i < 2; ++i)
      if (GameObject* o = world().find(names[i]))
        if (auto* l = o->getComponent<Light>()) {
          l->color = hsv(t + 0.5f * float(i), 0.75f, 1);
          // Replaces the intensity that spot() gave the light, so baseIntensity is the value that
          // counts once this runs.
          l->intensity = baseIntensity * brightness;
        }
  }
  // Stores the factor and rewrites the caption; the lights themselves follow at the next update.
  void SetBrightness(float b) {
    brightness = b;
    if (GameObject* o = world().findAny("sliderlabel")) {
      char text[48];
      // Rounds instead of truncating, so a float just under a whole percentage still shows that
      // number. The slider's top value of 2 reads 200%.
      std::snprintf(text, sizeof text, "Spotlights %d%%", int(std::lround(b * 100)));
      o->getComponent<Label>()->text = text;
    }
  }

  static void describe(ClassBuilder<DemoLightShow>& c) {
    c.field("turnsPerSecond", &DemoLightShow::turnsPerSecond);
    c.field("brightness", &DemoLightShow::brightness);
    c.op("SetBrightness", &DemoLightShow::SetBrightness);
  }
};
SMASH_REGISTER(DemoLightShow)

/// Swaps the box's material between gold and teal every second and on the button, with an
/// explosion above the ring each time.
class DemoSwapper : public Behaviour {
  SMASH_BEHAVIOUR(DemoSwapper)

 public:
  float period = 1.0f;
  int swaps = 0;
  MaterialRef first, second;

  void start() override { invoke("TimedSwap", period); }
  // Arms the next swap itself, so a changed period applies from the following round. The button
  // calls Swap directly and leaves the pending timer alone.
  void TimedSwap() {
    Swap();
    invoke("TimedSwap", period);
  }
  void Swap() {
    ++swaps;
    // The count is raised before the choice: swap 1 is odd and picks second, swap 2 picks first.
    // The box is built with first, so the very first swap is already visible.
    if (GameObject* box = world().find("SwapBox"))
      if (auto* r = box->getComponent<MeshRenderer>()) r->material = swaps % 2 ? second : first;
    world().instantiate("explosion", {0, 1.7f, -1.5f});
  }

  static void describe(ClassBuilder<DemoSwapper>& c) {
    c.field("period", &DemoSwapper::period);
    c.field("swaps", &DemoSwapper::swaps);
    c.op("Swap", &DemoSwapper::Swap);
    c.op("TimedSwap", &DemoSwapper::TimedSwap);
  }
};
SMASH_REGISTER(DemoSwapper)

/// Turns its object about its own axes.
class DemoSpinner : public Behaviour {
  SMASH_BEHAVIOUR(DemoSpinner)

 public:
  float degreesPerSecond = 45;
  // Factors on the speed, not a unit vector: the brass ring's 0.3 and 1 at 40 degrees per second
  // turn it 12 degrees about x and 40 about z each second.
  float axisX = 0, axisY = 1, axisZ = 0;

  void update() override {
    float d = degreesPerSecond * world().deltaTime();
    gameObject().rotate({axisX * d, axisY * d, axisZ * d});
  }

  static void describe(ClassBuilder<DemoSpinner>& c) {
    c.field("degreesPerSecond", &DemoSpinner::degreesPerSecond);
  }
};
SMASH_REGISTER(DemoSpinner)

/// The opening cut-scene: while its player plays, the camera glides in from afar; when it has
/// ended the status line says so.
class DemoCutscene : public Behaviour {
  SMASH_BEHAVIOUR(DemoCutscene)

 public:
  float startZ = -13.5f;
  float endZ = -10.0f;
  bool ended = false;

  void update() override {
    auto* player = gameObject().getComponent<CutscenePlayer>();
    GameObject* cam = world().find("Main Camera");
    if (!player || !cam) return;
    // Progress is the world's time over the duration, which assumes that the player started at
    // time zero. Once it stops, progress is 1 and the camera rests at endZ.
    float t = player->playing() ? float(world().time()) / player->duration : 1.0f;
    // Without the upper limit, a frame past the duration while the player still reports playing
    // would carry the camera beyond endZ.
    t = std::fmin(std::fmax(t, 0.0f), 1.0f);
    // Cubic ease-out, fast at first and slow at the end. Halfway through, ease is 1 - 0.125 =
    // 0.875, which puts the camera at z = -10.4375.
    float ease = 1 - (1 - t) * (1 - t) * (1 - t);
    Vec3 p = cam->position();
    // Only z is driven, but on every update, so a z set elsewhere is overwritten even after the
    // cut-scene.
    cam->setPosition({p.x, p.y, startZ + (endZ - startZ) * ease});
    bool over = !player->playing();
    // The label is written when the state flips. The frame count test also covers the start, when
    // ended is still false and a playing cut-scene would count as no change.
    if (over != ended || world().frameCount() <= 1) {
      ended = over;
      if (GameObject* s = world().findAny("status")) {
        auto* label = s->getComponent<Label>();
        label->text = over ? "Cut-scene over" : "Cut-scene playing";
        label->color = over ? Color{0.55f, 1.0f, 0.6f, 1} : Color{1.0f, 0.85f, 0.4f, 1};
      }
    }
  }

  static void describe(ClassBuilder<DemoCutscene>& c) { c.field("ended", &DemoCutscene::ended); }
};
SMASH_REGISTER(DemoCutscene)

namespace {

MaterialRef material(const char* name, Color c, float metallic, float smoothness, Color emission = Color::black()) {
  MaterialRef m = makeMaterial(name, c);
  m->metallic = metallic;
  m->smoothness = smoothness;
  m->emission = emission;
  return m;
}

GameObject* solid(World& w, const char* name, MeshDesc mesh, Vec3 pos, Vec3 scale, MaterialRef m) {
  GameObject* o = w.create(name);
  o->setPosition(pos);
  o->setLocalScale(scale);
  auto& r = o->addComponent<MeshRenderer>();
  r.mesh = mesh;
  r.material = std::move(m);
  return o;
}

GameObject* spot(World& w, const char* name, Vec3 pos, Vec3 target) {
  GameObject* o = w.create(name);
  o->setPosition(pos);
  // Aimed after it is placed, since the direction depends on where the light stands.
  o->lookAt(target);
  auto& l = o->addComponent<Light>();
  l.type = LightType::Spot;
  l.range = 14;
  l.spotAngle = 34;
  l.intensity = 3;
  return o;
}

// The pivot keeps its centred default, so the offset places the widget's middle. The title, 110
// high at offset -90 from the top edge, spans 35 to 145 units below it. Callers that want an edge
// placed instead set the pivot afterwards.
template <typename T>
T& widget(World& w, GameObject* parent, const char* name, Vec2 anchor, Vec2 size, Vec2 offset = {}) {
  GameObject* o = w.create(name);
  o->setParent(parent, false);
  T& t = o->addComponent<T>();
  t.rect.anchor = anchor;
  t.rect.size = size;
  t.rect.offset = offset;
  return t;
}

void buildDemoScene(World& w) {
  // --- camera and lights ---
  GameObject* cam = w.create("Main Camera");
  // Same z as DemoCutscene's startZ, so the glide begins without a jump; change both together.
  cam->setPosition({0, 0, -13.5f});
  auto& camera = cam->addComponent<Camera>();
  camera.fieldOfView = 60;
  camera.background = {0.05f, 0.06f, 0.13f, 1};

  GameObject* sun = w.create("Sun");
  sun->setEulerAngles({35, 25, 0});
  auto& sunLight = sun->addComponent<Light>();
  sunLight.type = LightType::Directional;
  sunLight.intensity = 0.9f;
  sunLight.color = {1.0f, 0.97f, 0.92f, 1};

  spot(w, "SpotLeft", {-3.0f, 4.5f, -3.0f}, {-1.2f, -3.0f, 2.5f});
  spot(w, "SpotRight", {3.0f, 4.5f, -3.0f}, {1.2f, -3.0f, 2.5f});
  GameObject* show = w.create("LightShow");
  auto& lightShow = show->addComponent<DemoLightShow>();

  // --- the set: floor, back wall, a wall of lamps ---
  solid(w, "Floor", {MeshShape::Box}, {0, -3.3f, 1}, {34, 0.4f, 16}, material("floor", {0.34f, 0.35f, 0.42f, 1}, 0.1f, 0.7f));
  // The back wall is a grid of panels, each shaded only by the lamps near it.
  MaterialRef wall = material("wall", {0.14f, 0.14f, 0.2f, 1}, 0, 0.3f);
  // Nine panels across so that a landscape window sees wall too.
  for (int row = 0; row < 6; ++row)
    for (int col = 0; col < 9; ++col) {
      std::string name = "WallPanel" + std::to_string(row * 9 + col);
      // The steps equal the panel's width and height, so the panels meet without gaps: x runs from
      // -14.4 to 14.4 and y from 12.5 down to -2.5. They all share one material.
      solid(w, name.c_str(), {MeshShape::Box}, {-14.4f + 3.6f * float(col), 12.5f - 3.0f * float(row), 7}, {3.6f, 3.0f, 0.4f}, wall);
    }
  for (int i = 0; i < 28; ++i) {
    // Seven lamps to a row, four rows. Lamp 9 is column 2, row 1, at x = -1.1 and y = 3.45, with
    // hue 9/28.
    int col = i % 7, row = i / 7;
    Vec3 pos{-3.3f + 1.1f * float(col), 4.6f - 1.15f * float(row), 6.3f};
    Color c = hsv(float(i) / 28.0f, 0.65f, 1);
    std::string name = "Lamp" + std::to_string(i);
    GameObject* lamp = solid(w, name.c_str(), {MeshShape::Sphere}, pos, {0.16f, 0.16f, 0.16f},
                             material("lamp", c, 0, 0.5f, {c.r * 0.8f, c.g * 0.8f, c.b * 0.8f, 1}));
    lamp->getComponent<MeshRenderer>()->material->shader = "Unlit";
    auto& l = lamp->addComponent<Light>();
    l.color = c;
    l.range = 2.0f;
    l.intensity = 2.5f;
    auto& halo = lamp->addComponent<Halo>();
    halo.color = {c.r, c.g, c.b, 0.35f};
    halo.size = 0.28f;
  }

  // --- the lit things ---
  solid(w, "LitSphere", {MeshShape::Sphere}, {-1.6f, -1.7f, 0}, {1.7f, 1.7f, 1.7f},
        material("red", {0.85f, 0.12f, 0.1f, 1}, 0.0f, 0.7f));
  MaterialRef gold = material("gold", {1.0f, 0.72f, 0.2f, 1}, 0.3f, 0.6f, {0.25f, 0.16f, 0.02f, 1});
  MaterialRef teal = material("teal", {0.1f, 0.75f, 0.85f, 1}, 0.1f, 0.6f, {0.02f, 0.18f, 0.22f, 1});
  GameObject* box = solid(w, "SwapBox", {MeshShape::RoundedBox, 0.12f}, {1.6f, -1.7f, 0}, {1.6f, 1.6f, 1.6f}, gold);
  box->setEulerAngles({0, 30, 0});
  GameObject* swapper = w.create("Swapper");
  auto& swap = swapper->addComponent<DemoSwapper>();
  // The same gold the box was built with, which is what makes the swapper's odd and even order
  // come out right.
  swap.first = gold;
  swap.second = teal;

  GameObject* ring = solid(w, "Ring", {MeshShape::Torus, 0.09f}, {0, 1.0f, 0.5f}, {2.6f, 2.6f, 2.6f},
                           material("brass", {0.95f, 0.78f, 0.45f, 1}, 0.9f, 0.8f));
  ring->setEulerAngles({90, 0, 0});
  auto& spin = ring->addComponent<DemoSpinner>();
  spin.axisX = 0.3f;
  spin.axisY = 0;
  spin.axisZ = 1;
  spin.degreesPerSecond = 40;
  GameObject* core = solid(w, "Core", {MeshShape::Sphere}, {0, 1.0f, 0.5f}, {0.7f, 0.7f, 0.7f},
                           material("core", {0.5f, 0.8f, 1.0f, 1}, 0, 0.5f, {0.3f, 0.6f, 1.0f, 1}));
  core->getComponent<MeshRenderer>()->material->shader = "Glow";
  auto& coreHalo = core->addComponent<Halo>();
  coreHalo.color = {0.4f, 0.7f, 1.0f, 0.55f};
  coreHalo.size = 1.1f;
  auto& coreLight = core->addComponent<Light>();
  coreLight.color = {0.45f, 0.7f, 1.0f, 1};
  coreLight.range = 4.5f;
  coreLight.intensity = 1.6f;

  // An additive ring of light orbiting the core, turning against the brass one.
  MaterialRef aura = material("aura", {0.35f, 0.85f, 1.0f, 0.55f}, 0, 0);
  aura->shader = "Unlit";
  aura->blend = BlendMode::Additive;
  GameObject* orbit = solid(w, "Orbit", {MeshShape::Torus, 0.03f}, {0, 1.0f, 0.5f}, {1.5f, 1.5f, 1.5f}, aura);
  orbit->setEulerAngles({70, 0, 0});
  auto& orbitSpin = orbit->addComponent<DemoSpinner>();
  orbitSpin.axisX = 0;
  orbitSpin.axisY = 1;
  // The negative speed reverses the turn; axisZ stays at its default of 0.
  orbitSpin.degreesPerSecond = -90;

  solid(w, "Pillar", {MeshShape::Cylinder}, {-2.5f, -1.9f, 3.0f}, {0.7f, 2.4f, 0.7f},
        material("stone", {0.7f, 0.7f, 0.75f, 1}, 0, 0.35f));
  solid(w, "Cone", {MeshShape::Cone}, {2.5f, -2.05f, 3.0f}, {0.9f, 2.1f, 0.9f},
        material("violet", {0.55f, 0.3f, 0.9f, 1}, 0.1f, 0.6f));
  MaterialRef glass = material("glass", {0.6f, 0.85f, 1.0f, 0.28f}, 0, 0.9f);
  glass->blend = BlendMode::Transparent;
  GameObject* pane = solid(w, "Glass", {MeshShape::RoundedBox, 0.05f}, {0, -2.1f, -1.2f}, {1.1f, 1.6f, 0.15f}, glass);
  pane->setEulerAngles({0, 0, 8});

  GameObject* billboard = w.create("Billboard");
  billboard->setPosition({0, 3.6f, 1});
  auto& bt = billboard->addComponent<WorldText>();
  bt.text = "SMASH 3D";
  bt.height = 1.0f;
  bt.color = {1.0f, 0.85f, 0.35f, 1};

  // --- the opening cut-scene ---
  GameObject* intro = w.create("Intro");
  auto& player = intro->addComponent<CutscenePlayer>();
  player.duration = 0.6f;
  // Must sit on the same object as the player, which it looks up among its own object's
  // components.
  intro->addComponent<DemoCutscene>();

  // --- the screen ---
  GameObject* canvas = w.create("Canvas");
  auto& title = widget<Label>(w, canvas, "title", {0.5f, 1}, {1000, 110}, {0, -90});
  title.text = "Renderer demo";
  title.fontSize = 72;
  title.bold = true;
  auto& status = widget<Label>(w, canvas, "status", {0.5f, 1}, {1000, 70}, {0, -170});
  status.text = "Cut-scene playing";
  status.fontSize = 42;

  auto& controls = widget<Panel>(w, canvas, "controls", {0.5f, 0}, {1000, 400}, {0, 30});
  // Placed by its bottom edge, so the panel spans 30 to 430 units above the foot of the screen.
  controls.rect.pivot = {0.5f, 0};
  controls.background = {0.02f, 0.03f, 0.08f, 0.55f};
  GameObject* panel = &controls.gameObject();
  auto& sliderLabel = widget<Label>(w, panel, "sliderlabel", {0.5f, 1}, {900, 60}, {0, -55});
  sliderLabel.text = "Spotlights 100%";
  sliderLabel.fontSize = 40;
  sliderLabel.color = {0.85f, 0.9f, 1.0f, 1};
  auto& slider = widget<Slider>(w, panel, "demoslider", {0.5f, 1}, {860, 90}, {0, -135});
  slider.minValue = 0;
  slider.maxValue = 2;
  // Set after the range, which it is clamped to, and equal to the light show's starting brightness
  // and the caption's 100%, so the three agree before the first drag.
  slider.setValueWithoutNotify(1);
  slider.trackColor = {0.22f, 0.25f, 0.38f, 0.95f};
  slider.handleColor = {1.0f, 0.85f, 0.4f, 1};
  // lightShow is itself a reference, so the lambda refers to the component and not to a local that
  // ends with this function. The component must live as long as the slider can call it.
  slider.onValueChanged = [&lightShow](float v) { lightShow.SetBrightness(v); };
  auto& button = widget<Button>(w, panel, "demobtn", {0.5f, 0}, {520, 130}, {0, 50});
  button.rect.pivot = {0.5f, 0};
  button.text = "Swap!";
  button.icon = "play";
  button.fontSize = 54;
  button.color = {0.85f, 0.3f, 0.25f, 1};
  auto& click = button.gameObject().addComponent<AudioSource>();
  click.clip = "click";
  button.onClick = [&swap, &click] {
    click.play();
    swap.Swap();
  };
}

}  // namespace

// The way in from outside, since buildDemoScene has internal linkage; it hands over the builder
// and builds nothing itself.
void registerDemoScene() { SceneRegistry::addScene("00-Demo", buildDemoScene); }

}  // namespace smash
