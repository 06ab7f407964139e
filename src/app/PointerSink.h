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
};

}  // namespace app
