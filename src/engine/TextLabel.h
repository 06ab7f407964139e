#pragma once

#include <string>
#include <utility>

#include <glm/glm.hpp>

#include "engine/Component.h"

namespace engine {

// A line of text shown in the world at its object's position (floating
// amounts, name tags). The renderer draws it; tweens change its colour and
// alpha. `size` is the height of the letters in world units; a billboard
// label always faces the camera, otherwise it faces along its object's
// forward axis.
class TextLabel : public Component {
 public:
  TextLabel() = default;
  explicit TextLabel(std::string initialText) : text(std::move(initialText)) {}

  std::string text;
  glm::vec4 color{1.0f};
  float size = 0.5f;
  bool billboard = true;
};

}  // namespace engine
