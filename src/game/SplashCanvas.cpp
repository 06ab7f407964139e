/*
 * Builds the splash interface once from its layout, then on each update passes pointer input to it
 * before advancing the canvas, so a press takes effect in the same frame.
 */
#include "game/SplashCanvas.h"

#include "core/ContentError.h"
#include "engine/Engine.h"

namespace game {

SplashCanvas* SplashCanvas::instance = nullptr;

SplashCanvas::SplashCanvas() { instance = this; }

SplashCanvas::~SplashCanvas() {
  if (instance == this) instance = nullptr;
}

void SplashCanvas::Build(glm::vec2 screenSize, float safeTop, float safeBottom) {
  // The widgets come first because their readers are needed to parse the layouts.
  _widgets = std::make_unique<ui::MarketWidgets>(ui::MarketWidgets::ServicesFor(engine()));
  _layouts = std::make_unique<ui::UiLayouts>(ui::UiLayouts::LoadAll(engine().resources(), &_widgets->readers()));
  if (!_layouts->Has(kLayout)) {
    throw core::ContentError(std::string("ui/") + kLayout + ".json is missing; check the assets folder (--assets)");
  }
  _canvas.SetScreen(screenSize, safeTop, safeBottom);
  _layouts->Instantiate(kLayout, _canvas.root());
  _canvas.Layout();
}

void SplashCanvas::Update(float deltaTime) {
  _module.RunFrame(engine().input(), engine().time());
  _canvas.Update(deltaTime);
}

}  // namespace game
