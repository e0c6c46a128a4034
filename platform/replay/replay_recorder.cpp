/*
 * Builds a replay while the game scene runs. Loading that scene captures the start and clears the
 * previous session; inputs are then appended under the count of frames already run, and the
 * end-of-frame call advances that count and watches the level flag for changes. Both a level's end
 * and leaving the scene mid-level hand the replay to the callback. Input calls outside a recording
 * do nothing.
 */
#include "platform/replay/replay_recorder.h"

#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/replay/replay_state.h"
#include "platform/ui/widgets.h"

namespace smash::replay {

void Recorder::sceneLoading(World& world, const std::string& scene) {
  // Leaving the game scene ends its session; entering it begins a new one.
  if (recording_ && levelActive_ && levelEnded) {
    replay_.summary.outcome = Outcome::Left;
    readLevel(replay_.summary, false);
    levelEnded(replay_);
  }
  recording_ = false;
  levelActive_ = false;
  if (scene != kGameScene) return;
  replay_ = Replay{};
  replay_.scene = scene;
  captureStart(replay_, world);
  if (controls_) replay_.controls = controls_->held();
  // The pad as held at the start is the baseline, so an unchanged pad on the first frame adds no
  // event.
  lastPad_ = replay_.controls.pad;
  readLevel(replay_.summary, true);
  broken_.clear();
  levelSeen_ = false;
  recording_ = true;
}

void Recorder::readLevel(Summary& s, bool atStart) const {
  const int lives = int(processWideInt("PlayerPrefsManager.pp_lives"));
  const int score = int(processWideInt("PlayerPrefsManager.pp_score"));
  if (atStart) {
    s.world = int(processWideInt("PersonalBests.world"));
    s.level = int(processWideInt("PlayerPrefsManager.pp_level"));
    s.difficulty = int(processWideInt("PlayerPrefsManager.pp_difficulty"));
    s.lives = lives;
    s.score = score;
  }
  s.endLives = lives;
  s.endScore = score;
}

void Recorder::frameDone(World&) {
  if (!recording_) return;
  ++replay_.length;
  // The level's start and end, as the level cycle marks them.
  const bool active = processWideInt("LevelCycle.levelisactive") != 0;
  if (active && !levelActive_) {
    // The count already includes the frame just run: a level that turns active during the 120th
    // frame gets 120, the player's own count once that frame is done.
    replay_.levelStart = replay_.length;
    replay_.summary.outcome = Outcome::Playing;
    readLevel(replay_.summary, true);
    if (!levelSeen_) {
      levelSeen_ = true;
      firstLevelStart_ = replay_.levelStart;
      firstLevel_ = replay_.summary;
    }
  } else if (!active && levelActive_) {
    // A cleared level has already counted itself up: the one played is the one before.
    const int now = int(processWideInt("PlayerPrefsManager.pp_level"));
    // If level 4 was played and the stored level is now 5, it was cleared; if it is still 4, it
    // was lost.
    replay_.summary.outcome = now != replay_.summary.level ? Outcome::Cleared : Outcome::Lost;
    // Only the end values are refreshed here, so the summary keeps the level, lives and score it
    // began with.
    readLevel(replay_.summary, false);
    if (levelEnded && broken_.empty()) levelEnded(replay_);
  }
  levelActive_ = active;
  // Refreshed on each active frame, so a snapshot taken mid-level carries the current score and
  // lives.
  if (active) readLevel(replay_.summary, false);
}

// Stamps the event with the frames run so far, so one stamped 120 is played after 120 frames and
// before the next. The reference points into the event vector and holds only until the next add,
// so callers fill it in at once.
Event& Recorder::add(Event::Kind kind) {
  Event e;
  e.frame = replay_.length;
  e.kind = kind;
  replay_.events.push_back(e);
  if (replay_.events.size() > kMaxEvents) unreplayable("it holds more inputs than a replay keeps");
  return replay_.events.back();
}

uint16_t Recorder::nameIndex(const std::string& name) {
  // A name seen before reuses its index, so repeated presses of one button store its text once.
  for (size_t i = 0; i < replay_.names.size(); ++i)
    if (replay_.names[i] == name) return uint16_t(i);
  if (replay_.names.size() >= 255) unreplayable("it uses more controls than a replay names");
  replay_.names.push_back(name.substr(0, 200));
  return uint16_t(replay_.names.size() - 1);
}

void Recorder::press(const GameObject& button) {
  if (!recording_) return;
  uint16_t n = nameIndex(button.name());
  add(Event::Kind::Press).name = n;
}

void Recorder::slider(const GameObject& slider, float value) {
  if (!recording_) return;
  uint16_t n = nameIndex(slider.name());
  Event& e = add(Event::Kind::Slider);
  e.name = n;
  e.value = value;
}

void Recorder::sliderStep(const GameObject& slider, int step) {
  if (!recording_) return;
  uint16_t n = nameIndex(slider.name());
  // Several moves of one finger within a frame: only the last reaches the game's next frame,
  // unless the slider reports each change at once.
  const Slider* s = slider.getComponent<Slider>();
  if (!replay_.events.empty() && s && !s->onValueChanged) {
    Event& last = replay_.events.back();
    if (last.frame == replay_.length && last.kind == Event::Kind::SliderStep && last.name == n) {
      // Steps 300 and then 340 in one frame become a single event at 340. Only the newest event is
      // looked at, so a press between the two keeps both, in order.
      last.step = step;
      return;
    }
  }
  Event& e = add(Event::Kind::SliderStep);
  e.name = n;
  e.step = step;
}

void Recorder::key(PlayKey k, bool down) {
  if (!recording_) return;
  Event& e = add(Event::Kind::Key);
  e.key = k;
  e.down = down;
}

void Recorder::pad(const PadState& state) {
  if (!recording_) return;
  // The faces hand the pad over every frame: only its changes are inputs.
  Event now, was;
  now.pad = state;
  was.pad = lastPad_;
  // Comparing whole events works because the two differ in nothing but the pad.
  if (now == was) return;
  lastPad_ = state;
  add(Event::Kind::Pad).pad = state;
}

void Recorder::focusLost() {
  if (!recording_) return;
  add(Event::Kind::Focus);
}

void Recorder::unreplayable(const std::string& why) {
  // The first reason is kept and logged once; later ones are ignored until a new session clears
  // it.
  if (!recording_ || !broken_.empty()) return;
  broken_ = "this session cannot be replayed: " + why;
  Log::line("Replay: " + broken_);
}

Replay Recorder::snapshot(bool fromFirstLevel) const {
  Replay r = replay_;
  if (fromFirstLevel && levelSeen_) {
    // Start values go back to the first level's, while the end score, lives and outcome stay those
    // of the latest level.
    r.levelStart = firstLevelStart_;
    Summary& s = r.summary;
    s.world = firstLevel_.world;
    s.level = firstLevel_.level;
    s.difficulty = firstLevel_.difficulty;
    s.lives = firstLevel_.lives;
    s.score = firstLevel_.score;
  }
  return r;
}

}  // namespace smash::replay
