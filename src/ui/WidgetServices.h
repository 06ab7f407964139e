#pragma once

#include <functional>
#include <string>

namespace ui {

// What the market widgets need from the game around them, handed in so
// they run the same in the window, headless and in tests: the game time
// (seconds, the engine's), the click sound, the player's balance and how a
// price reads. Any may be empty: no time is 0, no sound is silence, no
// balance is 0, no price text is the bare number, no table gives
// the keys.
struct WidgetServices {
  std::function<double()> gameTime;
  std::function<void(const std::string& sound)> playSound;
  std::function<double()> money;
  std::function<double()> gems;
  // `premium`: a price in gems, else in money.
  std::function<std::string(double price, bool premium)> priceText;
  // The localisation table's text for a key in a category ("" for by key
  // alone); none gives the key itself.
  std::function<std::string(const std::string& key, const std::string& sheet)> text;

  double Now() const { return gameTime ? gameTime() : 0.0; }
  std::string Text(const std::string& key, const std::string& sheet) const { return text ? text(key, sheet) : key; }
  void Play(const std::string& sound) const {
    if (playSound) playSound(sound);
  }
};

}  // namespace ui
