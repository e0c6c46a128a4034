// The same workload on Box2D 2.4.1 (Debian's libbox2d), the yardstick: bullets for the balls,
// restitution threshold 0, 8 velocity and 3 position iterations, a kinematic paddle driven by
// velocity so it reaches its next x each step.
#include <box2d/box2d.h>

#include <cmath>
#include <vector>

#include "brick_scene.h"
#include "hit_tracker.h"

namespace smash::bench {
namespace {

enum Kind : uintptr_t { kOther = 0, kBallSolid = 1, kBrickSolid = 2, kBrickTrigger = 3 };

// Packs the kind into the two low bits and the index above them: the trigger of brick 5 becomes 3
// | 20 = 23, and 23 & 3 gives 3 again, 23 >> 2 gives 5. A kind above 3 would spill into the index.
uintptr_t tag(Kind k, int index) { return uintptr_t(k) | (uintptr_t(index) << 2); }
Kind kindOf(uintptr_t t) { return Kind(t & 3); }
int indexOf(uintptr_t t) { return int(t >> 2); }

// Only records contacts while the world steps; the scene reads the list after Step returns, when
// it can order the events as it needs.
class Listener : public b2ContactListener {
 public:
  struct Event {
    bool begin;
    Kind brickKind;
    int ball, brick;
  };
  std::vector<Event> events;
  bool track = false;

  void BeginContact(b2Contact* c) override { note(c, true); }
  void EndContact(b2Contact* c) override { note(c, false); }

 private:
  void note(b2Contact* c, bool begin) {
    if (!track) return;
    uintptr_t a = c->GetFixtureA()->GetUserData().pointer, b = c->GetFixtureB()->GetUserData().pointer;
    // Box2D may report the two fixtures in either order, so the ball is moved to the first place.
    // Two balls pass the first half of the next test and are dropped by the second, as neither is
    // a brick.
    if (kindOf(b) == kBallSolid) std::swap(a, b);
    if (kindOf(a) != kBallSolid || (kindOf(b) != kBrickSolid && kindOf(b) != kBrickTrigger)) return;
    events.push_back({begin, kindOf(b), indexOf(a), indexOf(b)});
  }
};

class Box2dScene : public BrickScene {
 public:
  explicit Box2dScene(const SceneSetup& setup) : setup_(setup), world_(b2Vec2(0, setup.gravity)) {
    listener_.track = setup.track;
    world_.SetContactListener(&listener_);
    b2BodyDef sd;
    b2Body* walls = world_.CreateBody(&sd);
    float t = 0.2f;
    // Each box is centred half a thickness beyond the limit so that its inner face lies on it: the
    // left wall has its centre at -3.4 and its face at -3.3.
    box(walls, {-kWallX - t / 2, 1.25f}, {t / 2, 6.5f}, false, kOther, 0);
    box(walls, {kWallX + t / 2, 1.25f}, {t / 2, 6.5f}, false, kOther, 0);
    box(walls, {0, kCeilingY + t / 2}, {kWallX + t, t / 2}, false, kOther, 0);
    box(walls, {0, kFloorY - t / 2}, {kWallX + t, t / 2}, false, kOther, 0);
    std::vector<P2> bricks = brickCenters(setup.bricks);
    for (size_t i = 0; i < bricks.size(); ++i) {
      b2BodyDef bd;
      bd.position.Set(bricks[i].x, bricks[i].y);
      b2Body* b = world_.CreateBody(&bd);
      box(b, {0, 0}, {kBrickHalfW, kBrickHalfH}, false, kBrickSolid, int(i));
      // The sensor shares the brick's body and index but reports contacts without pushing the
      // ball.
      box(b, {0, 0}, {kBrickHalfW + kTriggerGrow, kBrickHalfH + kTriggerGrow}, true, kBrickTrigger, int(i));
    }
    b2BodyDef pd;
    pd.type = b2_kinematicBody;
    pd.position.Set(0, kPaddleY);
    paddle_ = world_.CreateBody(&pd);
    box(paddle_, {0, 0}, {kPaddleHalfW, kPaddleHalfH}, false, kOther, 0);

    std::vector<P2> pos, vel;
    ballStarts(setup, pos, vel);
    for (int i = 0; i < setup.balls; ++i) {
      b2BodyDef bd;
      bd.type = b2_dynamicBody;
      bd.bullet = true;
      bd.fixedRotation = true;
      bd.position.Set(pos[size_t(i)].x, pos[size_t(i)].y);
      bd.linearVelocity.Set(vel[size_t(i)].x, vel[size_t(i)].y);
      b2Body* b = world_.CreateBody(&bd);
      b2CircleShape c;
      c.m_radius = kRadius;
      b2FixtureDef fd;
      fd.shape = &c;
      fd.density = 1.0f / (b2_pi * kRadius * kRadius);  // mass 1
      fd.friction = 0;
      fd.restitution = 1;
      fd.restitutionThreshold = 0;
      fd.userData.pointer = tag(kBallSolid, i);
      // Fixtures that share a negative group never collide with each other in Box2D; walls, bricks
      // and paddle keep group 0, so the balls still bounce off those.
      if (!setup.ballsCollide) fd.filter.groupIndex = -1;
      b->CreateFixture(&fd);
      balls_.push_back(b);
    }
    tracker_.reset(setup.balls, setup.bricks);
  }

