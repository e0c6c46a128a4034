/*
 * Applies the stored zoom, tilt and height on every update, so changed preferences show without an
 * event; tilt and position are set even without a Camera component.
 */
#include "frontend/camera_script.h"

#include "platform/core/render_components.h"
#include "platform/core/world.h"
#include "shared/player_prefs_manager.h"

namespace smash {

using Prefs = PlayerPrefsManager;

void CameraScript::awake() { cameraelements = gameObject().getComponent<Camera>(); }

void CameraScript::update() {
  if (cameraelements) cameraelements->fieldOfView = Prefs::pp_zoom;
  gameObject().setEulerAngles({Prefs::pp_rotate, 0, 0});
  gameObject().setPosition({0, Prefs::pp_updown, -kDistance});
}

SMASH_REGISTER(CameraScript)

}  // namespace smash
