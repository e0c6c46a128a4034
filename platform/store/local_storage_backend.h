// The web page's store: the whole key-value store as one text value in the browser's localStorage.
#pragma once

#include <memory>
#include <string>

#include "platform/store/store.h"

namespace smash {

/// The localStorage key that holds the store.
inline constexpr const char* kLocalStorageKey = "smash3d-store";

/// A backend on window.localStorage under `key` (web builds only). A browser that refuses storage
/// (private mode, storage switched off, quota full) costs a warning and leaves the game running on
/// what it has in memory.
std::unique_ptr<StoreBackend> makeLocalStorageBackend(std::string key = kLocalStorageKey);

}  // namespace smash
