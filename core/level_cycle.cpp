/*
 * Drives the game from the start button through each level to the next one. StartGame calls
 * LevelSelector, which launches a formation and schedules one tracking operation; once that has
 * raised its flag, update() polls for the formation's bricks and calls LevelUp when none is found.
 * LevelUp leads to LevelSelector again through a delayed RestartCycle, while LevelFailed gets
 * there through DestroyAllBricks and LevelReset. Delayed steps are named by string, and class-wide
 * flags such as levelisactive and destroyball tell the other classes which phase is running.
 */
#include "core/level_cycle.h"

#include "ballpaddle/static_wall_manager.h"
#include "bricks/start_brick.h"
#include "core/ball_manager.h"
#include "core/billboard_manager.h"
#include "core/game_menu.h"
#include "formations/blitz_fighters.h"
#include "formations/blitz_manager.h"
#include "formations/falling_bricks.h"
#include "formations/invasion_bombers.h"
#include "formations/invasion_fighters.h"
#include "formations/moving_brick_manager.h"
#include "formations/snake_manager.h"
#include "formations/static_bricks.h"
#include "platform/core/audio_source.h"
#include "platform/core/physics_system.h"
#include "platform/core/world.h"
#include "platform/text/text.h"
#include "shared/player_prefs_manager.h"

