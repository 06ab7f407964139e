#pragma once

#include <glm/glm.hpp>
#include <optional>

#include "app/PointerSink.h"
#include "engine/Input.h"

union SDL_Event;

namespace app {

// Turns SDL's events into the game's input: fingers, the left mouse button
// (as one more finger) and the wheel go to the pointer sink in drawable
// pixels; Escape and the phone's back key arrive as engine::Key::Escape.
// Events SDL synthesised from the other device are dropped.
class SdlEventRouter {
 public:
  // The mouse's finger id; real fingers have SDL's ids, scripts their own.
  static constexpr long long kMouseFinger = -1;

  struct Signals {
    bool quit = false;               // window closed, app terminating
    bool enteredBackground = false;  // the last moment to save on a phone
    bool enteredForeground = false;
  };

  // Drawable pixels and window points, to map mouse and finger positions.
  void SetSizes(glm::ivec2 drawable, glm::ivec2 window);
  void Handle(const SDL_Event& event, PointerSink& sink, Signals& signals);
  // Queues a left button press and release at a drawable pixel as SDL's
  // own mouse events, for the next poll: a scripted click then takes the
  // path a real mouse's takes, both in one frame.
  void PushMouseClick(glm::vec2 drawable, unsigned windowId) const;

  static std::optional<engine::Key> KeyOf(int scancode);

 private:
  glm::vec2 FromWindow(float x, float y) const;
  glm::vec2 FromNormalised(float x, float y) const;

  glm::vec2 _drawable{540, 960};
  glm::vec2 _scale{1, 1};
  bool _mouseDown = false;
};

}  // namespace app
