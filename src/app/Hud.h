#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace app {

class TextRenderer;

// The small overlay at the top of the screen until the menus exist: the
// market's money and gems, and the frame rate.
class Hud {
 public:
  // Money in the short big-number form of the player's language.
  static std::string MoneyText(engine::Engine& engine);
  static std::string GemsText(engine::Engine& engine);

  void Draw(engine::Engine& engine, TextRenderer& text, int width, int height, double framesPerSecond);
};

}  // namespace app
