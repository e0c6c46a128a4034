// The key-value store: round trips, absent keys, damaged files, and durability under SIGKILL.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/log.h"
#include "platform/store/store.h"

namespace smash {
namespace {

namespace fs = std::filesystem;

class StoreFile : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::clear();
    dir = fs::temp_directory_path() / ("smash3d-store-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    path = (dir / "sub" / "store.txt").string();
  }
  void TearDown() override { fs::remove_all(dir); }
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
    [](const auto& info) {
      std::string n = info.param.what;
      for (char& c : n)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
      return n;
    });

TEST_F(StoreFile, AKilledWriterNeverLeavesAnUnreadableStore) {
  {
    KeyValueStore s(makeFileBackend(path));
    s.setInt("counter", 0);
    s.flush();
  }
  for (int round = 0; round < 25; ++round) {
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      KeyValueStore s(makeFileBackend(path));
      for (int i = 1;; ++i) {
        s.setInt("counter", i);
        for (int k = 0; k < 20; ++k) s.setFloat("pad" + std::to_string(k), float(i) * 0.5f);
        s.flush();
      }
    }
    ::usleep(useconds_t(2000 + (round * 3137) % 20000));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    Log::clear();
    KeyValueStore s(makeFileBackend(path));
    ASSERT_TRUE(s.loadWarning().empty()) << "round " << round << ": " << s.loadWarning();
    ASSERT_TRUE(s.hasKey("counter"));
  }
}

}  // namespace
}  // namespace smash
