#include "app/WindowedRunner.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <chrono>
#include <cmath>
#include <iostream>

#include "app/EngineInputSink.h"
#include "app/GameWindow.h"
#include "app/HeadlessRunner.h"
#include "app/Hud.h"
#include "app/PngFile.h"
#include "app/SceneReport.h"
#include "app/SceneRenderer.h"
#include "app/SdlEventRouter.h"
#include "app/TextRenderer.h"
#include "app/ViewCamera.h"
#include "core/ContentError.h"
#include "core/GameScene.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SystemClock.h"
#include "input/SelectSystem.h"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// Open ground around the market: a soft meadow green, light enough that
// the coloured shops stand out.
constexpr float kBackground[3] = {0.62f, 0.80f, 0.60f};

// The per-user folder SDL gives; without an organisation part it is the
// same folder the headless runner uses (~/.local/share/shopfront).
std::string PreferenceFolder() {
  char* path = SDL_GetPrefPath("", "shopfront");
  if (!path) return DefaultDataFolder();
  std::string folder(path);
  SDL_free(path);
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

}  // namespace

WindowedRunner::WindowedRunner(AppOptions options) : _options(std::move(options)) {}
WindowedRunner::~WindowedRunner() = default;

bool WindowedRunner::automated() const {
  return _options.frames || _options.benchFrames || !_options.inputScript.empty() || !_options.screenshot.empty();
}

std::optional<unsigned long long> WindowedRunner::FrameLimit() const {
  std::optional<unsigned long long> limit;
  if (_options.frames) limit = static_cast<unsigned long long>(*_options.frames);
  if (_options.benchFrames) {
    const auto bench = static_cast<unsigned long long>(kBenchWarmupFrames + *_options.benchFrames);
    limit = limit ? std::max(*limit, bench) : bench;
  }
  // An automated run never waits for a player: without a count it ends a
  // little after its script (or at once, for a screenshot).
  if (!limit && automated()) {
    limit = static_cast<unsigned long long>(std::ceil((_scriptEnd + kSettleSeconds) / _options.dt - 1e-9));
  }
  return limit;
}

int WindowedRunner::Run(std::ostream& out, std::ostream& err) {
  if (!_options.inputScript.empty()) {
    std::string error;
    auto script = InputScript::Load(_options.inputScript, error);
    if (!script) {
      err << "shopfront: " << error << "\n";
      return 2;
    }
    _scriptEnd = script->EndTime();
    _script.emplace(std::move(*script));
  }

  GameWindow::Settings settings;
  settings.width = _options.width;
  settings.height = _options.height;
  settings.vsync = !automated();
  std::string error;
  _window = GameWindow::Open(settings, error);
  if (!_window) {
    err << "shopfront: " << error << "\n";
    return 4;
  }

  engine::SystemClock clock;
  engine::EngineConfig config;
  config.assetsFolder = _options.assets;
  config.dataFolder = _options.dataDir.empty() ? PreferenceFolder() : _options.dataDir;
  config.seed = _options.seed;
  config.clock = &clock;
  config.language = _options.language;
  engine::Engine engine(config);

  try {
    core::GameScene::Load(engine);
  } catch (const core::ContentError& e) {
    err << "error: " << e.what() << "\n";
    // A blocking box would hang an automated run; those read the error line.
    if (!automated()) ShowErrorBox("Shopfront cannot start", e.what(), _window.get());
    return 3;
  }

  try {
    _renderer = std::make_unique<SceneRenderer>();
    _text = std::make_unique<TextRenderer>(_window->PixelScale());
    _hud = std::make_unique<Hud>();
  } catch (const std::runtime_error& e) {
    err << "shopfront: cannot draw: " << e.what() << "\n";
    if (!automated()) ShowErrorBox("Shopfront cannot draw", e.what(), _window.get());
    return 1;
  }
  engine::Log::Info("window " + std::to_string(_window->DrawableSize().x) + "x" +
                    std::to_string(_window->DrawableSize().y) + ", " + _window->RendererName() +
                    (_window->vsyncActive() ? ", vsync" : ""));

  Loop(engine);
  engine.NotifyQuit();
  if (!_options.screenshot.empty() && !WriteScreenshot(engine, err)) return 1;
  if (_options.benchFrames) {
    const auto sim = _timings.Simulation(), draw = _timings.Drawing(), total = _timings.Total();
    err << "frame times over " << _timings.count() << " frames (ms): simulation median " << sim.median << " p99 "
        << sim.p99 << "; drawing median " << draw.median << " p99 " << draw.p99 << "; total median " << total.median
        << " p99 " << total.p99 << "\n";
  }
  if (automated()) out << Summary(engine).dump() << "\n";
  return 0;
}

