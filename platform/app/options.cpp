#include <cerrno>
#include <cstdlib>

#include "platform/app/launch.h"

namespace smash {

std::string usageText() {
  return "usage: smash3d [--verbose] [--seed N] [--store PATH | --memory-store]\n"
         "               [--scene NAME] [--record FILE] [--screenshot FILE.png --frames N]\n"
         "       smash3d --headless [--seed N] [--store PATH | --memory-store] --script FILE|-\n";
}

bool parseLaunchOptions(const std::vector<std::string>& args, LaunchOptions& o, std::string& error) {
  auto needValue = [&](size_t& i, std::string& out) {
    if (i + 1 >= args.size()) {
      error = args[i] + " needs a value";
      return false;
    }
    out = args[++i];
    return true;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    std::string v;
    if (a == "--headless") o.headless = true;
    else if (a == "--verbose") o.verbose = true;
    else if (a == "--memory-store") o.memoryStore = true;
    else if (a == "--store") { if (!needValue(i, o.storePath)) return false; }
    else if (a == "--script") { if (!needValue(i, o.script)) return false; }
    else if (a == "--record") { if (!needValue(i, o.record)) return false; }
    else if (a == "--screenshot") { if (!needValue(i, o.screenshot)) return false; }
    else if (a == "--scene") { if (!needValue(i, o.scene)) return false; }
    else if (a == "--seed" || a == "--frames" || a == "--width" || a == "--height") {
      if (!needValue(i, v)) return false;
      char* end = nullptr;
      errno = 0;
      unsigned long long n = std::strtoull(v.c_str(), &end, 10);
      if (v.empty() || *end != 0 || errno != 0 || v[0] == '-') {
        error = a + " needs a whole number, got \"" + v + "\"";
        return false;
      }
      if (a == "--seed") { o.seed = n; o.seedGiven = true; }
      else if (n > 100000000ull || ((a == "--width" || a == "--height") && (n < 64 || n > 16384))) {
        error = a + " value " + v + " is out of range";
        return false;
      }
      else if (a == "--frames") o.frames = long(n);
      else if (a == "--width") o.width = int(n);
      else o.height = int(n);
    } else {
      error = "unknown argument \"" + a + "\"";
      return false;
    }
  }
  if (o.memoryStore && !o.storePath.empty()) {
    error = "--store and --memory-store cannot be used together";
    return false;
  }
  if (o.headless && o.script.empty()) {
    error = "--headless needs --script FILE (or - for standard input)";
    return false;
  }
  if (!o.screenshot.empty() && o.frames <= 0) {
    error = "--screenshot needs --frames N";
    return false;
  }
  return true;
}

}  // namespace smash
