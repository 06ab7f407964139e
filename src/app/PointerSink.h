#pragma once

#include "engine/Input.h"

namespace app {

// Where the pointer and key input of the window and of an input script
// goes, in window pixels with the origin at the top left. Finger ids are
// the platform's; the mouse counts as one finger.
class PointerSink {
 public:
  virtual ~PointerSink() = default;
  virtual void FingerDown(long long finger, float x, float y) = 0;
  virtual void FingerMove(long long finger, float x, float y) = 0;
  virtual void FingerUp(long long finger, float x, float y) = 0;
  // Wheel steps at a position: positive away from the user.
  virtual void Wheel(float x, float y, float steps) = 0;
  virtual void KeyDown(engine::Key key) = 0;
  virtual void KeyUp(engine::Key key) = 0;
  // Text typed (UTF-8); only the game's own input takes it.
  virtual void Text(const std::string& typed) {}
  // The left mouse button pressed and released at one point within one
  // frame. The window sends it through the platform's mouse events, the
  // way a real mouse's click arrives; here it is the mouse's finger.
  virtual void MouseClick(float x, float y) {
    FingerDown(kMouseFinger, x, y);
    FingerUp(kMouseFinger, x, y);
  }

  // The finger id the mouse's left button presses as.
  static constexpr long long kMouseFinger = -1;
};

}  // namespace app
