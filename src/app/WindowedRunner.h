#pragma once

#include <chrono>
#include <glm/glm.hpp>
#include <iosfwd>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/AppOptions.h"
#include "app/DrawList.h"
#include "app/FrameTimings.h"
#include "app/InputScript.h"
#include "engine/ui/UiDrawList.h"

namespace audio {
class AudioBackend;
}
namespace engine {
class Engine;
}
namespace services {
class LocalAccountService;
}
namespace ui {
class Atlas;
}

namespace app {

class GameWindow;
class SceneRenderer;
class TextRenderer;
class StartMenu;
class TtfTextMeasurer;
class UiRenderer;
class UiScreen;

// Runs the game in a window: SDL events and the input script in, one
// simulation step, one drawn frame, at the game's target frame rate.
// Automated runs (--frames, --input-script, --screenshot, --bench-frames)
// step the game by the fixed --dt and do not wait for the display, so they
// replay the same way on any machine; they print a one-line JSON summary as
// the last line of standard output.
class WindowedRunner {
 public:
  // Frames drawn before a timing run starts measuring (shader and texture
  // set-up, first allocations); with an input script, this many after the
  // frame of its last action, so what it opens is measured once open.
  static constexpr int kBenchWarmupFrames = 30;
  // A measured step never exceeds this, so a stall does not jump the game.
  static constexpr double kLongestStep = 0.1;
  // Game seconds an automated run without --frames goes on after its
  // input script has ended, so the camera settles.
  static constexpr double kSettleSeconds = 1.0;

  explicit WindowedRunner(AppOptions options);
  ~WindowedRunner();

  // Exit status: 0 on success, 2 for a broken input script, 3 for broken
  // game data, 4 when no window can be opened, 1 for a renderer failure.
  int Run(std::ostream& out, std::ostream& err);

  bool automated() const;

 private:
  void RegisterScenes(engine::Engine& engine, audio::AudioBackend& sound, services::LocalAccountService& account);
  void AttachInterface(engine::Engine& engine);
  void Loop(engine::Engine& engine);
  void DrawFrame(engine::Engine& engine, double framesPerSecond);
  bool WriteScreenshot(engine::Engine& engine, std::ostream& err);
  void DrawFrameRate(glm::ivec2 size, double framesPerSecond);
  void FollowScreen(glm::ivec2 drawable);
  nlohmann::ordered_json Summary(engine::Engine& engine) const;
  std::optional<unsigned long long> FrameLimit() const;
  unsigned long long BenchWarmupFrames() const;

  AppOptions _options;
  std::optional<InputScriptPlayer> _script;
  double _scriptEnd = 0;
  std::unique_ptr<GameWindow> _window;
  std::unique_ptr<SceneRenderer> _renderer;
  std::unique_ptr<TextRenderer> _text;
  // The UI over the world: the atlas's layout, the fonts the tree measures
  // with, and the renderer that draws the tree's list each frame.
  std::unique_ptr<ui::Atlas> _atlas;
  std::unique_ptr<TtfTextMeasurer> _uiFonts;
  std::unique_ptr<UiRenderer> _ui;
  std::unique_ptr<UiScreen> _screen;      // the game's interface, or the gallery
  std::unique_ptr<StartMenu> _startMenu;  // --open-menu
  engine::ui::UiDrawList _uiList;
  DrawList _drawList;
  FrameTimings _timings;
  unsigned long long _frames = 0;
  unsigned long long _pointerEvents = 0;
  double _fps = 0;
  std::optional<glm::vec3> _cameraStart;           // after the first frame
  std::chrono::steady_clock::time_point _started;  // the runner made: the start, less the executable's loading
  uint64_t _sceneLoads = 0;                        // the scene the interface belongs to
  std::string _failure;                            // broken scene data met during the loop
};

// The windowed game, as main() starts it.
int RunWindowed(const AppOptions& options);

}  // namespace app
