// The web page's dynamic resolution: a slow device gets a smaller 3D picture until it keeps 30
// frames a second, a fast one keeps the full picture, and the scale settles instead of see-sawing.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/app/web_resolution.h"

namespace smash {
namespace {

// A device whose frame costs `fixedMs` plus `pixelMs` at full scale (scaled by the picture's
// pixels), never faster than 1/30 s. Runs `seconds` and returns the governor's last scale; the
// frame rate of the last ten seconds comes back in `fps`.
float run(SceneScaleGovernor& g, double fixedMs, double pixelMs, double seconds, double& fps,
          double startMs = 1000.0) {
  double now = startMs;
  float scale = 1;
  int lastFrames = 0;
  for (;;) {
    double cost = fixedMs + pixelMs * double(scale) * double(scale);
    now += std::max(cost, SceneScaleGovernor::kFrameMs);
    scale = g.frame(now);
    if (now - startMs > (seconds - 10) * 1000) ++lastFrames;
    if (now - startMs > seconds * 1000) break;
  }
  fps = lastFrames / 10.0;
  return scale;
}

TEST(SceneScaleGovernor, AFastDeviceKeepsTheFullPicture) {
  SceneScaleGovernor g;
  double fps = 0;
  EXPECT_EQ(run(g, 5, 20, 20, fps), 1.0f);  // 25 ms a frame: on time
  EXPECT_NEAR(fps, 30, 1);
}

TEST(SceneScaleGovernor, ASlowDeviceGetsASmallerPictureAndHoldsThirtyFrames) {
  struct Case {
    double fixedMs, pixelMs;  // a device at twice and at three times the pixels it can draw
  };
  for (Case c : {Case{8, 60}, Case{10, 160}}) {
    SCOPED_TRACE(c.pixelMs);
    SceneScaleGovernor g;
    double fps = 0;
    float scale = run(g, c.fixedMs, c.pixelMs, 60, fps);
    EXPECT_LT(scale, 1.0f);
    EXPECT_GE(scale, SceneScaleGovernor::kMinScale);
    EXPECT_GE(fps, 29) << "scale " << scale;
    // And not far smaller than needed: the frame at that scale uses most of its 1/30 s.
    double cost = c.fixedMs + c.pixelMs * double(scale) * double(scale);
    EXPECT_GT(cost, 0.6 * SceneScaleGovernor::kFrameMs);
  }
}

TEST(SceneScaleGovernor, AnOccasionalMissedFrameIsNotThirtyFrames) {
  // A page's frames land on the display's 60 Hz ticks: a frame a little too slow waits a whole
  // tick more (50 ms instead of 33). Above a scale of 0.7 this device misses some: at full scale
  // one frame in sixteen, 28 frames a second. The governor must not take that for on time.
  SceneScaleGovernor g;
  double now = 1000, late = 0;
  float scale = 1;
  int lastFrames = 0;
  for (int i = 0; i < 30 * 60; ++i) {
    late += std::max(0.0, (double(scale) - 0.7) * 0.21);
    double dt = SceneScaleGovernor::kFrameMs;
    if (late >= 1) {
      late -= 1;
      dt = 50;
    }
    now += dt;
    scale = g.frame(now);
    if (now > 1000 + 50000) ++lastFrames;  // the last ten seconds or so
  }
  EXPECT_LE(scale, 0.75f);
  EXPECT_GE(lastFrames / ((now - 51000) / 1000.0), 29.5);
}

TEST(SceneScaleGovernor, TheScaleSettlesRatherThanSeeSawing) {
  // Just over the edge at full scale: steps up keep failing, so they come ever more seldom.
  SceneScaleGovernor g;
  double now = 1000;
  float scale = 1;
  int changes = 0;
  float last = 1;
  for (int i = 0; i < 30 * 120; ++i) {  // two minutes
    now += std::max(4 + 34.0 * double(scale) * double(scale), SceneScaleGovernor::kFrameMs);
    scale = g.frame(now);
    if (scale != last) ++changes;
    last = scale;
  }
  EXPECT_LT(scale, 1.0f);
  EXPECT_LT(changes, 40) << "the scale keeps changing";
}

TEST(SceneScaleGovernor, PausesAndStartUpDoNotCountAsSlowness) {
  SceneScaleGovernor g;
  double now = 1000;
  // Start-up's first frames are slow (shaders, uploads), then a hidden page's gap of minutes.
  while (now < 1000 + SceneScaleGovernor::kWarmUpMs) g.frame(now += 120);
  g.frame(now += 5 * 60 * 1000);
  for (int i = 0; i < 200; ++i) g.frame(now += SceneScaleGovernor::kFrameMs);
  EXPECT_EQ(g.scale(), 1.0f);
}

}  // namespace
}  // namespace smash
