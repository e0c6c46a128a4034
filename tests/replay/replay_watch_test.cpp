// A replay watched under its bar plays the same game as one played bare: the bar's widgets are
// objects of the replay's world, and must change nothing of its game.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "platform/audio/audio.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/replay/replay_player.h"
#include "platform/replay/replay_recorder.h"
#include "platform/replay/replay_state.h"
#include "platform/store/store.h"
#include "platform/ui/widgets.h"
#include "scenes/game_content.h"

namespace smash::replay {
namespace {

/// Where the game stands: every process-wide field and each object's place, by name and order
/// (the replay's own screens left out).
std::map<std::string, std::string> gameState(World& w) {
  std::map<std::string, std::string> out;
  for (const FieldRef& f : processWideFields()) {
    Value v = f.var.get();
    out[f.name] = std::visit([](auto& x) {
      if constexpr (std::is_same_v<std::decay_t<decltype(x)>, std::string>) return x;
      else return std::to_string(x);
    }, v);
  }
  int i = 0;
  for (GameObject* o : w.objects()) {
    bool ours = false;
    for (GameObject* p = o; p; p = p->parent()) ours |= p->name() == "replayui";
    if (ours || !o->activeInHierarchy()) continue;
    const Vec3 p = o->position();
    out["obj" + std::to_string(i++) + " " + o->name()] =
        std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z);
  }
  return out;
}

Replay recordLevel() {
  registerGameContent();
  Random::seed(9);
  KeyValueStore store(makeMemoryBackend());
  auto audio = audio::makeNullDevice();
  Recorder rec;
  WorldServices s;
  s.store = &store;
  s.audio = audio.get();
  s.sceneLoading = [&rec](World& w, const std::string& scene) { rec.sceneLoading(w, scene); };
  World w(s);
  store.setInt("Master_FirstRun", 1);
  store.setInt("Master_Level", 2);
  w.loadScene(std::string(kGameScene));
  auto press = [&](const char* name) {
    GameObject* o = w.find(name);
    ASSERT_TRUE(o && o->getComponent<Button>()->press()) << name;
    rec.press(*o);
  };
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      w.frame();
      rec.frameDone(w);
    }
  };
  frames(2);
  press("startgamebtn");
  frames(1);
  press("autopilotbtn");
  frames(1200);
  EXPECT_TRUE(rec.levelBegun());
  return rec.snapshot();
}

std::map<std::string, std::string> playBack(const Replay& r, bool withBar) {
  KeyValueStore store(makeMemoryBackend());
  auto audio = audio::makeNullDevice();
  WorldServices s;
  s.store = &store;
  s.audio = audio.get();
  World w(s);
  Player player(w, store, r);
  if (withBar) EXPECT_NE(w.instantiate("ReplayBar", {}), nullptr);
  while (player.step()) {
  }
  return gameState(w);
}

TEST(ReplayWatch, TheBarChangesNothingOfTheGame) {
  const Replay r = recordLevel();
  ASSERT_GT(r.length, 1000u);
  const auto bare = playBack(r, false);
  const auto underBar = playBack(r, true);
  EXPECT_EQ(bare, underBar);
  EXPECT_GT(bare.size(), 50u);
}

}  // namespace
}  // namespace smash::replay

namespace smash::replay {
namespace {

// On a face that keeps replays: Watch replay waits on the pause panel while there is one, and
// over the arena only between a level's end and the next level's start; a tap asks the face.
TEST(ReplayButtons, ShowWhileThereIsALevelToWatch) {
  registerGameContent();
  Random::seed(2);
  KeyValueStore store(makeMemoryBackend());
  auto audio = audio::makeNullDevice();
  bool kept = false;
  std::string asked;
  WorldServices s;
  s.store = &store;
  s.audio = audio.get();
  s.replays.has = [&](std::string_view which) { return kept && which == "last"; };
  s.replays.watch = [&](std::string_view which) { return asked = std::string(which), true; };
  s.replays.clear = [] {};
  World w(s);
  store.setInt("Master_FirstRun", 1);
  store.setInt("Master_Level", 1);
  w.loadScene(std::string(kGameScene));
  w.runFrames(2);
  auto shown = [&](const char* name) {
    GameObject* o = w.findAny(name);
    return o && o->activeSelf();
  };
  EXPECT_FALSE(shown("WatchReplay")) << "nothing kept yet";
  kept = true;
  w.runFrames(1);
  EXPECT_TRUE(shown("WatchReplay"));
  EXPECT_FALSE(shown("WatchReplayNow")) << "before the first level";
  ASSERT_TRUE(w.find("startgamebtn")->getComponent<Button>()->press());
  w.runFrames(1);
  ASSERT_TRUE(w.find("autopilotbtn")->getComponent<Button>()->press());
  bool began = false;
  int frames = 0;
  for (; frames < 9000; ++frames) {
    w.runFrames(1);
    const bool active = processWideInt("LevelCycle.levelisactive") != 0;
    if (active) {
      began = true;
      ASSERT_FALSE(shown("WatchReplayNow")) << "during the level, frame " << frames;
    } else if (began) {
      break;
    }
  }
  ASSERT_TRUE(began && frames < 9000) << "level 1 did not end";
  w.runFrames(1);
  EXPECT_TRUE(shown("WatchReplayNow")) << "after the level";
  ASSERT_TRUE(w.find("WatchReplayNow")->getComponent<Button>()->press());
  EXPECT_EQ(asked, "last");
  // The next level begins: the offer goes.
  for (int i = 0; i < 200 && processWideInt("LevelCycle.levelisactive") == 0; ++i) w.runFrames(1);
  w.runFrames(1);
  EXPECT_FALSE(shown("WatchReplayNow"));
}

}  // namespace
}  // namespace smash::replay
