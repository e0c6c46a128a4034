// The key-value store: round trips, absent keys, damaged files, and durability under SIGKILL.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/log.h"
#include "platform/store/store.h"
#include "tests/engine/store_files.h"

namespace smash {
namespace {

namespace fs = std::filesystem;

class StoreFile : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::clear();
    dir = test::storeTestFolder("store");
    path = (dir / "sub" / "store.txt").string();
  }
  void TearDown() override { fs::remove_all(dir); }
  int temporaries() const { return test::temporariesBeside(path); }
  void writeRaw(const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  fs::path dir;
  std::string path;
};

TEST_F(StoreFile, ValuesSurviveAReopenAndAbsentKeysReadZero) {
  {
    KeyValueStore s(makeFileBackend(path));
    EXPECT_EQ(s.getInt("Master_Level"), 0);
    EXPECT_EQ(s.getFloat("Master_Zoom"), 0.0f);
    s.setInt("Master_Level", 17);
    s.setFloat("Master_Zoom", 67.0f);
    s.setFloat("Master_Updown", 0.18f);
    s.setInt("Master_Score", -5);
    EXPECT_TRUE(s.flush());
  }
  KeyValueStore s(makeFileBackend(path));
  EXPECT_EQ(s.getInt("Master_Level"), 17);
  EXPECT_EQ(s.getFloat("Master_Zoom"), 67.0f);
  EXPECT_EQ(s.getFloat("Master_Updown"), 0.18f);  // bit-exact round trip
  EXPECT_EQ(s.getInt("Master_Score"), -5);
  EXPECT_EQ(s.getInt("Master_Zoom"), 0);  // a float key read as an int: the default
  EXPECT_TRUE(s.loadWarning().empty());
  EXPECT_TRUE(Log::all().empty());
}

TEST_F(StoreFile, DeleteAllEmptiesTheStoreOnDisk) {
  {
    KeyValueStore s(makeFileBackend(path));
    s.setInt("a", 1);
    s.flush();
    s.deleteAll();
  }  // the destructor flushes
  KeyValueStore s(makeFileBackend(path));
  EXPECT_TRUE(s.entries().empty());
}

TEST_F(StoreFile, NothingIsWrittenUntilSomethingChanges) {
  KeyValueStore s(makeFileBackend(path));
  EXPECT_TRUE(s.flush());
  EXPECT_FALSE(fs::exists(path));
  s.setInt("a", 1);
  EXPECT_TRUE(s.dirty());
  s.flush();
  EXPECT_FALSE(s.dirty());
  auto stamp = fs::last_write_time(path);
  s.setInt("a", 1);  // the same value: no write
  EXPECT_FALSE(s.dirty());
  EXPECT_EQ(fs::last_write_time(path), stamp);
}

TEST_F(StoreFile, BadValuesAreRefusedWithOneLine) {
  KeyValueStore s(makeFileBackend(path));
  s.setFloat("Master_Light", std::nanf(""));
  s.setFloat("Master_Light", INFINITY);
  s.setInt("bad key", 3);
  EXPECT_FALSE(s.hasKey("Master_Light"));
  EXPECT_FALSE(s.hasKey("bad key"));
  EXPECT_EQ(Log::all().size(), 3u);
}

struct DamageCase {
  const char* what;
  std::string text;
  int keptLevel;  // Master_Level after loading
  bool warned;
};

class DamagedStore : public StoreFile, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedStore, KeepsTheValidEntriesAndWarnsOnce) {
  writeRaw(GetParam().text);
  KeyValueStore s(makeFileBackend(path));
  EXPECT_EQ(s.getInt("Master_Level"), GetParam().keptLevel) << GetParam().what;
  EXPECT_EQ(!s.loadWarning().empty(), GetParam().warned) << GetParam().what;
  EXPECT_EQ(Log::all().size(), GetParam().warned ? 1u : 0u);
  if (GetParam().warned) {
    EXPECT_TRUE(fs::exists(path + ".damaged"));
  }
  // The store goes on working and the next write is whole again.
  s.setInt("Master_Lives", 3);
  ASSERT_TRUE(s.flush());
  Log::clear();
  KeyValueStore again(makeFileBackend(path));
  EXPECT_TRUE(again.loadWarning().empty());
  EXPECT_EQ(again.getInt("Master_Lives"), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedStore,
    ::testing::Values(
        DamageCase{"whole", "smash3d-store 1\ni Master_Level 9\nend 1\n", 9, false},
        DamageCase{"empty file", "", 0, false},
        DamageCase{"truncated before the end line", "smash3d-store 1\ni Master_Level 9\nf Master_Zo", 9, true},
        DamageCase{"garbage", std::string("\x01\x02\xff garbage\n\n\x7f", 14), 0, true},
        DamageCase{"wrong types", "smash3d-store 1\ni Master_Level 9\ni Master_Lives 2.5\nx Master_Score 1\nend 3\n",
                   9, true},
        DamageCase{"NaN", "smash3d-store 1\nf Master_Zoom nan\ni Master_Level 4\nend 2\n", 4, true},
        DamageCase{"overflow", "smash3d-store 1\ni Master_Level 99999999999\nend 1\n", 0, true},
        DamageCase{"count mismatch", "smash3d-store 1\ni Master_Level 2\nend 5\n", 2, true}),
    [](const auto& info) { return test::caseName(info.param.what); });

/// The value every pad key holds in the save numbered `i`: one save writes them all together.
float padOf(int i, int k) { return float(i) * 0.5f + float(k); }

// Kills in the middle of saves: every store left behind reads whole and holds exactly one save
// the writer made (every key of it), never older than the last save the writer reported done.
// The test command runs 60 rounds; SMASH_KILL_ROUNDS asks for more (scripts/store_kill.sh).
TEST_F(StoreFile, KillsDuringSavesNeverLoseASavedState) {
  const char* env = std::getenv("SMASH_KILL_ROUNDS");
  const int rounds = env ? std::atoi(env) : 60;
  constexpr int kPads = 20;
  int saved = 0;  // the save the store on disk holds
  {
    KeyValueStore s(makeFileBackend(path));
    s.setInt("counter", 0);
    for (int k = 0; k < kPads; ++k) s.setFloat("pad" + std::to_string(k), padOf(0, k));
    ASSERT_TRUE(s.flush());
  }
  int killedMidWay = 0;
  for (int round = 0; round < rounds; ++round) {
    int acks[2];
    ASSERT_EQ(::pipe(acks), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(acks[0]);
      KeyValueStore s(makeFileBackend(path));
      for (int i = s.getInt("counter") + 1;; ++i) {
        s.setInt("counter", i);
        for (int k = 0; k < kPads; ++k) s.setFloat("pad" + std::to_string(k), padOf(i, k));
        if (s.flush() && ::write(acks[1], &i, sizeof i) != sizeof i) ::_exit(1);
      }
    }
    ::close(acks[1]);
    // Once the writer has saved once (so every round moves on), a kill at a varying moment.
    int lastDone = saved, i = 0;
    if (::read(acks[0], &i, sizeof i) == sizeof i) lastDone = i;
    ::usleep(useconds_t((round * 7919) % 5000));
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    while (::read(acks[0], &i, sizeof i) == sizeof i) lastDone = i;
    ::close(acks[0]);
    killedMidWay += temporaries() > 0;

    Log::clear();
    KeyValueStore s(makeFileBackend(path));
    ASSERT_TRUE(s.loadWarning().empty()) << "round " << round << ": " << s.loadWarning();
    const int c = s.getInt("counter");
    // The save in flight at the kill may have landed or not; nothing older may come back.
    ASSERT_TRUE(c == lastDone || c == lastDone + 1) << "round " << round << ": " << c << " after " << lastDone;
    for (int k = 0; k < kPads; ++k)
      ASSERT_EQ(s.getFloat("pad" + std::to_string(k)), padOf(c, k)) << "round " << round << " pad " << k;
    ASSERT_EQ(temporaries(), 0) << "round " << round << ": the leftover of the killed save is gone";
    saved = c;
  }
  EXPECT_GE(saved, rounds) << "every round saved at least once";
  std::printf("%d kills, %d of them during a save's write, last save %d\n", rounds, killedMidWay, saved);
}

}  // namespace
}  // namespace smash
