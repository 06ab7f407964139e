#pragma once

#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "app/PointerSink.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiEventSystem.h"
#include "input/FilteredInputModule.h"
#include "ui/MarketWidgets.h"
#include "ui/UiLayouts.h"

namespace engine {
class Engine;
}

namespace ui {
class UISystem;
}

namespace app {

// The interface of a run: the game's own (the UI root's canvas and pointer
// module, which the game ticks), or a canvas of its own for a screen shown
// instead (the gallery), which Tick runs. Either way the gesture layer is
// told what the interface covers, so the UI is hit before the world.
class UiScreen {
 public:
  // A canvas of its own. Throws core::ContentError when a layout file is broken.
  UiScreen(engine::Engine& engine, glm::vec2 screenSize, float safeTop, float safeBottom);
  // The game's interface.
  UiScreen(engine::Engine& engine, ui::UISystem& game);
  // A scene's interface that the scene ticks itself (the splash).
  UiScreen(engine::Engine& engine, engine::ui::UiCanvas& canvas, engine::ui::UiEventSystem& events,
           input::FilteredInputModule& module);
  ~UiScreen();
  UiScreen(const UiScreen&) = delete;
  UiScreen& operator=(const UiScreen&) = delete;

  // Builds the layout named (ui/<name>.json) on top of what is shown.
  engine::ui::UiObject& Show(const std::string& layout);

  engine::ui::UiCanvas& canvas() { return *_canvas; }
  input::FilteredInputModule& module() { return *_module; }
  engine::ui::UiEventSystem& events() { return *_events; }

  // Before the engine's tick, for a canvas of its own: key navigation, then
  // the widgets' updates and the layout. (The game's runs in its frame.)
  void Tick(float deltaTime);

  // The centre of a visible object by name or path (origin top left); none
  // when it is inactive, off the screen or outside its list's viewport.
  std::optional<glm::vec2> Locate(const std::string& target) const;

 private:
  struct Own {
    explicit Own(engine::Engine& engine);
    // Before the layouts: they read the widgets' keys through it.
    ui::MarketWidgets widgets;
    ui::UiLayouts layouts;
    engine::ui::UiCanvas canvas;
    engine::ui::UiEventSystem events{canvas};
    input::FilteredInputModule module{events};
  };
  engine::Engine& _engine;
  std::unique_ptr<Own> _own;
  engine::ui::UiCanvas* _canvas;
  engine::ui::UiEventSystem* _events;
  input::FilteredInputModule* _module;
};

// Pointer input reaches the interface first, then the gestures.
class UiPointerSink final : public PointerSink {
 public:
  UiPointerSink(UiScreen& screen, PointerSink& next, const engine::Engine& engine)
      : _screen(screen), _next(next), _engine(engine) {}

  void FingerDown(long long finger, float x, float y) override;
  void FingerMove(long long finger, float x, float y) override;
  void FingerUp(long long finger, float x, float y) override;
  void Wheel(float x, float y, float steps) override { _next.Wheel(x, y, steps); }
  void KeyDown(engine::Key key) override { _next.KeyDown(key); }
  void KeyUp(engine::Key key) override { _next.KeyUp(key); }
  void Text(const std::string& typed) override { _next.Text(typed); }

 private:
  UiScreen& _screen;
  PointerSink& _next;
  const engine::Engine& _engine;
};

}  // namespace app
