// The brick-breaker workload, described once and built twice: on our physics and on Box2D 2.4.1.
// Side walls at x = +-3.3, ceiling at y = 7, a floor at y = -4.5 (where the game loses a ball, so
// the ball count holds), a paddle 1.6 x 0.2 at y = -3.4, bricks 0.45 x 0.18 with a solid and a
// trigger 0.02 larger on each side, balls of radius 0.1, 0.02 s steps. Two ways to play it:
//   still     the paddle stands at x = 0 and the balls start at 3 to 7 u/s, as the game serves
//             them: the same work for both engines, the fair comparison;
//   sweeping  the paddle sweeps +-2.2 at 4.5 u/s every step and the balls start at 5 to 15 u/s.
//             Box2D's kinematic paddle kicks its balls on every hit (50 to 70 u/s within a few
//             thousand steps), where ours pushes them without adding speed: each engine then has
//             different work, and the times are not a like-for-like comparison.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace smash::bench {

struct P2 {
  float x = 0, y = 0;
};

struct SceneSetup {
  int bricks = 49;         // 49 (7 x 7) or 200 (10 x 20)
  int balls = 3;
  bool paddleSweeps = false;
  float minSpeed = 3, maxSpeed = 7;  // the balls' speeds at the start, u/s
  float gravity = -5;      // along y
  bool ballsCollide = true;
  bool track = false;      // follow hits and trigger entries (off for the timing runs)
};

constexpr float kStep = 0.02f;
constexpr float kRadius = 0.1f;
constexpr float kWallX = 3.3f, kCeilingY = 7.0f, kFloorY = -4.5f, kPaddleY = -3.4f;
constexpr float kBrickHalfW = 0.225f, kBrickHalfH = 0.09f, kTriggerGrow = 0.02f;
constexpr float kPaddleHalfW = 0.8f, kPaddleHalfH = 0.1f;

std::vector<P2> brickCenters(int count);
/// The setup of each way to play the workload.
SceneSetup stillSetup(int bricks, int balls);
SceneSetup sweepingSetup(int bricks, int balls);

/// Start positions (jittered grid below the bricks) and velocities, the same for both engines.
void ballStarts(const SceneSetup& setup, std::vector<P2>& pos, std::vector<P2>& vel);
/// The paddle's x for step n (n = 1 is the first step): 0 when it stands still, else sweeping
/// back and forth at 4.5 u/s.
float paddleX(const SceneSetup& setup, int step);

/// One engine's scene. step(n) moves the paddle to paddleX(n) and advances 0.02 s.
class BrickScene {
 public:
  virtual ~BrickScene() = default;
  virtual void step(int n) = 0;
  virtual void ballPositions(std::vector<P2>& out) const = 0;
  virtual double meanSpeed() const = 0;
  virtual double energy() const = 0;  // sum of 1/2 m v^2 - m g y over the balls
  /// Ball-brick solid hits begun so far, and those whose brick trigger had not seen the ball
  /// (no enter in that step, and not inside it from before).
  virtual int hits() const = 0;
  virtual int missedEntries() const = 0;
};

std::unique_ptr<BrickScene> makeOurScene(const SceneSetup& setup);
#ifdef SMASH_BENCH_BOX2D
std::unique_ptr<BrickScene> makeBox2dScene(const SceneSetup& setup);
#endif

/// Counts balls that go through something: centre inside a brick or the paddle, or outside the
/// arena. Each ball counts once per time it goes wrong.
class TunnelWatch {
 public:
  TunnelWatch(const SceneSetup& setup, int balls);
  void check(int step, const std::vector<P2>& balls);
  int count() const { return count_; }

 private:
  SceneSetup setup_;
  std::vector<P2> bricks_;
  std::vector<bool> bad_;
  int count_ = 0;
};

}  // namespace smash::bench
