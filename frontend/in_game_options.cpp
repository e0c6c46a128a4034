/*
 * Keeps the option sliders and the PlayerPrefsManager mirrors in step. The mirrors fill the
 * sliders when the screen is created and when it is shown again; from then on update copies the
 * sliders back into the mirrors every frame, so a moved slider takes effect without being stored.
 * Storing is a separate step, done by SaveAllandClose and the defaults buttons through the
 * SetMaster calls. The sliders must be filled before the first update, or their own starting
 * values would overwrite the settings.
 */
#include "frontend/in_game_options.h"

#include "platform/core/audio_source.h"
#include "platform/core/world.h"
#include "platform/ui/widgets.h"
#include "shared/player_prefs_manager.h"

namespace smash {

using Prefs = PlayerPrefsManager;

namespace {
Slider* sliderOf(const ObjectRef& o) { return o ? o->getComponent<Slider>() : nullptr; }
// An empty reference, or an object without a Slider, is skipped, so a screen that lacks one of the
// sliders still works.
void setSlider(const ObjectRef& o, float v) {
  if (Slider* s = sliderOf(o)) s->setValueWithoutNotify(v);
}
/// Copies a slider into its mirror; a missing slider leaves the mirror as it is.
void copySlider(const ObjectRef& o, float& mirror) {
  if (Slider* s = sliderOf(o)) mirror = s->value();
}
void show(const ObjectRef& o, bool visible) {
  if (o) o->setActive(visible);
}
}  // namespace

void InGameOptions::awake() {
  slidersFromMirrors();
  audiosource = gameObject().getComponent<AudioSource>();
  CloseAllPanels();
  // Until this is set onEnable returns at once, so an enable that comes before awake does nothing
  // and the first fill is done here.
  created_ = true;
}

void InGameOptions::onEnable() {
  // Shown again: the sliders show the mirrors as they are now, stored or not.
  if (!created_) return;
  slidersFromMirrors();
  CloseAllPanels();
}

void InGameOptions::update() {
  // Copied first, so that the click source gets the effects volume the slider shows in this same
  // frame.
  mirrorsFromSliders();
  if (audiosource) audiosource->setVolume(Prefs::pp_volumesound);
}

void InGameOptions::slidersFromMirrors() {
  setSlider(volumemusicslider, Prefs::pp_volume);
  setSlider(volumesoundsslider, Prefs::pp_volumesound);
  setSlider(lightslider, Prefs::pp_light);
  setSlider(difficultyslider, Prefs::pp_difficulty);
  setSlider(camerazoomslider, Prefs::pp_zoom);
  setSlider(camerarotateslider, Prefs::pp_rotate);
  setSlider(cameraupdownslider, Prefs::pp_updown);
}

void InGameOptions::mirrorsFromSliders() {
  copySlider(lightslider, Prefs::pp_light);
  copySlider(volumemusicslider, Prefs::pp_volume);
  copySlider(volumesoundsslider, Prefs::pp_volumesound);
  copySlider(difficultyslider, Prefs::pp_difficulty);
  copySlider(camerazoomslider, Prefs::pp_zoom);
  copySlider(camerarotateslider, Prefs::pp_rotate);
  copySlider(cameraupdownslider, Prefs::pp_updown);
}

void InGameOptions::click() {
  // A click that is still sounding is not started again, so quick presses do not cut it off.
  if (audiosource && !audiosource->isPlaying()) audiosource->play();
}

void InGameOptions::CloseAllPanels() {
  show(soundsoptions, false);
  show(cameraoptions, false);
}

void InGameOptions::SaveAllandClose() {
  // A slider may have moved since the last update, so the mirrors are refreshed before they are
  // stored. All seven settings are written whichever sub-panel was closed.
  mirrorsFromSliders();
  Prefs::SetMasterVolume(Prefs::pp_volume);
  Prefs::SetMasterVolumeSound(Prefs::pp_volumesound);
  Prefs::SetMasterLight(Prefs::pp_light);
  Prefs::SetMasterDifficulty(Prefs::pp_difficulty);
  Prefs::SetMasterZoom(Prefs::pp_zoom);
  Prefs::SetMasterRotate(Prefs::pp_rotate);
  Prefs::SetMasterUpDown(Prefs::pp_updown);
  CloseAllPanels();
  click();
}

// Leaves the camera panel as it is; CloseAllPanels is what hides both.
void InGameOptions::SoundsOptions() {
  show(soundsoptions, true);
  click();
}

// The defaults buttons store the defaults themselves: the mirrors take the sliders' new values
// on the next frame's copy, and storing the old settings here would undo the press on a restart.
void InGameOptions::SoundOptionDefaults() {
  // The sliders have to change along with the store: otherwise the next frame would copy their old
  // values into the mirrors, and a later close would store those over the defaults.
  setSlider(volumemusicslider, kDefaultVolume);
  setSlider(volumesoundsslider, kDefaultVolumeSound);
  setSlider(lightslider, kDefaultLight);
  Prefs::SetMasterVolume(kDefaultVolume);
  Prefs::SetMasterVolumeSound(kDefaultVolumeSound);
  Prefs::SetMasterLight(kDefaultLight);
  click();
}

void InGameOptions::SoundsOptionsClose() {
  SaveAllandClose();
  show(soundsoptions, false);
}

void InGameOptions::CameraOptions() {
  show(cameraoptions, true);
  click();
}

void InGameOptions::CameraOptionsClose() {
  SaveAllandClose();
  show(cameraoptions, false);
}

void InGameOptions::CameraOptionDefaults() {
  setSlider(lightslider, kDefaultLight);
  setSlider(camerazoomslider, kDefaultZoom);
  setSlider(camerarotateslider, kDefaultRotate);
  setSlider(cameraupdownslider, kDefaultUpDown);
  Prefs::SetMasterZoom(kDefaultZoom);
  Prefs::SetMasterRotate(kDefaultRotate);
  Prefs::SetMasterUpDown(kDefaultUpDown);
  click();
}

void InGameOptions::describe(ClassBuilder<InGameOptions>& c) {
  c.op("CloseAllPanels", &InGameOptions::CloseAllPanels);
  c.op("SaveAllandClose", &InGameOptions::SaveAllandClose);
  c.op("SoundsOptions", &InGameOptions::SoundsOptions);
  c.op("SoundOptionDefaults", &InGameOptions::SoundOptionDefaults);
  c.op("SoundsOptionsClose", &InGameOptions::SoundsOptionsClose);
  c.op("CameraOptions", &InGameOptions::CameraOptions);
  c.op("CameraOptionsClose", &InGameOptions::CameraOptionsClose);
  c.op("CameraOptionDefaults", &InGameOptions::CameraOptionDefaults);
}

SMASH_REGISTER(InGameOptions)

}  // namespace smash
