// Colour help: each brick's mark (its hits left from two on, a heart, a question mark) and the
// hit-count palette it wears, kept in step with the setting and the hits; and the palette's five
// colours checked against the three common colour-vision deficiencies by simulation, not by eye.
#include <array>
#include <cmath>
#include <utility>

#include "bricks/colour_help.h"
#include "bricks/joker_brick_static.h"
#include "bricks/reward_brick_static.h"
#include "bricks/standard_brick_static.h"
#include "shared/comfort.h"
#include "tests/ballpaddle/fixture.h"
#include "platform/core/render_components.h"
#include "scenes/templates_bricks.h"

namespace smash::test {
namespace {

class ColourHelpTest : public ArenaTest {
 protected:
  void TearDown() override {
    ArenaTest::TearDown();
    Comfort::load(nullptr, false);
  }
  void load(int level, float difficulty, bool help) {
    store.setInt(Comfort::kColourHelpKey, help ? 1 : 0);
    ArenaTest::load(level, difficulty);
  }
  static std::string markOf(const Behaviour& b) {
    const auto* m = b.gameObject().getComponent<BrickMark>();
    return m ? m->text : "(no mark)";
  }
  Collider& ball() {
    GameObject* o = world->create("tapper");
    o->setTag("Ball");
    o->setPosition({0, 30, 0});
    return Collider::sphere(*o, 0.1f, true);
  }
};

TEST_F(ColourHelpTest, AStandardBrickShowsItsHitsLeftAndWearsTheirColourUntilTheLastHit) {
  load(1, 2, true);  // five hits at difficulty 2
  auto& b = spawn<StandardBrickStatic>("StandardBrickStatic", {0, 1.5f, 0});
  for (int left = 5; left >= 1; --left) {
    SCOPED_TRACE(left);
    frames(1);
    EXPECT_EQ(markOf(b), left >= 2 ? std::to_string(left) : "");
    EXPECT_EQ(b.meshrenderer->material, colourhelp::material(left));
    b.onTriggerEnter(ball());
    frames(11);  // past the cooldown
  }
  EXPECT_EQ(countNamed("StaticBrick"), 0);  // the fifth hit broke it
}

TEST_F(ColourHelpTest, SwitchingItOffTakesTheMarkAwayAndPutsTheHitsOwnLookBack) {
  load(5, 0, true);  // three hits
  auto& b = spawn<StandardBrickStatic>("StandardBrickStatic", {0, 1.5f, 0});
  b.onTriggerEnter(ball());  // two left, wearing "four" by the hit ramp
  frames(1);
  EXPECT_EQ(markOf(b), "2");
  EXPECT_EQ(b.meshrenderer->material, colourhelp::material(2));
  Comfort::setColourHelp(&store, false);
  frames(1);
  EXPECT_EQ(markOf(b), "");
  EXPECT_EQ(b.meshrenderer->material, b.four);
  // And on again while paused: the rendered frame shows it, with no physics step.
  world->setTimeScale(0);
  Comfort::setColourHelp(&store, true);
  frames(1);
  EXPECT_EQ(markOf(b), "2");
}

TEST_F(ColourHelpTest, RewardsShowAHeartJokersAQuestionMarkAndNothingWhileOff) {
  for (bool help : {true, false}) {
    SCOPED_TRACE(help);
    load(1, 0, help);
    auto& reward = spawn<RewardBrickStatic>("RewardBrickStatic", {-1, 1.5f, 0});
    auto& joker = spawn<JokerBrickStatic>("JokerBrickStatic", {1, 1.5f, 0});
    auto& standard = spawn<StandardBrickStatic>("StandardBrickStatic", {0, 2.5f, 0});
    frames(1);
    EXPECT_EQ(markOf(reward), help ? "\u2665" : "");
    EXPECT_EQ(markOf(joker), help ? "?" : "");
    EXPECT_EQ(markOf(standard), "");  // one hit at level 1, difficulty 0: nothing to count
    // Off, a brick wears what its hits give it.
    if (!help) EXPECT_EQ(standard.meshrenderer->material, standard.one);
  }
}

TEST_F(ColourHelpTest, TheMarkInkReadsOnEveryPaletteColour) {
  for (const Color& c : colourhelp::palette()) {
    const Color ink = colourhelp::inkOn(c);
    auto luma = [](Color x) { return 0.2126f * x.r + 0.7152f * x.g + 0.0722f * x.b; };
    EXPECT_GT(std::fabs(luma(ink) - luma(c)), 0.4f) << c.r << " " << c.g << " " << c.b;
  }
}

// The simulation: sRGB to linear light, the Machado, Oliveira and Fernandes (2009) matrices for a
// full protan, deutan and tritan deficiency, then CIELAB distance (CIE76) between every two colours.
using Rgb = std::array<double, 3>;
double toLinear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
std::array<double, 3> lab(const Rgb& linear) {
  const double x = 0.4124 * linear[0] + 0.3576 * linear[1] + 0.1805 * linear[2];
  const double y = 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2];
  const double z = 0.0193 * linear[0] + 0.1192 * linear[1] + 0.9505 * linear[2];
  auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
  const double fx = f(x / 0.95047), fy = f(y), fz = f(z / 1.08883);
  return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}
using Matrix = std::array<Rgb, 3>;
const std::pair<const char*, Matrix> kVisions[] = {
    {"typical", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protan", {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deutan", {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"tritan", {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
};
/// The least distance between two of the five colours as a viewer with `m` sees them.
double closestPair(const std::array<Color, 5>& colours, const Matrix& m) {
  std::array<std::array<double, 3>, 5> seen;
  for (size_t i = 0; i < 5; ++i) {
    const Rgb l{toLinear(colours[i].r), toLinear(colours[i].g), toLinear(colours[i].b)};
    Rgb s;
    for (size_t r = 0; r < 3; ++r) s[r] = std::clamp(m[r][0] * l[0] + m[r][1] * l[1] + m[r][2] * l[2], 0.0, 1.0);
    seen[i] = lab(s);
  }
  double least = 1e9;
  for (size_t i = 0; i < 5; ++i)
    for (size_t j = i + 1; j < 5; ++j) {
      const double d = std::hypot(seen[i][0] - seen[j][0], seen[i][1] - seen[j][1], seen[i][2] - seen[j][2]);
      least = std::min(least, d);
    }
  return least;
}
// Two colours 20 apart in CIELAB are told apart at a glance, on a small brick too.
constexpr double kApart = 20;

TEST_F(ColourHelpTest, ThePaletteStaysApartUnderEveryCommonColourVisionDeficiency) {
  for (const auto& [vision, m] : kVisions)
    EXPECT_GE(closestPair(colourhelp::palette(), m), kApart) << vision;
}

TEST_F(ColourHelpTest, TheSimulationFindsTheHitRampsOwnColoursTooCloseForSomeViewers) {
  // The plain ramp (steel blue, teal, green, orange, red) is why colour help has a palette of its
  // own: under a deutan or tritan deficiency two of its stages come within reach of each other.
  std::array<Color, 5> ramp;
  for (int i = 0; i < 5; ++i) ramp[size_t(i)] = standardBrickMaterial(i)->color;
  double worst = 1e9;
  for (const auto& [vision, m] : kVisions) worst = std::min(worst, closestPair(ramp, m));
  EXPECT_LT(worst, kApart);
}

}  // namespace
}  // namespace smash::test
