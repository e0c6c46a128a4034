// The billboard in the arena: the countdown that serves the ball, the level's headline, the live
// count of targets left, and short coloured messages with their sounds. It works in physics
// steps: every step it copies its text and colour to the board and advances its timers.
#pragma once

#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/render_components.h"
#include "shared/game_state.h"

namespace smash {

class AudioSource;
class BallManager;

class BillboardManager : public Behaviour, public BillboardState {
  SMASH_BEHAVIOUR(BillboardManager)

 public:
  static constexpr Color kGreen{0, 1, 0.1394582f, 1};
  static constexpr Color kRed{1, 0, 0, 1};
  static constexpr Color kWhite{1, 1, 1, 1};
  /// Length of a timed message, in physics steps.
  static constexpr int kMessageSteps = 60;
  /// Steps the headline stays after a serve, plus one.
  static constexpr int kHeadlineSteps = 90;

  Ref<WorldText> billboardtext;  // the board's text, on a child
  float timerdisplay = 0;
  Ref<BallManager> ballmanager;
  std::string billboardtextactive;
  Color textcolor = kGreen;
  float alpha = 1;
  int transitiontimer = 0;  // steps left of a timed message
  int started = 0;          // 0 before the first serve, 1 after a serve, 3 holding an immediate message
  int nonflashing = 0;      // 1 makes the timed message flash
  int texttransition = 90;  // steps left of the headline
  std::string updatetext;   // the current target count in decimal
  AudioSource* audiosource = nullptr;
  std::string rewardminor = "rewardminor";
  std::string rewardmajor = "rewardmajor";
  std::string lostlife = "lostlife";
  Ref<AudioSource> countdownbeeps;  // on a child

  void BillboardTextUpdate(std::string text);
  void BillboardTextImmediateUpdate(std::string text);
  void Transition();
  void FlashingTextGreen(std::string text);
  void FlashingTextRed(std::string text);
  void NonFlashingTextRed(std::string text);
  void NonFlashingTextGreen(std::string text);
  void GreenText();
  void RedText();
  void NoText();
  /// Writes the board's standing text (the call to play, the headline, the count) anew in the
  /// language now spoken; a timed message runs its course as it was.
  void Retranslate();

  void start() override;
  void fixedUpdate() override;

  static void describe(ClassBuilder<BillboardManager>& c);

 private:
  void defaultText();
  void countTargets();
  void timedMessage(std::string text, Color color, int flashing);
};

}  // namespace smash
