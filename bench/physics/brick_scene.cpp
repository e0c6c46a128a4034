/*
 * Computes the brick grid, the balls' starts and the paddle's path from the setup alone, without
 * any engine, so that every scene built from one setup gets the same input. The tunnelling check
 * reuses the same grid and path to judge ball positions after a step.
 */
#include "brick_scene.h"

#include <cmath>

namespace smash::bench {

// The columns are centred on x = 0, from -2.4 to 2.4 for seven of them. Bricks that fill no whole
// row are dropped: a count of 50 yields 49.
std::vector<P2> brickCenters(int count) {
  std::vector<P2> out;
  int cols = count == 200 ? 10 : 7, rows = count / cols;
  float pitchX = count == 200 ? 0.6f : 0.8f, pitchY = count == 200 ? 0.25f : 0.4f;
  float top = count == 200 ? 6.5f : 6.3f;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) out.push_back({(float(c) - float(cols - 1) * 0.5f) * pitchX, top - float(r) * pitchY});
  return out;
}

SceneSetup stillSetup(int bricks, int balls) {
  SceneSetup s;
  s.bricks = bricks;
  s.balls = balls;
  return s;
}

SceneSetup sweepingSetup(int bricks, int balls) {
  SceneSetup s = stillSetup(bricks, balls);
  s.paddleSweeps = true;
  s.minSpeed = 5;
  s.maxSpeed = 15;
  return s;
}

void ballStarts(const SceneSetup& setup, std::vector<P2>& pos, std::vector<P2>& vel) {
  const int count = setup.balls;
  uint32_t s = 12345;
  auto next = [&] {
    // Wraps modulo 2^32; the upper 24 bits fit a float exactly and give a value from 0 up to but
    // excluding 1. The order of the calls below is part of the result.
    s = s * 1664525u + 1013904223u;
    return float(s >> 8) * (1.0f / 16777216.0f);
  };
  pos.clear();
  vel.clear();
  int cols = 10, rows = (count + cols - 1) / cols;
  for (int i = 0; i < count; ++i) {
    int c = i % cols, r = i / cols;
    float x = -2.7f + 0.6f * float(c) + (next() - 0.5f) * 0.2f;
    float y = -2.9f + 3.2f * (float(r) + 0.5f) / float(rows) + (next() - 0.5f) * 0.05f;
    float a = next() * 6.2831853f;
    float speed = setup.minSpeed + (setup.maxSpeed - setup.minSpeed) * next();
    pos.push_back({x, y});
    vel.push_back({speed * std::cos(a), speed * std::sin(a)});
  }
}

float paddleX(const SceneSetup& setup, int step) {
  if (!setup.paddleSweeps) return 0;
  const float speed = 0.09f, reach = 2.2f;  // leaves a ball room at either wall
  float t = std::fmod(float(step) * speed, 4 * reach);  // one round trip
  // Step 60 gives t = 5.4, past the turn at 4.4, so x = 6.6 - 5.4 = 1.2 on the way back.
  return t < 2 * reach ? -reach + t : 3 * reach - t;
}

TunnelWatch::TunnelWatch(const SceneSetup& setup, int balls)
    : setup_(setup), bricks_(brickCenters(setup.bricks)), bad_(size_t(balls), false) {}

// The step must be the one just simulated, as it places the paddle, and there may be no more balls
// than the constructor was told.
void TunnelWatch::check(int step, const std::vector<P2>& balls) {
  float px = paddleX(setup_, step);
  for (size_t i = 0; i < balls.size(); ++i) {
    P2 p = balls[i];
    bool wrong = p.x < -kWallX || p.x > kWallX || p.y > kCeilingY || p.y < kFloorY;
    if (std::fabs(p.x - px) < kPaddleHalfW && std::fabs(p.y - kPaddleY) < kPaddleHalfH) wrong = true;
    for (const P2& b : bricks_)
      if (std::fabs(p.x - b.x) < kBrickHalfW && std::fabs(p.y - b.y) < kBrickHalfH) wrong = true;
    if (wrong && !bad_[i]) ++count_;
    bad_[i] = wrong;
  }
}

}  // namespace smash::bench
