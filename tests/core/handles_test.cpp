// The parts the managers hold (paddle faces and segments, gun barrels, walls, lights, markers, HUD
// pieces, the power-up buttons' pictures and captions) can go before the managers do: each is held by a handle that reads null once its object
// is destroyed, so the game plays on without it instead of using freed memory.
#include "ballpaddle/aa_gun.h"
#include "ballpaddle/paddle_mix.h"
#include "game_fixture.h"

namespace smash::test {
namespace {

using P = PlayerPrefsManager;

class DestroyedPart : public GameTest, public ::testing::WithParamInterface<const char*> {
 protected:
  /// Destroys every object of that name; "parent/name" only those under the object `parent`
  /// (the paddle's "centre", not the picture of the shape on its button).
  void destroyAllNamed(const std::string& path) {
    const size_t slash = path.find('/');
    const GameObject* under = slash == std::string::npos ? nullptr : world->findAny(path.substr(0, slash));
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    auto inside = [under](const GameObject* o) {
      for (; o; o = o->parent())
        if (o == under) return true;
      return under == nullptr;
    };
    int n = 0;
    for (GameObject* o : world->objects())
      if (o->name() == name && !o->destroyed() && inside(o)) {
        world->destroy(o);
        ++n;
      }
    ASSERT_GT(n, 0) << "the game scene has no object " << path;
  }
  bool press(const char* name) { return widget<Button>(name).press(); }
};

TEST_P(DestroyedPart, TheGamePlaysOnWithoutIt) {
  storeProgress(1);
  world->loadScene("03-Game");  // the real ball, so bricks break and the paddle is hit
  frames(2);
  destroyAllNamed(GetParam());
  frames(1);
  // Everything that touches the held parts: a level under autopilot, the paddle's shapes and
  // wear, the gun and its barrels, the Quarrogeddon wall, pause and continue, the fades.
  cycle().StartGame();
  menu().AutopilotOnOff();
  frames(150);
  menu().PaddleShapeSwap();
  Paddle::paddlehits = 150;
  P::pp_aagunrounds = 6;
  menu().AAGun();
  frames(200);
  P::pp_quarrogeddon = 100;
  menu().Quarrogeddon();
  frames(60);
  menu().PauseGame();
  frames(2);
  menu().PauseGame();
  Spotlights::lightcontroller = 1;
  frames(40);
  menu().SaveandExit();
  frames(10);
  EXPECT_EQ(world->frameCount(), 465);
  EXPECT_EQ(world->sceneLoads(), 2) << "saved and reloaded the game scene";
}

INSTANTIATE_TEST_SUITE_P(
    Parts, DestroyedPart,
    ::testing::Values("paddlemixplayer/face", "paddlemixplayer/centre", "paddlemixplayer/r4", "paddlemixplayer", "aagun", "barrel1", "gunbase", "playermover",
                      "wall1", "wall11", "wall3", "Quarrogeddonballinstantiation", "rotatinglight",
                      "ballinstantiation", "countdownbeeps", "faderpanel", "score", "paddleimage", "autopilotimage",
                      "aagunbtn", "startgamebtn", "MainLight", "spotlightfloor0", "airraidpaddlelight",
                      "lookatobjectleft", "paddlelookat", "paddlespotlight", "billboardlight", "loopbeat",
                      "paddleimage/centre", "boostbtncaption", "boostbtnsymbol"),
    [](const auto& info) {
      std::string n = info.param;
      for (char& c : n)
        if (c == '/') c = '_';
      return n;
    });

}  // namespace
}  // namespace smash::test
