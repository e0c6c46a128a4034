// The game scene's on-screen layer: the HUD, the operations through which score, lives and level
// change (each stored at once), the pause / options / reset panels, the black fades with their
// scene exits, the developer panel (built only in developer mode; its operations are always
// callable), the maker's page (the game's own About page), and the power-up buttons
// (power_up_buttons.cpp).
#pragma once

#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/render_components.h"
#include "shared/game_state.h"

namespace smash {

class AudioSource;
class BallManager;
class LevelCycle;
class Paddle;
class PaddleMix;

class GameMenu : public Behaviour, public GameMenuState {
  SMASH_BEHAVIOUR(GameMenu)

 public:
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
  /// The About panel, the maker's page bundled with the game (where the face has no page for it).
  ObjectRef aboutpanel;
  float alpha = 1;  // fader opacity
  Color color;      // not used
  int loadscene = 0;
  int controlpanels = 0;
  bool exittoscene = false;
  int sceneselector = 0;  // 0 or 2 the game scene, 1 the selection scene
  Ref<Paddle> paddle;
  Ref<BallManager> ballmanager;
  Ref<LevelCycle> levelcycle;
  float slidermin = -1.68f;
  float slidermax = 1.68f;
  AudioSource* audiosource = nullptr;
  std::string beep = "beep";

  // Power-up buttons: the twelve ball flags the balls consume, the buttons, the stocks' rewards.
  ObjectRef boostbtn;
  ObjectRef slowbtn;
  ObjectRef moveleftbtn;
  ObjectRef moverightbtn;
  Ref<PaddleMix> paddlemix;
  /// The picture on the paddle-shape button (an Image whose sprite names the shape shown).
  ObjectRef paddleimage;
  // Pictures of shapes 0..8.
  std::string onesprite = "paddleshape1", twosprite = "paddleshape2", threesprite = "paddleshape3";
  std::string foursprite = "paddleshape4", fivesprite = "paddleshape5", sixsprite = "paddleshape6";
  std::string sevensprite = "paddleshape7", eightsprite = "paddleshape8", ninesprite = "paddleshape9";
  ObjectRef paddlebtn;
  ObjectRef aagunbtn;
  ObjectRef quarrogeddonbtn;
  /// Where the gun button shows the round count: a Label, or the button's own caption.
  ObjectRef gunbuttontext;
  /// Rendered frames of Quarrogeddon power left.
  int quarrogeddontimer = 0;
  std::string boostaudio = "boost", slowaudio = "slow", autopilotaudio = "autopilot", quarroaudio = "quarrogeddon";
  std::string paddlechangeaudio = "paddlechange", aagunaudio = "aagun", retropaddleaudio = "retropaddle";
  /// 1 while the autopilot is on.
  int autopilotswitch = 0;
  ObjectRef autopilotbtn;
  /// The lamp on the autopilot button, tinted by state.
  ObjectRef autopilotimage;
  Color autopilotcolor{1, 0, 0, 1};

  // The stall hint: a ball in play that has cleared nothing and scored nothing for 20 s
  // (kStallHintFrames) makes the push buttons pulse gently, a nudge that they knock a ball out of
  // its loop.
  int stallframes = 0;     // rendered frames of play since the last point or cleared target
  int stallhint = 0;       // 1 while the push buttons pulse
  int progressmark = -1;   // score plus targets left, as last seen
  Color leftbtncolor, rightbtncolor;  // the push buttons' own colours, under the pulse

  // Personal bests (personal_bests.h): shown on the pause panel, and beside "Restarting Level!"
  // after a game over until the level's countdown starts again.
  ObjectRef pausebest;
  ObjectRef gameoverresult;

  /// Frames the Quarrogeddon power lasts (10 s at 30 frames a second).
  static constexpr int kQuarrogeddonFrames = 300;
  /// Points the Quarrogeddon needs; pressing it spends them all.
  static constexpr int kQuarrogeddonCost = 100;

  // Power-up buttons.
  void Boost();
  void Slow();
  void Left();
  void Right();
  void PaddleShapeSwap();
  void AAGun();
  void Quarrogeddon();
  void AutopilotOnOff();
  // Stock rewards, from the reward bricks.
  void AddGunRounds(int rounds);
  void AddQuarroPoints(int quarrorounds);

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

  void awake() override;
  void start() override;
  void update() override;

  static void describe(ClassBuilder<GameMenu>& c);
  static void describePowerUps(ClassBuilder<GameMenu>& c);

 private:
  void showHud();
  void fade();
  void powerUpSetUp();
  void powerUpButtonStates();
  void showGunRounds();
  void stallHint();
  void showBests();
  void playClip(const std::string& clip);
  void playBeep();
  void resetStore();
  void show(ObjectRef& o, bool visible);
};

}  // namespace smash
