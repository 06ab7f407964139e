/*
 * Draws a strip along the top of the screen with the market's money and gems on the left and the
 * frame rate on the right. The two text methods look up the market view on each call and show zero
 * while there is none, so Draw works before a market exists.
 */
#include "app/Hud.h"

#include <cmath>

#include "app/TextRenderer.h"
#include "core/MarketSystem.h"
#include "economy/MarketView.h"
#include "engine/Engine.h"
#include "format/ExtensionsUtil.h"

namespace app {
namespace {

const economy::MarketView* View() {
  const core::MarketSystem* market = core::MarketSystem::_instance;
  return market ? market->_view : nullptr;
}

}  // namespace

std::string Hud::MoneyText(engine::Engine& engine) {
  const economy::MarketView* view = View();
  const double money = view ? view->money : 0.0;
  return "$ " + format::ExtensionsUtil::ToShortUnitWithUnits(money, engine.localization(), engine.culture());
}

std::string Hud::GemsText(engine::Engine& engine) {
  const economy::MarketView* view = View();
  return "\u25C6 " + std::to_string(view ? view->gems : 0);
}

void Hud::Draw(engine::Engine& engine, TextRenderer& text, int width, int height, double framesPerSecond) {
  // Sized by the screen's width, so a phone and a desktop window look alike.
  const float unit = static_cast<float>(width) / 540.0f;
  const float barHeight = 56.0f * unit;
  const float letters = 30.0f * unit;
  const float margin = 14.0f * unit;
  text.BeginScreen(width, height);
  text.FillRect(0, 0, static_cast<float>(width), barHeight, {0.16f, 0.22f, 0.32f, 0.72f});
  // Centres a line taken as 1.25 times the letter size. At a width of 540 that is (56 - 37.5) / 2
  // = 9.25 pixels from the top.
  const float y = (barHeight - letters * 1.25f) / 2;
  const glm::vec2 money = text.DrawScreen(MoneyText(engine), margin, y, {1.0f, 0.86f, 0.3f, 1.0f}, letters);
  // Starts after the drawn width of the money, so the gems shift right as the amount gets longer.
  text.DrawScreen(GemsText(engine), margin * 3 + money.x, y, {0.55f, 0.9f, 1.0f, 1.0f}, letters);
  const std::string fps = std::to_string(static_cast<int>(std::lround(framesPerSecond))) + " fps";
  const float small = letters * 0.7f;
  // Measured before drawing, because the text is placed by its right edge.
  const glm::vec2 size = text.MeasureScreen(fps, small);
  text.DrawScreen(fps, static_cast<float>(width) - margin - size.x, (barHeight - size.y) / 2,
                  {1.0f, 1.0f, 1.0f, 0.85f}, small);
  text.EndScreen();
}

}  // namespace app
