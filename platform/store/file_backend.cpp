// The desktop's store file: written whole to a temporary file, synced, then renamed over the old
// one, so the file on disk is always either the old store or the new one.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/store/store.h"

namespace smash {
namespace {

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

class FileBackend final : public StoreBackend {
 public:
  explicit FileBackend(std::string path) : path_(std::move(path)) {}

  std::string load(StoreMap& out) override {
    FILE* f = std::fopen(path_.c_str(), "rb");
    if (!f) return {};  // no store yet: a first run
    std::string text;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0 && text.size() < (1u << 22)) text.append(buf, n);
    std::fclose(f);
    std::string warning = decodeStore(text, out);
    if (!warning.empty()) {
      // Keep the damaged file for whoever wants to look at it before the next write replaces it.
      std::string keep = path_ + ".damaged";
      if (FILE* k = std::fopen(keep.c_str(), "wb")) {
        std::fwrite(text.data(), 1, text.size(), k);
        std::fclose(k);
      }
    }
    return warning;
  }

  bool save(const StoreMap& entries) override {
    if (!makeDirs(dirOf(path_))) return false;
    std::string text = encodeStore(entries);
    std::string tmp = path_ + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    size_t done = 0;
    while (done < text.size()) {
      ssize_t w = ::write(fd, text.data() + done, text.size() - done);
      if (w < 0) {
        if (errno == EINTR) continue;
        ::close(fd);
        return false;
      }
      done += size_t(w);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) return false;
    return std::rename(tmp.c_str(), path_.c_str()) == 0;
  }

  std::string describe() const override { return path_; }

 private:
  std::string path_;
};

}  // namespace

std::unique_ptr<StoreBackend> makeFileBackend(std::string path) {
  return std::make_unique<FileBackend>(std::move(path));
}

}  // namespace smash
