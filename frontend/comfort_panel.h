// The Comfort panel, opened from the pause card: four settings, each a button whose caption says
// its state in words ("Reduced motion: On", "Text size: 125%"), and Close. A press changes the
// setting at once and stores it (shared/comfort.h). The object also keeps the billboard at the
// player's text size: its letters grow with it, and a message too wide for the arena then wraps
// onto a second line rather than shrinking back.
#pragma once

#include "platform/core/behaviour.h"

namespace smash {

class AudioSource;

class ComfortPanel : public Behaviour {
  SMASH_BEHAVIOUR(ComfortPanel)

 public:
  ObjectRef comfortpanel;  // the panel's scrim, shown and hidden as one
  ObjectRef motionswitch, colourswitch, textswitch, handswitch;
  Ref<AudioSource> click;  // the options screen's click

  void OpenComfort();
  void CloseComfort();
  void ToggleReducedMotion();
  void ToggleColourHelp();
  void NextTextScale();
  void ToggleLeftHanded();

  void start() override;
  void update() override;

  static void describe(ClassBuilder<ComfortPanel>& c);

 private:
  void showCaptions();
  void sizeBillboard();
  ObjectRef billboard_;
  float billboardHeight_ = 0;  // the billboard's own line height, at text size 100
};

}  // namespace smash
