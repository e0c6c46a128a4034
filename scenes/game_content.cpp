/*
 * Gathers the scene, template and dump-section registrations into one call, which returns the
 * first scene's name and a clip lookup. The first call builds the sound bank and registers
 * everything; later calls only fill in a new result.
 */
#include "scenes/game_content.h"
#include "scenes/replay_ui.h"

#include "platform/core/world.h"
#include "scenes/demo_scene.h"
#include "scenes/dump_sections.h"
#include "scenes/effects.h"
#include "scenes/game_scene.h"
#include "scenes/selection_scene.h"
#include "scenes/sounds.h"
#include "scenes/splash_scene.h"
#include "scenes/templates_airraid.h"
#include "scenes/templates_balls.h"
#include "scenes/templates_bricks.h"
#include "scenes/templates_falling.h"
#include "scenes/templates_gun.h"
#include "scenes/templates_invasion.h"
#include "scenes/templates_moving.h"
#include "scenes/templates_snake.h"
#include "scenes/test_scene.h"

namespace smash {

namespace {
// The clips live for the whole process: sources hold them while they play.
SoundBank& soundBank() {
  // Constructed on first use, then shared: the lookup searches the same bank that build() filled.
  static SoundBank bank;
  return bank;
}
}  // namespace

GameContent registerGameContent() {
  static bool done = false;
  if (!done) {
    // Set before the work: later calls skip the block even if an exception cut this one short.
    done = true;
    soundBank().build();
    registerTestScene();
    registerEffects();
    registerDemoScene();
    registerBallTemplates();
    registerBrickTemplates();
    registerGunTemplates();
    registerAirRaidTemplates();
    registerInvasionTemplates();
    registerReplayTemplates();
    registerSnakeTemplates();
    registerMovingTemplates();
    registerGameScenes();
    registerSplashScene();
    registerSelectionScene();
    registerFallingTemplates();  // after the game scene: it adds the drop points to it
    registerDumpSections();
  }
  GameContent g;
  g.firstScene = "01-Splash";
  // Captures nothing and reaches the bank through soundBank(), so it stays usable after this
  // function returns.
  g.findClip = [](std::string_view name) { return soundBank().find(name); };
  return g;
}

}  // namespace smash
