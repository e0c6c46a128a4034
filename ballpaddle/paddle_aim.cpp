#include "ballpaddle/paddle_aim.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/core/physics_components.h"
#include "platform/core/physics_system.h"
#include "platform/core/world.h"

namespace smash {

namespace {

// The steepest the autopilot sends a ball off the vertical: flatter shots are the loops it avoids.
constexpr float kMaxOutgoingDeg = 35.0f;
// Targets must stand this far above the paddle to be worth a shot.
constexpr float kTargetAbove = 1.0f;
// After the bounce the paddle holds still until the ball is this far clear of the crown, so that
// its next move cannot sweep into the ball.
constexpr float kClearAbove = 0.8f;
// In the last this-far of its fall the ball's meeting point is settled: the paddle stops there.
constexpr float kFinalApproach = 0.35f;
// How far past a side wall the carrier may stand: as far as the plain autopilot goes (the ball at
// the wall, the paddle 0.2 right of it), so that it holds a tunnel's door open no longer than that.
constexpr float kCarrierBeyondWall = 0.2f;
constexpr int kTriesPerTarget = 2;
// A ball going straight up hits what stands this far to either side (half a brick and a ball).
constexpr float kStraightUpReach = 0.3f;
constexpr float kNoTarget = 1e9f;
// A ball whose centre climbs to this far under a target's centre still hits it.
constexpr float kTargetMargin = 0.1f;

// Where a ball that would travel from x to x + dx ends up between two walls at -w and w, and
// whether it arrives moving the other way.
float foldBetweenWalls(float x, float w, bool& mirrored) {
  const float period = 4 * w;
  float m = std::fmod(x + w, period);
  if (m < 0) m += period;
  mirrored = m > 2 * w;
  if (mirrored) m = period - m;
  return m - w;
}

}  // namespace

bool PaddleAim::isTarget(std::string_view tag) {
  for (const char* t : kTargetTags)
    if (tag == t) return true;
  return false;
}

float tanDegrees(float deg) {
  // The series to x^9: within 5e-5 up to 35 degrees, and only + - * /, so that every face
  // computes the same bits (the autopilot's choices must replay alike native and in the browser).
  const float x = deg * (3.14159265f / 180.0f), x2 = x * x;
  return x * (1 + x2 * (1.0f / 3 + x2 * (2.0f / 15 + x2 * (17.0f / 315 + x2 * (62.0f / 2835)))));
}

PaddleAim::PaddleAim(Crown crown) : crown_(crown) {
  // Face k serves leans between (k - 0.5) and (k + 0.5) tilt steps.
  for (int k = 0; k < 4; ++k) faceBounds_[k] = tanDegrees((float(k) + 0.5f) * crown_.tiltStepDeg);
  maxOutgoingTan_ = tanDegrees(kMaxOutgoingDeg);
}

float PaddleAim::steer(World& world, float followX, float lead) {
  const float wallX = crown_.wallX;
  wantsBoost_ = false;
  GameObject* ball = world.find("Ball");
  Rigidbody* body = ball ? ball->getComponent<Rigidbody>() : nullptr;
  if (!body) {
    // The stand-still ball, or none: nothing to aim with.
    falling_ = false;
    held_ = false;
    return followX + lead;
  }
  const Vec3 p = ball->position();
  const Vec3 v = body->velocity();
  const float g = std::max(0.0f, -world.physics().gravity().y);
  if (v.y > 0 && g > 1e-4f) {
    // Straight up, all of the ball's speed would take it this high.
    const float ceiling = p.y + (v.x * v.x + v.y * v.y) / (2 * g);
    const float lowest = lowestTargetY(world);
    wantsBoost_ = lowest < kNoTarget && ceiling < lowest - kTargetMargin;
  }
  // Another ball took over the name: its fall is a new one.
  if (ball != followed_.get()) {
    followed_ = ball;
    falling_ = false;
  }
  if (v.y >= 0) falling_ = false;
  // Near the crown the paddle keeps still: a move now could sweep into the ball and wedge it
  // against a wall. That holds for the last moments of the fall, for the climb off the paddle and
  // for a ball that has slipped past the crown's edge.
  if (held_ && p.y < crown_.contactY + kClearAbove) {
    if (v.y >= 0 || p.y < crown_.contactY || p.y < crown_.contactY + kFinalApproach) return heldX_;
  }
  if (v.y >= 0 || p.y < crown_.contactY) {
    falling_ = false;
    held_ = false;
    return followX + lead;
  }
  if (!falling_) {
    falling_ = true;
    pickTarget(world);
  }
  // When and where the ball meets the crown, walls folded in.
  const float drop = p.y - crown_.contactY;
  const float t = g > 1e-4f ? (v.y + std::sqrt(v.y * v.y + 2 * g * drop)) / g : drop / -v.y;
  bool mirrored = false;
  const float contactX = foldBetweenWalls(p.x + v.x * t, wallX, mirrored);
  const float vx = mirrored ? -v.x : v.x;
  const float vy = v.y - g * t;
  const float speed = std::sqrt(vx * vx + vy * vy);
  float outX = 0, outY = 1;
  outgoingDirection({contactX, crown_.contactY, 0}, speed, g, outX, outY);
  const GameObject* aimed = target_.get();
  const float missBy = aimed ? aimed->position().x - contactX : 0;
  // The face that turns the ball from its way in to the way out is the one whose normal halves
  // the turn: n = out - in. Its lean off the vertical picks the face.
  const float nx = outX - vx / speed, ny = outY - vy / speed;
  int face = faceLeaning(nx / ny);
  // A target just off the ball's line needs less turn than the nearest face gives: the middle face
  // would send the ball straight back up past it, bounce after bounce, so the next face over
  // sends it across instead.
  if (face == 0 && std::fabs(missBy) > kStraightUpReach) face = missBy > 0 ? 1 : -1;
  const float x = contactX - float(face) * crown_.segmentWidth;
  heldX_ = std::clamp(x, -(wallX + kCarrierBeyondWall), wallX + kCarrierBeyondWall);
  held_ = true;
  return heldX_;
}

float PaddleAim::lowestTargetY(World& world) const {
  float lowest = kNoTarget;
  for (GameObject* o : world.objects())
    if (o->activeInHierarchy() && isTarget(o->tag())) lowest = std::min(lowest, o->position().y);
  return lowest;
}

void PaddleAim::pickTarget(World& world) {
  // The lowest target in reach, unless it has had its tries: then the next one in turn.
  GameObject* lowest = nullptr;
  int candidates = 0;
  for (GameObject* o : world.objects()) {
    if (!o->activeInHierarchy() || !isTarget(o->tag())) continue;
    const Vec3 q = o->position();
    if (q.y < crown_.contactY + kTargetAbove) continue;
    ++candidates;
    if (!lowest || q.y < lowest->position().y) lowest = o;
  }
  GameObject* pick = lowest;
  const bool again = lowest && lowest == lastTarget_.get();
  if (again && triesAtTarget_ >= kTriesPerTarget && candidates > 1) {
    const int wanted = turn_++ % candidates;
    int i = 0;
    for (GameObject* o : world.objects()) {
      if (!o->activeInHierarchy() || !isTarget(o->tag()) || o->position().y < crown_.contactY + kTargetAbove) continue;
      if (i++ == wanted) {
        pick = o;
        break;
      }
    }
    triesAtTarget_ = 0;
  } else {
    triesAtTarget_ = again ? triesAtTarget_ + 1 : 1;
  }
  lastTarget_ = lowest;
  target_ = pick;
}

void PaddleAim::outgoingDirection(Vec3 from, float speed, float g, float& outX, float& outY) const {
  outX = 0;
  outY = 1;  // straight up: no target, or none in reach (the highest the ball can go)
  GameObject* t = target_.get();
  if (!t || speed <= 0) return;
  const Vec3 q = t->position();
  const float dx = q.x - from.x, dy = q.y - from.y;
  const float reach = std::fabs(dx);
  if (reach < 1e-3f) return;
  // The flatter of the two arcs through the target, by the tangent of its climb.
  const float s2 = speed * speed;
  float climb = 0;
  if (g <= 1e-4f) {
    climb = dy / reach;
  } else {
    const float disc = s2 * s2 - g * (g * reach * reach + 2 * dy * s2);
    if (disc < 0) return;
    climb = (s2 - std::sqrt(disc)) / (g * reach);
  }
  if (climb <= 0) return;
  // Never flatter than the steepest allowed off the vertical.
  const float across = std::min(1 / climb, maxOutgoingTan_);
  const float norm = std::sqrt(across * across + 1);
  outX = (dx > 0 ? across : -across) / norm;
  outY = 1 / norm;
}

int PaddleAim::faceLeaning(float tanLean) const {
  int k = 0;
  while (k < 4 && std::fabs(tanLean) > faceBounds_[k]) ++k;
  return tanLean < 0 ? -k : k;
}

}  // namespace smash
