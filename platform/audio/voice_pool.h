// Fixed table of voice slots with generations, shared by the devices. A VoiceId names a slot and
// the generation it was claimed with, so the handle of a voice that finished, was stopped or
// whose slot was reused reads as stopped instead of reaching the slot's new sound.
#pragma once

#include <cassert>
#include <cstdint>
#include <vector>

#include "platform/audio/audio.h"

namespace smash::audio {

class VoicePool {
 public:
  explicit VoicePool(uint32_t size) : generation_(size, 0), busy_(size, false) {}

  uint32_t size() const { return uint32_t(busy_.size()); }
  bool busy(uint32_t index) const { return busy_[index]; }

  /// Marks slot `index` busy under a new generation and returns its handle.
  VoiceId claim(uint32_t index) {
    assert(index < size());
    uint32_t& g = generation_[index];
    g = g + 1 == 0 ? 1 : g + 1;  // generation 0 means "no voice"
    busy_[index] = true;
    return VoiceId{index, g};
  }

  /// True while `v` is the current claim of a busy slot.
  bool owns(VoiceId v) const {
    return v.valid() && v.index < size() && busy_[v.index] && generation_[v.index] == v.generation;
  }

  void release(uint32_t index) {
    assert(index < size());
    busy_[index] = false;
  }

 private:
  std::vector<uint32_t> generation_;
  std::vector<bool> busy_;
};

}  // namespace smash::audio