  void step(int n) override {
    float target = paddleX(setup_, n);
    // The velocity comes from the paddle's actual position, so a small error in one step is made
    // up in the next. In mid-sweep the target moves 0.09 a step, giving 0.09 / 0.02 = 4.5 u/s.
    paddle_->SetLinearVelocity(b2Vec2((target - paddle_->GetPosition().x) / kStep, 0));
    listener_.events.clear();
    world_.Step(kStep, 8, 3);
    if (!setup_.track) return;
    // Trigger entries go in before solid touches, because both can begin in one step and Box2D's
    // order between them is not fixed. The inside state is updated last, after endStep, so that
    // until then it still describes the time before this step.
    for (const auto& e : listener_.events)
      if (e.begin && e.brickKind == kBrickTrigger) tracker_.triggerEnter(n, e.ball, e.brick);
    for (const auto& e : listener_.events)
      if (e.begin && e.brickKind == kBrickSolid) tracker_.solidTouch(n, e.ball, e.brick);
    tracker_.endStep(n);
    for (const auto& e : listener_.events)
      if (e.brickKind == kBrickTrigger) tracker_.setInside(e.ball, e.brick, e.begin);
  }

  void ballPositions(std::vector<P2>& out) const override {
    out.clear();
    for (const b2Body* b : balls_) out.push_back({b->GetPosition().x, b->GetPosition().y});
  }
  // Needs at least one ball, since the sum is divided by their number.
  double meanSpeed() const override {
    double s = 0;
    for (const b2Body* b : balls_) s += double(b->GetLinearVelocity().Length());
    return s / double(balls_.size());
  }
  // Gravity is negative, so height adds energy: at gravity -5, a ball of mass 1 with speed 4 at y
  // = 2 counts 8 + 10 = 18. Rotation is fixed and needs no term.
  double energy() const override {
    double e = 0;
    for (const b2Body* b : balls_) {
      b2Vec2 v = b->GetLinearVelocity();
      e += 0.5 * double(b->GetMass()) * double(v.x * v.x + v.y * v.y) -
           double(b->GetMass()) * double(setup_.gravity) * double(b->GetPosition().y);
    }
    return e;
  }
  int hits() const override { return tracker_.hits(); }
  int missedEntries() const override { return tracker_.missed(); }

 private:
  // The centre is relative to the body and the size is given as half extents. CreateFixture copies
  // the shape, so a local one is enough.
  void box(b2Body* body, P2 c, P2 half, bool sensor, Kind k, int index) {
    b2PolygonShape s;
    s.SetAsBox(half.x, half.y, b2Vec2(c.x, c.y), 0);
    b2FixtureDef fd;
    fd.shape = &s;
    fd.isSensor = sensor;
    fd.friction = 0;
    fd.restitution = 1;
    fd.restitutionThreshold = 0;
    fd.userData.pointer = tag(k, index);
    body->CreateFixture(&fd);
  }

  SceneSetup setup_;
  b2World world_;
  Listener listener_;
  b2Body* paddle_ = nullptr;
  // Owned by world_; a ball's place in this list is the index in its fixture's tag.
  std::vector<b2Body*> balls_;
  HitTracker tracker_;
};

}  // namespace

std::unique_ptr<BrickScene> makeBox2dScene(const SceneSetup& setup) { return std::make_unique<Box2dScene>(setup); }

}  // namespace smash::bench
