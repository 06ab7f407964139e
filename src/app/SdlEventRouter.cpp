/*
 * Translates one SDL event at a time into calls on a pointer sink or flags in Signals. Handle is
 * the entry point: it brings mouse, wheel and finger positions to drawable pixels with the sizes
 * last given to SetSizes, so a changed window needs SetSizes again before its next event.
 * PushMouseClick runs the same scaling backwards and queues events that come back through Handle.
 * _mouseDown links motion and release to a press that was passed on.
 */
#include "app/SdlEventRouter.h"

#include <SDL.h>

#include <cmath>

namespace app {

// The two sizes differ on high-density displays: a 1080x1920 drawable in a 540x960 window gives a
// scale of 2, so a click at (100, 50) becomes pixel (200, 100). A window with an empty side falls
// back to 1 instead of dividing by zero.
void SdlEventRouter::SetSizes(glm::ivec2 drawable, glm::ivec2 window) {
  _drawable = glm::vec2(drawable);
  _scale = window.x > 0 && window.y > 0 ? glm::vec2(drawable) / glm::vec2(window) : glm::vec2(1.0f);
}

glm::vec2 SdlEventRouter::FromWindow(float x, float y) const { return glm::vec2(x, y) * _scale; }
// SDL gives finger positions as fractions of the window, so they take the full size, not the
// scale: (0.5, 0.5) of 540x960 is (270, 480).
glm::vec2 SdlEventRouter::FromNormalised(float x, float y) const { return glm::vec2(x, y) * _drawable; }

void SdlEventRouter::PushMouseClick(glm::vec2 drawable, unsigned windowId) const {
  const glm::vec2 point = drawable / _scale;
  SDL_Event event{};
  event.button.windowID = windowId;
  event.button.which = 0;  // the one real mouse, not SDL_TOUCH_MOUSEID
  event.button.button = SDL_BUTTON_LEFT;
  event.button.clicks = 1;
  event.button.x = static_cast<Sint32>(std::lround(point.x));
  event.button.y = static_cast<Sint32>(std::lround(point.y));
  event.type = SDL_MOUSEBUTTONDOWN;
  event.button.state = SDL_PRESSED;
  SDL_PushEvent(&event);
  // SDL_PushEvent copied the press into the queue, so the same struct can now become the release.
  event.type = SDL_MOUSEBUTTONUP;
  event.button.state = SDL_RELEASED;
  SDL_PushEvent(&event);
}

// Scancodes name physical keys, so the equals key counts as Plus with or without Shift.
std::optional<engine::Key> SdlEventRouter::KeyOf(int scancode) {
  switch (scancode) {
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK: return engine::Key::Escape;
    case SDL_SCANCODE_SPACE: return engine::Key::Space;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return engine::Key::Return;
    case SDL_SCANCODE_LEFT: return engine::Key::Left;
    case SDL_SCANCODE_RIGHT: return engine::Key::Right;
    case SDL_SCANCODE_UP: return engine::Key::Up;
    case SDL_SCANCODE_DOWN: return engine::Key::Down;
    case SDL_SCANCODE_KP_PLUS:
    case SDL_SCANCODE_EQUALS: return engine::Key::Plus;
    case SDL_SCANCODE_KP_MINUS:
    case SDL_SCANCODE_MINUS: return engine::Key::Minus;
    case SDL_SCANCODE_BACKSPACE: return engine::Key::Backspace;
    default: return std::nullopt;
  }
}

void SdlEventRouter::Handle(const SDL_Event& event, PointerSink& sink, Signals& signals) {
  switch (event.type) {
    case SDL_QUIT:
    // Handle only raises these flags; clearing them is up to the owner of `signals`.
    case SDL_APP_TERMINATING: signals.quit = true; return;
    case SDL_APP_WILLENTERBACKGROUND: signals.enteredBackground = true; return;
    case SDL_APP_DIDENTERFOREGROUND: signals.enteredForeground = true; return;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // A held key repeats its key-down event; the sink gets just the first.
      if (event.key.repeat) return;
      auto key = KeyOf(event.key.keysym.scancode);
      if (!key) return;
      if (event.type == SDL_KEYDOWN) {
        sink.KeyDown(*key);
      } else {
        sink.KeyUp(*key);
      }
      return;
    }
    case SDL_TEXTINPUT: sink.Text(event.text.text); return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // SDL also reports a touch as a mouse event; without this check one tap would press twice,
      // as a finger and as kMouseFinger.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
      const glm::vec2 p = FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        _mouseDown = true;
        sink.FingerDown(kMouseFinger, p.x, p.y);
      } else if (_mouseDown) {
        // A release counts only after a press that reached the sink, so the mouse finger never
        // goes up without having gone down.
        _mouseDown = false;
        sink.FingerUp(kMouseFinger, p.x, p.y);
      }
      return;
    }
    case SDL_MOUSEMOTION: {
      if (event.motion.which == SDL_TOUCH_MOUSEID || !_mouseDown) return;
      const glm::vec2 p = FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
      sink.FingerMove(kMouseFinger, p.x, p.y);
      return;
    }
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
      float steps = event.wheel.preciseY;
      // Flipped scrolling reports the opposite sign; undoing it gives the sink one direction for
      // both settings.
      if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
      const glm::vec2 p = FromWindow(static_cast<float>(event.wheel.mouseX), static_cast<float>(event.wheel.mouseY));
      if (steps != 0) sink.Wheel(p.x, p.y, steps);
      return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
      const glm::vec2 p = FromNormalised(event.tfinger.x, event.tfinger.y);
      const auto finger = static_cast<long long>(event.tfinger.fingerId);
      if (event.type == SDL_FINGERDOWN) {
        sink.FingerDown(finger, p.x, p.y);
      } else if (event.type == SDL_FINGERMOTION) {
        sink.FingerMove(finger, p.x, p.y);
      } else {
        sink.FingerUp(finger, p.x, p.y);
      }
      return;
    }
    default: return;
  }
}

}  // namespace app
