#include "app/EffectSprites.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace app {
namespace {

using Shape = engine::Look::Shape;

void Put(DrawList::Batches& batches, Shape shape, const glm::vec3& at, const glm::vec3& size, const glm::vec4& color,
         float spinDegrees = 0) {
  glm::mat4 model = glm::translate(glm::mat4(1.0f), at);
  if (spinDegrees != 0) model = glm::rotate(model, glm::radians(spinDegrees), glm::vec3(1, 0, 0));
  batches[static_cast<size_t>(DrawList::MeshIndex(shape, true))].push_back({glm::scale(model, size), color});
}

float Fade(double age, double length) { return static_cast<float>(std::clamp(1.0 - age / length, 0.0, 1.0)); }

void Coins(double age, const glm::vec3& origin, DrawList::Batches& transparent) {
  constexpr int kCoins = 6;
  const float t = static_cast<float>(age);
  for (int i = 0; i < kCoins; ++i) {
    const float angle = glm::two_pi<float>() * static_cast<float>(i) / kCoins;
    // Thrown up and out, falling back under gravity.
    const glm::vec3 at =
        origin + glm::vec3(std::cos(angle) * 0.9f * t, 2.6f * t - 2.2f * t * t + 0.6f, std::sin(angle) * 0.9f * t);
    Put(transparent, Shape::Cylinder, at, {0.28f, 0.06f, 0.28f},
        {1.0f, 0.82f, 0.15f, Fade(age, EffectSprites::kOneShotSeconds)},
        90.0f + 400.0f * t + 30.0f * static_cast<float>(i));
  }
}

void Puffs(double age, const glm::vec3& origin, DrawList::Batches& transparent) {
  const float t = static_cast<float>(age);
  for (int i = 0; i < 3; ++i) {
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
    const float angle = 2.5f * t + glm::two_pi<float>() * static_cast<float>(i) / kSparks;
    const glm::vec3 at =
        origin + glm::vec3(std::cos(angle) * 0.7f, 0.25f * std::sin(3.0f * t + i), std::sin(angle) * 0.7f);
    Put(opaque, Shape::Sphere, at, glm::vec3(0.18f), {1.0f, 0.9f, 0.3f, 1.0f});
  }
}

void Halo(double age, const glm::vec3& origin, DrawList::Batches& transparent) {
  const float pulse = 0.5f + 0.5f * std::sin(static_cast<float>(age) * 4.0f);
  Put(transparent, Shape::Cylinder, origin + glm::vec3(0, 0.05f, 0),
      glm::vec3(2.6f + 0.4f * pulse, 0.04f, 2.6f + 0.4f * pulse), {1.0f, 0.9f, 0.35f, 0.35f + 0.25f * pulse});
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

bool EffectSprites::Loops(const std::string& effect) { return effect == "booster" || effect == "glow"; }

void EffectSprites::Emit(const std::string& effect, double age, const glm::vec3& origin, DrawList::Batches& opaque,
                         DrawList::Batches& transparent) {
  if (age < 0) return;
  if (effect == "pay") return Coins(age, origin, transparent);
  if (effect == "angry") return Puffs(age, origin, transparent);
  if (effect == "booster") return Sparks(age, origin, opaque);
  if (effect == "glow") return Halo(age, origin, transparent);
  Twinkles(age, origin, transparent);
}

}  // namespace app
