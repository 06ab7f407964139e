/*
 * Checks the easing curves against hand-computed points, then checks the end points and the
 * clamping of out-of-range time for the curves up to InOutBounce. Both tests go through ApplyEase,
 * which takes a curve, a time and an optional parameter. Adding a curve usually means adding rows
 * to the table and making sure the enum range in the second test still fits.
 */
#include "engine/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

using engine::Ease;

struct EasePoint {
  Ease ease;
  float t;
  float expected;
  // Left empty, the curve uses its own default. For Flash it is the number of half-flashes: with
  // 3, t = 0.5 lies one and a half in, halfway back down at 0.5, and t = 1 ends on the third one's
  // peak at 1.
  std::optional<float> parameter = std::nullopt;
};

// Expected values worked out by hand from the curves' definitions.
const EasePoint kPoints[] = {
    {Ease::Linear, 0.3f, 0.3f},
    {Ease::InSine, 0.5f, 1.0f - std::sqrt(0.5f)},            // 1 - cos(pi/4)
    {Ease::OutSine, 0.5f, std::sqrt(0.5f)},                  // sin(pi/4)
    {Ease::InOutSine, 0.25f, (1.0f - std::sqrt(0.5f)) / 2},  // (1 - cos(pi/4)) / 2
    {Ease::InOutSine, 0.5f, 0.5f},
    {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InOutQuad, 0.75f, 0.875f},
    {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.25f, 0.0625f},
    {Ease::InQuart, 0.5f, 0.0625f},
    {Ease::OutQuart, 0.5f, 0.9375f},
    {Ease::InOutQuart, 0.75f, 0.96875f},
    {Ease::InQuint, 0.5f, 0.03125f},
    {Ease::OutQuint, 0.5f, 0.96875f},
    {Ease::InOutQuint, 0.25f, 0.015625f},
    {Ease::InExpo, 0.5f, 0.03125f},  // 2^-5
    {Ease::OutExpo, 0.5f, 0.96875f},
    {Ease::InOutExpo, 0.25f, 0.015625f},
    {Ease::InCirc, 0.5f, 1.0f - std::sqrt(0.75f)},
    {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
    {Ease::InOutCirc, 0.5f, 0.5f},
    // s = 1.70158: (s+1)/8 - s/4 and 1 - (s+1)/8 + s/4.
    {Ease::InBack, 0.5f, -0.0876975f},
    {Ease::OutBack, 0.5f, 1.0876975f},
    {Ease::OutBack, 0.5f, 1.0f - 3.0f / 8 + 2.0f / 4, 2.0f},  // a chosen overshoot of 2
    {Ease::InOutBack, 0.5f, 0.5f},
    // 2^-5 * sin(4.25 * 2pi/3) = 2^-5 * 0.5 above the end.
    {Ease::OutElastic, 0.5f, 1.015625f},
    {Ease::InElastic, 0.5f, -0.015625f},
    // 7.5625 * (0.5 - 1.5/2.75)^2 + 0.75 = 0.765625.
    {Ease::OutBounce, 0.5f, 0.765625f},
    {Ease::InBounce, 0.5f, 0.234375f},
    {Ease::InOutBounce, 0.25f, 0.1171875f},
    // Flash, two half-flashes by default: out and back.
    {Ease::Flash, 0.25f, 0.5f},
    {Ease::Flash, 0.5f, 1.0f},
    {Ease::Flash, 0.75f, 0.5f},
    {Ease::Flash, 1.0f, 0.0f},
    {Ease::Flash, 1.0f, 1.0f, 3.0f},
    {Ease::Flash, 0.5f, 0.5f, 3.0f},
};

TEST(EaseTest, KeyPointsMatchTheCurves) {
  for (const EasePoint& point : kPoints) {
    EXPECT_NEAR(engine::ApplyEase(point.ease, point.t, point.parameter), point.expected, 1e-5f)
        << "ease " << static_cast<int>(point.ease) << " at t = " << point.t;
  }
}

TEST(EaseTest, EveryCurveButFlashRunsFromZeroToOneAndClampsItsInput) {
  // Walks the enum by number, so it relies on the values running without gaps from 0 to
  // InOutBounce. Flash has to stay outside this range, because by default it is back at 0 when t
  // reaches 1.
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    const auto ease = static_cast<Ease>(i);
    EXPECT_NEAR(engine::ApplyEase(ease, 0.0f), 0.0f, 1e-5f) << "ease " << i;
    EXPECT_NEAR(engine::ApplyEase(ease, 1.0f), 1.0f, 1e-5f) << "ease " << i;
    EXPECT_NEAR(engine::ApplyEase(ease, -0.5f), 0.0f, 1e-5f) << "ease " << i;
    EXPECT_NEAR(engine::ApplyEase(ease, 1.5f), 1.0f, 1e-5f) << "ease " << i;
  }
}

}  // namespace
