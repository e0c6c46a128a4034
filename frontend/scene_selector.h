// The world-selection scene: five world panels, each with a launch button; launching records the
// world in levelselected and fades to the game scene, which is loaded once. Back leaves the list
// for the game scene too, choosing nothing.
#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/render_components.h"

namespace smash {

class Image;

class SceneSelector : public Behaviour {
  SMASH_BEHAVIOUR(SceneSelector)

 public:
  static constexpr float kFadeStep = 0.2f;  // opacity per rendered frame

  ObjectRef retropanel;  // world panels (scene data)
  ObjectRef blitzpanel;
  ObjectRef nampanel;
  ObjectRef asteroidspanel;
  ObjectRef alieninvasionpanel;
  ObjectRef faderpanel;   // the black fade panel
  Ref<Image> image;       // its image
  float alpha = 1;
  Color color;  // not used
  bool fadeout = false;
  int loadscene = 0;  // 1 once the load has been requested

  // World buttons: each shows its own panel and leaves the others as they are.
  void Retro();
  void Blitz();
  void Nam();
  void Asteroids();
  void AlienInvasion();
  // Launch buttons on the panels: Retro 1, Blitz 2, Nam 3, Asteroids 4, AlienInvasion 5.
  void LaunchRetro();
  void LaunchBlitz();
  void LaunchNam();
  void LaunchAsteroids();
  void LaunchAlienInvasion();
  void CloseAllPanels();
  /// The list's way back: fades to the game scene without choosing a world (our own button).
  void Back();

  void start() override;
  void update() override;

  static void describe(ClassBuilder<SceneSelector>& c);

 private:
  void launch(int world);
};

}  // namespace smash
