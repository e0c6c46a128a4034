// The game scene's on-screen layer: the HUD, the operations through which score, lives and level
// change (each stored at once), the pause / options / reset panels, the black fades with their
// scene exits, the developer panel, the maker's page, and the power-up buttons' shared flags.
#pragma once

#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/render_components.h"

namespace smash {

class AudioSource;
class BallManager;
class LevelCycle;
class Paddle;
class PaddleMix;

class GameMenu : public Behaviour {
  SMASH_BEHAVIOUR(GameMenu)

 public:
  /// The maker's video-channel page, the one address the menu ever opens.
  static constexpr const char* kMakerPageUrl = "https://www.youtube.com/@smash3dgame";
  /// Fader opacity change per rendered frame.
  static constexpr float kFadeStep = 0.2f;

  ObjectRef faderpanel;
  ObjectRef testpanel;
  ObjectRef startgamebtn;  // the level cycle hides it
  ObjectRef options;
  ObjectRef blurpanel;
  ObjectRef playerslider;
  ObjectRef playerleft;
  ObjectRef playerright;
  ObjectRef resetpanel;
  ObjectRef score;
  ObjectRef lives;
  ObjectRef level;
  ObjectRef playermover;
  /// The steering slider's value, copied every frame; the paddle reads it.
  static inline float playermovementvector = 0;
  float alpha = 1;  // fader opacity
  Color color;      // not used
  int loadscene = 0;
  int controlpanels = 0;
  bool exittoscene = false;
  int sceneselector = 0;  // 0 or 2 the game scene, 1 the selection scene
  Paddle* paddle = nullptr;
  BallManager* ballmanager = nullptr;
  LevelCycle* levelcycle = nullptr;
  float slidermin = -1.68f;
  float slidermax = 1.68f;
  /// True while paused; the arena lighting reads it.
  static inline bool lightadjustment = false;
  AudioSource* audiosource = nullptr;
  std::string beep = "beep";

  // Power-up buttons (their rules come with the power-up work; the menu holds their flags).
  static inline bool ballboost1 = false, ballboost2 = false, ballboost3 = false;
  ObjectRef boostbtn;
  static inline bool ballslow1 = false, ballslow2 = false, ballslow3 = false;
  ObjectRef slowbtn;
  static inline bool ballmoveleft1 = false, ballmoveleft2 = false, ballmoveleft3 = false;
  static inline bool ballmoveright1 = false, ballmoveright2 = false, ballmoveright3 = false;
  ObjectRef moveleftbtn;
  ObjectRef moverightbtn;
  PaddleMix* paddlemix = nullptr;
  ObjectRef paddlebtn;
  ObjectRef aagunbtn;
  ObjectRef quarrogeddonbtn;
  int quarrogeddontimer = 0;
  int autopilotswitch = 0;
  ObjectRef autopilotbtn;

  // Bookkeeping: every change is stored at once; nothing caps or floors a value.
  void AddScore(int score);
  void DecreaseScore(int score);
  void AddLives(int lives);
  void RemoveLives(int lives);
  void GameOver();
  void ResetLives(int lives);
  void AddLevel(int level);
  void DecreaseLeve(int level);

  // Panels and scene exits.
  void SaveandExit();
  void SceneSelectionInt(int i);
  void PauseGame();
  void ContinueGame();
  void Options();
  void ResetButton();
  void ResetGame();
  void YouTube();

  // Developer panel.
  void TestAddScore();
  void TestDecreaseScore();
  void TestPauseGame();
  void TestContinueGame();
  void TestAddLives();
  void TestRemoveLives();
  void TestAddLevel();
  void TestDecreaseLeve();
  void TestDestroyStatics();
  void TestDestroyFalling();
  void TestResetToDefaults();
  void TestSwapPlayer();

  void start() override;
  void update() override;

  static void describe(ClassBuilder<GameMenu>& c);

 private:
  void showHud();
  void fade();
  void powerUpButtonStates();
  void playBeep();
  void resetStore();
  void show(ObjectRef& o, bool visible);
};

}  // namespace smash
