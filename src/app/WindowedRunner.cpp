#include "app/WindowedRunner.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <iostream>
#include <random>

#include "agents/CarVipSystem.h"
#include "app/EngineInputSink.h"
#include "app/EngineSetup.h"
#include "app/GameWindow.h"
#include "app/HeadlessRunner.h"
#include "app/ImageFile.h"
#include "app/SceneRenderer.h"
#include "app/SceneReport.h"
#include "app/SdlEventRouter.h"
#include "app/SdlMixerBackend.h"
#include "app/StartMenu.h"
#include "app/TextRenderer.h"
#include "app/TtfTextMeasurer.h"
#include "app/UiDemo.h"
#include "app/UiRenderer.h"
#include "app/UiScreen.h"
#include "app/ViewCamera.h"
#include "audio/SilentAudioBackend.h"
#include "core/ContentError.h"
#include "core/IOUtil.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SystemClock.h"
#include "game/GamePlaySytem.h"
#include "game/GameScene.h"
#include "game/RewardedVideos.h"
#include "game/SplashCanvas.h"
#include "game/SplashScene.h"
#include "input/SelectSystem.h"
#include "services/LocalAccountService.h"
#include "ui/Atlas.h"
#include "ui/EmployeesProgressView.h"
#include "ui/UISystem.h"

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

// The device's entropy: tokens and union ids must differ from one player
// to the next, whatever --seed the run has.
services::LocalAccountService::RandomSource DeviceRandom() {
  auto device = std::make_shared<std::random_device>();
  return [device] { return (static_cast<uint64_t>((*device)()) << 32) ^ (*device)(); };
}

// An input script's input goes where the window's goes, but its clicks are
// queued as SDL's own mouse events, so they take a real mouse's path.
class ScriptSink final : public PointerSink {
 public:
  ScriptSink(PointerSink& next, const SdlEventRouter& router, unsigned windowId)
      : _next(next), _router(router), _windowId(windowId) {}

  void FingerDown(long long finger, float x, float y) override { _next.FingerDown(finger, x, y); }
  void FingerMove(long long finger, float x, float y) override { _next.FingerMove(finger, x, y); }
  void FingerUp(long long finger, float x, float y) override { _next.FingerUp(finger, x, y); }
  void Wheel(float x, float y, float steps) override { _next.Wheel(x, y, steps); }
  void KeyDown(engine::Key key) override { _next.KeyDown(key); }
  void KeyUp(engine::Key key) override { _next.KeyUp(key); }
  void Text(const std::string& typed) override { _next.Text(typed); }
  void MouseClick(float x, float y) override { _router.PushMouseClick({x, y}, _windowId); }

 private:
  PointerSink& _next;
  const SdlEventRouter& _router;
  const unsigned _windowId;
};

std::optional<services::AccountDialog::eAnswer> LoginScript(const std::string& name) {
  if (name == "succeed") return services::AccountDialog::eAnswer::PLAY;
  if (name == "cancel") return services::AccountDialog::eAnswer::CANCEL;
  if (name == "fail") return services::AccountDialog::eAnswer::FAIL;
  return std::nullopt;
}

}  // namespace

WindowedRunner::WindowedRunner(AppOptions options) : _options(std::move(options)), _started(Clock::now()) {}
WindowedRunner::~WindowedRunner() = default;

bool WindowedRunner::automated() const {
  return _options.frames || _options.benchFrames || !_options.inputScript.empty() || !_options.screenshot.empty();
}

std::optional<unsigned long long> WindowedRunner::FrameLimit() const {
  std::optional<unsigned long long> limit;
  if (_options.frames) limit = static_cast<unsigned long long>(*_options.frames);
  if (_options.benchFrames) {
    const auto bench = BenchWarmupFrames() + static_cast<unsigned long long>(*_options.benchFrames);
    limit = limit ? std::max(*limit, bench) : bench;
  }
  // An automated run never waits for a player: without a count it ends a
  // little after its script (or at once, for a screenshot).
  if (!limit && automated()) {
    limit = static_cast<unsigned long long>(std::ceil((_scriptEnd + kSettleSeconds) / _options.dt - 1e-9));
  }
  return limit;
}

