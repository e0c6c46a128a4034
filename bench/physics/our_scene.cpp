// The workload on our physics.
#include <vector>

#include "brick_scene.h"
#include "hit_tracker.h"
#include "platform/physics/physics_world.h"

namespace smash::bench {
namespace {

using physics::ColliderDesc;
using physics::ColliderId;
using physics::Pose;
using physics::Shape;

// Builds the arena in a physics::World and turns the engine's collider pairs into ball and brick
// numbers for HitTracker. The constructor tags colliders through mark(); step() reads the tags
// back through ballBrick().
class OurScene : public BrickScene {
 public:
  explicit OurScene(const SceneSetup& setup) : setup_(setup) {
    w_.setGravity({0, setup.gravity, 0});
    // Each box is centred half a thickness beyond its limit, so its inner face lies on kWallX,
    // kCeilingY or kFloorY.
    float t = 0.2f;
    box({-kWallX - t / 2, 1.25f}, {t / 2, 6.5f}, false);
    box({kWallX + t / 2, 1.25f}, {t / 2, 6.5f}, false);
    box({0, kCeilingY + t / 2}, {kWallX + t, t / 2}, false);
    box({0, kFloorY - t / 2}, {kWallX + t, t / 2}, false);
    paddle_ = box({0, kPaddleY}, {kPaddleHalfW, kPaddleHalfH}, false);
    std::vector<P2> bricks = brickCenters(setup.bricks);
    for (size_t i = 0; i < bricks.size(); ++i) {
      mark(box(bricks[i], {kBrickHalfW, kBrickHalfH}, false), Kind::BrickSolid, int(i));
      mark(box(bricks[i], {kBrickHalfW + kTriggerGrow, kBrickHalfH + kTriggerGrow}, true), Kind::BrickTrigger, int(i));
    }
    std::vector<P2> pos, vel;
    ballStarts(setup, pos, vel);
    for (int i = 0; i < setup.balls; ++i) {
      physics::BodyDesc bd;
      bd.position = {pos[size_t(i)].x, pos[size_t(i)].y, 0};
      bd.velocity = {vel[size_t(i)].x, vel[size_t(i)].y, 0};
      physics::BodyId b = w_.createBody(bd);
      ColliderDesc d;
      d.shape = Shape::Sphere;
      d.radius = kRadius;
      d.bounciness = 1;
      d.friction = 0;
      d.group = setup.ballsCollide ? 0 : 1;
      mark(w_.createCollider(d, b, Pose{}), Kind::BallSolid, i);
      // The trigger sphere is left unmarked, so kindOf() gives Other and its events are not
      // counted on top of the solid sphere's.
      d.trigger = true;  // the game's balls carry a trigger sphere too
      w_.createCollider(d, b, Pose{});
      balls_.push_back(b);
    }
    // The tracker numbers pairs as ball * bricks + brick: with 49 bricks, ball 2 and brick 5 share
    // slot 103. Brick indexes must therefore stay below setup.bricks.
    tracker_.reset(setup.balls, setup.bricks);
  }

  void step(int n) override {
    w_.setColliderPose(paddle_, Pose{{paddleX(setup_, n), kPaddleY, 0}, {}, {1, 1, 1}});
    w_.step(kStep);
    if (!setup_.track) return;
    using K = physics::TriggerEvent::Kind;
    for (const auto& e : w_.triggerEvents()) {
      int ball, brick;
      if (e.kind == K::Enter && ballBrick(e.a.index, e.b.index, Kind::BrickTrigger, &ball, &brick))
        tracker_.triggerEnter(n, ball, brick);
    }
    for (const auto& c : w_.contacts()) {
      int ball, brick;
      if (ballBrick(c.a.index, c.b.index, Kind::BrickSolid, &ball, &brick)) tracker_.solidTouch(n, ball, brick);
    }
    tracker_.endStep(n);
    // A second pass, because solidTouch() needs the inside state from before this step. If a ball
    // inside a brick hits it and leaves in step 12, applying the leave first would make that hit
    // pending and, with no enter in step 13, missed.
    for (const auto& e : w_.triggerEvents()) {
      int ball, brick;
      if (ballBrick(e.a.index, e.b.index, Kind::BrickTrigger, &ball, &brick)) tracker_.setInside(ball, brick, e.kind == K::Enter);
    }
  }

  void ballPositions(std::vector<P2>& out) const override {
    out.clear();
    for (auto b : balls_) out.push_back({w_.bodyPosition(b).x, w_.bodyPosition(b).y});
  }
  double meanSpeed() const override {
    double s = 0;
    for (auto b : balls_) s += double(length(w_.bodyVelocity(b)));
    return s / double(balls_.size());
  }
  // Energy per unit mass. Gravity is the signed y component, so subtracting its product with y
  // makes height count as positive: gravity -5, speed 4 and y 2 give 8 + 10 = 18.
  double energy() const override {
    double e = 0;
    for (auto b : balls_) e += 0.5 * double(lengthSq(w_.bodyVelocity(b))) - double(setup_.gravity) * w_.bodyPosition(b).y;
    return e;
  }
  int hits() const override { return tracker_.hits(); }
  int missedEntries() const override { return tracker_.missed(); }

 private:
  enum class Kind : uint8_t { Other, BallSolid, BrickSolid, BrickTrigger };

  ColliderId box(P2 c, P2 half, bool trigger) {
    ColliderDesc d;
    d.shape = Shape::Box;
    d.halfExtents = {half.x, half.y, 0.1f};
    d.trigger = trigger;
    d.bounciness = 1;
    d.friction = 0;
    return w_.createCollider(d, {}, Pose{{c.x, c.y, 0}, {}, {1, 1, 1}});
  }
  void mark(ColliderId id, Kind k, int index) {
    // Both tables grow together; slots skipped on the way, such as those of the walls and paddle
    // made before the first mark, become Other with index -1.
    if (kind_.size() <= id.index) {
      kind_.resize(id.index + 1, Kind::Other);
      index_.resize(id.index + 1, -1);
    }
    kind_[id.index] = k;
    index_[id.index] = index;
  }
  // The last ball's trigger sphere is created after the last mark, so its index can lie past the
  // table's end.
  Kind kindOf(uint32_t c) const { return c < kind_.size() ? kind_[c] : Kind::Other; }
  // Accepts the pair in either order; ball and brick are written only when it returns true.
  bool ballBrick(uint32_t a, uint32_t b, Kind brickKind, int* ball, int* brick) const {
    if (kindOf(a) == Kind::BallSolid && kindOf(b) == brickKind) {
      *ball = index_[a];
      *brick = index_[b];
      return true;
    }
    if (kindOf(b) == Kind::BallSolid && kindOf(a) == brickKind) {
      *ball = index_[b];
      *brick = index_[a];
      return true;
    }
    return false;
  }

  SceneSetup setup_;
  physics::World w_;
  ColliderId paddle_;
  std::vector<physics::BodyId> balls_;
  std::vector<Kind> kind_;
  std::vector<int> index_;
  HitTracker tracker_;
};

}  // namespace

std::unique_ptr<BrickScene> makeOurScene(const SceneSetup& setup) { return std::make_unique<OurScene>(setup); }

}  // namespace smash::bench
