// The splash scene's black panel: fades away over the intro, holds, fades back to black and loads
// the game scene; the splash music swells to a quarter of the music volume and fades out with it.
#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/render_components.h"

namespace smash {

class AudioSource;
class Image;

class Faderpanel : public Behaviour {
  SMASH_BEHAVIOUR(Faderpanel)

 public:
  static constexpr float kFadeStep = 0.02f;     // opacity per rendered frame
  static constexpr int kHoldFrames = 51;        // frames fully clear before the fade-out
  static constexpr float kMusicShare = 0.25f;   // of pp_volume
  static constexpr float kMusicStep = 0.005f;   // music volume per rendered frame

  Image* image = nullptr;  // the object's own image
  float alpha = 1;         // panel opacity
  Color color;             // not used
  bool fadeout = false;
  bool skip = false;
  int pause = 0;                     // rendered frames spent fully clear
  AudioSource* audiosource = nullptr;  // the object's own source, playing the splash music
  /// 1 once the game scene has been asked for (the load is requested once).
  int loadscene = 0;

  /// The skip button: fades out at once from whatever opacity the panel has.
  void SkipButton();

  void start() override;
  void update() override;

  static void describe(ClassBuilder<Faderpanel>& c) {
    c.field("alpha", &Faderpanel::alpha);
    c.field("fadeout", &Faderpanel::fadeout);
    c.field("skip", &Faderpanel::skip);
    c.field("pause", &Faderpanel::pause);
    c.field("loadscene", &Faderpanel::loadscene);
    c.op("SkipButton", &Faderpanel::SkipButton);
  }
};

}  // namespace smash
