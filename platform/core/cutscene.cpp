/*
 * Plays keyed tracks against a clock that is only the difference between the World's time and the
 * moment play() was called, so nothing is counted per frame. A negative startedAt_ means stopped
 * or never played. evaluate() reads the clamped time once and writes each track's value through
 * the target's ordinary setters; past the end it keeps writing the values at `duration` until
 * stop() is called.
 */
#include "platform/core/cutscene.h"

#include <algorithm>
#include <cassert>

#include "platform/core/world.h"

namespace smash {

namespace {

// Needs at least one key, which addTrack ensures by dropping empty tracks.
Vec3 sample(const std::vector<CutscenePlayer::Key>& keys, float t, bool step) {
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  // The first key later than t; the one before it is at or before t.
  auto later = std::upper_bound(keys.begin(), keys.end(), t,
                                [](float v, const CutscenePlayer::Key& k) { return v < k.time; });
  // The early returns leave t between the first and last key, so both neighbours exist. With keys
  // at 0, 1 and 3 s and t = 2, a is the key at 1, b the one at 3, and f is 0.5.
  const CutscenePlayer::Key& a = *(later - 1);
  const CutscenePlayer::Key& b = *later;
  if (step || b.time <= a.time) return a.value;
  const float f = (t - a.time) / (b.time - a.time);
  return a.value + (b.value - a.value) * f;
}

}  // namespace

void CutscenePlayer::addTrack(GameObject* target, Channel channel, std::vector<Key> keys) {
  assert(!keys.empty() && "a cut-scene track needs at least one key");
  assert(std::is_sorted(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; }));
  if (keys.empty()) return;
  tracks.push_back({target, channel, std::move(keys)});
}

void CutscenePlayer::play() {
  startedAt_ = world().time();
  played_ = true;
}

void CutscenePlayer::stop() { startedAt_ = -1; }

bool CutscenePlayer::playing() const {
  return startedAt_ >= 0 && world().time() - startedAt_ < double(duration);
}

const char* CutscenePlayer::state() const { return playing() ? "Playing" : "Paused"; }

float CutscenePlayer::time() const {
  if (startedAt_ < 0) return 0;
  return float(std::min(world().time() - startedAt_, double(duration)));
}

void CutscenePlayer::evaluate() {
  if (startedAt_ < 0 || !gameObject().activeInHierarchy()) return;
  const float t = time();
  for (const Track& track : tracks) {
    GameObject* o = track.target.get();
    if (!o) continue;
    const Vec3 v = sample(track.keys, t, track.channel == Channel::Active);
    switch (track.channel) {
      case Channel::LocalPosition: o->setLocalPosition(v); break;
      case Channel::LocalEulerAngles: o->setLocalEulerAngles(v); break;
      case Channel::LocalScale: o->setLocalScale(v); break;
      case Channel::Active:
        if (o->activeSelf() != (v.x > 0.5f)) o->setActive(v.x > 0.5f);
        break;
    }
  }
}

void CutscenePlayer::onActiveChanged(bool active) {
  // stop() leaves played_ set, so hiding and showing the object does not start the sequence again.
  if (active && playOnAwake && !played_) play();
}

}  // namespace smash
