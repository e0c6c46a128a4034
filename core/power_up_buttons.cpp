// The game menu's power-up buttons: which of the eight are usable (every rendered frame), what each
// press does, the round count on the gun button, the Quarrogeddon timer and the stock rewards.
#include <cmath>
#include <cstdio>

#include "ballpaddle/paddle.h"
#include "ballpaddle/paddle_mix.h"
#include "core/ball_manager.h"
#include "core/game_menu.h"
#include "core/level_cycle.h"
#include "platform/core/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/saturate.h"
#include "platform/core/world.h"
#include "platform/ui/widgets.h"
#include "shared/player_prefs_manager.h"
#include "shared/staticsandvariables.h"

namespace smash {

using Prefs = PlayerPrefsManager;

namespace {

void setUsable(const ObjectRef& o, bool usable) {
  if (!o) return;
  if (auto* b = o->getComponent<Button>()) b->interactable = usable;
}

constexpr Color kAutopilotOn{0, 1, 0.1394582f, 1};
constexpr Color kAutopilotOff{1, 0, 0, 1};
constexpr int kRoundsShownUpTo = 998;  // above this the button reads "999"
// The stall hint's pulse: towards this colour and back, about once a second.
constexpr Color kHintGlow{0.35f, 0.85f, 1.0f, 1.0f};
constexpr float kHintPulsePerFrame = 0.2f;

Color mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Button* buttonOf(const ObjectRef& o) { return o ? o->getComponent<Button>() : nullptr; }

// What play has achieved so far: it moves whenever a target is cleared or a point scored.
int progressOf(World& w) {
  int targets = 0;
  for (const char* tag : PaddleAim::kTargetTags) targets += w.countWithTag(tag);
  return satSub(Prefs::pp_score, targets);  // a stored score next to INT_MIN must not wrap
}

}  // namespace

void GameMenu::awake() {
  paddleimage = world().findAny("paddleimage");
  if (paddleimage)
    if (auto* image = paddleimage->getComponent<Image>()) image->sprite = onesprite;
}

void GameMenu::powerUpSetUp() {
  World& w = world();
  if (!paddleimage) {
    // The picture may not be live yet when the menu is created.
    paddleimage = w.findAny("paddleimage");
    if (paddleimage)
      if (auto* image = paddleimage->getComponent<Image>()) image->sprite = onesprite;
  }
  boostbtn = w.findAny("boostbtn");
  slowbtn = w.findAny("slowbtn");
  moveleftbtn = w.findAny("leftbtn");
  moverightbtn = w.findAny("rightbtn");
  paddlebtn = w.findAny("shapebtn");
  aagunbtn = w.findAny("aagunbtn");
  quarrogeddonbtn = w.findAny("quarrogeddonbtn");
  autopilotbtn = w.findAny("autopilotbtn");
  gunbuttontext = aagunbtn;  // the gun button's own caption
  autopilotimage = w.findAny("autopilotimage");
  if (Button* b = buttonOf(moveleftbtn)) leftbtncolor = b->color;
  if (Button* b = buttonOf(moverightbtn)) rightbtncolor = b->color;
  stallframes = 0;
  stallhint = 0;
  progressmark = -1;

  paddlemix = w.findObjectOfType<PaddleMix>();
  quarrogeddontimer = 0;
  audiosource = gameObject().getComponent<AudioSource>();
  autopilotswitch = 0;
  showGunRounds();
  ballboost1 = ballboost2 = ballboost3 = false;
  ballslow1 = ballslow2 = ballslow3 = false;
  ballmoveleft1 = ballmoveleft2 = ballmoveleft3 = false;
  ballmoveright1 = ballmoveright2 = ballmoveright3 = false;
}

void GameMenu::showGunRounds() {
  // The count goes on the label the scene gives; a bare button shows it as its own caption.
  if (!gunbuttontext) return;
  std::string* shown = nullptr;
  if (auto* label = gunbuttontext->getComponent<Label>()) shown = &label->text;
  else if (auto* button = gunbuttontext->getComponent<Button>()) shown = &button->text;
  if (!shown) return;
  char text[16];
  if (Prefs::pp_aagunrounds > kRoundsShownUpTo) std::snprintf(text, sizeof text, "999");
  else std::snprintf(text, sizeof text, "%d", Prefs::pp_aagunrounds);
  if (*shown != text) *shown = text;  // in place: no allocation on a quiet frame
}

void GameMenu::powerUpButtonStates() {
  // Before the start button every power-up is unusable, whatever the stocks; nothing else runs.
  if (!LevelCycle::gameisstarted) {
    for (ObjectRef* b : {&slowbtn, &boostbtn, &moveleftbtn, &moverightbtn, &paddlebtn, &autopilotbtn, &aagunbtn,
                         &quarrogeddonbtn})
      setUsable(*b, false);
    return;
  }
  setUsable(autopilotbtn, true);
  if (Paddle::activepaddle != 0) {
    // The gun paddle is in use: the ball and shape powers wait for the normal paddle.
    for (ObjectRef* b : {&slowbtn, &boostbtn, &moveleftbtn, &moverightbtn, &paddlebtn}) setUsable(*b, false);
  } else {
    setUsable(moveleftbtn, true);
    setUsable(moverightbtn, true);
    setUsable(paddlebtn, true);
    // One speed change at a time: boost and slow wait until the balls have cleared the flags.
    const bool speedChangeRunning =
        ballboost1 || ballboost2 || ballboost3 || ballslow1 || ballslow2 || ballslow3;
    setUsable(boostbtn, !speedChangeRunning);
    setUsable(slowbtn, !speedChangeRunning);
  }
  setUsable(quarrogeddonbtn, Prefs::pp_quarrogeddon >= kQuarrogeddonCost);
  showGunRounds();
  setUsable(aagunbtn, Prefs::pp_aagunrounds > 0);
  // The timer counts rendered frames, so the power runs on through a pause.
  if (quarrogeddontimer >= 1) {
    Staticsandvariables::quarrogeddon = 1;
    --quarrogeddontimer;
  } else {
    Staticsandvariables::quarrogeddon = 0;
  }
  stallHint();
}

void GameMenu::stallHint() {
  // Counted in frames of play: a pause holds the count, a lost ball or any progress starts it again.
  if (world().timeScale() > 0) {
    const int mark = progressOf(world());
    if (!BallManager::ballisactive || mark != progressmark) stallframes = 0;
    else stallframes = satAdd(stallframes, 1);
    progressmark = mark;
  }
  const int was = stallhint;
  stallhint = stallframes >= kStallHintFrames ? 1 : 0;
  if (stallhint == 0 && was == 0) return;
  // Only the look changes: the buttons stay as usable as the rules make them.
  const float t = stallhint ? 0.5f - 0.5f * std::cos(float(stallframes) * kHintPulsePerFrame) : 0.0f;
  if (Button* b = buttonOf(moveleftbtn)) b->color = mix(leftbtncolor, kHintGlow, t);
  if (Button* b = buttonOf(moverightbtn)) b->color = mix(rightbtncolor, kHintGlow, t);
}

void GameMenu::playClip(const std::string& clip) {
  if (!audiosource) return;
  audiosource->clip = clip;
  if (!audiosource->isPlaying()) audiosource->play();
}

void GameMenu::Boost() {
  ballboost1 = ballboost2 = ballboost3 = true;
  playClip(boostaudio);
}

void GameMenu::Slow() {
  ballslow1 = ballslow2 = ballslow3 = true;
  playClip(slowaudio);
}

void GameMenu::Left() {
  ballmoveleft1 = ballmoveleft2 = ballmoveleft3 = true;
  playClip(boostaudio);
}

void GameMenu::Right() {
  ballmoveright1 = ballmoveright2 = ballmoveright3 = true;
  playClip(boostaudio);
}

void GameMenu::PaddleShapeSwap() {
  playClip(paddlechangeaudio);
  if (Paddle::activepaddle != 0) return;  // the gun body has no shapes
  const int shape = PaddleMix::paddleshape;
  if (shape < 0 || shape > 8) return;  // an unknown shape is left for the paddle to report
  const int next = shape == 8 ? 0 : shape + 1;
  PaddleMix::paddleshape = next;
  if (PaddleMix* mix = paddlemix.get()) mix->PaddleShapeChange(next);
  const std::string* pictures[9] = {&onesprite,  &twosprite,   &threesprite, &foursprite, &fivesprite,
                                    &sixsprite, &sevensprite, &eightsprite, &ninesprite};
  if (paddleimage)
    if (auto* image = paddleimage->getComponent<Image>()) image->sprite = *pictures[next];
}

void GameMenu::AAGun() {
  Paddle* p = paddle.get();
  if (Paddle::activepaddle != 0) {
    if (p) p->PaddleSwap(0, Prefs::pp_aagunrounds);
    playClip(retropaddleaudio);
  } else {
    if (p) p->PaddleSwap(1, Prefs::pp_aagunrounds);
    playClip(aagunaudio);
  }
}

void GameMenu::Quarrogeddon() {
  quarrogeddontimer = kQuarrogeddonFrames;
  Prefs::pp_quarrogeddon = 0;
  Prefs::SetMasterQuarrogeddon(Prefs::pp_quarrogeddon);
  playClip(quarroaudio);
}

void GameMenu::AutopilotOnOff() {
  const bool turningOn = autopilotswitch == 0;
  Paddle::autopilotonoff = turningOn ? 1 : 0;
  autopilotswitch = turningOn ? 1 : 0;
  show(playerslider, !turningOn);
  show(playerleft, turningOn);
  show(playerright, turningOn);
  autopilotcolor = turningOn ? kAutopilotOn : kAutopilotOff;
  if (autopilotimage)
    if (auto* image = autopilotimage->getComponent<Image>()) image->color = autopilotcolor;
  playClip(autopilotaudio);
}

void GameMenu::AddGunRounds(int rounds) {
  // The stock tops up to 999 and stays there; the check uses the reward size, not `rounds`.
  if (satAdd(Prefs::pp_aagunrounds, Staticsandvariables::aaroundincrement) < 1000) {
    Prefs::pp_aagunrounds = satAdd(Prefs::pp_aagunrounds, rounds);
  } else {
    Prefs::pp_aagunrounds = 999;
    Log::line("reached max aa rounds");
  }
  Prefs::SetMasterAARounds(Prefs::pp_aagunrounds);
}

void GameMenu::AddQuarroPoints(int quarrorounds) {
  Prefs::pp_quarrogeddon = satAdd(Prefs::pp_quarrogeddon, quarrorounds);
  Prefs::SetMasterQuarrogeddon(Prefs::pp_quarrogeddon);
}

void GameMenu::describePowerUps(ClassBuilder<GameMenu>& c) {
  c.field("onesprite", &GameMenu::onesprite);
  c.field("twosprite", &GameMenu::twosprite);
  c.field("threesprite", &GameMenu::threesprite);
  c.field("foursprite", &GameMenu::foursprite);
  c.field("fivesprite", &GameMenu::fivesprite);
  c.field("sixsprite", &GameMenu::sixsprite);
  c.field("sevensprite", &GameMenu::sevensprite);
  c.field("eightsprite", &GameMenu::eightsprite);
  c.field("ninesprite", &GameMenu::ninesprite);
  c.field("quarrogeddontimer", &GameMenu::quarrogeddontimer);
  c.field("boostaudio", &GameMenu::boostaudio);
  c.field("slowaudio", &GameMenu::slowaudio);
  c.field("autopilotaudio", &GameMenu::autopilotaudio);
  c.field("quarroaudio", &GameMenu::quarroaudio);
  c.field("paddlechangeaudio", &GameMenu::paddlechangeaudio);
  c.field("aagunaudio", &GameMenu::aagunaudio);
  c.field("retropaddleaudio", &GameMenu::retropaddleaudio);
  c.field("autopilotswitch", &GameMenu::autopilotswitch);
  c.op("Boost", &GameMenu::Boost);
  c.op("Slow", &GameMenu::Slow);
  c.op("Left", &GameMenu::Left);
  c.op("Right", &GameMenu::Right);
  c.op("PaddleShapeSwap", &GameMenu::PaddleShapeSwap);
  c.op("AAGun", &GameMenu::AAGun);
  c.op("Quarrogeddon", &GameMenu::Quarrogeddon);
  c.op("AutopilotOnOff", &GameMenu::AutopilotOnOff);
  c.op("AddGunRounds", &GameMenu::AddGunRounds);
  c.op("AddQuarroPoints", &GameMenu::AddQuarroPoints);
}

}  // namespace smash
