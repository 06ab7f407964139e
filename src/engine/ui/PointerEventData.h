#pragma once

#include <glm/glm.hpp>

namespace engine::ui {

class UiObject;

// One pointer (a finger or the mouse) as the event system tracks it.
// Positions are screen pixels, origin top left.
struct PointerEventData {
  long long pointerId = 0;
  glm::vec2 position{0.0f};
  glm::vec2 delta{0.0f};
  glm::vec2 pressPosition{0.0f};
  double clickTime = 0.0;
  int clickCount = 0;
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;
  // Set by a handler that consumed the event.
  bool used = false;

  UiObject* pointerEnter = nullptr;     // object under the pointer that got enter
  UiObject* pointerPress = nullptr;     // object that got the down (or would click)
  UiObject* rawPointerPress = nullptr;  // object hit at the press
  UiObject* pointerDrag = nullptr;
  UiObject* hit = nullptr;  // object under the pointer now
};

// Keyboard or pad navigation: which way the selection moves.
enum class MoveDirection { None, Left, Up, Right, Down };

struct AxisEventData {
  MoveDirection moveDir = MoveDirection::None;
  glm::vec2 moveVector{0.0f};
  bool used = false;
};

}  // namespace engine::ui