namespace smash {

namespace {
// The operations that raise a tracking flag, by the names registered in describe(). LevelFailed
// cancels each of them, so a new tracking operation has to be added here too, or a pending one
// would survive a failure.
const char* const kTrackingOps[] = {"TrackStaticBricks",        "TrackFallingBricks",
                                    "TrackMovingBricks",        "TrackSnakeBricks",
                                    "TrackBomberBricks",        "TrackBomberFallingBricks",
                                    "TrackInvasionBomberbricks", "TrackInvasionFighterBricks"};
}  // namespace

// Fills only the references that are still empty, so it can run in awake() and again in start()
// without replacing a manager already found.
void LevelCycle::findManagers() {
  World& w = world();
  if (!startbrick) startbrick = w.findObjectOfType<StartBrick>();
  if (!gamemenu) gamemenu = w.findObjectOfType<GameMenu>();
  if (!wallmanager) wallmanager = w.findObjectOfType<StaticWallManager>();
  if (!billboardmanager) billboardmanager = w.findObjectOfType<BillboardManager>();
  if (!staticbrickformation) staticbrickformation = w.findObjectOfType<StaticBricks>();
  if (!fallingbricksformation) fallingbricksformation = w.findObjectOfType<FallingBricks>();
  if (!snakemanager) snakemanager = w.findObjectOfType<SnakeManager>();
  if (!movingbrickmanager) movingbrickmanager = w.findObjectOfType<MovingBrickManager>();
  if (!blitzmanager) blitzmanager = w.findObjectOfType<BlitzManager>();
  if (!blitzfighters) blitzfighters = w.findObjectOfType<BlitzFighters>();
  if (!invasionbombers) invasionbombers = w.findObjectOfType<InvasionBombers>();
  if (!invasionfighters) invasionfighters = w.findObjectOfType<InvasionFighters>();
}

// The phase flags are static and outlive this object, so they are put back here; otherwise a new
// scene would begin with gameisstarted or a destroy flag left over from the last one. The ambience
// objects are looked up before hideAmbience(), which skips empty references.
void LevelCycle::awake() {
  findManagers();
  startgamebtn = world().findAny("startgamebtn");
  snakeaudio = world().findAny("snakeaudio");
  airraidaudio = world().findAny("airraidaudio");
  alieninvasion = world().findAny("alieninvasion");
  hideAmbience();
  gameisstarted = false;
  levelisactive = false;
  clearTracking();
  audiosource = gameObject().getComponent<AudioSource>();
  destroystatics = destroyfalling = destroyball = false;
  numberofbricks = 0;
  frequenceyofbricks = 0;
  move6 = move8 = move10 = false;
}

void LevelCycle::start() {
  // Managers and controls made live after this object (scene order) are found now.
  findManagers();
  if (!startgamebtn) startgamebtn = world().findAny("startgamebtn");
  // Gravity follows the difficulty chosen when the scene starts and keeps it for the scene.
  const float d = PlayerPrefsManager::pp_difficulty;
  // Only exact matches change the pull: 1 gives -5, 2 gives -7, and any other value keeps -3.
  float g = -3;
  if (d == 1.0f) g = -5;
  else if (d == 2.0f) g = -7;
  world().physics().setGravity({0, g, 0});
}

// Applies the sound volume on every update, then checks whether the tracked formation has run out
// of bricks.
void LevelCycle::update() {
  if (audiosource) audiosource->setVolume(PlayerPrefsManager::pp_volumesound);
  // Pairs a tracking flag with the object name its bricks carry. The name must match the spawned
  // bricks exactly: if find() misses them, the level counts as cleared as soon as the flag is up.
  struct Watch {
    bool LevelCycle::*flag;
    const char* name;
  };
  static constexpr Watch kWatch[] = {
      {&LevelCycle::staticbricks, "StaticBrick"},
      {&LevelCycle::fallingbricks, "FallingBrick"},
      {&LevelCycle::movingbricks, "MovingBrick"},
      {&LevelCycle::snakebricks, "SnakeBrick"},
      {&LevelCycle::bomberbricks, "BomberBrick"},
      {&LevelCycle::bomberfallingbricks, "BomberFallingBrick"},
      {&LevelCycle::invasionbombersbricks, "InvasionBrick"},
      {&LevelCycle::invasionfightersbricks, "AlienFallingBrick"},
  };
  for (const Watch& wt : kWatch) {
    // A flag that is down means either no such formation or a level too young to judge, since
    // playRow raises it only after 5 s. LevelUp clears all the flags, so later entries in this
    // pass are skipped and one pass levels up once.
    if (!(this->*wt.flag) || world().find(wt.name)) continue;
    this->*wt.flag = false;
    LevelUp();
    // wt.flag still tells which formation ended, although the flag it points to is already false
    // by now.
    if (wt.flag == &LevelCycle::movingbricks) move6 = move8 = move10 = false;
  }
}

// Starts the level first and removes the start brick afterwards. Setting gameisstarted is what
// lets GameMenu::powerUpButtonStates enable the power-up buttons.
void LevelCycle::StartGame() {
  if (startgamebtn) startgamebtn->setActive(false);
  LevelSelector();
  // The start brick is gone after the first start: look it up again rather than keep a pointer
  // to a destroyed object (a second start, from a script or a fast double tap, must be harmless).
  startbrick = world().findObjectOfType<StartBrick>();
  if (startbrick) startbrick->DestroySelf();
  levelisactive = true;
  gameisstarted = true;
}

// Closes a cleared level and leaves a 3 s gap before RestartCycle. With tracking cleared, update()
// cannot count the same clearance again during that gap. levelisactive goes down while
// gameisstarted stays up, the pair ReplayButtons tests to offer the replay between levels.
void LevelCycle::LevelUp() {
  playJingle(levelup);
  hideAmbience();
  BallManager::ballisactive = false;
  lowerAllWalls();
  destroyball = true;
  clearTracking();
  InvasionBombers::invasionmoverint = 0;
  invoke("RestartCycle", 3.0f);
  destroyfalling = false;
  destroystatics = false;
  // Level 40 cleared leads into the random levels: from there on the message says so.
  const char* message = "billboard.next_level";
  // The level is tested before it is raised: 39 becomes 40 with the usual message, while 40 and 41
  // both end as 41 with the random one. 41 is thus the ceiling, and LevelSelector takes it as the
  // cue for a random row.
  if (PlayerPrefsManager::pp_level < 40) {
    PlayerPrefsManager::pp_level += 1;
  } else {
    PlayerPrefsManager::pp_level = 41;
    message = "billboard.random_level";
  }
  PlayerPrefsManager::SetMasterLevel(PlayerPrefsManager::pp_level);
  if (billboardmanager) {
    billboardmanager->GreenText();
    billboardmanager->BillboardTextImmediateUpdate(tr(message));
  }
  levelisactive = false;
}

// Second half of LevelUp, run 3 s later: lowers destroyball before the next level begins.
void LevelCycle::RestartCycle() {
  destroyball = false;
  // Tops lives up to three for the new level: 1 becomes 3, while 5 stays 5.
  if (PlayerPrefsManager::pp_lives <= 2) {
    PlayerPrefsManager::pp_lives = 3;
    PlayerPrefsManager::SetMasterLives(3);
  }
  LevelSelector();
}

// Begins a replay that takes 6 s: 3 s until DestroyAllBricks, then 3 s until LevelReset. pp_level
// is left alone, so a planned level starts again, whereas 41 draws a new random row.
void LevelCycle::LevelFailed() {
  playJingle(levelfailed);
  hideAmbience();
  clearTracking();
  // A failure inside the first 5 s of a level would otherwise switch the watch on later and,
  // once the failed level's bricks are cleared, count it as a level cleared.
  for (const char* op : kTrackingOps) cancelInvoke(op);
  InvasionBombers::invasionmoverint = 0;
  lowerAllWalls();
  if (billboardmanager) {
    billboardmanager->RedText();
    billboardmanager->BillboardTextImmediateUpdate(tr("billboard.restarting"));
  }
  invoke("DestroyAllBricks", 3.0f);
}

// Holds both destroy flags up for 3 s. levelisactive drops only here, so it stays true for the
// first 3 s after a failure.
void LevelCycle::DestroyAllBricks() {
  destroyfalling = true;
  destroystatics = true;
  invoke("LevelReset", 3.0f);
  levelisactive = false;
}

// Lowers the destroy flags before LevelSelector launches the new formation, so its bricks don't
// start under a standing order to be destroyed.
void LevelCycle::LevelReset() {
  destroyfalling = false;
  destroystatics = false;
  LevelSelector();
}

// Sets the same countdown values as startCountdown() in the level plan, but leaves levelisactive
// untouched.
void LevelCycle::TriggerCountdown() {
  BillboardManager::countdown = 3.5f;
  BillboardManager::countdowninitiate = 1;
}

// Only leaves a request on the game menu; the scene is not changed here.
void LevelCycle::ReturntoMain() {
  if (!gamemenu) return;
  gamemenu->exittoscene = true;
  gamemenu->sceneselector = 0;
}

void LevelCycle::hideAmbience() {
  for (ObjectRef* o : {&snakeaudio, &airraidaudio, &alieninvasion})
    if (*o) (*o)->setActive(false);
}

// Lowers flags already raised; a tracking operation still pending would raise its flag again,
// which is why LevelFailed also cancels those.
void LevelCycle::clearTracking() {
  staticbricks = fallingbricks = movingbricks = snakebricks = false;
  bomberbricks = bomberfallingbricks = invasionbombersbricks = invasionfightersbricks = false;
}

// playRow raises walls 3 and 4 only, yet all four are reset so that no level inherits a wall.
void LevelCycle::lowerAllWalls() {
  if (!wallmanager) return;
  wallmanager->Wall1ActivateDeactivate(0);
  wallmanager->Wall2ActivateDeactivate(0);
  wallmanager->Wall3ActivateDeactivate(0);
  wallmanager->Wall4ActivateDeactivate(0);
}

// When a sound is still playing, the clip is replaced but play() is not called again.
void LevelCycle::playJingle(const std::string& clip) {
  if (!audiosource) return;
  audiosource->clip = clip;
  if (!audiosource->isPlaying()) audiosource->play();
}

// The names passed to invoke() and cancelInvoke() are the operation names listed here, so renaming
// one means changing both places.
void LevelCycle::describe(ClassBuilder<LevelCycle>& c) {
  c.statics("levelisactive", &levelisactive);
  c.statics("gameisstarted", &gameisstarted);
  c.statics("destroystatics", &destroystatics);
  c.statics("destroyfalling", &destroyfalling);
  c.statics("destroyball", &destroyball);
  c.statics("move6", &move6);
  c.statics("move8", &move8);
  c.statics("move10", &move10);
  c.field("numberofbricks", &LevelCycle::numberofbricks);
  c.field("frequenceyofbricks", &LevelCycle::frequenceyofbricks);
  c.field("staticbricks", &LevelCycle::staticbricks);
  c.field("fallingbricks", &LevelCycle::fallingbricks);
  c.field("movingbricks", &LevelCycle::movingbricks);
  c.field("snakebricks", &LevelCycle::snakebricks);
  c.field("bomberbricks", &LevelCycle::bomberbricks);
  c.field("bomberfallingbricks", &LevelCycle::bomberfallingbricks);
  c.field("invasionbombersbricks", &LevelCycle::invasionbombersbricks);
  c.field("invasionfightersbricks", &LevelCycle::invasionfightersbricks);
  c.field("levelup", &LevelCycle::levelup);
  c.field("levelfailed", &LevelCycle::levelfailed);
  c.op("StartGame", &LevelCycle::StartGame);
  c.op("LevelSelector", &LevelCycle::LevelSelector);
  c.op("RandomLevel", &LevelCycle::RandomLevel);
  c.op("LevelUp", &LevelCycle::LevelUp);
  c.op("LevelFailed", &LevelCycle::LevelFailed);
  c.op("TriggerCountdown", &LevelCycle::TriggerCountdown);
  c.op("TrackStaticBricks", &LevelCycle::TrackStaticBricks);
  c.op("TrackFallingBricks", &LevelCycle::TrackFallingBricks);
  c.op("TrackMovingBricks", &LevelCycle::TrackMovingBricks);
  c.op("TrackSnakeBricks", &LevelCycle::TrackSnakeBricks);
  c.op("TrackBomberBricks", &LevelCycle::TrackBomberBricks);
  c.op("TrackBomberFallingBricks", &LevelCycle::TrackBomberFallingBricks);
  c.op("TrackInvasionBomberbricks", &LevelCycle::TrackInvasionBomberbricks);
  c.op("TrackInvasionFighterBricks", &LevelCycle::TrackInvasionFighterBricks);
  c.op("DestroyAllBricks", &LevelCycle::DestroyAllBricks);
  c.op("LevelReset", &LevelCycle::LevelReset);
  c.op("RestartCycle", &LevelCycle::RestartCycle);
  c.op("ReturntoMain", &LevelCycle::ReturntoMain);
}

SMASH_REGISTER(LevelCycle)

}  // namespace smash
