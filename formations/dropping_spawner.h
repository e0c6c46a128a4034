// The dropping spawners (falling bricks, fighters, alien fighters): one run, written once here,
// and three members that differ only in names (falling_bricks.h, blitz_fighters.h,
// invasion_fighters.h). A run puts a brick at one of seven drop points, never twice in a row at
// the same point, a standard, reward or joker template by a draw, until the count is used up.
// Two clocks feed it: a countdown of rendered frames and delayed calls on game time, both set by
// the run's frequency.
#pragma once

#include <string>

#include "platform/core/behaviour.h"

namespace smash {

class DroppingSpawner : public Behaviour {
 public:
  static constexpr int kDropPoints = 7;
  /// The most bricks one run may ask for: the level plan asks for 20 to 180. A count of 0 or less
  /// still drops one brick; a larger count, or a frequency of 0 or less (drops on every frame,
  /// and a chain of delayed calls more with each drop), is refused with one log line.
  static constexpr int kMaxRunBricks = 1000;

  /// A member's names: its operations, its running flag, its process-wide counter and its
  /// template fields, as the scene data and the harness know them.
  struct Row {
    const char* startOp = "";
    const char* keepOp = "";
    const char* stopOp = "";
    const char* runningField = "";
    const char* counterField = "";
    /// The process-wide counter of bricks still to come in the current run.
    int* counter = nullptr;
    const char* templateFields[3] = {"", "", ""};
    /// The standard, reward and joker templates the member drops.
    const char* templates[3] = {"", "", ""};
  };

  /// A scene reference nothing reads.
  ObjectRef fallingbricks;
  /// The seven drop points, numbered 1 (`two`) to 7 (`eight`); only their world positions matter.
  ObjectRef two, three, four, five, six, seven, eight;
  /// The standard, reward and joker templates (the member's own field names in its row).
  std::string standardtemplate, rewardtemplate, jokertemplate;
  /// The drop point used last, 1..7 (0 before the first drop); kept from one run to the next.
  int selectedint = 0;
  float frequency = 0;
  /// Rendered frames to the next frame-driven drop.
  float frequencydrop = 0;
  /// The count given to the start operation; nothing reads it.
  int levellimit = 0;
  /// 1 while the spawner runs (each member names it its own way).
  int running = 0;

  /// Starts a run of that many bricks: the first at once, then one every levelfrequency + 1
  /// rendered frames, and one more levelfrequency seconds after each drop while bricks remain.
  /// Refused (nothing changes) above kMaxRunBricks or with a frequency that is not above 0.
  void Start(int numberofbricks, float levelfrequency);
  void RandomNumberGenerator();
  void CheckNumber(int number);
  void InstantiaterandomBrick(int number);
  /// The delayed clock: one more draw `frequency` seconds on while bricks are still to come; the
  /// drop that uses the count up stops the run and cancels every pending call.
  void Keep();
  void Stop() { running = 0; }

  void start() override;
  void update() override;

  const Row& row() const { return *row_; }

 protected:
  explicit DroppingSpawner(const Row& row);

  /// The member's class table, under the member's own names.
  template <class C>
  static void describeMember(ClassBuilder<C>& c, const Row& r) {
    using F = DroppingSpawner;
    c.statics(r.counterField, r.counter);
    std::string F::*const templateFields[3] = {&F::standardtemplate, &F::rewardtemplate, &F::jokertemplate};
    for (int i = 0; i < 3; ++i) c.template field<std::string>(r.templateFields[i], templateFields[i]);
    c.template field<int>("selectedint", &F::selectedint);
    c.template field<float>("frequency", &F::frequency);
    c.template field<float>("frequencydrop", &F::frequencydrop);
    c.template field<int>("levellimit", &F::levellimit);
    c.template field<int>(r.runningField, &F::running);
    c.op(r.startOp, static_cast<void (C::*)(int, float)>(&F::Start));
    c.op("RandomNumberGenerator", static_cast<void (C::*)()>(&F::RandomNumberGenerator));
    c.op("CheckNumber", static_cast<void (C::*)(int)>(&F::CheckNumber));
    c.op("InstantiaterandomBrick", static_cast<void (C::*)(int)>(&F::InstantiaterandomBrick));
    c.op(r.keepOp, static_cast<void (C::*)()>(&F::Keep));
    c.op(r.stopOp, static_cast<void (C::*)()>(&F::Stop));
  }

 private:
  ObjectRef dropPoint(int number) const;

  const Row* row_;
};

}  // namespace smash
