/*
 * Keeps the game scene's menu layer in step with the values held in PlayerPrefsManager. Operations
 * change a static value and store it, and update() reads the same statics each frame to refresh
 * the HUD, so neither side calls the other. A lost life runs from BallManager into RemoveLives(),
 * which either asks for a new ball or goes through GameOver() to the level cycle. Scene exits by
 * SaveandExit() and SceneSelectionInt() only raise a flag; fade() loads the scene once the screen
 * is black. The answers registered at the end turn game events into calls on the menu.
 */
#include "core/game_menu.h"

#include <cstdio>

#include "ballpaddle/paddle.h"
#include "ballpaddle/paddle_mix.h"
#include "core/ball_manager.h"
#include "core/billboard_manager.h"
#include "core/level_cycle.h"
#include "frontend/haptics.h"
#include "platform/core/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/saturate.h"
#include "platform/core/world.h"
#include "platform/text/text.h"
#include "platform/ui/widgets.h"
#include "shared/game_events.h"
#include "shared/personal_bests.h"
#include "shared/player_prefs_manager.h"

namespace smash {

using Prefs = PlayerPrefsManager;

namespace {

/// "Score: 123", or the cap text above the limit (text keys).
void setCappedText(GameObject* labelObject, const char* key, int value, int limit, const char* capped) {
  if (!labelObject) return;
  auto* label = labelObject->getComponent<Label>();
  if (!label) return;
  // The limit itself still shows as a number: a score of 99999 is printed, 100000 gives the cap
  // text.
  std::string text = value > limit ? tr(capped) : tr(key, value);
  // This runs every frame for three labels, so a label that already reads right is left untouched.
  if (label->text != text) label->text = std::move(text);
}

// Gives null both for a missing object and for one without a Slider, so callers need a single
// test.
Slider* sliderOf(const ObjectRef& o) { return o ? o->getComponent<Slider>() : nullptr; }

}  // namespace

// An empty reference is ignored, which lets the callers switch panels without checking that the
// scene has them.
void GameMenu::show(ObjectRef& o, bool visible) {
  if (o) o->setActive(visible);
}

// The lookups come before the first show() calls, because show() silently does nothing on an empty
// reference.
void GameMenu::start() {
  World& w = world();
  Prefs::levelselected = 1;
  // Static, and left true when the player exits from the pause panel, so each new scene has to
  // clear it.
  lightadjustment = false;

  faderpanel = w.findAny("faderpanel");
  testpanel = w.findAny("testpanel");
  startgamebtn = w.findAny("startgamebtn");
  options = w.findAny("options");
  blurpanel = w.findAny("blurpanel");
  playermover = w.findAny("playermover");
  // Hiding playerslider therefore also hides the object from which update() reads the paddle
  // position.
  playerslider = playermover;  // the slider's own object
  playerleft = w.findAny("playerleft");
  playerright = w.findAny("playerright");
  resetpanel = w.findAny("resetpanel");
  aboutpanel = w.findAny("aboutpanel");
  boostbtn = w.findAny("boostbtn");
  slowbtn = w.findAny("slowbtn");
  moveleftbtn = w.findAny("leftbtn");
  moverightbtn = w.findAny("rightbtn");
  paddlebtn = w.findAny("shapebtn");
  aagunbtn = w.findAny("aagunbtn");
  quarrogeddonbtn = w.findAny("quarrogeddonbtn");
  autopilotbtn = w.findAny("autopilotbtn");

  score = w.findAny("score");
  lives = w.findAny("lives");
  level = w.findAny("level");
  pausebest = w.findAny("pausebest");
  gameoverresult = w.findAny("gameoverresult");
  show(gameoverresult, false);
  show(testpanel, false);

  // The scene starts black and fade() clears it over the first few frames.
  alpha = 1;
  show(faderpanel, true);
  exittoscene = false;
  loadscene = 0;
  sceneselector = 0;

  paddle = w.findObjectOfType<Paddle>();
  ballmanager = w.findObjectOfType<BallManager>();
  levelcycle = w.findObjectOfType<LevelCycle>();

  slidermin = -1.68f;
  slidermax = 1.68f;
  // The range is set before the value so that 0 falls inside it, and the value is set without
  // notifying listeners.
  if (Slider* s = sliderOf(playermover)) {
    s->minValue = slidermin;
    s->maxValue = slidermax;
    s->setValueWithoutNotify(0);
  }

  powerUpSetUp();
  controlpanels = 0;

  show(resetpanel, false);
  show(aboutpanel, false);
  show(options, false);
  show(blurpanel, false);
  // playermovementvector is static; reading the centred slider here replaces the last position
  // from an earlier scene before the first update().
  if (Slider* s = sliderOf(playermover)) playermovementvector = s->value();
}

void GameMenu::update() {
  showHud();
  showBests();
  fade();
  // Without a slider the last position is kept.
  if (Slider* s = sliderOf(playermover)) playermovementvector = s->value();
  powerUpButtonStates();
  if (audiosource) audiosource->setVolume(Prefs::pp_volumesound);
}

void GameMenu::showHud() {
  // The HUD caps what it shows; the values themselves are never capped.
  setCappedText(score.get(), "hud.score", Prefs::pp_score, 99999, "hud.score_max");
  setCappedText(lives.get(), "hud.lives", Prefs::pp_lives, 9999, "hud.lives_max");
  // Level 40 still shows its number; from 41 the label changes to the mix text.
  setCappedText(level.get(), "hud.level", Prefs::pp_level, 40, "hud.level_mix");
}

void GameMenu::showBests() {
  // Handing over the current values every frame means that no operation changing score or level
  // has to report a best itself.
  PersonalBests::Record(Prefs::pp_score, Prefs::pp_level);
  // A game over's result stays up until the replayed level counts down.
  if (gameoverresult && gameoverresult->activeSelf() && BillboardManager::countdowninitiate == 1)
    show(gameoverresult, false);
}

// Fades in by default and out once exittoscene is set. The step is a fixed amount per call and
// does not use the time scale, so going from clear to black takes about five frames.
void GameMenu::fade() {
  if (exittoscene) {
    show(faderpanel, true);
    if (alpha < 1) {
      alpha += kFadeStep;
    } else if (loadscene == 0) {
      // Reached only on a frame that begins fully black. loadscene then blocks a second request if
      // further frames run before the scene changes.
      world().loadScene(sceneselector == 1 ? "100-SceneSelection" : "03-Game");
      loadscene = 1;
    }
  } else {
    if (alpha > 0) alpha -= kFadeStep;
    else show(faderpanel, false);
  }
  // alpha can step past either end, for example from 0.1 to -0.1, so the drawn opacity is clamped
  // here and alpha itself is not.
  if (faderpanel)
    if (auto* image = faderpanel->getComponent<Image>()) image->color = Color{0, 0, 0, alpha < 0 ? 0 : (alpha > 1 ? 1 : alpha)};
}

void GameMenu::playBeep() {
  if (!audiosource) return;
  audiosource->clip = beep;
  // A sound in progress is not cut off; quick presses give one beep.
  if (!audiosource->isPlaying()) audiosource->play();
}

// --- bookkeeping ---

// Nothing caps these values; they only stop at the int's own limits instead of wrapping around.
void GameMenu::AddScore(int s) {
  // The static changes first because the store call below passes it on, and the HUD picks it up at
  // its next refresh.
  Prefs::pp_score = satAdd(Prefs::pp_score, s);
  Prefs::SetMasterScore(Prefs::pp_score);
  Haptics::BrickKill(world());  // every score is a brick or a bomber brought down
}

void GameMenu::DecreaseScore(int s) {
  // There is no floor: 5 points less 10 leaves -5.
  Prefs::pp_score = satSub(Prefs::pp_score, s);
  Prefs::SetMasterScore(Prefs::pp_score);
}

void GameMenu::AddLives(int l) {
  Prefs::pp_lives = satAdd(Prefs::pp_lives, l);
  Prefs::SetMasterLives(Prefs::pp_lives);
}

// Starting from 3 lives, three losses lead through 2 and 1 to 0, each with a new ball, and the
// fourth ends the game. BallManager calls this after its billboard message, which depends on the
// lives before the loss.
void GameMenu::RemoveLives(int l) {
  Haptics::LifeLost(world());
  // On the last life the player plays on with 0 lives and a fresh ball; losing that one ends it.
  if (Prefs::pp_lives <= 0) {
    // Returns without asking for a ball and without lowering the lives; GameOver() sets them
    // afresh.
    GameOver();
    return;
  }
  Prefs::pp_lives = satSub(Prefs::pp_lives, l);
  Prefs::SetMasterLives(Prefs::pp_lives);
  // Only requests the serve; the ball manager lets its delay run before the ball appears.
  if (BallManager* b = ballmanager.get()) b->InstantiateBall();
}

void GameMenu::GameOver() {
  if (LevelCycle* c = levelcycle.get()) c->LevelFailed();
  // Beside "Restarting Level!": how far this game got and the world's best; the level's own
  // timings go on underneath.
  if (auto* l = gameoverresult ? gameoverresult->getComponentInChildren<Label>() : nullptr) {
    // The result is written before its panel is shown, and showBests() takes it down again.
    l->text = tr("result.game", {{"level", Prefs::pp_level}, {"score", Prefs::pp_score}}) + "\n" +
              PersonalBests::Summary(PersonalBests::world);
    show(gameoverresult, true);
  }
  // Without this the lives would still be at 0 or below, and the next lost ball would end the game
  // at once. Score and level are not changed here.
  ResetLives(3);
}

void GameMenu::ResetLives(int l) {
  Prefs::pp_lives = l;
  Prefs::SetMasterLives(Prefs::pp_lives);
}

void GameMenu::AddLevel(int l) {
  Prefs::pp_level = satAdd(Prefs::pp_level, l);
  Prefs::SetMasterLevel(Prefs::pp_level);
}

void GameMenu::DecreaseLeve(int l) {
  Prefs::pp_level = satSub(Prefs::pp_level, l);
  Prefs::SetMasterLevel(Prefs::pp_level);
}

// --- panels and scene exits ---

void GameMenu::SaveandExit() {
  // The scene does not change here: fade() loads it when black, choosing by sceneselector, which
  // is 0 after start() and so leads to the game scene.
  playBeep();
  Prefs::SetMasterScore(Prefs::pp_score);
  Prefs::SetMasterLevel(Prefs::pp_level);
  Prefs::SetMasterLives(Prefs::pp_lives);
  show(options, false);
  show(blurpanel, false);
  show(resetpanel, false);
  exittoscene = true;
}

void GameMenu::SceneSelectionInt(int i) {
  // A number out of range changes nothing, so neither the earlier choice nor the running scene is
  // disturbed.
  if (i < 0 || i > 2) {
    Log::line("Problem Here");
    return;
  }
  sceneselector = i;
  exittoscene = true;
}

void GameMenu::PauseGame() {
  // The same button closes the panel again: controlpanels is 1 while paused, and that press goes
  // to ContinueGame().
  if (controlpanels != 0) {
    ContinueGame();
    controlpanels = 0;
    return;
  }
  world().setTimeScale(0);
  show(options, true);
  show(blurpanel, true);
  show(testpanel, false);
  // Written on opening, so the panel shows the bests as they stand at this pause.
  if (auto* l = pausebest ? pausebest->getComponent<Label>() : nullptr) l->text = PersonalBests::Summary(PersonalBests::world);
  controlpanels = 1;
  show(playerslider, false);
  show(playerleft, false);
  show(playerright, false);
  lightadjustment = true;
  playBeep();
}

// Also callable directly. It clears controlpanels itself, so the next PauseGame() opens the panel
// whichever way play resumed.
void GameMenu::ContinueGame() {
  playBeep();
  world().setTimeScale(1);
  show(options, false);
  show(blurpanel, false);
  show(resetpanel, false);
  // Pausing hid all three controls. What returns is worked out from the autopilot's present state:
  // playerleft and playerright while it is on, the slider while it is off.
  const bool autopilot = Paddle::autopilotonoff != 0;
  show(playerleft, autopilot);
  show(playerright, autopilot);
  show(playerslider, !autopilot);
  lightadjustment = false;
  controlpanels = 0;
}

// Opens the panels without stopping time or setting controlpanels, so a following PauseGame()
// still pauses.
void GameMenu::Options() {
  show(options, true);
  show(blurpanel, true);
}

// Nothing is erased yet; that happens in ResetGame().
void GameMenu::ResetButton() {
  show(resetpanel, true);
  if (audiosource && !audiosource->isPlaying()) audiosource->play();
}

void GameMenu::ResetGame() {
  if (audiosource && !audiosource->isPlaying()) audiosource->play();
  resetStore();
  // No fade: the splash scene starts over, and the next store creation applies the first-run defaults.
  world().loadScene("01-Splash");
}

// Each setting is cleared twice, in the static the running game reads and in the store. A setting
// added to the reset needs both lines.
void GameMenu::resetStore() {
  Prefs::pp_difficulty = 0;
  Prefs::pp_volume = 0;
  Prefs::pp_volumesound = 0;
  Prefs::pp_light = 0;
  Prefs::pp_zoom = 0;
  Prefs::pp_rotate = 0;
  Prefs::pp_updown = 0;
  Prefs::pp_firstRun = 0;
  Prefs::pp_aagunrounds = 0;
  Prefs::pp_quarrogeddon = 0;
  Prefs::SetMasterDifficulty(Prefs::pp_difficulty);
  Prefs::SetMasterVolume(Prefs::pp_volume);
  Prefs::SetMasterVolumeSound(Prefs::pp_volumesound);
  Prefs::SetMasterLight(Prefs::pp_light);
  Prefs::SetMasterFirstrun(Prefs::pp_firstRun);
  Prefs::SetMasterZoom(Prefs::pp_zoom);
  Prefs::SetMasterRotate(Prefs::pp_rotate);
  Prefs::SetMasterUpDown(Prefs::pp_updown);
  Prefs::ResetSlots();
  Prefs::SetMasterAARounds(Prefs::pp_aagunrounds);
  Prefs::SetMasterQuarrogeddon(Prefs::pp_quarrogeddon);
}

void GameMenu::YouTube() {
  // The maker's page is the game's own About page, bundled with it: a page of its own where the
  // face has one (the web build's), the About panel otherwise. Never an address outside the game.
  const auto& openPage = world().services().openAboutPage;
  // The service may be unset, so it is tested before the call. If it is unset or returns false,
  // the panel opens instead.
  if (openPage && openPage()) return;
  show(aboutpanel, true);
}

// --- developer panel ---

void GameMenu::TestAddScore() {
  // Changes the score directly instead of through AddScore(), so there is no haptic pulse.
  Prefs::pp_score = satAdd(Prefs::pp_score, 10000);
  Prefs::SetMasterScore(Prefs::pp_score);
}

void GameMenu::TestDecreaseScore() {
  // Unlike DecreaseScore() this stops at 0, which also makes the plain subtraction below unable to
  // overflow.
  if (Prefs::pp_score <= 0) {
    Log::line("Score is 0");
    return;
  }
  Prefs::pp_score -= 1;
  Prefs::SetMasterScore(Prefs::pp_score);
}

// Only time stops: no panel opens and controlpanels stays as it is, so PauseGame() does not regard
// the game as paused.
void GameMenu::TestPauseGame() { world().setTimeScale(0); }
void GameMenu::TestContinueGame() { world().setTimeScale(1); }

void GameMenu::TestAddLives() {
  Prefs::pp_lives = satAdd(Prefs::pp_lives, 1000);
  Prefs::SetMasterLives(Prefs::pp_lives);
}

void GameMenu::TestRemoveLives() {
  // Follows the end-of-game rule of RemoveLives(), but a life taken here brings neither haptics
  // nor a new ball.
  if (Prefs::pp_lives <= 0) {
    GameOver();
    Log::line("Game Over");
    return;
  }
  Prefs::pp_lives -= 1;
  Prefs::SetMasterLives(Prefs::pp_lives);
}

void GameMenu::TestAddLevel() {
  Prefs::pp_level = satAdd(Prefs::pp_level, 1);
  Prefs::SetMasterLevel(Prefs::pp_level);
}

void GameMenu::TestDecreaseLeve() {
  // Level 2 can still drop to 1; level 1 is refused.
  if (Prefs::pp_level < 2) {
    Log::line("Alerady at the lowest level");
    return;
  }
  Prefs::pp_level -= 1;
  Prefs::SetMasterLevel(Prefs::pp_level);
}

// This and the next operation only raise a LevelCycle flag; nothing in the menu lowers it again.
void GameMenu::TestDestroyStatics() { LevelCycle::destroystatics = true; }
void GameMenu::TestDestroyFalling() { LevelCycle::destroyfalling = true; }

// Does the same as ResetGame() without the sound.
void GameMenu::TestResetToDefaults() {
  resetStore();
  world().loadScene("01-Splash");
}

void GameMenu::TestSwapPlayer() {
  Paddle* p = paddle.get();
  if (!p) return;
  // The choice follows the paddle active at this moment, so it is also right after a swap made
  // elsewhere.
  if (Paddle::activepaddle != 0) p->PaddleSwap(0, 0);
  else p->PaddleSwap(1, 50);
}

void GameMenu::describe(ClassBuilder<GameMenu>& c) {
  c.statics("playermovementvector", &playermovementvector);
  c.statics("lightadjustment", &lightadjustment);
  c.statics("ballboost1", &ballboost1);
  c.statics("ballboost2", &ballboost2);
  c.statics("ballboost3", &ballboost3);
  c.statics("ballslow1", &ballslow1);
  c.statics("ballslow2", &ballslow2);
  c.statics("ballslow3", &ballslow3);
  c.statics("ballmoveleft1", &ballmoveleft1);
  c.statics("ballmoveleft2", &ballmoveleft2);
  c.statics("ballmoveleft3", &ballmoveleft3);
  c.statics("ballmoveright1", &ballmoveright1);
  c.statics("ballmoveright2", &ballmoveright2);
  c.statics("ballmoveright3", &ballmoveright3);
  c.field("alpha", &GameMenu::alpha);
  c.field("loadscene", &GameMenu::loadscene);
  c.field("controlpanels", &GameMenu::controlpanels);
  c.field("exittoscene", &GameMenu::exittoscene);
  c.field("sceneselector", &GameMenu::sceneselector);
  c.field("slidermin", &GameMenu::slidermin);
  c.field("slidermax", &GameMenu::slidermax);
  c.field("beep", &GameMenu::beep);
  c.field("stallframes", &GameMenu::stallframes);
  c.field("stallhint", &GameMenu::stallhint);
  c.op("AddScore", &GameMenu::AddScore);
  c.op("DecreaseScore", &GameMenu::DecreaseScore);
  c.op("AddLives", &GameMenu::AddLives);
  c.op("RemoveLives", &GameMenu::RemoveLives);
  c.op("GameOver", &GameMenu::GameOver);
  c.op("ResetLives", &GameMenu::ResetLives);
  c.op("AddLevel", &GameMenu::AddLevel);
  c.op("DecreaseLeve", &GameMenu::DecreaseLeve);
  c.op("SaveandExit", &GameMenu::SaveandExit);
  c.op("SceneSelectionInt", &GameMenu::SceneSelectionInt);
  c.op("PauseGame", &GameMenu::PauseGame);
  c.op("ContinueGame", &GameMenu::ContinueGame);
  c.op("Options", &GameMenu::Options);
  c.op("ResetButton", &GameMenu::ResetButton);
  c.op("ResetGame", &GameMenu::ResetGame);
  c.op("YouTube", &GameMenu::YouTube);
  c.op("TestAddScore", &GameMenu::TestAddScore);
  c.op("TestDecreaseScore", &GameMenu::TestDecreaseScore);
  c.op("TestPauseGame", &GameMenu::TestPauseGame);
  c.op("TestContinueGame", &GameMenu::TestContinueGame);
  c.op("TestAddLives", &GameMenu::TestAddLives);
  c.op("TestRemoveLives", &GameMenu::TestRemoveLives);
  c.op("TestAddLevel", &GameMenu::TestAddLevel);
  c.op("TestDecreaseLeve", &GameMenu::TestDecreaseLeve);
  c.op("TestDestroyStatics", &GameMenu::TestDestroyStatics);
  c.op("TestDestroyFalling", &GameMenu::TestDestroyFalling);
  c.op("TestResetToDefaults", &GameMenu::TestResetToDefaults);
  c.op("TestSwapPlayer", &GameMenu::TestSwapPlayer);
  // The power-up entries go into the same builder, so both sets belong to one class description.
  describePowerUps(c);
}

SMASH_REGISTER(GameMenu)

// What the bricks and the paddle tell the menu: scores and prizes go on the books (and into the
// store) at once, and the paddle's autopilot asks how long play has stalled.
namespace {
// Op is a template argument, so the lambda captures nothing and each operation gets its own
// handler. The menu is looked up per event instead of being kept, so no pointer outlives a scene;
// without a menu the event is dropped.
template <void (GameMenu::*Op)(int)>
GameEvents::Answer menuAnswer() {
  return [](World& w, int amount, const std::string&) {
    if (GameMenu* m = w.findObjectOfType<GameMenu>()) (m->*Op)(amount);
    return 0;
  };
}
// The lambda is called on the spot, so all five answers are registered while the program's statics
// are initialised.
const bool gameMenuAnswers = [] {
  GameEvents::answer(GameEvent::Scored, menuAnswer<&GameMenu::AddScore>());
  GameEvents::answer(GameEvent::LifeWon, menuAnswer<&GameMenu::AddLives>());
  GameEvents::answer(GameEvent::GunRoundsWon, menuAnswer<&GameMenu::AddGunRounds>());
  GameEvents::answer(GameEvent::QuarroPointsWon, menuAnswer<&GameMenu::AddQuarroPoints>());
  // The one answer here whose return value carries data. 0 means either that play has not stalled
  // or that there is no menu.
  GameEvents::answer(GameEvent::StallFramesAsked, [](World& w, int, const std::string&) {
    const GameMenu* m = w.findObjectOfType<GameMenu>();
    return m ? m->stallframes : 0;
  });
  return true;
}();
}  // namespace

}  // namespace smash
