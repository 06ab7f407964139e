/*
 * Records a press for this frame and until its release.
 */
#include "engine/Input.h"

namespace engine {

void Input::PressKey(Key key) {
  _down.insert(key);
  _held.insert(key);
}

void Input::ReleaseKey(Key key) { _held.erase(key); }

}  // namespace engine
