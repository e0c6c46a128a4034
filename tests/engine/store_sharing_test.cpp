// One store file, more than one writer or more than one name: two games saving at once, a game
// that saves after another, a store path that is a symlink, and an empty store path.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/log.h"
#include "platform/store/store.h"
#include "tests/engine/store_files.h"

namespace smash {
namespace {

namespace fs = std::filesystem;

class SharedStore : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::clear();
    dir = test::storeTestFolder("shared");
    fs::create_directories(dir);
    path = (dir / "store.txt").string();
  }
  void TearDown() override { fs::remove_all(dir); }

  fs::path dir;
  std::string path;
};

// Two games on one store, each saving 400 times as fast as it can, both at once: every save
// succeeds and the file ends up with every key of both.
TEST_F(SharedStore, TwoGamesSavingAtOnceBothKeepEveryKey) {
  constexpr int kSaves = 400;
  const char* games[2] = {"Smash_GameA", "Smash_GameB"};
  int go[2];
  ASSERT_EQ(::pipe(go), 0);
  pid_t pids[2];
  for (int g = 0; g < 2; ++g) {
    pids[g] = ::fork();
    ASSERT_GE(pids[g], 0);
    if (pids[g] == 0) {
      ::close(go[1]);
      char c;
      if (::read(go[0], &c, 1) != 0) ::_exit(90);  // both start when the pipe closes
      KeyValueStore s(makeFileBackend(path));
      int failed = 0;
      for (int i = 0; i < kSaves; ++i) {
        s.setInt(std::string(games[g]) + "Save" + std::to_string(i), i);
        s.setInt(std::string(games[g]) + "Count", i + 1);
        failed += !s.flush();
      }
      ::_exit(failed > 80 ? 80 : failed);
    }
  }
  ::close(go[0]);
  ::close(go[1]);
  for (int g = 0; g < 2; ++g) {
    int status = 0;
    ASSERT_EQ(::waitpid(pids[g], &status, 0), pids[g]);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << games[g] << ": saves that failed";
  }
  KeyValueStore s(makeFileBackend(path));
  EXPECT_TRUE(s.loadWarning().empty()) << s.loadWarning();
  for (const char* game : games) {
    EXPECT_EQ(s.getInt(std::string(game) + "Count"), kSaves) << game;
    int missing = 0;
    for (int i = 0; i < kSaves; ++i)
      missing += s.getInt(std::string(game) + "Save" + std::to_string(i)) != i ||
                 !s.hasKey(std::string(game) + "Save" + std::to_string(i));
    EXPECT_EQ(missing, 0) << game;
  }
  EXPECT_EQ(s.entries().size(), size_t(2 * (kSaves + 1)));
  EXPECT_EQ(test::temporariesBeside(path), 0);
}

// Taken one save at a time: a save changes only the keys its game changed, and leaves the game
// holding what the file holds; a reset wipes the store, the other game's keys with it.
TEST_F(SharedStore, ASaveChangesOnlyItsOwnKeysAndTakesInTheOthers) {
  KeyValueStore a(makeFileBackend(path));
  KeyValueStore b(makeFileBackend(path));  // opened before a saved anything
  a.setInt("Master_Level", 5);
  a.setInt("Master_Lives", 3);
  ASSERT_TRUE(a.flush());
  b.setInt("Smash_Haptics", 1);
  b.setInt("Master_Lives", 7);  // both changed it: the later save wins
  ASSERT_TRUE(b.flush());
  EXPECT_EQ(b.getInt("Master_Level"), 5) << "b took in a's key at its save";
  a.deleteKey("Master_Level");
  ASSERT_TRUE(a.flush());
  EXPECT_EQ(a.getInt("Smash_Haptics"), 1);
  EXPECT_EQ(a.getInt("Master_Lives"), 7);
  {
    KeyValueStore disk(makeFileBackend(path));
    EXPECT_EQ(disk.entries(), (StoreMap{{"Master_Lives", {false, 7, 0}}, {"Smash_Haptics", {false, 1, 0}}}));
  }
  b.deleteAll();
  b.setInt("Master_Level", 1);
  ASSERT_TRUE(b.flush());
  KeyValueStore disk(makeFileBackend(path));
  EXPECT_EQ(disk.entries(), (StoreMap{{"Master_Level", {false, 1, 0}}}));
}

