#pragma once

namespace ui {
class MarketMenu;
}

namespace app {

// The menu --open-menu names, opened once when the intro has shown the
// bottom bar, for screenshots and timing runs.
class StartMenu {
 public:
  static constexpr double kAfterIntro = 0.7;

  StartMenu() = default;
  explicit StartMenu(ui::MarketMenu* menu) : _menu(menu) {}

  void Advance(double gameTime);

 private:
  ui::MarketMenu* _menu = nullptr;
  bool _opened = false;
};

}  // namespace app
