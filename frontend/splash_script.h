// The splash intro: three title texts grow one after the other while the object spins, the robot
// mascot performs one random gesture, and the first run is marked done. A first run (the very
// first, or the first after Reset Progress) also forgets that the how-to card was seen, so that
// the next game shows it again.
#pragma once

#include "platform/core/behaviour.h"

namespace smash {

class Robot;

class SplashScript : public Behaviour {
  SMASH_BEHAVIOUR(SplashScript)

 public:
  /// Font sizes the three texts grow to, and their growth per rendered frame.
  static constexpr float kPresentingSize = 50, kPresentingStep = 2;
  static constexpr float kTitleSize = 240, kTitleStep = 10;
  static constexpr float kArcadeSize = 100, kArcadeStep = 4;
  /// The how-to card's "seen" key (the card's own, scenes/howto_card.h).
  static constexpr const char* kHowToSeenKey = "Smash_HowTo";

  Ref<Robot> robotscript;  // found when first enabled
  ObjectRef presenting;          // the three text labels (scene data)
  ObjectRef title;
  ObjectRef arcade;

  /// Marks the first run done: pp_firstRun 0 or less becomes 1, stored, with one log line; the
  /// how-to card's key is forgotten.
  void FirstRunInitiated();

  void start() override;
  void update() override;

  static void describe(ClassBuilder<SplashScript>& c) { c.op("FirstRunInitiated", &SplashScript::FirstRunInitiated); }
};

}  // namespace smash
