#pragma once

#include <memory>
#include <string>

#include "agents/MarketBottleneck.h"
#include "agents/NextGoal.h"

namespace economy {
class MarketView;
}
namespace engine {
class Engine;
}
namespace engine::ui {
class UiObject;
class UiText;
}  // namespace engine::ui

namespace ui {

class UISystem;

// Two small hints under the top bar. The bottleneck chip names what holds
// the market back (agents::MarketBottleneck) and opens the menu that
// mends it; once the first hints are over, the next-goal card names the
// next useful purchase with its price (agents::NextGoal) and opens its
// menu. Both hide while a menu or a pop-up is open, and the measuring
// starts again when the menu closes, since a purchase changes the market.
// The texts are written a few times a second, not every frame.
class MarketGuide {
 public:
  static constexpr const char* kChip = "BottleneckChip";
  static constexpr const char* kCard = "NextGoalCard";

  // Null when the layout has no chip (small tool and test layouts).
  static std::unique_ptr<MarketGuide> Create(UISystem& ui, engine::Engine& engine, economy::MarketView& market);
  MarketGuide(UISystem& ui, engine::Engine& engine, economy::MarketView& market, engine::ui::UiObject& chip,
              engine::ui::UiObject& card);

  void Tick(float deltaTime);
  // The texts again at once, in the language now chosen.
  void Refresh();

  // The first hints are over: none is open or waiting, and none is still
  // to come in this run. The one place that asks the tutorial.
  bool TutorialFinished() const;

  const agents::MarketBottleneck& bottleneck() const { return _bottleneck; }
  const agents::NextGoal::Purchase& goal() const { return _goal; }

  // The player-facing texts of a reading and of a purchase.
  std::string ChipText(const agents::MarketBottleneck::Reading& reading) const;
  std::string GoalText(const agents::NextGoal::Purchase& goal) const;

  // The menu that mends the reading: the shop's, the checkouts', the
  // office's buildings or the car park's; and the menu of the purchase.
  void OpenMenuFor(const agents::MarketBottleneck::Reading& reading);
  void OpenMenuFor(const agents::NextGoal::Purchase& goal);

 private:
  bool SomethingOpen() const;
  // The shop's name, or its text of the key with `suffix` ("_BUILD").
  std::string ShopText(const std::string& zone, const char* suffix = "") const;

  UISystem& _ui;
  engine::Engine& _engine;
  economy::MarketView& _market;
  engine::ui::UiObject& _chip;
  engine::ui::UiText* _chipText = nullptr;
  engine::ui::UiObject& _card;
  engine::ui::UiText* _cardText = nullptr;

  agents::MarketBottleneck _bottleneck;
  agents::NextGoal::Purchase _goal;
  bool _wasOpen = false;
  float _sinceRefresh = 0;
};

}  // namespace ui