// A store path that is a symlink is saved through: the link stays a link, its final target gets
// the save, and the save's files stand beside the target, not beside the link.
struct LinkCase {
  const char* what;
  const char* linkTo;  // what the store path's link holds; "chain" links through a second link
  bool damaged;        // the target holds a damaged store
  friend void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.what; }
};

class SymlinkedStore : public SharedStore, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(SymlinkedStore, IsSavedThroughTheLinkAndTheLinkStays) {
  const LinkCase& c = GetParam();
  const fs::path dotfiles = dir / "dotfiles";
  fs::create_directories(dotfiles);
  const fs::path target = dotfiles / "store.txt";
  std::ofstream(target) << (c.damaged ? "smash3d-store 1\ni Master_Level 9\ni Master_Lives x\nend 2\n"
                                      : "smash3d-store 1\ni Master_Level 9\nend 1\n");
  const std::string link = std::string(c.linkTo) == "absolute" ? target.string()
                           : std::string(c.linkTo) == "relative" ? "dotfiles/store.txt"
                                                                 : "chain";
  if (link == "chain") fs::create_symlink("dotfiles/store.txt", dir / "chain");
  fs::create_symlink(link, path);
  {
    KeyValueStore s(makeFileBackend(path));
    EXPECT_EQ(s.getInt("Master_Level"), 9) << c.what;
    EXPECT_EQ(s.loadWarning().empty(), !c.damaged) << c.what;
    s.setInt("Master_Level", 10);
    ASSERT_TRUE(s.flush()) << c.what;
  }
  ASSERT_TRUE(fs::is_symlink(path)) << c.what << ": the link became a file";
  EXPECT_EQ(fs::read_symlink(path).string(), link) << c.what;
  KeyValueStore fromTarget(makeFileBackend(target.string()));
  EXPECT_EQ(fromTarget.getInt("Master_Level"), 10) << c.what;
  EXPECT_TRUE(fromTarget.loadWarning().empty()) << c.what << ": " << fromTarget.loadWarning();
  EXPECT_EQ(fs::exists(target.string() + ".damaged"), c.damaged) << c.what;
  EXPECT_FALSE(fs::exists(path + ".damaged")) << c.what;
  EXPECT_EQ(test::temporariesBeside(path) + test::temporariesBeside(target), 0) << c.what;
  // Beside the link stands only what the test made.
  int beside = 0;
  for (const auto& e : fs::directory_iterator(dir)) beside += e.path().filename().string().rfind("store.txt", 0) == 0;
  EXPECT_EQ(beside, 1) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Links, SymlinkedStore,
                         ::testing::Values(LinkCase{"absolute link", "absolute", false},
                                           LinkCase{"relative link", "relative", false},
                                           LinkCase{"chain of two links", "chain", false},
                                           LinkCase{"link to a damaged store", "relative", true}),
                         [](const auto& info) { return test::caseName(info.param.what); });

// An empty --store (an unset shell variable) is refused with one line and status 2, whatever the
// face; the player's own store under $XDG_DATA_HOME is never created.
TEST_F(SharedStore, AnEmptyStorePathIsRefusedAndTheDefaultStoreIsLeftAlone) {
  const std::string exe = SMASH3D_EXE;
  const std::string env = "XDG_DATA_HOME=" + dir.string() + " HOME=" + dir.string() + " ";
  for (const std::string args : {"--headless --store '' --script -", "--store ''", "--store '' --headless --script -"}) {
    const std::string err = (dir / "err.txt").string();
    const int status = std::system((env + exe + " " + args + " </dev/null >/dev/null 2>" + err).c_str());
    ASSERT_TRUE(WIFEXITED(status)) << args;
    EXPECT_EQ(WEXITSTATUS(status), 2) << args;
    const std::string text = test::fileBytes(err);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << args << ": " << text;
    EXPECT_NE(text.find("--store needs a file path"), std::string::npos) << args << ": " << text;
    EXPECT_FALSE(fs::exists(dir / "smash3d")) << args;
  }
}

}  // namespace
}  // namespace smash
