// Dynamic resolution for the web page: how large the 3D picture is drawn (as a share of the
// canvas: the 3D's own canvas's size, web_canvases.h) so that a slow device keeps 30 frames a second. The UI and its
// text are always drawn at the canvas's full resolution; only the 3D under them gets coarser.
//
// The page's frames come one per 1/30 s when the device keeps up (WebFramePacer); a device that
// cannot gets them later. Every kWindow frames (or half a second) the governor looks at how long
// they took: well over 1/30 s each, it shrinks the picture by what the overrun asks for (the cost
// of drawing goes with the number of pixels, the square of the scale); a little over, by a small
// step; steadily on time, it tries a step larger. A step up that does not hold is taken back, and
// the next try waits twice as long, so the scale settles instead of see-sawing. Long gaps (a
// hidden page, a debugger) and start-up's first moments are not counted.
#pragma once

#include <algorithm>
#include <cmath>

namespace smash {

class SceneScaleGovernor {
 public:
  static constexpr double kFrameMs = 1000.0 / 30.0;
  static constexpr int kWindow = 15;         // frames judged together (half a second on time),
  static constexpr double kWindowMs = 500;   // or fewer when they take this long
  static constexpr double kWarmUpMs = 1500;  // start-up's first moments (shaders, first uploads)
  static constexpr double kSlowMs = kFrameMs * 1.12;  // this slow: shrink by the overrun
  static constexpr double kOnTimeMs = kFrameMs * 1.015;  // up to this: on time; between: a small step
  static constexpr double kStepDown = 0.95;
  static constexpr int kUpAfterWindows = 4;  // on-time windows before a step up (two seconds)
  static constexpr double kStepUp = 1.1;
  static constexpr double kGapMs = 250;      // longer intervals are pauses, not slowness
  static constexpr float kMinScale = 0.25f;

  /// Called once per game frame with the page clock in ms; returns the scale to draw it at.
  float frame(double nowMs) {
    if (first_ < 0) first_ = nowMs;
    if (last_ >= 0) {
      double dt = nowMs - last_;
      if (dt > 0 && dt < kGapMs && nowMs - first_ > kWarmUpMs) {
        sum_ += dt;
        ++counted_;
        if (counted_ == kWindow || sum_ >= kWindowMs) judge(sum_ / counted_);
      }
    }
    last_ = nowMs;
    return scale_;
  }
  float scale() const { return scale_; }

 private:
  void judge(double meanMs) {
    sum_ = 0;
    counted_ = 0;
    if (meanMs > kOnTimeMs) {
      if (sinceUp_ >= 0 && sinceUp_ <= 2) {
        // The last step up did not hold: back to where it was, and wait longer before the next.
        scale_ = beforeUp_;
        holdWindows_ = std::min(holdWindows_ * 2, 240);
      } else if (meanMs > kSlowMs) {
        // Drawing costs as the pixels, the square of the scale; a little more than the overrun
        // asks, for the part of a frame that does not shrink with the picture.
        scale_ = std::max(kMinScale, float(scale_ * std::sqrt(kFrameMs / meanMs) * 0.92));
      } else {
        scale_ = std::max(kMinScale, float(scale_ * kStepDown));
      }
      sinceUp_ = -1;
      onTime_ = 0;
      waited_ = 0;
      return;
    }
    if (sinceUp_ >= 0) ++sinceUp_;
    if (scale_ >= 1) {
      onTime_ = 0;
      return;
    }
    ++waited_;
    if (++onTime_ >= kUpAfterWindows && waited_ >= holdWindows_) {
      beforeUp_ = scale_;
      scale_ = std::min(1.0f, float(scale_ * kStepUp));
      sinceUp_ = 0;
      onTime_ = 0;
      waited_ = 0;
    }
  }

  double first_ = -1, last_ = -1;
  double sum_ = 0;
  int counted_ = 0;
  float scale_ = 1;
  float beforeUp_ = 1;
  int sinceUp_ = -1;  // windows since the last step up (-1: none pending)
  int onTime_ = 0;
  int waited_ = 0;
  int holdWindows_ = 4;
};

}  // namespace smash
