// The store file against what a player's disk can hold: files that cannot be read, things that are
// not files, damage, a flipped byte, an oversized file and the leftovers of a killed save.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "platform/core/log.h"
#include "platform/store/store.h"
#include "tests/engine/store_files.h"

namespace smash {
namespace {

namespace fs = std::filesystem;

using test::fileBytes;
using test::temporariesBeside;

int storeWarnings() {
  int n = 0;
  for (const std::string& l : Log::all()) n += l.rfind("Store warning", 0) == 0;
  return n;
}

class StoreOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::clear();
    dir = test::storeTestFolder("disk");
    fs::create_directories(dir);
    // Wide open, so a child that gives up root (below) can still work here.
    fs::permissions(dir, fs::perms::all);
    path = (dir / "store.txt").string();
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(path, fs::perms::owner_all, ec);
    fs::remove_all(dir);
  }
  void writeRaw(const std::string& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

  fs::path dir;
  std::string path;
};

// --- what stands at the path cannot be read ---

struct Unreadable {
  const char* what;
  std::function<void(const std::string& path)> make;
  bool asPlainUser;  // root reads any file: the child gives up root for a permission to count
  friend void PrintTo(const Unreadable& u, std::ostream* os) { *os << u.what; }
};

class UnreadableStore : public StoreOnDisk, public ::testing::WithParamInterface<Unreadable> {
 protected:
  /// Runs `body` in a child (so that a store blocking on open fails the test instead of hanging
  /// it) and returns its exit status; 99 when it had to be killed after 10 s.
  int inChild(const std::function<int()>& body, bool plainUser) {
    pid_t pid = ::fork();
    if (pid == 0) {
      if (plainUser && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(98);
      ::_exit(body());
    }
    for (int i = 0; i < 1000; ++i) {
      int status = 0;
      if (::waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 97;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    return 99;
  }
};

TEST_P(UnreadableStore, OneWarningThenPlaysOnInMemoryAndNeverWritesOverIt) {
  GetParam().make(path);
  struct stat before;
  ASSERT_EQ(::lstat(path.c_str(), &before), 0);
  const std::string storePath = path;
  int code = inChild(
      [&storePath] {
        Log::clear();
        KeyValueStore s(makeFileBackend(storePath));
        if (s.loadWarning().empty()) return 1;
        if (storeWarnings() != 1) return 2;
        // The game goes on from memory, and saving is quiet frame after frame.
        s.setInt("Master_Level", 5);
        for (int frame = 0; frame < 5; ++frame) {
          s.setInt("Master_Score", frame);
          if (!s.flush()) return 3;
        }
        if (s.getInt("Master_Level") != 5 || Log::all().size() != 1) return 4;
        return 0;
      },
      GetParam().asPlainUser);
  EXPECT_EQ(code, 0) << GetParam().what << " (1 no warning, 2 not one warning, 3 a save failed, "
                     << "4 memory or log wrong, 98 could not give up root, 99 blocked)";
  struct stat after;
  ASSERT_EQ(::lstat(path.c_str(), &after), 0) << GetParam().what;
  EXPECT_EQ(after.st_ino, before.st_ino) << GetParam().what << ": replaced";
  EXPECT_EQ(after.st_mode, before.st_mode) << GetParam().what;
  EXPECT_EQ(after.st_size, before.st_size) << GetParam().what;
  EXPECT_EQ(temporariesBeside(path), 0) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Things, UnreadableStore,
    ::testing::Values(
        Unreadable{"no permission",
                   [](const std::string& p) {
                     std::ofstream(p) << "smash3d-store 1\ni Master_Level 30\nend 1\n";
                     ::chmod(p.c_str(), 0200);
                   },
                   true},
        Unreadable{"symlink loop",
                   [](const std::string& p) {
                     ::symlink((p + ".b").c_str(), p.c_str());
                     ::symlink(p.c_str(), (p + ".b").c_str());
                   },
                   false},
        Unreadable{"dangling symlink", [](const std::string& p) { ::symlink((p + ".gone").c_str(), p.c_str()); },
                   false},
        Unreadable{"fifo", [](const std::string& p) { ::mkfifo(p.c_str(), 0644); }, false},
        Unreadable{"directory", [](const std::string& p) { fs::create_directories(fs::path(p) / "inside"); },
                   false}),
    [](const auto& info) { return test::caseName(info.param.what); });

// --- damage ---

TEST_F(StoreOnDisk, ADamagedStoreIsWarnedAboutOnceAndWrittenBackClean) {
  const std::string damaged = "smash3d-store 1\ni Master_Level 12\ni Master_Lives x\nend 2\n";
  writeRaw(path, damaged);
  {
    KeyValueStore s(makeFileBackend(path));
    EXPECT_FALSE(s.loadWarning().empty());
    EXPECT_EQ(s.getInt("Master_Level"), 12);
    // Nothing changes during the run: the clean copy is written anyway.
  }
  EXPECT_EQ(fileBytes(path + ".damaged"), damaged);
  Log::clear();
  KeyValueStore again(makeFileBackend(path));
  EXPECT_TRUE(again.loadWarning().empty()) << again.loadWarning();
  EXPECT_EQ(again.getInt("Master_Level"), 12);
  EXPECT_EQ(storeWarnings(), 0);
}

TEST_F(StoreOnDisk, AStoreOverFourMegabytesSaysSoAndKeepsTheWholeFileAside) {
  std::string big = "smash3d-store 1\ni Master_Level 7\n";
  const std::string pad(180, 'x');  // long keys: few lines to read
  for (int i = 0; big.size() < (size_t(5) << 20); ++i) big += "i Filler" + std::to_string(i) + pad + " 1\n";
  big += "end 1\n";
  writeRaw(path, big);
  {
    KeyValueStore s(makeFileBackend(path));
    EXPECT_NE(s.loadWarning().find("larger than 4 MB"), std::string::npos) << s.loadWarning();
    EXPECT_EQ(s.loadWarning().find("0 unreadable"), std::string::npos) << s.loadWarning();
    EXPECT_EQ(s.getInt("Master_Level"), 7);
    EXPECT_EQ(storeWarnings(), 1);
  }
  EXPECT_EQ(fs::file_size(path + ".damaged"), big.size()) << "the whole file is kept, not its first 4 MB";
  // Written back clean with what it could hold, so the next start has nothing to say.
  EXPECT_LT(fs::file_size(path), size_t(4) << 20);
  Log::clear();
  KeyValueStore again(makeFileBackend(path));
  EXPECT_TRUE(again.loadWarning().empty()) << again.loadWarning();
  EXPECT_EQ(again.getInt("Master_Level"), 7);
  EXPECT_EQ(again.entries().size(), kMaxStoreEntries + 1) << "others' keys up to the cap, and Master_Level";
}

TEST(StoreLimits, NoLoopCanGrowTheStoreWithoutBound) {
  Log::clear();
  KeyValueStore s(makeMemoryBackend());
  for (size_t i = 0; i < kMaxStoreEntries + 500; ++i) s.setInt("Key" + std::to_string(i), 1);
  EXPECT_EQ(s.entries().size(), kMaxStoreEntries);
  EXPECT_EQ(Log::all().size(), 1u) << "one line, not one per refused key";
  s.setInt("Key0", 2);  // a key it holds still changes
  EXPECT_EQ(s.getInt("Key0"), 2);
}

TEST(StoreLimits, TheGamesOwnKeysAreCountedApartFromOthers) {
  // Others' keys fill their share; every key named as the game's still goes in, and the game's
  // names have a cap of their own, far above the few dozen keys the game keeps.
  Log::clear();
  KeyValueStore s(makeMemoryBackend());
  for (size_t i = 0; i < kMaxStoreEntries; ++i) s.setInt("Other" + std::to_string(i), 1);
  s.setInt("Master_Level", 12);
  s.setFloat("Master_Zoom", 67);
  s.setInt("Smash_HowTo", 1);
  EXPECT_EQ(s.getInt("Master_Level"), 12);
  EXPECT_EQ(s.getFloat("Master_Zoom"), 67.0f);
  EXPECT_EQ(s.getInt("Smash_HowTo"), 1);
  EXPECT_TRUE(Log::all().empty()) << Log::all().front();
  s.setInt("OneTooMany", 1);
  EXPECT_FALSE(s.hasKey("OneTooMany"));
  for (size_t i = 0; i < kMaxGameKeys + 10; ++i) s.setInt("Smash_Loop" + std::to_string(i), 1);
  EXPECT_EQ(s.entries().size(), kMaxStoreEntries + kMaxGameKeys);
  ASSERT_EQ(Log::all().size(), 2u) << "one line for each cap";
  EXPECT_NE(Log::all()[0].find("\"OneTooMany\""), std::string::npos) << Log::all()[0];
  s.deleteKey("Other0");  // room again among others' keys
  s.setInt("OneTooMany", 1);
  EXPECT_TRUE(s.hasKey("OneTooMany"));
}

TEST_F(StoreOnDisk, AStoreFullOfOthersKeysLoadsAndSavesTheGamesKeys) {
  // 10000 keys of someone else's, sorted before the game's: the game's key after them is read,
  // and the game saves new keys of its own on top.
  std::string text = "smash3d-store 1\n";
  for (size_t i = 0; i < kMaxStoreEntries; ++i) text += "i Key" + std::to_string(i) + " 1\n";
  text += "i Master_Level 12\nend " + std::to_string(kMaxStoreEntries + 1) + "\n";
  writeRaw(path, text);
  {
    KeyValueStore s(makeFileBackend(path));
    EXPECT_TRUE(s.loadWarning().empty()) << s.loadWarning();
    EXPECT_EQ(s.getInt("Master_Level"), 12);
    s.setInt("Master_Lives", 3);
    s.setInt("Master_FirstRun", 1);
    ASSERT_TRUE(s.flush());
    EXPECT_TRUE(Log::all().empty()) << Log::all().front();
  }
  KeyValueStore again(makeFileBackend(path));
  EXPECT_TRUE(again.loadWarning().empty()) << again.loadWarning();
  EXPECT_EQ(again.getInt("Master_Lives"), 3);
  EXPECT_EQ(again.getInt("Master_FirstRun"), 1);
  EXPECT_EQ(again.getInt("Key9999"), 1);
  EXPECT_EQ(again.entries().size(), kMaxStoreEntries + 3);
}

TEST_F(StoreOnDisk, ALeftoverTemporaryFileIsRemovedAtTheNextStart) {
  // A killed save leaves "store.txt.tmp.<pid>" (earlier versions: "store.txt.tmp"); a file of the
  // player's that merely starts with that name is not ours and stays.
  struct Leftover {
    const char* name;
    bool removed;
  };
  const Leftover leftovers[] = {{"store.txt.tmp", true},
                                {"store.txt.tmp.4242", true},
                                {"store.txt.tmp.notes", false},
                                {"store.txt.tmpfile", false}};
  for (bool storeThere : {true, false}) {
    if (storeThere) {
      KeyValueStore s(makeFileBackend(path));
      s.setInt("Master_Level", 3);
    }
    for (const Leftover& l : leftovers) writeRaw((dir / l.name).string(), "smash3d-store 2\ni Master_Le");
    KeyValueStore s(makeFileBackend(path));
    for (const Leftover& l : leftovers)
      EXPECT_EQ(fs::exists(dir / l.name), !l.removed) << l.name << ", store there: " << storeThere;
    EXPECT_EQ(s.getInt("Master_Level"), storeThere ? 3 : 0);
    fs::remove(path);
  }
}

// --- the checksum line ---

StoreMap sample() {
  StoreMap m;
  m["Master_Level"] = StoreEntry{false, 17, 0};
  m["Master_Lives"] = StoreEntry{false, 3, 0};
  m["Master_Score"] = StoreEntry{false, -2147483647 - 1, 0};
  m["Master_Zoom"] = StoreEntry{true, 0, 67.5f};
  m["Smash_BestScore1"] = StoreEntry{false, 2147483647, 0};
  return m;
}

TEST(StoreFormat, EveryLineCarriesItsChecksumAndTheOldFormatStillReads) {
  const std::string text = encodeStore(sample());
  EXPECT_EQ(text.rfind("smash3d-store 2\n", 0), 0u) << text;
  EXPECT_NE(text.find("\ni Master_Level 17 "), std::string::npos) << text;
  StoreMap back;
  EXPECT_EQ(decodeStore(text, back), "");
  EXPECT_EQ(back, sample());

  StoreMap old;
  EXPECT_EQ(decodeStore("smash3d-store 1\ni Master_Level 17\nf Master_Zoom 67.5\nend 2\n", old), "");
  EXPECT_EQ(old.at("Master_Level").i, 17);
  EXPECT_EQ(old.at("Master_Zoom").f, 67.5f);
}

TEST(StoreFormat, AFlippedBitNeverChangesAKeyOrAValueWithoutAWarning) {
  // Every bit of every byte, one at a time: what loads is the store as it was, or a part of it
  // with a warning; never a renamed key, a changed value or an entry that was not there.
  const StoreMap original = sample();
  const std::string text = encodeStore(original);
  int warned = 0;
  for (size_t at = 0; at < text.size(); ++at) {
    for (int bit = 0; bit < 8; ++bit) {
      std::string damaged = text;
      damaged[at] = char(damaged[at] ^ (1 << bit));
      StoreMap got;
      const std::string warning = decodeStore(damaged, got);
      for (const auto& [k, e] : got) {
        auto it = original.find(k);
        ASSERT_TRUE(it != original.end()) << "byte " << at << " bit " << bit << " made up key " << k;
        ASSERT_EQ(it->second, e) << "byte " << at << " bit " << bit << " changed " << k;
      }
      if (warning.empty()) {
        // Only a flip that leaves the meaning alone (a hex digit's case) may pass unremarked.
        ASSERT_EQ(got, original) << "byte " << at << " bit " << bit << " lost entries silently";
      } else {
        ++warned;
      }
    }
  }
  EXPECT_GT(warned, int(text.size()) * 7) << "nearly every flip is reported";
}

std::string withCrlf(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

TEST(StoreFormat, CrlfLineEndsReadInBothFormats) {
  const std::string v1 = "smash3d-store 1\ni Master_Level 17\ni Master_Lives 3\ni Master_Score -2147483648\n"
                         "f Master_Zoom 67.5\ni Smash_BestScore1 2147483647\nend 5\n";
  const std::string v2 = encodeStore(sample());
  struct Case {
    const char* what;
    std::string text;
  };
  std::string mixed = withCrlf(v2);
  mixed.erase(mixed.find("\r\ni Master_Lives"), 1);  // one line with LF among CRLF lines
  const Case cases[] = {{"format 1, CRLF", withCrlf(v1)},
                        {"format 2, CRLF", withCrlf(v2)},
                        {"format 2, mixed", mixed},
                        {"format 2, CRLF, no final line end", withCrlf(v2).substr(0, withCrlf(v2).size() - 2)}};
  for (const Case& c : cases) {
    StoreMap got;
    EXPECT_EQ(decodeStore(c.text, got), "") << c.what;
    EXPECT_EQ(got, sample()) << c.what;
  }
  // A CR anywhere but at a line's end is damage, as before.
  std::string inside = v2;
  inside.insert(inside.find("Master_Lives") + 6, "\r");
  StoreMap got;
  EXPECT_NE(decodeStore(inside, got), "");
  EXPECT_EQ(got.count("Master_Lives"), 0u);
}

TEST_F(StoreOnDisk, ACrlfStoreFileLoadsWholeAndIsNotKeptAsDamaged) {
  writeRaw(path, withCrlf(encodeStore(sample())));
  KeyValueStore s(makeFileBackend(path));
  EXPECT_TRUE(s.loadWarning().empty()) << s.loadWarning();
  EXPECT_EQ(s.entries(), sample());
  EXPECT_FALSE(fs::exists(path + ".damaged"));
  EXPECT_EQ(storeWarnings(), 0);
}

TEST(StoreFormat, ADamagedHeaderCostsAWarningNotTheStore) {
  std::string text = encodeStore(sample());
  text[3] = 'X';
  StoreMap got;
  EXPECT_NE(decodeStore(text, got), "");
  EXPECT_EQ(got, sample());
  StoreMap none;
  EXPECT_EQ(decodeStore("Dear diary,\ntoday I played Smash3D.\n", none),
            "not a store file; starting from an empty store");
  EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace smash
