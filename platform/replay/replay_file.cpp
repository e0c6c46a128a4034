#include "platform/replay/replay_file.h"

#include <cstdio>
#include <fstream>
#include <iostream>

namespace smash::replay {

bool readFile(const std::string& path, Replay& out, std::string& error) {
  std::ifstream file;
  if (path != "-") file.open(path, std::ios::binary);
  std::istream& in = path == "-" ? std::cin : file;
  if (!in) {
    error = "cannot be read.";
    return false;
  }
  // One byte past the bound (of the bytes, or of their link text) tells a file that is too large
  // without reading it all.
  std::string bytes(kMaxBytes * 4 / 3 + 8, '\0');
  in.read(bytes.data(), std::streamsize(bytes.size()));
  bytes.resize(size_t(in.gcount()));
  if (in.bad()) {
    error = "cannot be read.";
    return false;
  }
  return decodeAny(bytes, out, error);
}

bool writeFile(const std::string& path, const std::string& bytes, std::string& error) {
  const std::string temp = path + ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    out.flush();
    if (!out) {
      std::remove(temp.c_str());
      error = "cannot write " + path;
      return false;
    }
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    std::remove(temp.c_str());
    error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace smash::replay
