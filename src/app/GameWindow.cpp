/*
 * Brings up SDL, the font library, the window and its GL context in that order, and takes them
 * down in reverse. Open either returns a window whose context is current or returns null with the
 * reason in the error string, having undone what it had started. The window object also owns the
 * SDL and TTF libraries' lifetime, so destroying it shuts both down for the whole process.
 */
#include "app/GameWindow.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace app {

void GameWindow::SetHints() {
  // The phone's back key reaches the game as SDL_SCANCODE_AC_BACK only when trapped.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  // Fingers and the mouse are read separately; nothing is synthesised from
  // the other, so no press is handled twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown");
}

std::unique_ptr<GameWindow> GameWindow::Open(const Settings& settings, std::string& error) {
  SetHints();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("cannot start the video system (is there a display? try --headless): ") + SDL_GetError();
    return nullptr;
  }
  // No window object exists yet to clean up, so SDL is shut down by hand on this path.
  if (TTF_Init() != 0) {
    error = std::string("cannot start the font system: ") + TTF_GetError();
    SDL_Quit();
    return nullptr;
  }
  // SDL reads these attributes when it creates the window and the context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);  // the selection's outline
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

  // From here on the object cleans up: an early return runs the destructor, which skips the
  // handles that are still null and quits both libraries. The constructor is private, so
  // make_unique can't be used.
  std::unique_ptr<GameWindow> window(new GameWindow());
  window->_window =
      SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                       settings.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window->_window) {
    error = std::string("cannot open the window: ") + SDL_GetError();
    return nullptr;
  }
  window->_context = SDL_GL_CreateContext(window->_window);
  if (!window->_context) {
    error = std::string("cannot create an OpenGL ES 3.0 context (is a GLES 3 driver installed?): ") + SDL_GetError();
    return nullptr;
  }
  SDL_GL_MakeCurrent(window->_window, window->_context);
  // The swap interval belongs to the current context, so this follows MakeCurrent. The flag is
  // true only when the driver accepted the interval; a refusal counts as vsync off, and the
  // interval is then set to 0.
  window->_vsync = settings.vsync && SDL_GL_SetSwapInterval(1) == 0;
  if (!window->_vsync) SDL_GL_SetSwapInterval(0);
  return window;
}

// The context goes before its window, and both before SDL_Quit.
GameWindow::~GameWindow() {
  if (_context) SDL_GL_DeleteContext(_context);
  if (_window) SDL_DestroyWindow(_window);
  TTF_Quit();
  SDL_Quit();
}

glm::ivec2 GameWindow::DrawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(_window, &w, &h);
  return {w, h};
}

glm::ivec2 GameWindow::WindowSize() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(_window, &w, &h);
  return {w, h};
}

// A 540-point window with 1080 drawable pixels gives 2. A zero width on either side gives 1, which
// also avoids dividing by zero.
float GameWindow::PixelScale() const {
  const glm::ivec2 drawable = DrawableSize(), window = WindowSize();
  if (window.x <= 0 || drawable.x <= 0) return 1.0f;
  return std::max(1.0f, static_cast<float>(drawable.x) / static_cast<float>(window.x));
}

void GameWindow::Swap() { SDL_GL_SwapWindow(_window); }

// glGetString returns null on an error, such as no current context, and a std::string must not be
// built from null.
std::string GameWindow::RendererName() const {
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  return std::string(renderer ? renderer : "?") + ", " + (version ? version : "?");
}

void ShowErrorBox(const std::string& title, const std::string& message, const GameWindow* window) {
  // Needs video; without a display the message is on standard error anyway.
  if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), window ? window->handle() : nullptr);
}

}  // namespace app
