#pragma once

#include <set>
#include <string>

namespace engine {

// Keys the game reads. The phone's back key arrives as Escape.
enum class Key { Escape, Space, Return, Left, Right, Up, Down, Plus, Minus, Backspace };

// Key state of the current frame, filled by the platform layer (or a
// script) before the frame and cleared after it.
class Input {
 public:
  bool GetKeyDown(Key key) const { return _down.count(key) > 0; }
  bool GetKey(Key key) const { return _held.count(key) > 0; }

  // The key's press of this frame is used up: later readers in the frame
  // no longer see it go down (a menu closed by the back key).
  void UseKeyDown(Key key) { _down.erase(key); }

  void PressKey(Key key);
  void ReleaseKey(Key key);
  // Text typed this frame (UTF-8), for a field that takes a name.
  void AddText(const std::string& typed) { _text += typed; }
  const std::string& text() const { return _text; }
  // Called by the engine at the end of every frame.
  void EndFrame() {
    _down.clear();
    _text.clear();
  }

 private:
  std::set<Key> _down;
  std::set<Key> _held;
  std::string _text;
};

}  // namespace engine
