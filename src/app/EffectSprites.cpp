/*
 * Turns an effect's name, age and origin into small solids for one frame. Nothing is kept between
 * calls: every position, size and alpha is worked out afresh from the age, which
 * DrawList::AddEffects measures from the start of the play. Emit picks one builder by name, and
 * the builders append instances through Put, PutTurned or Ring straight to the caller's batches.
 * Pieces that fade go to the transparent batches, and the solid sparks go to the opaque ones.
 */
#include "app/EffectSprites.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace app {
namespace {

using Shape = engine::Look::Shape;

// The matrix applies right to left: the unit solid is scaled along its own axes, spun about x,
// then moved to `at`. The coarse mesh index also selects the batch, so instance and mesh agree.
void Put(DrawList::Batches& batches, Shape shape, const glm::vec3& at, const glm::vec3& size, const glm::vec4& color,
         float spinDegrees = 0) {
  glm::mat4 model = glm::translate(glm::mat4(1.0f), at);
  if (spinDegrees != 0) model = glm::rotate(model, glm::radians(spinDegrees), glm::vec3(1, 0, 0));
  batches[static_cast<size_t>(DrawList::MeshIndex(shape, true))].push_back({glm::scale(model, size), color});
}

// Falls linearly from 1 at age 0 to 0 at `length`, and the clamp holds it at 0 afterwards.
// `length` must not be zero.
float Fade(double age, double length) { return static_cast<float>(std::clamp(1.0 - age / length, 0.0, 1.0)); }

void Coins(double age, const glm::vec3& origin, DrawList::Batches& transparent) {
  constexpr int kCoins = 6;
  const float t = static_cast<float>(age);
  for (int i = 0; i < kCoins; ++i) {
    // Six coins leave 60 degrees apart. Their height over the origin starts at 0.6, peaks near
    // 1.37 at about 0.59 s and is back at 0.6 after about 1.18 s.
    const float angle = glm::two_pi<float>() * static_cast<float>(i) / kCoins;
    // Thrown up and out, falling back under gravity.
    const glm::vec3 at =
        origin + glm::vec3(std::cos(angle) * 0.9f * t, 2.6f * t - 2.2f * t * t + 0.6f, std::sin(angle) * 0.9f * t);
    // The cylinder is thin along y, so 90 degrees stands the coin on edge; 30 degrees more per
    // coin keeps them from turning in step.
    Put(transparent, Shape::Cylinder, at, {0.28f, 0.06f, 0.28f},
        {1.0f, 0.82f, 0.15f, Fade(age, EffectSprites::kOneShotSeconds)},
        90.0f + 400.0f * t + 30.0f * static_cast<float>(i));
  }
}

void Puffs(double age, const glm::vec3& origin, DrawList::Batches& transparent) {
  const float t = static_cast<float>(age);
  for (int i = 0; i < 3; ++i) {
    // Grows from 0.25 to 0.6 in the first third of a second, then keeps that size while the alpha
    // runs out.
    const float grow = 0.25f + 0.35f * std::min(1.0f, t * 3.0f);
    const glm::vec3 at = origin + glm::vec3((static_cast<float>(i) - 1.0f) * 0.35f, 1.9f + 0.5f * t, 0);
    Put(transparent, Shape::Sphere, at, glm::vec3(grow),
        {0.92f, 0.18f, 0.12f, 0.85f * Fade(age, EffectSprites::kOneShotSeconds)});
  }
}

void Sparks(double age, const glm::vec3& origin, DrawList::Batches& opaque) {
  constexpr int kSparks = 4;
  const float t = static_cast<float>(age);
  for (int i = 0; i < kSparks; ++i) {
    // Runs as long as the effect plays, so it has no fade: the sparks circle at 2.5 radians a
    // second, and adding `i` to the bobbing sets them at different heights.
    const float angle = 2.5f * t + glm::two_pi<float>() * static_cast<float>(i) / kSparks;
    const glm::vec3 at =
        origin + glm::vec3(std::cos(angle) * 0.7f, 0.25f * std::sin(3.0f * t + i), std::sin(angle) * 0.7f);
    Put(opaque, Shape::Sphere, at, glm::vec3(0.18f), {1.0f, 0.9f, 0.3f, 1.0f});
  }
}

// Turned about the vertical axis by `yawDegrees`, then about its own z
// by `rollDegrees` (a box so turned 45 degrees reads as a diamond).
void PutTurned(DrawList::Batches& batches, Shape shape, const glm::vec3& at, const glm::vec3& size,
               const glm::vec4& color, float yawDegrees, float rollDegrees) {
  glm::mat4 model = glm::translate(glm::mat4(1.0f), at);
  model = glm::rotate(model, glm::radians(yawDegrees), glm::vec3(0, 1, 0));
  model = glm::rotate(model, glm::radians(rollDegrees), glm::vec3(0, 0, 1));
  batches[static_cast<size_t>(DrawList::MeshIndex(shape, true))].push_back({glm::scale(model, size), color});
}

// A ring of short bright segments lying on the ground around `centre`.
void Ring(DrawList::Batches& batches, const glm::vec3& centre, float radius, float thickness, const glm::vec4& color) {
  constexpr int kSegments = 28;
  // Each box is 8% longer than its share of the circumference, so neighbours overlap and leave no
  // gaps: at radius 1.9 the share is about 0.43 and the box 0.46.
  const float segment = glm::two_pi<float>() * radius / kSegments * 1.08f;
  for (int i = 0; i < kSegments; ++i) {
    const float angle = glm::two_pi<float>() * static_cast<float>(i) / kSegments;
    const glm::vec3 at = centre + glm::vec3(std::cos(angle) * radius, 0, std::sin(angle) * radius);
    // The box is long along z, which is the tangent at angle 0; the negative yaw keeps its thin x
    // side pointing outwards all the way round.
    PutTurned(batches, Shape::Box, at, {thickness, 0.02f, segment}, color, -glm::degrees(angle), 0);
  }
}

// A VIP car's beacon: a bright gold ring on the ground round the car that
// breathes, a fainter ring rippling out of it, and sparkles rising over
// the roof. Clear shapes on the asphalt, nothing laid over the car itself.
void Halo(double age, const glm::vec3& origin, DrawList::Batches& transparent) {
  const float t = static_cast<float>(age);
  // The height is fixed rather than taken from the origin, so the rings stay on the ground while
  // the sparkles below start from the origin.
  const glm::vec3 ground(origin.x, 0.04f, origin.z);
  const float breath = 0.5f + 0.5f * std::sin(t * 4.0f);
  const float radius = 1.9f + 0.08f * breath;
  // A white-hot core fading out through gold: light, not paint.
  Ring(transparent, ground, radius + 0.2f, 0.2f, {1.0f, 0.85f, 0.25f, 0.22f + 0.12f * breath});
  // The bands meet without overlapping: relative to `radius`, this one covers -0.26 to -0.1, the
  // gold one -0.1 to 0.1 and the outer one 0.1 to 0.3.
  Ring(transparent, ground, radius - 0.18f, 0.16f, {1.0f, 0.9f, 0.4f, 0.3f + 0.12f * breath});
  Ring(transparent, ground, radius, 0.2f, {1.0f, 0.86f, 0.28f, 0.85f + 0.15f * breath});
  // Lifted slightly so that its top does not lie at the same depth as the gold band's.
  Ring(transparent, ground + glm::vec3(0, 0.005f, 0), radius, 0.07f, {1.0f, 1.0f, 0.88f, 1.0f});
  constexpr float kRipple = 1.4f;
  // Runs from 0 to 1 every 1.4 s. The alpha reaches 0 as it wraps, which hides the jump back to
  // the inner radius.
  const float ripple = std::fmod(t, kRipple) / kRipple;
  Ring(transparent, ground, radius + 0.3f + 0.9f * ripple, 0.1f, {1.0f, 0.92f, 0.45f, 0.7f * (1.0f - ripple)});
  constexpr int kSparkles = 4;
  for (int i = 0; i < kSparkles; ++i) {
    const float phase = std::fmod(t * 0.8f + static_cast<float>(i) / kSparkles, 1.0f);
    const float angle = glm::two_pi<float>() * static_cast<float>(i) / kSparkles + 0.6f;
    const glm::vec3 at = origin + glm::vec3(std::cos(angle) * 0.9f, 0.2f + 1.1f * phase, std::sin(angle) * 0.5f);
    // Zero at both ends of the climb, so a sparkle restarts at the bottom unseen.
    const float fade = std::sin(glm::pi<float>() * phase);
    PutTurned(transparent, Shape::Box, at, glm::vec3(0.14f * fade + 0.02f, 0.14f * fade + 0.02f, 0.04f),
              {1.0f, 0.97f, 0.75f, fade}, 0, 45.0f);
  }
}

// A shop's level-up: gold and white diamonds burst out of its sign, arc
// up and fall back, shrinking as they fade.
void Burst(double age, const glm::vec3& origin, DrawList::Batches& transparent) {
  constexpr int kPieces = 16;
  const float t = static_cast<float>(age);
  // Bright for most of the flight, then gone quickly.
  const float fade = std::sqrt(Fade(age, EffectSprites::kOneShotSeconds));
  for (int i = 0; i < kPieces; ++i) {
    const float angle = glm::two_pi<float>() * static_cast<float>(i) / kPieces;
    // Even pieces are gold and fast, odd ones white and slower, giving two nested rings.
    const float speed = i % 2 == 0 ? 3.2f : 2.2f;
    const float rise = 3.0f + 0.4f * static_cast<float>(i % 3);
    const glm::vec3 at = origin + glm::vec3(std::cos(angle) * speed * t, rise * t - 3.0f * t * t,
                                            std::sin(angle) * 0.5f * speed * t - 0.4f * t);
    const float size = 0.34f * (0.6f + 0.4f * fade);
    const glm::vec4 color = i % 2 == 0 ? glm::vec4(1.0f, 0.82f, 0.15f, fade) : glm::vec4(1.0f, 1.0f, 0.92f, fade);
    PutTurned(transparent, Shape::Box, at, {size, size, 0.06f}, color, 0, 45.0f + 200.0f * t);
  }
}

void Twinkles(double age, const glm::vec3& origin, DrawList::Batches& transparent) {
  const float t = static_cast<float>(age);
  for (int i = 0; i < 5; ++i) {
    const float angle = glm::two_pi<float>() * static_cast<float>(i) / 5;
    const glm::vec3 at = origin + glm::vec3(std::cos(angle) * 0.4f, 0.5f + 1.5f * t, std::sin(angle) * 0.4f);
    Put(transparent, Shape::Sphere, at, glm::vec3(0.12f), {1, 1, 1, Fade(age, EffectSprites::kOneShotSeconds)});
  }
}

}  // namespace

// Must agree with Emit: DrawList stops calling for other names once kOneShotSeconds has passed, so
// a builder that repeats needs its name here.
bool EffectSprites::Loops(const std::string& effect) { return effect == "booster" || effect == "glow"; }

void EffectSprites::Emit(const std::string& effect, double age, const glm::vec3& origin, DrawList::Batches& opaque,
                         DrawList::Batches& transparent) {
  if (age < 0) return;
  if (effect == "pay") return Coins(age, origin, transparent);
  if (effect == "angry") return Puffs(age, origin, transparent);
  if (effect == "booster") return Sparks(age, origin, opaque);
  if (effect == "glow") return Halo(age, origin, transparent);
  if (effect == "sparkle") return Burst(age, origin, transparent);
  // Any other name ends up here and plays once, since Loops is false for it.
  Twinkles(age, origin, transparent);
}

}  // namespace app
