// The desktop's store file: written whole to a temporary file, synced, then renamed over the old
// one, so the file on disk is always either the old store or the new one.
//
// Two games may share one store (two windows, the game and a script). Each save holds an advisory
// lock (flock on "store.txt.lock" beside the store), reads the file again and changes only the
// keys this game changed, so neither loses the other's keys; each process writes its own
// temporary file ("store.txt.tmp.<pid>"), so no game unlinks another's half-written save. A store
// path that is a symlink (dotfiles kept elsewhere) is saved through: the temporary file, the lock
// and the damaged copy stand beside the link's final target and the link stays a link.
//
// Reading is careful about what stands at the path: only a regular file is read (a FIFO would
// block start-up, a device or a directory is no store), and anything that is there but cannot be
// read (no permission, a symlink loop, an I/O error) costs one warning and is never written over:
// the game plays on in memory and the player's file stays as it was.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/store/store.h"

namespace smash {
namespace {

/// Our stores are a few kilobytes; anything past this is not one of ours and is not read whole.
constexpr size_t kMaxStoreBytes = size_t(4) << 20;

bool makeDirs(const std::string& dir) {
  if (dir.empty()) return true;
  std::string cur;
  for (size_t i = 0; i <= dir.size(); ++i) {
    if (i == dir.size() || dir[i] == '/') {
      if (!cur.empty() && ::mkdir(cur.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    if (i < dir.size()) cur += dir[i];
  }
  return true;
}

/// The folder part of `path`: "" for a bare name, "/" for a file at the root.
std::string dirOf(const std::string& path) {
  size_t s = path.rfind('/');
  return s == std::string::npos ? std::string() : s == 0 ? std::string("/") : path.substr(0, s);
}

std::string baseOf(const std::string& path) {
  size_t s = path.rfind('/');
  return s == std::string::npos ? path : path.substr(s + 1);
}

/// Where a save must land: the path itself, or the file its chain of symlinks ends at. A loop
/// (refused when the store was read) gives up after as many links as the system follows.
std::string finalTarget(const std::string& path) {
  std::string p = path;
  for (int hop = 0; hop < 40; ++hop) {
    struct stat st;
    if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
    char to[PATH_MAX];
    const ssize_t n = ::readlink(p.c_str(), to, sizeof to - 1);
    if (n <= 0) return p;
    const std::string link(to, size_t(n));
    const std::string dir = dirOf(p);
    p = link[0] == '/' || dir.empty() ? link : dir + "/" + link;
  }
  return p;
}

/// Holds the store's advisory lock for as long as it lives: every save, and the start-up's
/// tidying of temporary files, happen under it.
class StoreLock {
 public:
  explicit StoreLock(const std::string& target) {
    fd_ = ::open((target + ".lock").c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd_ < 0) return;
    while (::flock(fd_, LOCK_EX) != 0) {
      if (errno == EINTR) continue;
      ::close(fd_);
      fd_ = -1;
      return;
    }
  }
  ~StoreLock() {
    if (fd_ >= 0) ::close(fd_);  // closing lets the lock go
  }
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;
  explicit operator bool() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

/// What reading the store's path found.
struct ReadResult {
  enum Kind { Missing, Read, Unreadable } kind = Missing;
  std::string text;
  bool tooLarge = false;  // only the first 4 MB are in `text`
  std::string why;        // for Unreadable
};

/// Reads the store at `path` (following symlinks) with the care the header describes.
ReadResult readStoreFile(const std::string& path) {
  ReadResult r;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    const int err = errno;
    struct stat link;
    if (err == ENOENT && ::lstat(path.c_str(), &link) != 0) return r;  // nothing there
    r.kind = ReadResult::Unreadable;  // a dangling link counts
    r.why = std::string("cannot be read (") + std::strerror(err) + ")";
    return r;
  }
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    r.kind = ReadResult::Unreadable;
    r.why = "is not a regular file";
    return r;
  }
  char buf[16384];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int err = errno;
      ::close(fd);
      r.kind = ReadResult::Unreadable;
      r.why = std::string("cannot be read (") + std::strerror(err) + ")";
      return r;
    }
    if (n == 0) break;
    const size_t room = kMaxStoreBytes - r.text.size();
    r.text.append(buf, size_t(n) < room ? size_t(n) : room);
    if (size_t(n) > room) {
      r.tooLarge = true;
      break;
    }
  }
  ::close(fd);
  r.kind = ReadResult::Read;
  return r;
}

/// Decodes what was read, with the warning a too-large file deserves.
std::string decodeRead(const ReadResult& r, StoreMap& out) {
  std::string warning = decodeStore(r.text, out);
  if (r.tooLarge) {
    warning = "is larger than 4 MB, which no store of ours is: read its first 4 MB and kept " +
              std::to_string(out.size()) + " valid entries";
  }
  return warning;
}

bool writeAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    ssize_t w = ::write(fd, text.data() + done, text.size() - done);
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += size_t(w);
  }
  return true;
}