unsigned long long WindowedRunner::BenchWarmupFrames() const {
  const auto scripted = static_cast<unsigned long long>(std::ceil(_scriptEnd / _options.dt - 1e-9));
  return scripted + static_cast<unsigned long long>(kBenchWarmupFrames);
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
  // A data folder that cannot hold the save would be played for nothing;
  // without --data-dir, SDL makes the per-user folder itself.
  if (!_options.dataDir.empty()) {
    if (const std::string problem = core::IOUtil::ProblemWithFolder(_options.dataDir); !problem.empty()) {
      err << "error: --data-dir " << _options.dataDir << ": " << problem << "\n";
      return 2;
    }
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

  // Made before the engine so that it outlives it. Without a sound device
  // the game plays on in silence.
  std::string soundError;
  std::unique_ptr<audio::AudioBackend> sound = SdlMixerBackend::Open(soundError);
  if (!sound) {
    engine::Log::Warning("#Audio# " + soundError + "; the game plays without sound");
    sound = std::make_unique<audio::SilentAudioBackend>();
  }

  engine::SystemClock clock;
  const std::string dataFolder = _options.dataDir.empty() ? PreferenceFolder() : _options.dataDir;
  // Made before the engine: the splash's dialog lets go of it when the
  // scene ends, the engine's end included.
  services::LocalAccountService account(dataFolder, DeviceRandom());
  engine::Engine engine(EngineSetup::Config(_options, clock, dataFolder));
  RegisterScenes(engine, *sound, account);

  try {
    // Tools that show the interface alone, and --skip-splash, start in the game.
    const bool skipSplash = _options.skipSplash || _options.uiGallery || _options.uiDemo;
    engine.OpenScene(skipSplash ? game::GameScene::kName : game::SplashScene::kName);
  } catch (const core::ContentError& e) {
    err << "error: " << e.what() << "\n";
    // A blocking box would hang an automated run; those read the error line.
    if (!automated()) ShowErrorBox("Shopfront cannot start", e.what(), _window.get());
    return 3;
  }

  try {
    _renderer = std::make_unique<SceneRenderer>();
    _text = std::make_unique<TextRenderer>(_window->PixelScale());
    _atlas = std::make_unique<ui::Atlas>();
    _atlas->SetUp(engine.resources());
    _uiFonts = std::make_unique<TtfTextMeasurer>(engine.resources().root() + "/fonts");
    _ui = std::make_unique<UiRenderer>(*_atlas, *_uiFonts);
  } catch (const std::runtime_error& e) {
    err << "shopfront: cannot draw: " << e.what() << "\n";
    if (!automated()) ShowErrorBox("Shopfront cannot draw", e.what(), _window.get());
    return 1;
  }
  try {
    AttachInterface(engine);
  } catch (const core::ContentError& e) {
    err << "error: " << e.what() << "\n";
    if (!automated()) ShowErrorBox("Shopfront cannot start", e.what(), _window.get());
    return 3;
  }
  engine::Log::Info("window " + std::to_string(_window->DrawableSize().x) + "x" +
                    std::to_string(_window->DrawableSize().y) + ", " + _window->RendererName() +
                    (_window->vsyncActive() ? ", vsync" : ""));

  Loop(engine);
  if (!_failure.empty()) {
    err << "error: " << _failure << "\n";
    if (!automated()) ShowErrorBox("Shopfront cannot start", _failure, _window.get());
    return 3;
  }
  engine.NotifyQuit();
  if (!_options.screenshot.empty() && !WriteScreenshot(engine, err)) return 1;
  if (_options.benchFrames) {
    const auto sim = _timings.Simulation(), draw = _timings.Drawing(), total = _timings.Total();
    err << "frame times over " << _timings.count() << " frames (ms): simulation median " << sim.median << " p99 "
        << sim.p99 << "; drawing median " << draw.median << " p99 " << draw.p99 << "; total median " << total.median
        << " p99 " << total.p99 << "\n";
  }
  const nlohmann::ordered_json summary = Summary(engine);
  if (automated()) out << summary.dump() << "\n";
  if (!_options.summaryFile.empty() && !HeadlessRunner::WriteSummaryFile(_options.summaryFile, summary, err)) return 1;
  return 0;
}

void WindowedRunner::RegisterScenes(engine::Engine& engine, audio::AudioBackend& sound,
                                    services::LocalAccountService& account) {
  const auto screenNow = [this] {
    return std::make_tuple(glm::vec2(_window->DrawableSize()), static_cast<float>(_options.safeTop),
                           static_cast<float>(_options.safeBottom));
  };
  engine.scenes().Register(game::SplashScene::kName, [this, &account, screenNow](engine::Engine& e) {
    const auto [size, top, bottom] = screenNow();
    game::SplashScene::Load(e, account, {size, top, bottom}, LoginScript(_options.loginScript));
  });
  engine.scenes().Register(game::GameScene::kName, [this, &sound, screenNow](engine::Engine& e) {
    const auto [size, top, bottom] = screenNow();
    game::GamePlaySytem& root = game::GameScene::Load(e, sound, {size, top, bottom});
    if (_options.vipDelay && root.carVipSystem)
      root.carVipSystem->NextSpawnDelay = static_cast<float>(*_options.vipDelay);
    std::string videoError;
    // The options allow only the modes there are; this guards the list.
    if (!_options.video.empty() && !game::RewardedVideos::UseScripted(e, _options.video, videoError))
      throw core::ContentError("--video: " + videoError);
  });
}

// The interface of the scene shown: the game's, the splash's, or the
// gallery. Again after every scene switch: the old one went with its scene.
void WindowedRunner::AttachInterface(engine::Engine& engine) {
  _startMenu.reset();
  _screen.reset();
  if (_options.uiGallery) {
    _screen = std::make_unique<UiScreen>(engine, glm::vec2(_window->DrawableSize()),
                                         static_cast<float>(_options.safeTop), static_cast<float>(_options.safeBottom));
    _screen->Show("gallery");
  } else if (ui::UISystem::instance) {
    _screen = std::make_unique<UiScreen>(engine, *ui::UISystem::instance);
    // The employees' progress bars ride on the interface, over the world.
    ui::EmployeesProgressView::Attach(engine, _screen->canvas().root());
    if (!_options.openMenu.empty()) {
      _startMenu = std::make_unique<StartMenu>(&ui::UISystem::instance->AddLayoutMenu(_options.openMenu));
    }
  } else if (game::SplashCanvas* splash = game::SplashCanvas::instance) {
    _screen = std::make_unique<UiScreen>(engine, splash->canvas(), splash->events(), splash->module());
  }
  if (_screen) _screen->canvas().SetTextMeasurer(_uiFonts.get());
  _sceneLoads = engine.scenes().loads();
}

void WindowedRunner::Loop(engine::Engine& engine) {
  const bool fixedStep = automated();
  const auto limit = FrameLimit();
  SdlEventRouter router;
  EngineInputSink engineSink(engine, _window->DrawableSize().y);
  // With an interface on screen, pointers reach it before the gestures.
  std::optional<UiPointerSink> uiSink;
  if (_screen) uiSink.emplace(*_screen, engineSink, engine);
  if (_script) {
    _script->SetLocator(
        [this](const std::string& target) { return _screen ? _screen->Locate(target) : std::optional<glm::vec2>(); });
  }
  SdlEventRouter::Signals signals;
  Clock::time_point previous = Clock::now();
  std::clock_t cpuAtFirstTimedFrame = 0;
  const unsigned long long warmup = BenchWarmupFrames();

  while (!limit || _frames < *limit) {
    const Clock::time_point frameStart = Clock::now();
    if (_options.benchFrames && _frames == warmup) {
      cpuAtFirstTimedFrame = std::clock();
    }
    const glm::ivec2 drawable = _window->DrawableSize();
    router.SetSizes(drawable, _window->WindowSize());
    // A resized window lays the interface out anew.
    if (_screen && glm::vec2(drawable) != _screen->canvas().screenSize()) {
      _screen->canvas().SetScreen(glm::vec2(drawable), static_cast<float>(_options.safeTop),
                                  static_cast<float>(_options.safeBottom));
    }
    engineSink.SetScreenHeight(drawable.y);

    PointerSink& sink = uiSink ? static_cast<PointerSink&>(*uiSink) : engineSink;
    // The script first: the clicks it queues arrive with this frame's events.
    if (_script) {
      ScriptSink scripted(sink, router, SDL_GetWindowID(_window->handle()));
      _script->Advance(engine.time(), scripted);
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) router.Handle(event, sink, signals);
    if (signals.enteredBackground) {
      signals.enteredBackground = false;
      engineSink.CancelGestures();
      engine.NotifyPause(true);  // the game saves here
    }
    if (signals.enteredForeground) {
      signals.enteredForeground = false;
      engine.NotifyPause(false);
    }
    if (signals.quit) break;
    if (_startMenu) _startMenu->Advance(engine.time());
    FollowScreen(drawable);

    const double measured = std::chrono::duration<double>(frameStart - previous).count();
    previous = frameStart;
    const double step = fixedStep ? _options.dt : std::clamp(measured, 0.0, kLongestStep);
    if (_screen) _screen->Tick(static_cast<float>(step));
    try {
      engine.Tick(static_cast<float>(step));
      if (engine.scenes().loads() != _sceneLoads) {
        uiSink.reset();
        AttachInterface(engine);
        if (_screen) uiSink.emplace(*_screen, engineSink, engine);
      }
    } catch (const core::ContentError& e) {
      _failure = e.what();
      break;
    }
    const Clock::time_point simulated = Clock::now();
    if (_frames == 0) _cameraStart = SceneReport::CameraPosition(engine.scene());
    if (engine.application().quitRequested()) break;

    DrawFrame(engine, _fps);
    _window->Swap();
    const Clock::time_point drawn = Clock::now();
    // How long a player looks at nothing: the window, the first scene and
    // the drawing set up, up to the first frame shown.
    if (_frames == 0) {
      engine::Log::Info("first frame (" + engine.scenes().current() + ") after " +
                        std::to_string(std::lround(MillisecondsBetween(_started, drawn))) + " ms");
    }
    ++_frames;

    const double totalMs = MillisecondsBetween(frameStart, drawn);
    // The rate frames actually come at (waits included), smoothed for the HUD.
    if (measured > 0) _fps = _fps == 0 ? 1.0 / measured : _fps * 0.95 + 0.05 / measured;
    if (_options.benchFrames && _frames > warmup) {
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
  if (_options.benchFrames && _timings.count() > 0) {
    _timings.SetProcessCpuMs(1000.0 * static_cast<double>(std::clock() - cpuAtFirstTimedFrame) / CLOCKS_PER_SEC);
  }
  _pointerEvents = engineSink.pointerEvents();
}

void WindowedRunner::DrawFrame(engine::Engine& engine, double framesPerSecond) {
  const glm::ivec2 size = _window->DrawableSize();
  // The interface is laid out first, so the world skips what it covers.
  if (_options.uiDemo) {
    _uiList = UiDemo::Build(size, *_uiFonts, UiDemo::MoneyText(engine), UiDemo::GemsText(engine));
  } else if (_screen) {
    _screen->canvas().BuildDrawList(_uiList);
  }
  std::vector<glm::vec4> covered;
  for (const UiRenderer::Occluder& occluder : UiRenderer::Occluders(_uiList, size, _ui->opaqueInsides()))
    covered.push_back(occluder.rect);

  const ViewCamera camera = ViewCamera::ForScene(engine.scene(), size.x, size.y);
  const input::SelectSystem* select = input::SelectSystem::Find(engine.scene());
  _drawList.TranslateSignsWith(&engine.localization());
  _drawList.CullTo(camera.ViewProjection());
  _drawList.HideUnder(covered, size);
  _drawList.Collect(engine.scene(), select ? select->selectedObject() : nullptr, engine.time());
  SceneRenderer::Lighting lighting;
  lighting.ambient = engine.scene().ambientLight;

  // A ground plane that fills the view is the clear colour.
  const glm::vec4 background = _drawList.backdrop() ? SceneRenderer::BackdropColor(*_drawList.backdrop(), lighting)
                                                    : glm::vec4(kBackground[0], kBackground[1], kBackground[2], 1.0f);
  glViewport(0, 0, size.x, size.y);
  glClearColor(background.r, background.g, background.b, background.a);
  glClearDepthf(1.0f);
  glClearStencil(0);
  glDepthMask(GL_TRUE);
  glStencilMask(0xFF);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

  _ui->DrawOccluders(_uiList, size);
  _renderer->Draw(_drawList, camera, lighting);
  _text->DrawWorld(_drawList.texts(), camera, size.x, size.y);
  _ui->Draw(_uiList, size);
  if (_options.showFps) DrawFrameRate(size, framesPerSecond);
  _text->EndFrame();
}

// Only with --show-fps: a small light figure in the top right corner.
void WindowedRunner::DrawFrameRate(glm::ivec2 size, double framesPerSecond) {
  const float unit = static_cast<float>(size.x) / 540.0f;
  const std::string fps = std::to_string(static_cast<int>(std::lround(framesPerSecond))) + " fps";
  const float letters = 18.0f * unit;
  _text->BeginScreen(size.x, size.y);
  const glm::vec2 extent = _text->MeasureScreen(fps, letters);
  const float margin = 8.0f * unit;
  const float x = static_cast<float>(size.x) - extent.x - margin * 2;
  const float y = static_cast<float>(size.y) - extent.y - margin * 2;
  _text->FillRect(x - margin, y - margin, extent.x + margin * 2, extent.y + margin * 2, {0.0f, 0.0f, 0.0f, 0.45f});
  _text->DrawScreen(fps, x, y, {1.0f, 1.0f, 1.0f, 0.9f}, letters);
  _text->EndScreen();
}

// The game's canvas follows the window's size (a resize, a rotation).
void WindowedRunner::FollowScreen(glm::ivec2 drawable) {
  ui::UISystem* uiSystem = ui::UISystem::instance;
  if (!uiSystem || _options.uiGallery) return;
  if (uiSystem->canvas().screenSize() == glm::vec2(drawable)) return;
  uiSystem->SetScreen(
      {glm::vec2(drawable), static_cast<float>(_options.safeTop), static_cast<float>(_options.safeBottom)});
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
  if (!ImageFile::WritePng(_options.screenshot, size.x, size.y, rgb, error)) {
    err << "shopfront: " << error << "\n";
    return false;
  }
  return true;
}

nlohmann::ordered_json WindowedRunner::Summary(engine::Engine& engine) const {
  nlohmann::ordered_json summary = HeadlessRunner::Summary(engine, engine.time(), _frames);
  const glm::ivec2 size = _window->DrawableSize();
  summary["window"] = {size.x, size.y};
  summary["scene"] = engine.scenes().current();
  summary["pointer_events"] = _pointerEvents;
  summary["drawn_solids"] = _drawList.solidCount();
  if (_cameraStart) summary["camera_start"] = {_cameraStart->x, _cameraStart->y, _cameraStart->z};
  summary["camera"] = SceneReport::Camera(engine.scene());
  summary["selected"] = SceneReport::Selection(engine.scene());
  const engine::ui::UiCanvas* gameCanvas = ui::UISystem::instance ? &ui::UISystem::instance->canvas() : nullptr;
  summary["tap_targets"] = SceneReport::TapTargets(engine.scene(), gameCanvas);
  // What the interface shows and what was pressed, as the headless run reports it.
  if (_screen) {
    summary["ui"] = SceneReport::Interface(_screen->canvas());
    if (_script) summary["ui"]["missed_targets"] = _script->missedTargets();
  }
  if (_ui) {
    summary["ui_drawing"] = {{"draw_calls", _ui->drawCalls()},
                             {"quads", _ui->quads()},
                             {"glyphs_rasterised", _ui->glyphs().rasterisedCount()}};
  }
  if (!_options.screenshot.empty()) summary["screenshot"] = _options.screenshot;
  if (_options.benchFrames) summary["timings"] = _timings.Report();
  return summary;
}

int RunWindowed(const AppOptions& options) { return WindowedRunner(options).Run(std::cout, std::cerr); }

}  // namespace app
