/*
 * Drives the arena board in physics steps with a fixed precedence: a running countdown comes
 * first, then a timed message, then the standing text from defaultText(). The message calls set
 * text, colour and timer, and the next step copies them to the board. A countdown runs while the
 * static countdowninitiate is 1; its end asks the BallManager for a ball and sets started to 1,
 * which brings up the level's headline and then the count of targets left.
 */
#include "core/billboard_manager.h"

#include "shared/comfort.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "ballpaddle/ball_slider_movement.h"
#include "core/ball_manager.h"
#include "platform/core/audio_source.h"
#include "platform/core/saturate.h"
#include "platform/core/world.h"
#include "platform/text/text.h"
#include "shared/game_events.h"
#include "shared/level_plan.h"
#include "shared/player_prefs_manager.h"

namespace smash {

void BillboardManager::start() {
  billboardtext = gameObject().getComponentInChildren<WorldText>();
  // These two are static and outlive the object, so a countdown cut short in one scene would
  // otherwise go on in the next.
  countdowninitiate = 0;
  countdown = 3.5f;
  timerdisplay = 0;
  transitiontimer = 0;
  audiosource = gameObject().getComponent<AudioSource>();
  if (GameObject* beeps = gameObject().findChild("countdownbeeps")) countdownbeeps = beeps->getComponent<AudioSource>();
  billboardtextactive = tr("billboard.press_play");
  ballmanager = world().findObjectOfType<BallManager>();
  textcolor = kGreen;
  alpha = 1;
  started = 0;
  nonflashing = 0;
  texttransition = kHeadlineSteps;
}

void BillboardManager::fixedUpdate() {
  // The copy comes first, so what the rest of this step works out reaches the board one step
  // later.
  if (WorldText* board = billboardtext.get()) {
    board->text = billboardtextactive;
    board->color = textcolor;
  }
  if (audiosource) audiosource->setVolume(PlayerPrefsManager::pp_volumesound * 0.25f);

  // The countdown outranks a timed message, whose timer stands still meanwhile. Refilling
  // texttransition on each step gives the headline its full run after the serve.
  if (countdowninitiate == 1) {
    textcolor = kGreen;
    texttransition = kHeadlineSteps;
    countdown -= world().deltaTime();
    timerdisplay = countdown;
    if (AudioSource* beeps = countdownbeeps.get(); beeps && !beeps->isPlaying()) beeps->play();
    // Rounding shows 3 from just under 3.5 down to 2.5, 2 down to 1.5, then 1. Between 1 and 0.6
    // nothing rewrites the text, so the 1 stays until the serve.
    if (countdown > 1) {
      billboardtextactive = std::to_string(std::lround(timerdisplay));
      BallSliderMovement::ballwarning = true;
    } else if (countdown <= 0.6f) {
      // Nothing here refills countdown. It must be set again before countdowninitiate returns to
      // 1, or the ball is requested on the very first step.
      if (BallManager* b = ballmanager.get()) b->InstantiateBall();
      countdowninitiate = 0;
      started = 1;
      defaultText();
    }
  } else if (transitiontimer <= 0) {
    defaultText();
  } else {
    --transitiontimer;
    // This applies the alpha of the step before, so a blink reaches the board two steps after it
    // is worked out.
    textcolor.a = alpha;
    if (nonflashing == 1) {
      // Reduced motion: the message stays lit instead of blinking (its time on the board is the same).
      const bool hidden = transitiontimer >= 46 || (transitiontimer >= 16 && transitiontimer <= 30);
      // The timer falls from 60: hidden from 59 to 46, lit to 31, hidden to 16, then lit to 0, so
      // a message ends visible.
      alpha = hidden && !Comfort::reducedMotion ? 0.0f : 1.0f;
    } else {
      alpha = 1;
    }
  }
  // Counting after the text is made means defaultText() works with the previous step's count.
  countTargets();
}

void BillboardManager::countTargets() {
  const int level = PlayerPrefsManager::pp_level;
  if (level > levelplan::kLevels) return;
  const LevelKind& kind = *levelplan::row(level).kind;
  const int live = world().countWithTag(kind.countTag);
  // Targets still to come are added where the level kind has such a counter: 3 pending and 5 live
  // give 8.
  const int count = kind.pending ? satAdd(*kind.pending, live) : live;
  // Written in place, so the string keeps its buffer from step to step.
  char digits[16];
  // A 32-bit int needs at most 11 characters and the terminator, so n stays within the buffer.
  const int n = std::snprintf(digits, sizeof digits, "%d", count);
  updatetext.assign(digits, size_t(n));
}

void BillboardManager::defaultText() {
  if (started == 0) {
    textcolor = kGreen;
    billboardtextactive = tr("billboard.press_play");
  } else if (started == 1) {
    textcolor = kWhite;
    texttransition = satSub(texttransition, 1);  // counts on below 0 while the count shows
    const int level = PlayerPrefsManager::pp_level;
    if (level > levelplan::kLevels) {
      billboardtextactive = tr("billboard.keep_smashing");
      return;
    }
    const LevelKind& kind = *levelplan::row(level).kind;
    // The serve leaves 90 and its own call makes it 89; the headline lasts until a call reaches 0.
    // A timed message pauses this, since defaultText() is not called meanwhile.
    if (texttransition >= 1) {
      billboardtextactive = tr(kind.headline);
    } else {
      billboardtextactive = tr(kind.countText, std::atoll(updatetext.c_str()));
    }
  }
  // Any other value (3, after an immediate message) holds the message until the next countdown.
}

void BillboardManager::Retranslate() {
  // A countdown or timed message owns the text now, and defaultText() would overwrite it.
  if (transitiontimer > 0 || countdowninitiate == 1) return;
  const int transition = texttransition;
  defaultText();
  texttransition = transition;  // the headline's steps count physics steps, not rewrites
  if (WorldText* board = billboardtext.get()) board->text = billboardtextactive;
}

// Sets the text alone: with started at 0 or 1, the next step replaces it unless a timed message is
// running. Transition() provides that hold.
void BillboardManager::BillboardTextUpdate(std::string text) { billboardtextactive = std::move(text); }

void BillboardManager::BillboardTextImmediateUpdate(std::string text) {
  billboardtextactive = std::move(text);
  transitiontimer = 0;
  // With 3, defaultText() changes nothing, so the text stays until a countdown overwrites it.
  started = 3;
}

void BillboardManager::Transition() { transitiontimer = kMessageSteps; }

void BillboardManager::timedMessage(std::string text, Color color, int flashing) {
  nonflashing = flashing;
  billboardtextactive = std::move(text);
  transitiontimer = kMessageSteps;
  textcolor = color;
}

void BillboardManager::FlashingTextGreen(std::string text) {
  if (audiosource) {
    // The clip depends on the wording: only the translated message for 10 points gets rewardmajor.
    // The comparison must come before text is moved away below.
    audiosource->clip = text == tr("billboard.quarro_points", 10) ? rewardmajor : rewardminor;
    audiosource->play();  // a reward restarts its sound
  }
  timedMessage(std::move(text), kGreen, 1);
}

void BillboardManager::FlashingTextRed(std::string text) {
  if (PlayerPrefsManager::pp_lives > 0 && audiosource) {
    audiosource->clip = lostlife;
    audiosource->play();
  }
  timedMessage(std::move(text), kRed, 1);
}

void BillboardManager::NonFlashingTextRed(std::string text) {
  // With 1 life left the sound still plays, because BallManager reports before it removes the
  // life; at 0 lives the message is silent.
  if (PlayerPrefsManager::pp_lives > 0 && audiosource) {
    audiosource->clip = lostlife;
    audiosource->play();
  }
  timedMessage(std::move(text), kRed, 0);
}

void BillboardManager::NonFlashingTextGreen(std::string text) { timedMessage(std::move(text), kGreen, 0); }

void BillboardManager::GreenText() { textcolor = kGreen; }
void BillboardManager::RedText() { textcolor = kRed; }
void BillboardManager::NoText() { billboardtextactive.assign(1, ' '); }  // one space

// The component references and textcolor are not listed; start() finds or sets them itself.
void BillboardManager::describe(ClassBuilder<BillboardManager>& c) {
  c.statics("countdown", &countdown);
  c.statics("countdowninitiate", &countdowninitiate);
  c.field("timerdisplay", &BillboardManager::timerdisplay);
  c.field("billboardtextactive", &BillboardManager::billboardtextactive);
  c.field("alpha", &BillboardManager::alpha);
  c.field("transitiontimer", &BillboardManager::transitiontimer);
  c.field("started", &BillboardManager::started);
  c.field("nonflashing", &BillboardManager::nonflashing);
  c.field("texttransition", &BillboardManager::texttransition);
  c.field("updatetext", &BillboardManager::updatetext);
  c.field("rewardminor", &BillboardManager::rewardminor);
  c.field("rewardmajor", &BillboardManager::rewardmajor);
  c.field("lostlife", &BillboardManager::lostlife);
  c.op("BillboardTextUpdate", &BillboardManager::BillboardTextUpdate);
  c.op("BillboardTextImmediateUpdate", &BillboardManager::BillboardTextImmediateUpdate);
  c.op("Transition", &BillboardManager::Transition);
  c.op("FlashingTextGreen", &BillboardManager::FlashingTextGreen);
  c.op("FlashingTextRed", &BillboardManager::FlashingTextRed);
  c.op("NonFlashingTextRed", &BillboardManager::NonFlashingTextRed);
  c.op("NonFlashingTextGreen", &BillboardManager::NonFlashingTextGreen);
  c.op("GreenText", &BillboardManager::GreenText);
  c.op("RedText", &BillboardManager::RedText);
  c.op("NoText", &BillboardManager::NoText);
}

SMASH_REGISTER(BillboardManager)

// A prize or a downed bomber cheers on the board.
namespace {
// The constant exists so that its initialiser registers the answer at program start. The billboard
// is looked up for each event, and without one the cheer is dropped.
const bool billboardAnswers = GameEvents::answer(GameEvent::Cheered, [](World& w, int, const std::string& text) {
  if (BillboardManager* b = w.findObjectOfType<BillboardManager>()) b->FlashingTextGreen(text);
  return 0;
});
}  // namespace

}  // namespace smash
