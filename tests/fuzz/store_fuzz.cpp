// libFuzzer target: the store reader. Whatever bytes a store file holds, reading it never crashes
// or hangs, keeps at most the store's bound of keys, and what it kept writes out and reads back
// the same with no warning.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/store/store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace smash;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  StoreMap first;
  const std::string warning = decodeStore(text, first);
  if (first.size() > kMaxStoreEntries) std::abort();
  if (!first.empty() && warning.find("not a store file") != std::string::npos) std::abort();

  StoreMap again;
  decodeStore(text, again);
  if (again != first) std::abort();  // the same bytes read the same

  StoreMap back;
  if (!decodeStore(encodeStore(first), back).empty() || back != first) std::abort();  // a clean round trip
  return 0;
}
