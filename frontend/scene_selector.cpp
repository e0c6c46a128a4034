/*
 * Runs the world list and its black fade. The scene opens fully black and update fades it in;
 * launching a world or going back sets fadeout, which turns the fade round, and update requests
 * the game scene once the screen is black. The buttons therefore never load anything themselves.
 * The chosen world travels to the next scene in static variables, which launch writes before the
 * fade ends.
 */
#include "frontend/scene_selector.h"

#include <algorithm>
#include <string>

#include "platform/core/world.h"
#include "platform/ui/widgets.h"
#include "shared/personal_bests.h"
#include "shared/player_prefs_manager.h"

namespace smash {

namespace {
void show(ObjectRef& o, bool visible) {
  if (o) o->setActive(visible);
}
}  // namespace

void SceneSelector::start() {
  CloseAllPanels();
  loadscene = 0;
  alpha = 1;
  fadeout = false;
  show(faderpanel, true);
  // May be null; the fade then still counts and the game scene still loads, just without a visible
  // change.
  image = faderpanel ? faderpanel->getComponent<Image>() : nullptr;
  // Each world's personal best, on its panel.
  for (int n = 1; n <= PersonalBests::kWorlds; ++n)
    if (GameObject* o = world().findAny("worldbest" + std::to_string(n)))
      if (auto* l = o->getComponent<Label>()) l->text = PersonalBests::Summary(n);
}

void SceneSelector::update() {
  if (fadeout) {
    show(faderpanel, true);
    if (alpha < 1) {
      // From 0 it takes five steps of 0.2 to reach 1, and the load is requested on the following
      // frame, after the black has been set on the image.
      alpha += kFadeStep;
    } else if (loadscene == 0) {
      world().loadScene("03-Game");
      // Later frames may still run here with alpha at 1, and this keeps them from requesting the
      // scene again.
      loadscene = 1;
    }
  } else {
    if (alpha > 0) alpha -= kFadeStep;
    else show(faderpanel, false);
  }
  // Steps of 0.2 are not exact in floating point, so alpha can end slightly past 0 or 1; the clamp
  // keeps the opacity in range.
  if (image) image->color = Color{0, 0, 0, std::clamp(alpha, 0.0f, 1.0f)};
}

void SceneSelector::Retro() { show(retropanel, true); }
void SceneSelector::Blitz() { show(blitzpanel, true); }
void SceneSelector::Nam() { show(nampanel, true); }
void SceneSelector::Asteroids() { show(asteroidspanel, true); }
void SceneSelector::AlienInvasion() { show(alieninvasionpanel, true); }

void SceneSelector::LaunchRetro() { launch(1); }
void SceneSelector::LaunchBlitz() { launch(2); }
void SceneSelector::LaunchNam() { launch(3); }
void SceneSelector::LaunchAsteroids() { launch(4); }
void SceneSelector::LaunchAlienInvasion() { launch(5); }

void SceneSelector::launch(int worldNumber) {
  // If the opening fade is still running, it turns to black from the alpha it has reached.
  fadeout = true;
  PlayerPrefsManager::levelselected = worldNumber;
  PersonalBests::world = worldNumber;  // the game scene sets levelselected back to 1
  CloseAllPanels();
}

void SceneSelector::Back() {
  // Takes the same fade and load path as a launch, but leaves the world in PersonalBests alone as
  // well.
  fadeout = true;  // levelselected stays as it is; the game scene sets world 1 in any case
  CloseAllPanels();
}

void SceneSelector::CloseAllPanels() {
  for (ObjectRef* p : {&retropanel, &blitzpanel, &nampanel, &asteroidspanel, &alieninvasionpanel}) show(*p, false);
}

void SceneSelector::describe(ClassBuilder<SceneSelector>& c) {
  c.field("alpha", &SceneSelector::alpha);
  c.field("fadeout", &SceneSelector::fadeout);
  c.field("loadscene", &SceneSelector::loadscene);
  c.op("Retro", &SceneSelector::Retro);
  c.op("Blitz", &SceneSelector::Blitz);
  c.op("Nam", &SceneSelector::Nam);
  c.op("Asteroids", &SceneSelector::Asteroids);
  c.op("AlienInvasion", &SceneSelector::AlienInvasion);
  c.op("LaunchRetro", &SceneSelector::LaunchRetro);
  c.op("LaunchBlitz", &SceneSelector::LaunchBlitz);
  c.op("LaunchNam", &SceneSelector::LaunchNam);
  c.op("LaunchAsteroids", &SceneSelector::LaunchAsteroids);
  c.op("LaunchAlienInvasion", &SceneSelector::LaunchAlienInvasion);
  c.op("CloseAllPanels", &SceneSelector::CloseAllPanels);
  c.op("Back", &SceneSelector::Back);
}

SMASH_REGISTER(SceneSelector)

}  // namespace smash
