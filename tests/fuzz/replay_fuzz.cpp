// libFuzzer target: the replay reader. Whatever bytes a replay file or link holds, reading it
// never crashes, hangs or grows past its bounds; what it accepts writes out and reads back the
// same. Each input is read three times: as it is (a file off the disk), as the packed body of a
// replay of this build with a right check (so the fuzzer reaches the unpacking), and as the body
// once unpacked, packed and sealed by the game (so it reaches into every field).
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/replay/replay_format.h"

namespace {

using namespace smash::replay;

void writeVarint(std::string& out, uint64_t v) {
  while (v >= 0x80) {
    out.push_back(char(uint8_t(v) | 0x80));
    v >>= 7;
  }
  out.push_back(char(v));
}

void readAndCheck(const std::string& bytes) {
  Replay r;
  std::string error;
  if (!decode(bytes, r, error)) {
    if (error.empty() || !r.events.empty() || !r.store.empty()) std::abort();  // refused whole
    return;
  }
  if (r.events.size() > kMaxEvents || r.levelStart > r.length) std::abort();
  for (const Event& e : r.events) {
    if (e.frame > r.length) std::abort();
    if ((e.kind == Event::Kind::Press || e.kind == Event::Kind::Slider || e.kind == Event::Kind::SliderStep) &&
        e.name >= r.names.size())
      std::abort();
  }
  Replay back;
  if (!decode(encode(r), back, error)) std::abort();
  if (back.events != r.events || back.store != r.store || back.names != r.names || !(back.summary == r.summary) ||
      back.length != r.length || back.levelStart != r.levelStart || back.statics != r.statics)
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string raw(reinterpret_cast<const char*>(data), size);
  readAndCheck(raw);
  std::string sealed = "S3DR";
  sealed.push_back(char(2));
  writeVarint(sealed, gameVersion().size());
  sealed += gameVersion();
  const uint32_t layout = layoutHash();
  for (int i = 0; i < 4; ++i) sealed.push_back(char(uint8_t(layout >> (8 * i))));
  writeVarint(sealed, size * 4);  // what the packed bytes unpack to
  sealed += raw;
  const uint32_t check = checksum(sealed);
  for (int i = 0; i < 4; ++i) sealed.push_back(char(uint8_t(check >> (8 * i))));
  readAndCheck(sealed);
  readAndCheck(seal(raw));
  return 0;
}
