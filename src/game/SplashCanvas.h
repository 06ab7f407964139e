#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiEventSystem.h"
#include "input/FilteredInputModule.h"
#include "ui/MarketWidgets.h"
#include "ui/UiLayouts.h"

namespace game {

// The splash scene's interface: its canvas, built from the layout
// "splash", and the pointer module the window feeds. Its update hands the
// frame's pointer input to the canvas and lays it out, as the game's UI
// root does for the game.
class SplashCanvas final : public engine::Component {
 public:
  static SplashCanvas* instance;
  static constexpr const char* kLayout = "splash";

  SplashCanvas();
  ~SplashCanvas() override;

  // Throws core::ContentError when a layout is broken or "splash" is missing.
  void Build(glm::vec2 screenSize, float safeTop, float safeBottom);
  void Update(float deltaTime) override;

  engine::ui::UiCanvas& canvas() { return _canvas; }
  engine::ui::UiEventSystem& events() { return _events; }
  input::FilteredInputModule& module() { return _module; }

 private:
  std::unique_ptr<ui::MarketWidgets> _widgets;
  std::unique_ptr<ui::UiLayouts> _layouts;
  engine::ui::UiCanvas _canvas;
  engine::ui::UiEventSystem _events{_canvas};
  input::FilteredInputModule _module{_events};
};

}  // namespace game
