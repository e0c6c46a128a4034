// The in-game options screen: seven sliders (music and effect volumes, arena light, difficulty,
// camera field of view, tilt and height) that are the live source of their stored mirrors while the
// screen is shown; a sound and a camera sub-panel, each with a close and a defaults button. The
// settings reach the store when a sub-panel is closed and through the defaults buttons.
#pragma once

#include "platform/core/behaviour.h"

namespace smash {

class AudioSource;
class Slider;

class InGameOptions : public Behaviour {
  SMASH_BEHAVIOUR(InGameOptions)

 public:
  // What the defaults buttons put back (the first-run defaults).
  static constexpr float kDefaultVolume = 0.5f;
  static constexpr float kDefaultVolumeSound = 0.5f;
  static constexpr float kDefaultLight = 2.6f;
  static constexpr float kDefaultZoom = 67;
  static constexpr float kDefaultRotate = 0;
  static constexpr float kDefaultUpDown = 0.18f;

  ObjectRef volumemusicslider;   // pp_volume
  ObjectRef volumesoundsslider;  // pp_volumesound
  ObjectRef lightslider;         // pp_light
  ObjectRef difficultyslider;    // pp_difficulty
  ObjectRef camerazoomslider;    // pp_zoom (degrees)
  ObjectRef camerarotateslider;  // pp_rotate (degrees)
  ObjectRef cameraupdownslider;  // pp_updown
  ObjectRef soundsoptions;       // the sound sub-panel
  ObjectRef cameraoptions;       // the camera sub-panel
  AudioSource* audiosource = nullptr;  // the screen's own click sound

  void CloseAllPanels();
  void SaveAllandClose();
  void SoundsOptions();
  void SoundOptionDefaults();
  void SoundsOptionsClose();
  void CameraOptions();
  void CameraOptionsClose();
  void CameraOptionDefaults();

  void awake() override;
  void onEnable() override;
  void update() override;

  static void describe(ClassBuilder<InGameOptions>& c);

 private:
  void slidersFromMirrors();
  void mirrorsFromSliders();
  void click();
  bool created_ = false;
};

}  // namespace smash
