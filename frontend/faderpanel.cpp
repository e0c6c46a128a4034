#include "frontend/faderpanel.h"

#include <algorithm>

#include "platform/core/audio_source.h"
#include "platform/core/saturate.h"
#include "platform/core/world.h"
#include "platform/ui/widgets.h"
#include "shared/player_prefs_manager.h"

namespace smash {

void Faderpanel::start() {
  image = gameObject().getComponent<Image>();
  audiosource = gameObject().getComponent<AudioSource>();
  // The music starts silent with the intro and swells from here.
  if (audiosource) {
    audiosource->setVolume(0);
    if (!audiosource->isPlaying()) audiosource->play();
  }
  pause = 0;
  alpha = 1;
  fadeout = false;
  skip = false;
  loadscene = 0;
}

void Faderpanel::update() {
  const float musicTarget = PlayerPrefsManager::pp_volume * kMusicShare;
  if (!skip && !fadeout) {
    // Fading in, then holding fully clear.
    if (alpha > 0) {
      alpha -= kFadeStep;
    } else {
      pause = satAdd(pause, 1);
      if (pause >= kHoldFrames) fadeout = true;
    }
    // Never past the target: steps of 0.005 summed in floats would overshoot it by one step.
    if (audiosource && audiosource->volume < musicTarget)
      audiosource->setVolume(std::min(audiosource->volume + kMusicStep, musicTarget));
  } else {
    if (alpha < 1) {
      alpha += kFadeStep;
    } else if (loadscene == 0) {
      // Asked for once: the load lands at the end of the frame.
      loadscene = 1;
      world().loadScene("03-Game");
    }
    if (audiosource && audiosource->volume > 0) audiosource->setVolume(std::max(audiosource->volume - kMusicStep, 0.0f));
  }
  if (image) image->color = Color{0, 0, 0, std::clamp(alpha, 0.0f, 1.0f)};
}

void Faderpanel::SkipButton() { skip = true; }

SMASH_REGISTER(Faderpanel)

}  // namespace smash
