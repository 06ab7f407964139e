#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>

struct SDL_Window;

namespace app {

// The SDL window with its OpenGL ES 3.0 context: portrait, resizable,
// high-DPI aware. Sets the touch and back-key hints before SDL starts, so
// the game sees fingers and the mouse once each and gets the phone's back
// key.
class GameWindow {
 public:
  struct Settings {
    int width = 540;
    int height = 960;
    bool vsync = true;
    std::string title = "Shopfront";
  };

  // Starts SDL's video and opens the window; none with `error` saying why
  // (no display, no GLES 3 driver).
  static std::unique_ptr<GameWindow> Open(const Settings& settings, std::string& error);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // Sets the SDL hints the game relies on; call before SDL_Init.
  static void SetHints();

  // Pixels GL draws into; differs from the window size on high-DPI screens.
  glm::ivec2 DrawableSize() const;
  glm::ivec2 WindowSize() const;
  // Drawable pixels per window point, at least 1.
  float PixelScale() const;
  void Swap();
  // Whether the swap waits for the display (otherwise the loop limits the rate).
  bool vsyncActive() const { return _vsync; }
  // The renderer's name, for the log ("llvmpipe ...").
  std::string RendererName() const;

  SDL_Window* handle() const { return _window; }

 private:
  GameWindow() = default;
  SDL_Window* _window = nullptr;
  void* _context = nullptr;
  bool _vsync = false;
};

// Shows a blocking error box when a display is there; does nothing without.
void ShowErrorBox(const std::string& title, const std::string& message, const GameWindow* window);

}  // namespace app
