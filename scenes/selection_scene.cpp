// Five world buttons down the screen, each in its world's colour; a world's panel covers the list
// with the world's story, a launch button and a way back. The worlds all play the same game.
#include "scenes/selection_scene.h"

#include <cmath>
#include <string>

#include "core/player_prefs_manager.h"
#include "frontend/audio_game_object.h"
#include "frontend/scene_selector.h"
#include "platform/core/audio_source.h"
#include "platform/core/render_components.h"
#include "platform/core/world.h"
#include "platform/ui/widgets.h"

namespace smash {

/// Scene data of the selection backdrop: turns its object about its own y and x axes.
class SelectionBackdropSpin : public Behaviour {
  SMASH_BEHAVIOUR(SelectionBackdropSpin)

 public:
  float degreesperframe = 0.6f;

  void update() override { gameObject().rotate({degreesperframe * 0.3f, degreesperframe, 0}); }

  static void describe(ClassBuilder<SelectionBackdropSpin>& c) {
    c.field("degreesperframe", &SelectionBackdropSpin::degreesperframe);
  }
};
SMASH_REGISTER(SelectionBackdropSpin)

namespace {

UiRect at(float ax, float ay, float w, float h) {
  UiRect r;
  r.anchor = {ax, ay};
  r.size = {w, h};
  return r;
}

GameObject* child(World& w, GameObject* parent, const char* name) {
  GameObject* o = w.create(name);
  o->setParent(parent, false);
  return o;
}

Label& label(World& w, GameObject* parent, const char* name, const std::string& caption, UiRect rect, float size,
             Color c = Color::white(), bool bold = true) {
  auto& l = child(w, parent, name)->addComponent<Label>();
  l.text = caption;
  l.rect = rect;
  l.fontSize = size;
  l.color = c;
  l.bold = bold;
  return l;
}

struct WorldPlan {
  const char* name;      // the world button's object and caption
  const char* title;     // shown on the button and the panel
  const char* story;
  const char* panel;     // the panel object
  const char* launch;    // the launch button object
  Color colour;
  void (SceneSelector::*show)();
  void (SceneSelector::*go)();
};

const WorldPlan kWorlds[5] = {
    {"Retro", "Retro", "Where it all began:\nbricks, a ball and you.", "retropanel", "LaunchRetro",
     {0.85f, 0.35f, 0.2f, 1}, &SceneSelector::Retro, &SceneSelector::LaunchRetro},
    {"Blitz", "Blitz", "Bombers over the arena.\nKeep your paddle moving.", "blitzpanel", "LaunchBlitz",
     {0.75f, 0.6f, 0.15f, 1}, &SceneSelector::Blitz, &SceneSelector::LaunchBlitz},
    {"Nam", "Nam", "Hot nights, falling\nbricks and fighters.", "nampanel", "LaunchNam",
     {0.2f, 0.6f, 0.3f, 1}, &SceneSelector::Nam, &SceneSelector::LaunchNam},
    {"Asteroids", "Asteroids", "Deep space, cold steel.\nSmash them all.", "asteroidspanel",
     "LaunchAsteroids", {0.3f, 0.45f, 0.85f, 1}, &SceneSelector::Asteroids, &SceneSelector::LaunchAsteroids},
    {"AlienInvasion", "Alien Invasion", "They march, they fire,\nthey never give up.", "alieninvasionpanel",
     "LaunchAlienInvasion", {0.6f, 0.3f, 0.85f, 1}, &SceneSelector::AlienInvasion,
     &SceneSelector::LaunchAlienInvasion},
};

Color darker(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

void buildBackdrop(World& w) {
  GameObject* cam = w.create("Main Camera");
  cam->setPosition({0, 0, -10});
  auto& camera = cam->addComponent<Camera>();
  camera.fieldOfView = 60;
  camera.background = {0.04f, 0.05f, 0.14f, 1};
  GameObject* sun = w.create("Sun");
  sun->setEulerAngles({40, 20, 0});
  auto& l = sun->addComponent<Light>();
  l.type = LightType::Directional;
  l.intensity = 0.9f;

  // A slowly tumbling cluster of bricks in the worlds' colours behind the list.
  GameObject* cluster = w.create("SelectionCluster");
  cluster->setPosition({0, 0, 6});
  cluster->addComponent<SelectionBackdropSpin>();
  for (int i = 0; i < 30; ++i) {
    const float a = float(i) * 2.399963f;  // golden angle: an even spread over the sphere
    const float y = 1 - 2 * (float(i) + 0.5f) / 30.0f;
    const float r = std::sqrt(1 - y * y);
    std::string name = "clusterbrick" + std::to_string(i);
    GameObject* b = w.create(name);
    b->setParent(cluster, false);
    b->setLocalPosition({4.5f * r * std::cos(a), 4.5f * y, 4.5f * r * std::sin(a)});
    b->setLocalEulerAngles({float(i) * 37.0f, float(i) * 53.0f, 0});
    b->setLocalScale({0.9f, 0.4f, 0.4f});
    auto& mr = b->addComponent<MeshRenderer>();
    mr.mesh = {MeshShape::RoundedBox, 0.2f};
    const Color c = kWorlds[i % 5].colour;
    mr.material = makeMaterial("clusterbrick", c);
    mr.material->emission = darker(c, 0.35f);
    mr.material->smoothness = 0.8f;
  }
}

void buildScreen(World& w, SceneSelector& selector) {
  GameObject* canvas = w.create("Canvas");
  label(w, canvas, "selectiontitle", "Choose your world", at(0.5f, 0.92f, 1000, 110), 78, {1.0f, 0.85f, 0.35f, 1});
  label(w, canvas, "selectionhint", "Every world plays the same forty levels", at(0.5f, 0.865f, 1000, 60), 36,
        {0.75f, 0.8f, 0.95f, 1}, false);

  ObjectRef* panels[5] = {&selector.retropanel, &selector.blitzpanel, &selector.nampanel, &selector.asteroidspanel,
                          &selector.alieninvasionpanel};
  for (int i = 0; i < 5; ++i) {
    const WorldPlan& plan = kWorlds[i];
    auto& b = child(w, canvas, plan.name)->addComponent<Button>();
    b.text = plan.title;
    b.fontSize = 60;
    b.rect = at(0.5f, 0.74f - 0.125f * float(i), 820, 170);
    b.color = darker(plan.colour, 0.8f);
    auto show = plan.show;
    b.onClick = [&selector, show] { (selector.*show)(); };

    // The world's panel, over the list.
    GameObject* p = child(w, canvas, plan.panel);
    auto& panel = p->addComponent<Panel>();
    panel.rect = at(0.5f, 0.45f, 900, 1000);
    panel.background = {0.05f, 0.06f, 0.12f, 0.96f};
    panel.layer = 10 + i;
    auto& stripe = child(w, p, "worldstripe")->addComponent<Image>();
    stripe.rect = at(0.5f, 0.86f, 900, 200);
    stripe.color = plan.colour;
    label(w, p, "worldname", plan.title, at(0.5f, 0.86f, 860, 140), 84);
    label(w, p, "worldstory", plan.story, at(0.5f, 0.6f, 820, 220), 46, {0.85f, 0.88f, 1.0f, 1}, false);
    auto& go = child(w, p, plan.launch)->addComponent<Button>();
    go.text = "Launch";
    go.fontSize = 66;
    go.rect = at(0.5f, 0.3f, 600, 170);
    go.color = {0.1f, 0.6f, 0.25f, 0.95f};
    auto launch = plan.go;
    go.onClick = [&selector, launch] { (selector.*launch)(); };
    auto& back = child(w, p, "CloseAllPanels")->addComponent<Button>();
    back.text = "Back";
    back.fontSize = 44;
    back.rect = at(0.5f, 0.1f, 360, 110);
    back.onClick = [&selector] { selector.CloseAllPanels(); };
    *panels[i] = p;
  }

  GameObject* fader = child(w, canvas, "faderpanel");
  auto& img = fader->addComponent<Image>();
  img.rect = at(0.5f, 0.5f, 4000, 4000);
  img.color = Color::black();
  img.blocksInput = true;
  img.layer = 100;
  selector.faderpanel = fader;
}

void buildSelectionScene(World& w) {
  w.create("PlayerPrefsManager")->addComponent<PlayerPrefsManager>();
  buildBackdrop(w);
  GameObject* o = w.create("SceneSelector");
  auto& selector = o->addComponent<SceneSelector>();
  buildScreen(w, selector);
}

}  // namespace

void registerSelectionScene() { SceneRegistry::addScene("100-SceneSelection", buildSelectionScene); }

}  // namespace smash
