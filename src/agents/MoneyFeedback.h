#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/Component.h"
#include "engine/SequenceHandle.h"

namespace engine {
class SceneObject;
}

namespace agents {

// A floating amount: a 3D label that appears over a point, rises and fades.
// The label is the child "label" (its first text look); `_offset` (prop) is
// added to the point it starts from.
class MoneyFeedback : public engine::Component {
 public:
  static constexpr const char* kTweenId = "Gameplay";
  // The world height the label rises to.
  static constexpr float kRiseToHeight = 3.0f;

  void Awake() override;

  // Shows the amount at the point, rises over `duration` and fades in over
  // the first half, out over the next fifth.
  engine::SequenceHandle ShowAndHide(double amount, const glm::vec3& point, float duration = 1.0f);
  engine::SequenceHandle Show(double amount, const glm::vec3& point, float duration);
  engine::SequenceHandle Stay(float duration);
  engine::SequenceHandle Hide(float duration);

  std::string Text() const;
  float Alpha() const;

  engine::SceneObject* _label = nullptr;
  glm::vec3 _offset{0.0f};

 private:
  engine::SequenceHandle NewSequence();
  // Sets the text, places the label and turns it to the camera.
  void Place(double amount, const glm::vec3& point);
  engine::TweenHandle Fade(float alpha, float duration);
  engine::TweenHandle Rise(float duration);
  void SetText(const std::string& text);
  void SetAlpha(float alpha);
};

}  // namespace agents
