#pragma once

#include "engine/ui/UiComponentReaders.h"
#include "ui/WidgetServices.h"

namespace engine {
class Engine;
}

namespace ui {

// The market widgets as layout files name them (docs/ui.md lists the
// keys): "marketButton", "priceButton", "marketToggle", "marketSlider",
// "checkbox", "statVisuals" and "localize". Hand `readers()` to UiLayouts::LoadAll.
class MarketWidgets {
 public:
  explicit MarketWidgets(WidgetServices services);

  // The engine's time, the audio system's click, the market's money and
  // gems and the short price forms of the player's language.
  static WidgetServices ServicesFor(engine::Engine& engine);

  const engine::ui::UiComponentReaders& readers() const { return _readers; }

 private:
  WidgetServices _services;
  engine::ui::UiComponentReaders _readers;
};

}  // namespace ui
