#include "scenes/game_content.h"

#include "platform/core/world.h"
#include "scenes/test_scene.h"

namespace smash {

GameContent registerGameContent() {
  static bool done = false;
  if (!done) {
    done = true;
    registerTestScene();
  }
  GameContent g;
  g.firstScene = "00-EngineTest";
  g.findClip = [](std::string_view) -> const audio::Clip* { return nullptr; };
  return g;
}

}  // namespace smash