class FileBackend final : public StoreBackend {
 public:
  explicit FileBackend(std::string path) : path_(std::move(path)) {}

  std::string load(StoreMap& out) override {
    const std::string target = finalTarget(path_);
    // Under the lock no other game is half-way through a save, so every temporary file beside the
    // store is the leftover of a killed one, and the file read is the one kept if damaged.
    StoreLock lock(target);
    const ReadResult r = readStoreFile(path_);
    if (r.kind == ReadResult::Unreadable) return refuse(r.why);
    if (lock) removeStaleTemporaries(target);
    if (r.kind == ReadResult::Missing) return {};  // a first run
    std::string warning = decodeRead(r, out);
    if (!warning.empty()) keepDamaged(target, r.text);
    return warning;
  }

  bool save(StoreMap& entries, const StoreChanges& changes) override {
    if (refused_) return true;  // announced at load: the file there is left as it is
    const std::string target = finalTarget(path_);
    if (!makeDirs(dirOf(target))) return false;
    StoreLock lock(target);
    if (!lock) return false;
    // What is on disk now, another game's latest save included; our changes go on top.
    const ReadResult r = readStoreFile(target);
    if (r.kind == ReadResult::Unreadable) return false;  // something else stands there now: leave it
    StoreMap stored;
    bool clean = true;
    if (r.kind == ReadResult::Read && !decodeRead(r, stored).empty()) {
      keepDamaged(target, r.text);
      clean = false;
    }
    applyChanges(stored, entries, changes);
    const std::string text = encodeStore(stored);
    const bool alreadyThere = clean && r.kind == ReadResult::Read && text == r.text;
    if (!alreadyThere && !writeReplacing(target, text)) return false;
    entries = std::move(stored);
    return true;
  }

  std::string describe() const override { return path_; }

 private:
  std::string refuse(const std::string& why) {
    refused_ = true;
    return why + "; playing on in memory, the file is left untouched";
  }

  /// This process's own temporary file beside `target`.
  static std::string temporaryFor(const std::string& target) {
    return target + ".tmp." + std::to_string(long(::getpid()));
  }

  /// Writes `text` to our temporary file, syncs it and renames it over `target`.
  static bool writeReplacing(const std::string& target, const std::string& text) {
    const std::string tmp = temporaryFor(target);
    // A fresh file of our own: never through whatever a leftover name points at.
    ::unlink(tmp.c_str());
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    if (!writeAll(fd, text) || ::fsync(fd) != 0) {
      ::close(fd);
      ::unlink(tmp.c_str());
      return false;
    }
    if (::close(fd) != 0 || std::rename(tmp.c_str(), target.c_str()) != 0) {
      ::unlink(tmp.c_str());
      return false;
    }
    syncDirectory(target);
    return true;
  }

  /// A kill in the middle of a save leaves its temporary file behind; it is never the store.
  /// Ours are "store.txt.tmp.<pid>"; earlier versions wrote "store.txt.tmp".
  static void removeStaleTemporaries(const std::string& target) {
    const std::string dir = dirOf(target);
    const std::string prefix = baseOf(target) + ".tmp";
    DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
    if (!d) return;
    while (const dirent* e = ::readdir(d)) {
      const std::string name = e->d_name;
      if (name.rfind(prefix, 0) != 0) continue;
      const std::string rest = name.substr(prefix.size());
      const bool ours = rest.empty() || (rest.size() > 1 && rest[0] == '.' &&
                                         rest.find_first_not_of("0123456789", 1) == std::string::npos);
      if (ours) ::unlink((dir.empty() ? name : dir + "/" + name).c_str());
    }
    ::closedir(d);
  }

  /// Keeps the damaged file beside the store for whoever wants to look at it, before the clean
  /// rewrite replaces it: a second name for the very same file where the file system allows
  /// (nothing is copied, however large), else a copy of what was read.
  static void keepDamaged(const std::string& target, const std::string& text) {
    const std::string keep = target + ".damaged";
    ::unlink(keep.c_str());
    if (::linkat(AT_FDCWD, target.c_str(), AT_FDCWD, keep.c_str(), AT_SYMLINK_FOLLOW) == 0) return;
    const int fd = ::open(keep.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return;
    writeAll(fd, text);
    ::close(fd);
  }

  /// The rename itself reaches the disk only with its directory.
  static void syncDirectory(const std::string& target) {
    const std::string dir = dirOf(target);
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
  }

  std::string path_;
  bool refused_ = false;
};

}  // namespace

std::unique_ptr<StoreBackend> makeFileBackend(std::string path) {
  return std::make_unique<FileBackend>(std::move(path));
}

}  // namespace smash
