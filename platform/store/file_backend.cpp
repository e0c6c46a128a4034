// The desktop's store file: written whole to a temporary file, synced, then renamed over the old
// one, so the file on disk is always either the old store or the new one.
//
// Reading is careful about what stands at the path: only a regular file is read (a FIFO would
// block start-up, a device or a directory is no store), and anything that is there but cannot be
// read (no permission, a symlink loop, an I/O error) costs one warning and is never written over:
// the game plays on in memory and the player's file stays as it was.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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

std::string dirOf(const std::string& path) {
  size_t s = path.rfind('/');
  return s == std::string::npos ? std::string() : path.substr(0, s);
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
    const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
      const int err = errno;
      struct stat link;
      if (err == ENOENT && ::lstat(path_.c_str(), &link) != 0) {
        removeStaleTemporary();
        return {};  // nothing there: a first run
      }
      return refuse(std::string("cannot be read (") + std::strerror(err) + ")");  // a dangling link counts
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      ::close(fd);
      return refuse("is not a regular file");
    }
    std::string text;
    bool tooLarge = false;
    char buf[16384];
    for (;;) {
      const ssize_t n = ::read(fd, buf, sizeof buf);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        const int err = errno;
        ::close(fd);
        return refuse(std::string("cannot be read (") + std::strerror(err) + ")");
      }
      if (n == 0) break;
      const size_t room = kMaxStoreBytes - text.size();
      text.append(buf, size_t(n) < room ? size_t(n) : room);
      if (size_t(n) > room) {
        tooLarge = true;
        break;
      }
    }
    ::close(fd);
    removeStaleTemporary();
    std::string warning = decodeStore(text, out);
    if (tooLarge) {
      warning = "is larger than 4 MB, which no store of ours is: read its first 4 MB and kept " +
                std::to_string(out.size()) + " valid entries";
    }
    if (!warning.empty()) keepDamaged(text);
    return warning;
  }

  bool save(const StoreMap& entries) override {
    if (refused_) return true;  // announced at load: the file there is left as it is
    if (!makeDirs(dirOf(path_))) return false;
    const std::string text = encodeStore(entries);
    const std::string tmp = path_ + ".tmp";
    // A fresh file of our own: never through whatever a leftover name points at.
    ::unlink(tmp.c_str());
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    if (!writeAll(fd, text) || ::fsync(fd) != 0) {
      ::close(fd);
      ::unlink(tmp.c_str());
      return false;
    }
    if (::close(fd) != 0 || std::rename(tmp.c_str(), path_.c_str()) != 0) {
      ::unlink(tmp.c_str());
      return false;
    }
    syncDirectory();
    return true;
  }

  std::string describe() const override { return path_; }

 private:
  std::string refuse(const std::string& why) {
    refused_ = true;
    return why + "; playing on in memory, the file is left untouched";
  }

  /// A kill in the middle of a save leaves the temporary file behind; it is never the store.
  void removeStaleTemporary() const { ::unlink((path_ + ".tmp").c_str()); }

  /// Keeps the damaged file beside the store for whoever wants to look at it, before the clean
  /// rewrite replaces it: a second name for the very same file where the file system allows
  /// (nothing is copied, however large), else a copy of what was read.
  void keepDamaged(const std::string& text) const {
    const std::string keep = path_ + ".damaged";
    ::unlink(keep.c_str());
    if (::linkat(AT_FDCWD, path_.c_str(), AT_FDCWD, keep.c_str(), AT_SYMLINK_FOLLOW) == 0) return;
    const int fd = ::open(keep.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return;
    writeAll(fd, text);
    ::close(fd);
  }

  /// The rename itself reaches the disk only with its directory.
  void syncDirectory() const {
    const size_t slash = path_.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : path_.substr(0, slash);
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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
