#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/ui/TextMeasurer.h"
#include "engine/ui/UiDrawList.h"

namespace engine {
class Engine;
}

namespace app {

// A sample screen of UI for the window (--ui-demo) until the menus draw
// their own: a top bar with the live money and gems, and a menu sheet with
// a header, stars, a progress bar, a radial timer, buttons in their three
// states, a clipped list, a rotated badge and a missing sprite. It uses
// every kind of draw command, so screenshots and the frame timing show the
// renderer at work; the pixel test knows where its parts are.
class UiDemo {
 public:
  // Screen points the pixel test reads, with the colour expected there.
  struct Probes {
    glm::vec2 sheetInside{0.0f};      // the sheet's white, away from everything on it
    glm::vec2 barFilled{0.0f};        // the progress bar's green part
    glm::vec2 barEmpty{0.0f};         // its grey track past the fill
    glm::vec2 halfAlpha{0.0f};        // a black panel at half alpha over the sheet
    glm::vec4 clip{0.0f};             // the list's clip rectangle
    glm::vec4 pastClip{0.0f};         // where the clipped line would go on, past the clip
    glm::vec4 clippedLineBand{0.0f};  // the clipped line inside the clip (x, y, w, h)
    glm::vec4 pastNestedClip{0.0f};   // the second row's line past its own, nested clip
    glm::vec2 placeholder{0.0f};      // the missing sprite's magenta
  };

  static engine::ui::UiDrawList Build(glm::ivec2 screen, const engine::ui::TextMeasurer& measurer,
                                      const std::string& money, const std::string& gems);
  static Probes ProbesFor(glm::ivec2 screen);
  // The market's money (short form) and gems, as the demo's bar shows them.
  static std::string MoneyText(engine::Engine& engine);
  static std::string GemsText(engine::Engine& engine);
};

}  // namespace app
