// Ball-brick bookkeeping shared by both engines' scenes. A solid hit is seen when the brick's
// trigger reports the ball entering in the hit's step or the step after (an engine may test
// trigger overlaps once per step, at its start), or the ball was already inside; otherwise the
// hit is a missed entry: the game would not count it.
#pragma once

#include <cstdint>
#include <vector>

namespace smash::bench {

class HitTracker {
 public:
  void reset(int balls, int bricks) {
    bricks_ = bricks;
    size_t n = size_t(balls) * size_t(bricks);
    inside_.assign(n, 0);
    enteredAt_.assign(n, -1);
    touching_.assign(n, -2);
    pending_.clear();
  }
  // For each step, in this order: every trigger enter, every solid touch, endStep, then every
  // enter and leave again through setInside.
  void triggerEnter(int step, int ball, int brick) { enteredAt_[at(ball, brick)] = step; }
  void solidTouch(int step, int ball, int brick) {
    size_t i = at(ball, brick);
    bool fresh = touching_[i] < step - 1;  // not the same contact held on from the last step
    touching_[i] = step;
    if (!fresh) return;
    ++hits_;
    if (enteredAt_[i] != step && !inside_[i]) pending_.push_back({i, step});
  }
  void endStep(int step) {
    size_t keep = 0;
    for (const Pending& p : pending_) {
      if (p.step == step) {
        pending_[keep++] = p;  // may still be entered next step
      } else if (enteredAt_[p.pair] != step) {
        ++missed_;
      }
    }
    pending_.resize(keep);
  }
  void setInside(int ball, int brick, bool in) { inside_[at(ball, brick)] = in ? 1 : 0; }
  int hits() const { return hits_; }
  int missed() const { return missed_ + int(pending_.size()); }

 private:
  struct Pending {
    size_t pair;
    int step;
  };
  size_t at(int ball, int brick) const { return size_t(ball) * size_t(bricks_) + size_t(brick); }
  int bricks_ = 0;
  std::vector<uint8_t> inside_;
  std::vector<int> enteredAt_, touching_;
  std::vector<Pending> pending_;
  int hits_ = 0, missed_ = 0;
};

}  // namespace smash::bench
