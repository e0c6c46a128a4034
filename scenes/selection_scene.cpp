// Five world buttons, each in its world's colour, and Back to the game; a world's panel covers the
// list with the world's story, a launch button and a way back. The worlds all play the same game.
#include "scenes/selection_scene.h"

#include "core/replay_buttons.h"
#include "scenes/replay_ui.h"

#include <cmath>
#include <string>

#include "frontend/audio_game_object.h"
#include "frontend/mute_switch.h"
#include "frontend/scene_selector.h"
#include "frontend/ui_feedback.h"
#include "platform/core/audio_source.h"
#include "platform/core/render_components.h"
#include "platform/core/world.h"
#include "platform/text/text.h"
#include "platform/ui/widgets.h"
#include "scenes/ui_build.h"
#include "shared/player_prefs_manager.h"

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
    {"Retro", "world.retro", "world.retro_story", "retropanel", "LaunchRetro",
     {0.85f, 0.35f, 0.2f, 1}, &SceneSelector::Retro, &SceneSelector::LaunchRetro},
    {"Blitz", "world.blitz", "world.blitz_story", "blitzpanel", "LaunchBlitz",
     {0.75f, 0.6f, 0.15f, 1}, &SceneSelector::Blitz, &SceneSelector::LaunchBlitz},
    {"Nam", "world.nam", "world.nam_story", "nampanel", "LaunchNam",
     {0.2f, 0.6f, 0.3f, 1}, &SceneSelector::Nam, &SceneSelector::LaunchNam},
    {"Asteroids", "world.asteroids", "world.asteroids_story", "asteroidspanel",
     "LaunchAsteroids", {0.3f, 0.45f, 0.85f, 1}, &SceneSelector::Asteroids, &SceneSelector::LaunchAsteroids},
    {"AlienInvasion", "world.alien_invasion", "world.alien_invasion_story", "alieninvasionpanel",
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
  // Portrait: the title, the five worlds down the screen and Back at the bottom; landscape: the
  // worlds in rows of three and two, Back in the bottom-left corner. Each world's panel is modal
  // over the list, with its own way back.
  GameObject* canvas = w.create("Canvas");
  auto& title = ui::label(w, canvas, "selectiontitle", "worlds.title", ui::pinned(0.5f, 1, 0, -60, 1000, 110), 78,
                          ui::kTitle);
  ui::landscape(title, ui::pinned(0.5f, 1, 0, -30, 1400, 100));
  auto& hint = ui::label(w, canvas, "selectionhint", "worlds.hint",
                         ui::pinned(0.5f, 1, 0, -170, 1000, 60), 38, {0.75f, 0.8f, 0.95f, 1}, false);
  ui::landscape(hint, ui::pinned(0.5f, 1, 0, -130, 1400, 56));

  ObjectRef* panels[5] = {&selector.retropanel, &selector.blitzpanel, &selector.nampanel, &selector.asteroidspanel,
                          &selector.alieninvasionpanel};
  for (int i = 0; i < 5; ++i) {
    const WorldPlan& plan = kWorlds[i];
    auto show = plan.show;
    auto& b = ui::button(w, canvas, plan.name, plan.title, ui::at(0.5f, 0.74f - 0.125f * float(i), 820, 170),
                         [&selector, show] { (selector.*show)(); }, darker(plan.colour, 0.8f), 60);
    const float landX = i < 3 ? (float(i) - 1) * 600 : (float(i) - 3.5f) * 600;
    ui::landscape(b, ui::pinned(0.5f, 1, landX, i < 3 ? -240 : -450, 560, 170));

    // The world's panel, over the list.
    GameObject* card = nullptr;
    const std::string cardName = std::string(plan.panel) + "card";
    GameObject* p = ui::modal(w, canvas, plan.panel, cardName.c_str(), ui::at(0.5f, 0.45f, 900, 1000), 0.5f, 10 + i, card);
    ui::landscape(card, ui::at(0.5f, 0.5f, 1400, 900));
    card->getComponent<Panel>()->background = {0.05f, 0.06f, 0.12f, 1};
    auto& stripe = ui::child(w, card, "worldstripe")->addComponent<Image>();
    stripe.rect = ui::at(0.5f, 0.86f, 900, 200);
    ui::landscape(stripe, ui::at(0.5f, 0.86f, 1400, 180));
    stripe.color = plan.colour;
    auto& name = ui::label(w, card, "worldname", plan.title, ui::at(0.5f, 0.86f, 860, 140), 84);
    ui::landscape(name, ui::at(0.5f, 0.86f, 1300, 140));
    auto& story = ui::label(w, card, "worldstory", plan.story, ui::at(0.5f, 0.6f, 820, 220), 46, {0.85f, 0.88f, 1.0f, 1},
                            false);
    ui::landscape(story, ui::at(0.5f, 0.6f, 1300, 200));
    // The world's personal best (the selector writes it when the screen opens).
    auto& best = ui::label(w, card, ("worldbest" + std::to_string(i + 1)).c_str(), tr("best.none"),
                           ui::at(0.5f, 0.45f, 820, 60), 40, ui::kTitle, false);
    ui::landscape(best, ui::at(0.5f, 0.47f, 1300, 60));
    auto launch = plan.go;
    auto& go = ui::button(w, card, plan.launch, "worlds.launch", ui::at(0.5f, 0.3f, 600, 170),
                          [&selector, launch] { (selector.*launch)(); }, {0.1f, 0.6f, 0.25f, 1}, 66);
    ui::landscape(go, ui::at(0.5f, 0.33f, 560, 160));
    auto& close = ui::button(w, card, "CloseAllPanels", "worlds.back", ui::at(0.5f, 0.1f, 360, ui::kTouch),
                             [&selector] { selector.CloseAllPanels(); });
    // Faces that keep replays: the world's best level, beside Back.
    if (w.services().replays) {
      close.rect = ui::at(0.28f, 0.1f, 360, ui::kTouch);
      ui::landscape(close, ui::at(0.3f, 0.1f, 360, ui::kTouch));
      buildWatchBestButton(w, card, i + 1);
    }
    *panels[i] = p;
  }
  auto& back = ui::button(w, canvas, "Back", "worlds.back", ui::pinned(0.5f, 0, 0, 40, 480, 140), [&selector] { selector.Back(); });
  ui::landscape(back, ui::pinned(0, 0, 24, 24, 360, ui::kTouch));

  if (w.services().replays) canvas->addComponent<ReplayButtons>();
  auto& fader = ui::backdrop(w, canvas, "faderpanel", Color::black(), 100, true);
  selector.faderpanel = &fader.gameObject();
  // The world cards, Launch and Back answer as every control does.
  buildUiFeedback(w);
  answerControls(w, canvas, {});
}

void buildSelectionScene(World& w) {
  w.create("PlayerPrefsManager")->addComponent<PlayerPrefsManager>();
  w.create("MuteSwitch")->addComponent<MuteSwitch>();
  buildBackdrop(w);
  GameObject* o = w.create("SceneSelector");
  auto& selector = o->addComponent<SceneSelector>();
  buildScreen(w, selector);
}

}  // namespace

void registerSelectionScene() { SceneRegistry::addScene("100-SceneSelection", buildSelectionScene); }

}  // namespace smash
