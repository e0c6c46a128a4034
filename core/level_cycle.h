// The level cycle: starts each level through the level plan, watches for the moment no brick of
// the formation is left, levels up, and replays a failed level.
#pragma once

#include <string>

#include "platform/core/behaviour.h"
#include "shared/game_state.h"

namespace smash {

class AudioSource;
class BillboardManager;
class BlitzFighters;
class BlitzManager;
class FallingBricks;
class GameMenu;
class InvasionBombers;
class InvasionFighters;
class MovingBrickManager;
class SnakeManager;
class StartBrick;
class StaticBricks;
class StaticWallManager;

class LevelCycle : public Behaviour, public LevelCycleState {
  SMASH_BEHAVIOUR(LevelCycle)

 public:
  // Managers, found once when the scene starts (the game scene holds one of each).
  Ref<StartBrick> startbrick;
  Ref<GameMenu> gamemenu;
  Ref<StaticWallManager> wallmanager;
  Ref<BillboardManager> billboardmanager;
  Ref<StaticBricks> staticbrickformation;
  Ref<FallingBricks> fallingbricksformation;
  Ref<SnakeManager> snakemanager;
  Ref<MovingBrickManager> movingbrickmanager;
  Ref<BlitzFighters> blitzfighters;
  Ref<BlitzManager> blitzmanager;
  Ref<InvasionBombers> invasionbombers;
  Ref<InvasionFighters> invasionfighters;

  ObjectRef startgamebtn;
  int numberofbricks = 0;         // count last passed to a dropping spawner
  float frequenceyofbricks = 0;   // frequency last passed to a dropping spawner
  // Tracking flags of the watch, one per formation.
  bool staticbricks = false;
  bool fallingbricks = false;
  bool movingbricks = false;
  bool snakebricks = false;
  bool bomberbricks = false;
  bool bomberfallingbricks = false;
  bool invasionbombersbricks = false;
  bool invasionfightersbricks = false;
  AudioSource* audiosource = nullptr;
  std::string levelup = "levelup";
  std::string levelfailed = "levelfailed";
  ObjectRef snakeaudio;
  ObjectRef airraidaudio;
  ObjectRef alieninvasion;

  void StartGame();
  /// Starts the level numbered pp_level (the level plan).
  void LevelSelector();
  /// Starts a random row of the plan (levels above 40).
  void RandomLevel();
  void LevelUp();
  void LevelFailed();
  void TriggerCountdown();
  void TrackStaticBricks() { staticbricks = true; }
  void TrackFallingBricks() { fallingbricks = true; }
  void TrackMovingBricks() { movingbricks = true; }
  void TrackSnakeBricks() { snakebricks = true; }
  void TrackBomberBricks() { bomberbricks = true; }
  void TrackBomberFallingBricks() { bomberfallingbricks = true; }
  void TrackInvasionBomberbricks() { invasionbombersbricks = true; }
  void TrackInvasionFighterBricks() { invasionfightersbricks = true; }
  void DestroyAllBricks();
  void LevelReset();
  void RestartCycle();
  void ReturntoMain();

  void awake() override;
  void start() override;
  void update() override;

  static void describe(ClassBuilder<LevelCycle>& c);

 private:
  void findManagers();
  /// Plays one row (1..40) of the level plan.
  void playRow(int level);
  void hideAmbience();
  void clearTracking();
  void lowerAllWalls();
  void playJingle(const std::string& clip);
};

}  // namespace smash
