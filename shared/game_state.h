// The game's process-wide fields, at the bottom of the house: every behaviour may read them, and
// they include nothing of the game. Each struct holds the fields of one class, which derives
// from it, so the fields keep their class's name above (`GameMenu::ballboost1`,
// `LevelCycle::levelisactive`) and the class's table lists them for `set` and `dump`. A
// behaviour below the class that owns a field reads it through the struct
// (`LevelCycleState::destroyfalling`).
//
// The store's mirrors (PlayerPrefsManager), the personal bests and the oscillators
// (Staticsandvariables) are classes of this layer in their own right.
#pragma once

namespace smash {

/// The game menu's (core/game_menu.h).
struct GameMenuState {
  /// The steering slider's value, copied every frame; the paddle reads it.
  static inline float playermovementvector = 0;
  /// True while paused; the arena lighting reads it.
  static inline bool lightadjustment = false;
  // The twelve ball flags the power-up buttons raise and the balls consume.
  static inline bool ballboost1 = false, ballboost2 = false, ballboost3 = false;
  static inline bool ballslow1 = false, ballslow2 = false, ballslow3 = false;
  static inline bool ballmoveleft1 = false, ballmoveleft2 = false, ballmoveleft3 = false;
  static inline bool ballmoveright1 = false, ballmoveright2 = false, ballmoveright3 = false;
  /// Rendered frames of play that cleared and scored nothing before the push buttons pulse
  /// (and the autopilot pushes).
  static constexpr int kStallHintFrames = 600;
};

/// The level cycle's (core/level_cycle.h).
struct LevelCycleState {
  static inline bool levelisactive = false;   // a level is running
  static inline bool gameisstarted = false;   // the start button was pressed in this scene
  static inline bool destroystatics = false;  // static, moving and invasion bricks clear themselves
  static inline bool destroyfalling = false;  // falling bricks, fighters, bombers and ordnance too
  static inline bool destroyball = false;     // balls and gun shells clear themselves
  static inline bool move6 = false;           // moving block 6, 8 or 10 may sink into the arena
  static inline bool move8 = false;
  static inline bool move10 = false;
};

/// The billboard's (core/billboard_manager.h).
struct BillboardState {
  static inline float countdown = 3.5f;     // seconds left of the countdown
  static inline int countdowninitiate = 0;  // 1 while the countdown runs
};

/// The ball manager's (core/ball_manager.h).
struct BallManagerState {
  /// Play is live: losing all balls costs a life.
  static inline bool ballisactive = false;
};

/// The paddle's (ballpaddle/paddle.h).
struct PaddleState {
  /// x of the ball the autopilot follows.
  static inline float autopilotx = 0;
  /// A swap run is in progress.
  static inline bool paddleswapper = false;
  /// Paddle body in use: 0 the shape-shifting paddle, 1 the gun paddle.
  static inline int activepaddle = 0;
  /// Non-zero while the autopilot steers.
  static inline int autopilotonoff = 0;
  /// 1 once a swap run has brought the gun paddle fully in.
  static inline int guninplace = 0;
  /// Hits taken by the paddle.
  static inline int paddlehits = 0;
};

/// The serve carrier's (ballpaddle/ball_slider_movement.h).
struct BallSliderState {
  /// The ball cover is to open.
  static inline bool ballcover = false;
  /// The serve-warning light is to pulse.
  static inline bool ballwarning = false;
};

/// The shape-shifting paddle's (ballpaddle/paddle_mix.h).
struct PaddleMixState {
  /// Number of the shape last requested, 0 to 8.
  static inline int paddleshape = 0;
};

/// The dropping spawners' counters of bricks still to come in the current run
/// (formations/falling_bricks.h, blitz_fighters.h, invasion_fighters.h).
struct FallingBricksState {
  static inline int fallingbrickscounter = 0;
};
struct BlitzFightersState {
  static inline int blitzfightercounter = 0;
};
struct InvasionFightersState {
  static inline int alienfightercounter = 0;
};

/// The snake manager's (formations/snake_manager.h).
struct SnakeManagerState {
  /// Steps left in the current snake, shared by all five variants. Lowered before it is tested,
  /// so a start count of N gives N - 1 steps.
  static inline int snakemanagercount = 0;
};

/// The invasion's (formations/invasion_bombers.h).
struct InvasionBombersState {
  /// 1 while the march runs (the aliens fire), otherwise 0.
  static inline int invasionmoverint = 0;
};

/// The arena lights' (frontend/spotlights.h).
struct SpotlightsState {
  /// Lighting mood chosen by the level plan: 0 normal, 1 air raid.
  static inline int lightcontroller = 0;
};

/// The vibration switch's (frontend/haptics.h).
struct HapticsState {
  /// The player's switch, read from the store when the object is created.
  static inline bool enabled = true;
};

/// Every process-wide field of the game back to where a fresh process starts it (the values
/// the declarations give): what a test calls before it makes a world. The game itself never
/// calls it; its fields run on from scene to scene.
void resetGameState();

}  // namespace smash
