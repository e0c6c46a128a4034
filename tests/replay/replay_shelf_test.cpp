// The replays a face keeps: the last level always, each world's best by the points its level
// gained, files beside the store that the next start reads again, a damaged one let go, and all
// of them gone at clear().
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/app/replay_shelf.h"
#include "platform/core/reflect.h"
#include "platform/replay/replay_format.h"
#include "scenes/game_content.h"

namespace smash {
namespace {

// The tests hand made-up levels to a ReplayShelf and read them back by key, against real files in
// the fixture's own temporary folder. A second shelf built on the same folder plays the part of
// the next start, so its answers show what the files held. The replays carry no inputs; the level
// number in the summary tells which one was kept.
replay::Replay level(int world, int level, int score, int endScore) {
  registerGameContent();
  replay::Replay r;
  r.summary.world = world;
  r.summary.level = level;
  r.summary.score = score;
  r.summary.endScore = endScore;
  r.scene = "03-Game";
  for (const replay::FieldRef& f : replay::processWideFields()) r.statics.push_back(f.var.get());
  r.length = 10;
  return r;
}

class ReplayShelfTest : public ::testing::Test {
 protected:
  // gtest builds a new fixture for each test, so the test's name in the path keeps the tests out
  // of each other's folders.
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("smash3d-shelf-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  void SetUp() override {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  // Gives -1 when the shelf cannot load that key, a number no test uses as a level.
  int levelOf(const ReplayShelf& s, const char* which) {
    replay::Replay r;
    std::string error;
    return s.load(which, r, error) ? r.summary.level : -1;
  }
};

TEST_F(ReplayShelfTest, KeepsTheLastLevelAndEachWorldsBestAcrossStarts) {
  {
    ReplayShelf shelf(dir.string());
    EXPECT_FALSE(shelf.has("last"));
    // Points gained are endScore less score: 300, 100 and 400 in world 1, so its best ends as
    // level 5; world 2's only level gains 50.
    struct Played {
      int world, level, score, endScore;
    } played[] = {{1, 3, 100, 400}, {1, 4, 400, 500}, {2, 7, 0, 50}, {1, 5, 500, 900}};
    for (const Played& p : played) shelf.levelEnded(level(p.world, p.level, p.score, p.endScore));
    EXPECT_EQ(levelOf(shelf, "last"), 5);
    EXPECT_EQ(levelOf(shelf, "best1"), 5) << "gained 400, more than level 3's 300";
    EXPECT_EQ(levelOf(shelf, "best2"), 7);
    EXPECT_FALSE(shelf.has("best3"));
  }
  EXPECT_TRUE(std::filesystem::exists(dir / "Smash_ReplayLast.smash3d-replay"));
  EXPECT_TRUE(std::filesystem::exists(dir / "Smash_ReplayBest2.smash3d-replay"));
  ReplayShelf again(dir.string());
  EXPECT_EQ(levelOf(again, "last"), 5);
  EXPECT_EQ(levelOf(again, "best2"), 7);
  // A level that gained less leaves the best alone.
  again.levelEnded(level(2, 8, 50, 60));
  // Level 8 gained 10 against level 7's 50, though its end score is higher (60 against 50): the
  // gain decides.
  EXPECT_EQ(levelOf(again, "best2"), 7);
  EXPECT_EQ(levelOf(again, "last"), 8);
}

TEST_F(ReplayShelfTest, ADamagedKeptReplayIsLetGoAndClearRemovesThemAll) {
  {
    ReplayShelf shelf(dir.string());
    // One level fills both "last" and "best3", each in its own file, so one can be damaged alone.
    shelf.levelEnded(level(3, 2, 0, 10));
  }
  {
    // Opening for in and out together keeps the contents; out alone would empty the file.
    std::fstream f(dir / "Smash_ReplayBest3.smash3d-replay", std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(12);
    f.put('\x7f');
  }
  ReplayShelf shelf(dir.string());
  EXPECT_TRUE(shelf.has("last"));
  EXPECT_FALSE(shelf.has("best3")) << "a damaged replay is not offered";
  shelf.clear();
  EXPECT_FALSE(shelf.has("last"));
  EXPECT_FALSE(std::filesystem::exists(dir / "Smash_ReplayLast.smash3d-replay"));
  EXPECT_FALSE(ReplayShelf(dir.string()).has("last")) << "nor read again at the next start";
}

}  // namespace
}  // namespace smash
