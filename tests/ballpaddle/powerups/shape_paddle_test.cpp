// The shape-shifting paddle through its button: the nine shapes in turn with their pictures, each
// shape's profile, the easing of 0.01 a frame, the wear materials, the gun's veto and the timed
// reshaping.
#include "powerup_fixture.h"

namespace smash::test {
namespace {

// Target heights by shape, in the order centre, r1..r4, l1..l4.
constexpr float kProfiles[9][9] = {
    {0.18f, 0.18f, 0.18f, 0.18f, 0.18f, 0.18f, 0.18f, 0.18f, 0.18f},
    {0, 0.211f, 0.262f, 0.341f, 0.452f, 0.211f, 0.262f, 0.341f, 0.452f},
    {0.2795f, 0.264f, 0.225f, 0.165f, 0.095f, 0.264f, 0.225f, 0.165f, 0.095f},
    {0, 0.268f, 0.138f, 0.268f, 0.138f, 0.268f, 0.138f, 0.268f, 0.138f},
    {0.28f, 0.412f, 0.294f, 0.18f, 0.054f, 0.412f, 0.294f, 0.18f, 0.054f},
    {0.257f, 0.17f, 0.283f, 0.404f, 0.52f, 0.17f, 0.283f, 0.404f, 0.52f},
    {0, 0.268f, 0.138f, 0.268f, 0.138f, 0.268f, 0.138f, 0.268f, 0.138f},
    {0, 0.209f, 0.237f, 0.268f, 0.295f, 0.155f, 0.128f, 0.1f, 0.065f},
    {0, 0.155f, 0.128f, 0.1f, 0.065f, 0.209f, 0.237f, 0.268f, 0.295f},
};

// Heights the paddle is heading for, in kProfiles' column order, so index i lines up with column
// i.
std::vector<float> targets(const PaddleMix& m) {
  return {m.cy, m.r1y, m.r2y, m.r3y, m.r4y, m.l1y, m.l2y, m.l3y, m.l4y};
}
// Heights reached so far by the easing, in the same order. They lag behind targets() until enough
// frames have run.
std::vector<float> actual(const PaddleMix& m) {
  return {m.actualcy, m.actualr1y, m.actualr2y, m.actualr3y, m.actualr4y,
          m.actuall1y, m.actuall2y, m.actuall3y, m.actuall4y};
}
// The segment objects themselves in that order, for checking that the eased heights reach the
// scene.
std::vector<ObjectRef> segments(const PaddleMix& m) { return {m.centre, m.r1, m.r2, m.r3, m.r4, m.l1, m.l2, m.l3, m.l4}; }

std::string picture(World& w) { return w.findAny("paddleimage")->getComponent<Image>()->sprite; }

TEST_F(PowerUpTest, NinePressesStepThroughEveryShapeAndBackToTheFlatPaddle) {
  load();
  EXPECT_EQ(picture(*world), menu().onesprite) << "the flat paddle's picture from the start";
  startPlay(5);
  // Indexed by shape number, so shape 0 pairs with onesprite and shape 8 with ninesprite.
  const std::string* pictures[9] = {&menu().onesprite,  &menu().twosprite,   &menu().threesprite,
                                    &menu().foursprite, &menu().fivesprite,  &menu().sixsprite,
                                    &menu().sevensprite, &menu().eightsprite, &menu().ninesprite};
  for (int press_ = 1; press_ <= 9; ++press_) {
    // Presses 1 to 8 give shapes 1 to 8, and the ninth gives 9 % 9 = 0, the flat paddle again.
    const int shape = press_ % 9;
    // Taking the sounds empties the list, so the check below can be met by this press alone.
    world->takeSoundsStarted();
    ASSERT_TRUE(press("shapebtn"));
    EXPECT_TRUE(soundStarted("paddlechange"));
    EXPECT_EQ(PaddleMix::paddleshape, shape);
    EXPECT_EQ(picture(*world), *pictures[shape]);
    // No frame has run since the press: the new targets are set at once, and the easing alone
    // takes time.
    std::vector<float> t = targets(mix());
    for (int i = 0; i < 9; ++i) EXPECT_FLOAT_EQ(t[i], kProfiles[shape][i]) << "shape " << shape << " segment " << i;
    // Eased fully in (the largest change is under 0.6, so 60 frames), the segments stand there.
    frames(62);
    // The longest trip is r4 and l4 going from shape 4 to shape 5, 0.054 to 0.52, a change of
    // 0.466 or 47 frames. The wait also covers the extra frame a segment needs to show its height.
    std::vector<float> a = actual(mix());
    std::vector<ObjectRef> seg = segments(mix());
    for (int i = 0; i < 9; ++i) {
      EXPECT_FLOAT_EQ(a[i], kProfiles[shape][i]) << "shape " << shape << " segment " << i;
      EXPECT_FLOAT_EQ(seg[i]->localPosition().y, kProfiles[shape][i]) << "shape " << shape << " segment " << i;
    }
  }
  EXPECT_EQ(PaddleMix::paddleshape, 0);
  EXPECT_EQ(picture(*world), menu().onesprite);
  // Every picture is a different sprite.
  for (int i = 0; i < 9; ++i)
    for (int j = i + 1; j < 9; ++j) EXPECT_NE(*pictures[i], *pictures[j]);
}

TEST_F(PowerUpTest, ShapesThreeAndSixAreTheSameProfile) {
  load();
  // Targets are written by the call itself, so the two profiles can be compared without running a
  // frame between them.
  mix().PaddleShapeChange(3);
  std::vector<float> three = targets(mix());
  mix().PaddleShapeChange(6);
  EXPECT_EQ(targets(mix()), three);
}

TEST_F(PowerUpTest, AnUnknownShapeFallsBackFlatAndTheButtonLeavesItAlone) {
  load();
  startPlay(5);
  // The log is compared whole further down, so lines left by loading and serving must go first.
  Log::clear();
  // Shapes run from 0 to 8, so 9 is the first number outside. The number is kept as given while
  // the targets fall back to 0.18.
  mix().PaddleShapeChange(9);
  EXPECT_EQ(PaddleMix::paddleshape, 9);
  for (float t : targets(mix())) EXPECT_FLOAT_EQ(t, 0.18f);
  EXPECT_EQ(Log::all(), (std::vector<std::string>{"Problem Here, reverted to a default"}));
  world->takeSoundsStarted();
  ASSERT_TRUE(press("shapebtn"));
  EXPECT_TRUE(soundStarted("paddlechange"));
  EXPECT_EQ(PaddleMix::paddleshape, 9) << "no next shape after an unknown one";
  EXPECT_EQ(picture(*world), menu().onesprite);
  // Still the one line from the direct call: the press did not run the fallback a second time.
  EXPECT_EQ(Log::all().size(), 1u);
}

TEST_F(PowerUpTest, SegmentsEaseAtOneHundredthAFrameAndSnapOntoTheTarget) {
  load();
  startPlay(5);
  ASSERT_TRUE(press("shapebtn"));  // flat to the trough: the centre falls 0.18, r4 rises 0.272
  float c0 = mix().actualcy, r40 = mix().actualr4y;
  // The frame counts below hold only from a fully flat start, so a different height stops the test
  // here.
  ASSERT_FLOAT_EQ(c0, 0.18f);
  // Both directions are followed while neither segment has arrived: the centre needs 18 frames for
  // 0.18, r4 needs 28 for 0.272.
  for (int f = 1; f <= 17; ++f) {
    frames(1);
    EXPECT_NEAR(mix().actualcy, c0 - 0.01f * float(f), 1e-4f) << "frame " << f;
    EXPECT_NEAR(mix().actualr4y, r40 + 0.01f * float(f), 1e-4f) << "frame " << f;
  }
  // 0.18 - 17 * 0.01 leaves 0.01 to go: the 18th frame snaps the centre onto 0 exactly.
  frames(1);
  // Compared exactly, not nearly: repeated subtraction of 0.01 alone could leave a small
  // remainder, and the snap removes it.
  EXPECT_EQ(mix().actualcy, 0.0f);
  // The segment shows the height reached on the frame before.
  frames(1);
  EXPECT_EQ(mix().centre->localPosition().y, 0.0f);
}

TEST_F(PowerUpTest, ShapeButtonDoesNothingButItsSoundWhileTheGunIsInUse) {
  load(50);
  startPlay(5);
  Paddle::activepaddle = 1;
  // The button's state follows the active paddle on the next frame, not at the assignment.
  frames(1);
  EXPECT_FALSE(usable("shapebtn"));
  world->takeSoundsStarted();
  // Calls the handler directly, since the button is disabled. This shows that the handler itself
  // refuses the change too.
  menu().PaddleShapeSwap();
  EXPECT_TRUE(soundStarted("paddlechange"));
  EXPECT_EQ(PaddleMix::paddleshape, 0);
  EXPECT_EQ(picture(*world), menu().onesprite);
}

TEST_F(PowerUpTest, TheGunAndBackBringsThePaddleBackFlatAndLeavesThePicture) {
  load(50);
  startPlay(5);
  // Four presses in a row without frames between them: the shape number steps on each press and
  // does not wait for the easing.
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(press("shapebtn"));
  ASSERT_EQ(PaddleMix::paddleshape, 4);
  ASSERT_TRUE(press("aagunbtn"));
  // framesUntil gives -1 when its limit runs out, so a result above 0 means the swap finished.
  ASSERT_GT(framesUntil([] { return Paddle::guninplace == 1; }), 0);
  menu().AAGun();  // and back
  ASSERT_GT(framesUntil([] { return !Paddle::paddleswapper; }), 0);
  EXPECT_EQ(Paddle::activepaddle, 0);
  EXPECT_EQ(PaddleMix::paddleshape, 0);
  EXPECT_FLOAT_EQ(mix().cy, 0.18f);
  EXPECT_FLOAT_EQ(mix().r1y, 0.18f);
  // fivesprite belongs to shape 4, the one chosen before the gun came in. The swap resets shape
  // and targets but not the picture.
  EXPECT_EQ(picture(*world), menu().fivesprite) << "the button keeps the picture it showed";
}

TEST_F(PowerUpTest, BothBodiesWearTheBandOfTheSharedHitCount) {
  load(100);
  startPlay(5);
  const struct {
    // Bands are 100 hits wide: 99 is still band 0, 100 starts band 1, and 250 falls in band 2.
    // From 400 on it is band 4, and 500 stays there instead of running past the fifth material.
    int hits;
    int band;  // 0..4: one..five
  } cases[] = {{0, 0}, {99, 0}, {100, 1}, {250, 2}, {399, 3}, {499, 4}, {500, 4}};
  PaddleMix& m = mix();
  const MaterialRef bands[5] = {m.one, m.two, m.three, m.four, m.five};
  for (const auto& c : cases) {
    // Writes the shared count directly; the following frame puts the matching material on every
    // part.
    Paddle::paddlehits = c.hits;
    frames(1);
    for (const ObjectRef& part : m.materialswapper)
      EXPECT_EQ(part->getComponent<MeshRenderer>()->material, bands[c.band]) << c.hits;
  }
  // The gun, brought in, wears the same band from its own materials.
  Paddle::paddlehits = 250;
  ASSERT_TRUE(press("aagunbtn"));
  ASSERT_GT(framesUntil([] { return Paddle::guninplace == 1; }), 0);
  frames(2);
  AAGun& g = gun();
  // An empty list would let the loop below pass without checking anything.
  ASSERT_FALSE(g.materialswapper.empty());
  for (const ObjectRef& part : g.materialswapper) EXPECT_EQ(part->getComponent<MeshRenderer>()->material, g.three);
  EXPECT_NE(g.three, m.three) << "the gun has wear materials of its own";
}

TEST_F(PowerUpTest, TimedReshapingPicksAShapeEveryFiveSeconds) {
  load();
  Log::clear();
  // The first shape is drawn inside this call, so it can be read before any frame runs.
  mix().KeepChangingShape();
  int first = PaddleMix::paddleshape;
  EXPECT_GE(first, 0);
  EXPECT_LE(first, 8);
  std::vector<int> seen{first};
  for (int k = 0; k < 6; ++k) {
    frames(150);  // five seconds at 30 frames a second
    seen.push_back(PaddleMix::paddleshape);
    EXPECT_GE(seen.back(), 0);
    EXPECT_LE(seen.back(), 8);
  }
  bool changed = false;
  for (int s : seen) changed = changed || s != first;
  // With even, independent draws, six later shapes all matching the first would be a 1 in 9^6
  // chance, or 1 in 531441.
  EXPECT_TRUE(changed) << "seven random draws of nine shapes were all the same";
  EXPECT_FALSE(logHas("Problem Here, reverted to a default"));
}

}  // namespace
}  // namespace smash::test
