/*
 * Turns linear progress into eased progress with functions that keep no state. ApplyEase clamps t,
 * picks the curve by enum value and hands the optional parameter to the Back curves and Flash; the
 * helpers rely on that clamp. The in-out helpers join two half-curves at t = 0.5, where both sides
 * give 0.5.
 */
#include "engine/Ease.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kDefaultOvershoot = 1.70158f;
constexpr float kDefaultFlashes = 2.0f;

// Four pieces of one parabola. n is d squared, so the first piece reaches 1 at t = 1/d; each later
// piece is shifted to its own centre and lifted so that it meets 1 at its ends. At t = 0.5 the
// second piece gives 7.5625 * (0.5 - 0.5455)^2 + 0.75, about 0.766.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// In, out and in-out forms of t^power.
float InPower(float t, int power) { return std::pow(t, static_cast<float>(power)); }
float OutPower(float t, int power) { return 1.0f - std::pow(1.0f - t, static_cast<float>(power)); }
float InOutPower(float t, int power) {
  // The factor 2^(power-1) makes this half end at 0.5: for power 3, 4 * 0.125 = 0.5.
  if (t < 0.5f) return std::pow(2.0f, static_cast<float>(power - 1)) * std::pow(t, static_cast<float>(power));
  return 1.0f - std::pow(-2.0f * t + 2.0f, static_cast<float>(power)) / 2.0f;
}

// The formula alone gives 2^-10, about 0.001, at t = 0, so the start is set by hand. OutExpo does
// the same for its end.
float InExpo(float t) { return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f); }
float OutExpo(float t) { return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t); }
float InOutExpo(float t) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
}

float InCirc(float t) { return 1.0f - std::sqrt(1.0f - t * t); }
float OutCirc(float t) { return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f)); }
float InOutCirc(float t) {
  if (t < 0.5f) return (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f;
  const float u = -2.0f * t + 2.0f;
  return (std::sqrt(1.0f - u * u) + 1.0f) / 2.0f;
}

float InBack(float t, float s) { return (s + 1.0f) * t * t * t - s * t * t; }
// u runs from -1 to 0. With the default s, t = 0.5 gives 1 - 0.338 + 0.425, about 1.088: past the
// target before it settles back to 1.
float OutBack(float t, float s) {
  const float u = t - 1.0f;
  return 1.0f + (s + 1.0f) * u * u * u + s * u * u;
}
float InOutBack(float t, float s) {
  // The larger overshoot applies to both halves; s2 cancels out at t = 0.5, so they still meet for
  // any s.
  const float s2 = s * 1.525f;
  if (t < 0.5f) return (4.0f * t * t * ((s2 + 1.0f) * 2.0f * t - s2)) / 2.0f;
  const float u = 2.0f * t - 2.0f;
  return (u * u * ((s2 + 1.0f) * u + s2) + 2.0f) / 2.0f;
}

// The ends are returned exactly because the decaying sine does not reach 0 at t = 0. One swing
// takes 0.3 of the duration.
float InElastic(float t) {
  if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
  return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * (2.0f * kPi / 3.0f));
}
float OutElastic(float t) {
  if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
  return std::pow(2.0f, -10.0f * t) * std::sin((10.0f * t - 0.75f) * (2.0f * kPi / 3.0f)) + 1.0f;
}
float InOutElastic(float t) {
  if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
  // The phase puts the sine at -1 when t = 0.5, which gives 0.5 in both branches below.
  const float wave = std::sin((20.0f * t - 11.125f) * (2.0f * kPi / 4.5f));
  if (t < 0.5f) return -(std::pow(2.0f, 20.0f * t - 10.0f) * wave) / 2.0f;
  return std::pow(2.0f, -20.0f * t + 10.0f) * wave / 2.0f + 1.0f;
}

float InBounce(float t) { return 1.0f - OutBounce(1.0f - t); }
float InOutBounce(float t) {
  return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
}

float Flash(float t, float flashes) {
  // Rounded to a whole number of half-flashes, at least one: 2.5 becomes 3, while 0 or less
  // becomes 1.
  const int count = std::max(1, static_cast<int>(std::lround(flashes)));
  const float scaled = t * static_cast<float>(count);
  // At t = 1 `scaled` equals `count`, which would open one step too many; the cap keeps it in the
  // last. With 2 half-flashes, t = 0.75 gives scaled 1.5, step 1, within 0.5 and so 0.5; t = 1
  // gives within 1 and so 0.
  const int step = std::min(static_cast<int>(scaled), count - 1);
  const float within = scaled - static_cast<float>(step);
  return step % 2 == 0 ? within : 1.0f - within;
}
}  // namespace

float ApplyEase(Ease ease, float t, std::optional<float> parameter) {
  // Keeps the square roots of the Circ curves from getting a negative argument.
  t = std::clamp(t, 0.0f, 1.0f);
  const float overshoot = parameter.value_or(kDefaultOvershoot);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine: return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1.0f) / 2.0f;
    case Ease::InQuad: return InPower(t, 2);
    case Ease::OutQuad: return OutPower(t, 2);
    case Ease::InOutQuad: return InOutPower(t, 2);
    case Ease::InCubic: return InPower(t, 3);
    case Ease::OutCubic: return OutPower(t, 3);
    case Ease::InOutCubic: return InOutPower(t, 3);
    case Ease::InQuart: return InPower(t, 4);
    case Ease::OutQuart: return OutPower(t, 4);
    case Ease::InOutQuart: return InOutPower(t, 4);
    case Ease::InQuint: return InPower(t, 5);
    case Ease::OutQuint: return OutPower(t, 5);
    case Ease::InOutQuint: return InOutPower(t, 5);
    case Ease::InExpo: return InExpo(t);
    case Ease::OutExpo: return OutExpo(t);
    case Ease::InOutExpo: return InOutExpo(t);
    case Ease::InCirc: return InCirc(t);
    case Ease::OutCirc: return OutCirc(t);
    case Ease::InOutCirc: return InOutCirc(t);
    case Ease::InBack: return InBack(t, overshoot);
    case Ease::OutBack: return OutBack(t, overshoot);
    case Ease::InOutBack: return InOutBack(t, overshoot);
    case Ease::InElastic: return InElastic(t);
    case Ease::OutElastic: return OutElastic(t);
    case Ease::InOutElastic: return InOutElastic(t);
    case Ease::InBounce: return InBounce(t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return InOutBounce(t);
    case Ease::Flash: return Flash(t, parameter.value_or(kDefaultFlashes));
  }
  // Reached only by a value outside the enum's names, which then runs linearly.
  return t;
}

}  // namespace engine
