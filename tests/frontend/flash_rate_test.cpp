// Flashes with reduced motion on: the arena's brightness frame by frame, over the light show before
// play and over an air-raid level played by the autopilot (its sweeping lights, bombs, blasts and
// the bombers' wrecks), changes no more than three times in any second. The brightness is the
// light sum the mesh programs compute (the same falloff, cones and linear colours), over a grid of
// the play plane's points facing the camera. A change is a rise or a fall of a tenth or more of
// the brighter level, counted once the brightness has turned back by that much.
#include <algorithm>
#include <cmath>
#include <vector>

#include "shared/comfort.h"
#include "fixture.h"
#include "platform/core/render_components.h"

namespace smash::test {
namespace {

float linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }

/// The mean luminance the world's lights give the arena's back wall (most of what the camera sees
/// behind the play; out to where the paddle leaves play), facing the camera.
constexpr float kBackWallZ = 1.2f;
float arenaBrightness(const World& w) {
  std::vector<const Light*> lights;
  w.componentsOfType(lights);
  // Fine enough, and wide enough (the paddle's lamp goes out to x = 3.5), that a small lamp moving
  // with the paddle lights the same share of the plane wherever it is.
  constexpr int kCols = 40, kRows = 39;
  double total = 0;
  for (const Light* l : lights) {
    if (!l->enabled || !l->gameObject().activeInHierarchy() || !(l->intensity > 0)) continue;
    const float luma = (0.2126f * linear(l->color.r) + 0.7152f * linear(l->color.g) + 0.0722f * linear(l->color.b)) *
                       l->intensity;
    if (l->type == LightType::Directional) {
      total += luma * kCols * kRows;
      continue;
    }
    const Vec3 at = l->gameObject().position(), fwd = l->gameObject().forward();
    const float outer = std::cos(std::clamp(l->spotAngle, 1.0f, 179.0f) * 0.5f * 3.14159265f / 180);
    for (int i = 0; i < kCols; ++i)
      for (int j = 0; j < kRows; ++j) {
        const Vec3 p{-4.7f + 9.4f * float(i) / (kCols - 1), -4.4f + 9.2f * float(j) / (kRows - 1), kBackWallZ};
        const Vec3 d = at - p;
        const float dist2 = dot(d, d), range2 = l->range * l->range;
        if (dist2 >= range2) continue;
        const float x2 = dist2 / range2, window = 1 - x2 * x2;
        float att = window * window / (1 + 4 * x2);
        const Vec3 L = d * (1 / std::sqrt(std::max(dist2, 1e-8f)));
        if (l->type == LightType::Spot) {
          const float c = dot(L * -1.0f, fwd), inner = outer + (1 - outer) * 0.3f;
          const float t = std::clamp((c - outer) / (inner - outer), 0.0f, 1.0f);
          att *= t * t * (3 - 2 * t);
        }
        total += luma * att * std::max(-L.z, 0.0f);  // the wall faces the camera, along -z
      }
  }
  return float(total / (kCols * kRows));
}

/// The frames at which `series` changes brightness: where it has risen (fallen) by a tenth of the
/// brighter level since its last low (high).
std::vector<size_t> brightnessChanges(const std::vector<float>& series) {
  std::vector<size_t> out;
  if (series.empty()) return out;
  float extreme = series.front();
  int direction = 0;  // +1 rising, -1 falling, 0 not yet known
  for (size_t i = 1; i < series.size(); ++i) {
    const float v = series[i];
    if ((direction > 0 && v > extreme) || (direction < 0 && v < extreme)) {
      extreme = v;
      continue;
    }
    const float swing = 0.1f * std::max(std::fabs(extreme), std::fabs(v));
    if (std::fabs(v - extreme) >= swing && swing > 0) {
      direction = v > extreme ? 1 : -1;
      extreme = v;
      out.push_back(i);
    }
  }
  return out;
}

/// The most brightness changes within any 30 frames (one second) of `series`.
int mostChangesInASecond(const std::vector<float>& series) {
  const std::vector<size_t> changes = brightnessChanges(series);
  int most = 0;
  for (size_t a = 0; a < changes.size(); ++a) {
    size_t b = a;
    while (b < changes.size() && changes[b] < changes[a] + 30) ++b;
    most = std::max(most, int(b - a));
  }
  return most;
}

class FlashRateTest : public FrontEndTest {
 protected:
  void TearDown() override {
    FrontEndTest::TearDown();
    Comfort::load(nullptr, false);
  }
  /// The game scene on `level`, its how-to card seen, with reduced motion `calm`.
  void begin(int level, bool calm) {
    storeSettings();
    store.setInt("Master_Level", level);
    store.setFloat("Master_Difficulty", 2);
    store.setInt(Comfort::kReducedMotionKey, calm ? 1 : 0);
    load("03-Game");
    frames(2);
  }
  std::vector<float> watch(int frameCount) {
    std::vector<float> out;
    for (int i = 0; i < frameCount; ++i) {
      world->frame();
      out.push_back(arenaBrightness(*world));
    }
    return out;
  }
  /// The level played by the autopilot for `seconds`, watched from its start.
  std::vector<float> airRaid(bool calm, int seconds) {
    begin(21, calm);
    press("startgamebtn");
    frames(1);
    press("autopilotbtn");
    return watch(seconds * 30);
  }
};

TEST_F(FlashRateTest, TheCounterSeesAStrobeAndLetsASlowSwellThrough) {
  std::vector<float> strobe, swell;
  for (int i = 0; i < 90; ++i) {
    strobe.push_back(i % 6 < 3 ? 1.0f : 2.0f);  // five flashes a second
    swell.push_back(2 + std::sin(float(i) / 30 * 3.14159265f));  // a rise and a fall every 2 s
  }
  EXPECT_GE(mostChangesInASecond(strobe), 9);
  EXPECT_EQ(mostChangesInASecond(swell), 2);
}

TEST_F(FlashRateTest, TheLightShowChangesBrightnessAtMostThreeTimesASecond) {
  begin(1, true);
  const std::vector<float> show = watch(20 * 30);
  EXPECT_GT(*std::max_element(show.begin(), show.end()), 0.0f) << "the light show lights the arena";
  EXPECT_LE(mostChangesInASecond(show), 3);
}

TEST_F(FlashRateTest, AnAirRaidWithReducedMotionChangesBrightnessAtMostThreeTimesASecond) {
  const std::vector<float> raid = airRaid(true, 40);
  EXPECT_GT(*std::max_element(raid.begin(), raid.end()), 0.0f);
  EXPECT_LE(mostChangesInASecond(raid), 3);
}

TEST_F(FlashRateTest, BlastsInQuickSuccessionFlashUnlessMotionIsReduced) {
  for (bool calm : {false, true}) {
    SCOPED_TRACE(calm ? "reduced motion" : "plain");
    begin(1, calm);
    press("startgamebtn");
    frames(150);  // the light show over, the arena in its plain light
    std::vector<float> series = watch(15);
    // Five bricks going up in a second, as the Quarrogeddon's wall of balls clears a row.
    for (int i = 0; i < 5; ++i) {
      world->instantiate("explosion", {-1.6f + 0.8f * float(i), 2.5f, 0});
      const std::vector<float> more = watch(6);
      series.insert(series.end(), more.begin(), more.end());
    }
    const int most = mostChangesInASecond(series);
    if (calm) EXPECT_LE(most, 3);
    else EXPECT_GT(most, 3);
  }
}

TEST_F(FlashRateTest, TheQuarrogeddonWithReducedMotionChangesBrightnessAtMostThreeTimesASecond) {
  begin(1, true);
  Prefs::pp_quarrogeddon = 100;
  press("startgamebtn");
  frames(150);  // the countdown and the serve
  ASSERT_TRUE(press("quarrogeddonbtn"));
  EXPECT_GT(the<GameMenu>().quarrogeddontimer, 0) << "the wall of balls runs";
  const std::vector<float> wall = watch(12 * 30);
  EXPECT_LE(mostChangesInASecond(wall), 3);
}

}  // namespace
}  // namespace smash::test
