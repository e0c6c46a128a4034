// What the store tests look at on disk: a fresh folder of the test's own, a file's bytes, and the
// save's temporary files beside a store.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace smash::test {

/// "<temp>/smash3d-<kind>-<pid>-<test name>", emptied; the test removes it when done.
inline std::filesystem::path storeTestFolder(const std::string& kind) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("smash3d-" + kind + "-" + std::to_string(::getpid()) + "-" +
                                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::remove_all(dir);
  return dir;
}

inline std::string fileBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

/// The save's temporary files ("store.txt.tmp", "store.txt.tmp.<pid>") beside `store`.
inline int temporariesBeside(const std::filesystem::path& store) {
  int n = 0;
  for (const auto& e : std::filesystem::directory_iterator(store.parent_path()))
    n += e.path().filename().string().rfind(store.filename().string() + ".tmp", 0) == 0;
  return n;
}

/// A parameterised case's name from its description: letters and digits, the rest '_'.
inline std::string caseName(std::string what) {
  for (char& c : what)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return what;
}

}  // namespace smash::test