void WindowedRunner::Loop(engine::Engine& engine) {
  const bool fixedStep = automated();
  const auto limit = FrameLimit();
  SdlEventRouter router;
  EngineInputSink sink(engine, _window->DrawableSize().y);
  SdlEventRouter::Signals signals;
  Clock::time_point previous = Clock::now();

  while (!limit || _frames < *limit) {
    const Clock::time_point frameStart = Clock::now();
    const glm::ivec2 drawable = _window->DrawableSize();
    router.SetSizes(drawable, _window->WindowSize());
    sink.SetScreenHeight(drawable.y);

    SDL_Event event;
    while (SDL_PollEvent(&event)) router.Handle(event, sink, signals);
    if (signals.enteredBackground) {
      signals.enteredBackground = false;
      sink.CancelGestures();
      engine.NotifyPause(true);  // the game saves here
    }
    if (signals.enteredForeground) {
      signals.enteredForeground = false;
      engine.NotifyPause(false);
    }
    if (signals.quit) break;
    if (_script) _script->Advance(engine.time(), sink);

    const double measured = std::chrono::duration<double>(frameStart - previous).count();
    previous = frameStart;
    const double step = fixedStep ? _options.dt : std::clamp(measured, 0.0, kLongestStep);
    engine.Tick(static_cast<float>(step));
    const Clock::time_point simulated = Clock::now();
    if (_frames == 0) _cameraStart = SceneReport::CameraPosition(engine.scene());
    if (engine.application().quitRequested()) break;

    DrawFrame(engine, _fps);
    _window->Swap();
    const Clock::time_point drawn = Clock::now();
    ++_frames;

    const double totalMs = MillisecondsBetween(frameStart, drawn);
    // The rate frames actually come at (waits included), smoothed for the HUD.
    if (measured > 0) _fps = _fps == 0 ? 1.0 / measured : _fps * 0.95 + 0.05 / measured;
    if (_options.benchFrames && _frames > static_cast<unsigned long long>(kBenchWarmupFrames)) {
      _timings.Add({MillisecondsBetween(frameStart, simulated), MillisecondsBetween(simulated, drawn), totalMs});
    }
    // Also with vsync: some drivers (a virtual display, for one) accept it
    // and never wait. When the swap did wait, nothing is left to sleep.
    if (!fixedStep) {
      const int target = engine.application().targetFrameRate();
      if (target > 0) {
        const double left = 1000.0 / target - MillisecondsBetween(frameStart, Clock::now());
        if (left >= 1.0) SDL_Delay(static_cast<Uint32>(left));
      }
    }
  }
  _pointerEvents = sink.pointerEvents();
}

void WindowedRunner::DrawFrame(engine::Engine& engine, double framesPerSecond) {
  const glm::ivec2 size = _window->DrawableSize();
  glViewport(0, 0, size.x, size.y);
  glClearColor(kBackground[0], kBackground[1], kBackground[2], 1.0f);
  glClearDepthf(1.0f);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  const ViewCamera camera = ViewCamera::ForScene(engine.scene(), size.x, size.y);
  const input::SelectSystem* select = input::SelectSystem::Find(engine.scene());
  _drawList.CullTo(camera.ViewProjection());
  _drawList.Collect(engine.scene(), select ? select->selectedObject() : nullptr, engine.time());
  SceneRenderer::Lighting lighting;
  lighting.ambient = engine.scene().ambientLight;
  _renderer->Draw(_drawList, camera, lighting);
  _text->DrawWorld(_drawList.texts(), camera);
  _hud->Draw(engine, *_text, size.x, size.y, framesPerSecond);
  _text->EndFrame();
}

bool WindowedRunner::WriteScreenshot(engine::Engine& engine, std::ostream& err) {
  // The final state drawn once more into the back buffer and read back
  // before any swap, so the file holds exactly what the last frame showed.
  DrawFrame(engine, _fps);
  glFinish();
  const glm::ivec2 size = _window->DrawableSize();
  std::vector<uint8_t> rgba(static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  // GL's rows run bottom up; PNG's top down.
  std::vector<uint8_t> rgb(static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 3);
  for (int y = 0; y < size.y; ++y) {
    const uint8_t* from = rgba.data() + static_cast<size_t>(size.y - 1 - y) * static_cast<size_t>(size.x) * 4;
    uint8_t* to = rgb.data() + static_cast<size_t>(y) * static_cast<size_t>(size.x) * 3;
    for (int x = 0; x < size.x; ++x) {
      to[x * 3] = from[x * 4];
      to[x * 3 + 1] = from[x * 4 + 1];
      to[x * 3 + 2] = from[x * 4 + 2];
    }
  }
  std::string error;
  if (!PngFile::Write(_options.screenshot, size.x, size.y, 3, rgb, error)) {
    err << "shopfront: " << error << "\n";
    return false;
  }
  return true;
}

nlohmann::ordered_json WindowedRunner::Summary(engine::Engine& engine) const {
  nlohmann::ordered_json summary = HeadlessRunner::Summary(engine, engine.time(), _frames);
  const glm::ivec2 size = _window->DrawableSize();
  summary["window"] = {size.x, size.y};
  summary["pointer_events"] = _pointerEvents;
  summary["drawn_solids"] = _drawList.solidCount();
  if (_cameraStart) summary["camera_start"] = {_cameraStart->x, _cameraStart->y, _cameraStart->z};
  summary["camera"] = SceneReport::Camera(engine.scene());
  summary["selected"] = SceneReport::Selection(engine.scene());
  summary["tap_targets"] = SceneReport::TapTargets(engine.scene());
  if (!_options.screenshot.empty()) summary["screenshot"] = _options.screenshot;
  if (_options.benchFrames) summary["timings"] = _timings.Report();
  return summary;
}

int RunWindowed(const AppOptions& options) { return WindowedRunner(options).Run(std::cout, std::cerr); }

}  // namespace app
