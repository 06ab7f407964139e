/*
 * Turns the state of the market into two short hints and routes a tap on either to a menu. Tick
 * feeds the bottleneck measurement while nothing covers the market and, once per period, calls
 * Refresh, which writes both texts and uses the current reading in choosing the goal. An empty
 * text is the signal to hide: a kind or type without a key gives an empty string, and Refresh
 * switches that object off. A purchase is turned into a reading before its menu opens, so both
 * hints share one choice of menus.
 */
#include "ui/MarketGuide.h"

#include "agents/MarketAccess.h"
#include "agents/MarketAgents.h"
#include "agents/ParkingVisualModel.h"
#include "core/ZoneId.h"
#include "economy/GeneratorModel.h"
#include "economy/MarketView.h"
#include "engine/Engine.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiObject.h"
#include "engine/ui/UiText.h"
#include "format/ExtensionsUtil.h"
#include "format/TextFormat.h"
#include "ui/LayoutParts.h"
#include "ui/TutorialController.h"
#include "ui/UISystem.h"

namespace ui {
namespace {

using Kind = agents::MarketBottleneck::Kind;
using Type = agents::NextGoal::Type;

constexpr const char* kSheet = "UI";
// Tied to the bottleneck's own sampling period, so changing that period also changes how often the
// texts are rewritten.
constexpr float kRefreshSeconds = agents::MarketBottleneck::kSampleSeconds;

// Null means no text, and so no chip. The switch has no default, so a compiler that checks
// switches can point out a Kind added without a key.
const char* ChipKey(Kind kind) {
  switch (kind) {
    case Kind::ShopQueue: return "UI_GUIDE_SHOP_QUEUE";
    case Kind::CheckoutLine: return "UI_GUIDE_CHECKOUT_LINE";
    case Kind::BuildShop: return "UI_GUIDE_BUILD_READY";
    case Kind::CarPark: return "UI_GUIDE_CAR_PARK";
    case Kind::None: return nullptr;
  }
  return nullptr;
}

// Building and levelling a shop share one pattern because GoalText hands them a whole phrase as
// the subject, not a bare name.
const char* GoalKey(Type type) {
  switch (type) {
    case Type::BuildShop:
    case Type::ShopLevel: return "UI_GOAL_WITH_PRICE";
    case Type::Hire: return "UI_GOAL_HIRE";
    case Type::ShopResearch: return "UI_GOAL_SHOP_RESEARCH";
    case Type::LaneOpen: return "UI_GOAL_LANE_OPEN";
    case Type::LaneLevel: return "UI_GOAL_LANE_LEVEL";
    case Type::ParkingLevel: return "UI_GOAL_PARKING_LEVEL";
    case Type::ParkingResearch: return "UI_GOAL_PARKING_RESEARCH";
    case Type::None: return nullptr;
  }
  return nullptr;
}

}  // namespace

// A missing chip means a layout without the guide, but a chip without its card throws, so the
// constructor can take both as references.
std::unique_ptr<MarketGuide> MarketGuide::Create(UISystem& ui, engine::Engine& engine, economy::MarketView& market) {
  engine::ui::UiObject* chip = ui.canvas().root().FindDescendant(kChip);
  if (!chip) return nullptr;
  engine::ui::UiObject* card = ui.canvas().root().FindDescendant(kCard);
  if (!card) {
    throw core::ContentError(std::string("assets/ui/") + UISystem::kLayout + ".json: object \"" + kCard +
                             "\" is missing; it goes with \"" + kChip + "\"");
  }
  return std::make_unique<MarketGuide>(ui, engine, market, *chip, *card);
}

// The click handlers hold `this`, so the guide has to stay alive as long as the buttons can click.
// The chip acts on the reading at the moment of the tap, the card on the goal the last Refresh
// stored.
MarketGuide::MarketGuide(UISystem& ui, engine::Engine& engine, economy::MarketView& market, engine::ui::UiObject& chip,
                         engine::ui::UiObject& card)
    : _ui(ui), _engine(engine), _market(market), _chip(chip), _card(card) {
  const std::string file = std::string("assets/ui/") + UISystem::kLayout + ".json";
  _chipText = &LayoutParts(chip, file).Get<engine::ui::UiText>("Text", "a \"text\"");
  _cardText = &LayoutParts(card, file).Get<engine::ui::UiText>("Text", "a \"text\"");
  LayoutParts(chip, file).Get<engine::ui::UiButton>("", "a \"button\"").onClick.Subscribe([this] {
    OpenMenuFor(_bottleneck.Shown());
  });
  LayoutParts(card, file).Get<engine::ui::UiButton>("", "a \"button\"").onClick.Subscribe([this] {
    OpenMenuFor(_goal);
  });
  _chip.SetActive(false);
  _card.SetActive(false);
}

// With no tutorial controller the hints count as finished, so the card is not held back.
bool MarketGuide::TutorialFinished() const {
  const TutorialController* tutorial = TutorialController::instance;
  return !tutorial || tutorial->IsFinished();
}

bool MarketGuide::SomethingOpen() const { return _ui.IsMarketCovered(); }

void MarketGuide::Tick(float deltaTime) {
  const bool open = SomethingOpen();
  if (open) {
    _wasOpen = true;
    _chip.SetActive(false);
    _card.SetActive(false);
    return;
  }
  // First tick after the market is uncovered: the old measurements are dropped, and the timer is
  // set to a full period so that Refresh runs in this same tick.
  if (_wasOpen) {
    _wasOpen = false;
    _bottleneck.Restart();
    _sinceRefresh = kRefreshSeconds;
  }
  _bottleneck.Update(deltaTime, _market, agents::MarketAccess::WaitingLine());
  _sinceRefresh += deltaTime;
  if (_sinceRefresh < kRefreshSeconds) return;
  Refresh();
}

// Can be called from outside Tick, so it checks for itself that nothing is open before showing
// either object. Zeroing the timer puts the next regular refresh a full period away.
void MarketGuide::Refresh() {
  _sinceRefresh = 0;
  const agents::MarketBottleneck::Reading& reading = _bottleneck.Shown();
  _chipText->text = ChipText(reading);
  _chip.SetActive(!_chipText->text.empty() && !SomethingOpen());
  _goal = TutorialFinished()
              ? agents::NextGoal::Choose(agents::NextGoal::Offers(_market, agents::MarketAccess::Parking()),
                                         _market.money, _market.checkoutIncome.PerMinute(_engine.time()), reading)
              : agents::NextGoal::Purchase{};
  _cardText->text = GoalText(_goal);
  _card.SetActive(!_cardText->text.empty() && !SomethingOpen());
}

// The suffix is joined to the shop's name key to pick a related text from the same sheet. A zone
// with no model serves as the key itself.
std::string MarketGuide::ShopText(const std::string& zone, const char* suffix) const {
  const economy::GeneratorModel* shop = _market.GetGeneratorModel(zone);
  return _engine.localization().GetText((shop ? shop->NameKey() : zone) + suffix, "SHOPS");
}

std::string MarketGuide::ChipText(const agents::MarketBottleneck::Reading& reading) const {
  const char* key = ChipKey(reading.kind);
  if (!key) return {};
  const std::string pattern = _engine.localization().GetText(key, kSheet);
  const engine::CultureInfo& culture = _engine.culture();
  switch (reading.kind) {
    case Kind::ShopQueue:
    case Kind::BuildShop: return format::TextFormat::Format(pattern, culture, ShopText(reading.zone));
    case Kind::CarPark: {
      // Without a car park the rate is written from 0.0, so the pattern still gets its argument.
      const agents::ParkingVisualModel* lot = agents::MarketAccess::Parking();
      return format::TextFormat::Format(pattern, culture, culture.Format(lot ? lot->CarsPerMinute() : 0.0, "##0.#"));
    }
    case Kind::CheckoutLine:
    case Kind::None: return pattern;
  }
  return pattern;
}

// The subject goes in first and the price second for each pattern; parking purchases leave the
// subject empty, so the price keeps its place.
std::string MarketGuide::GoalText(const agents::NextGoal::Purchase& goal) const {
  const char* key = GoalKey(goal.type);
  if (!key) return {};
  const engine::CultureInfo& culture = _engine.culture();
  const std::string price = format::ExtensionsUtil::ToShortUnitWithUnits(goal.price, _engine.localization(), culture);
  std::string subject;
  switch (goal.type) {
    // The shop's own phrase, as its menus write it ("Build the bakery").
    case Type::BuildShop: subject = ShopText(goal.zone, "_BUILD"); break;
    case Type::ShopLevel: subject = ShopText(goal.zone, "_UPGRADE"); break;
    case Type::Hire:
    case Type::ShopResearch: subject = ShopText(goal.zone); break;
    case Type::LaneOpen:
    case Type::LaneLevel: subject = std::to_string(core::ZoneId::LaneNumber(goal.zone).value_or(0)); break;
    case Type::ParkingLevel:
    case Type::ParkingResearch:
    case Type::None: break;
  }
  return format::TextFormat::Format(_engine.localization().GetText(key, kSheet), culture, subject, price);
}

// A reading whose shop or car park cannot be found opens nothing.
void MarketGuide::OpenMenuFor(const agents::MarketBottleneck::Reading& reading) {
  switch (reading.kind) {
    case Kind::ShopQueue:
      if (economy::GeneratorModel* shop = _market.GetGeneratorModel(reading.zone)) _ui.ShowSellingPointMenu(*shop);
      return;
    case Kind::CheckoutLine: _ui.ShowCashierMenu(); return;
    case Kind::BuildShop: _ui.ShowOfficeManagerMenu(); return;
    case Kind::CarPark:
      if (agents::ParkingVisualModel* lot = agents::MarketAccess::Parking()) _ui.ShowParkingMenu(*lot);
      return;
    case Kind::None: return;
  }
}

// Hiring and research for a shop lead to the same menu as its queue. The braces build a Reading,
// so these calls reach the other overload and do not recurse.
void MarketGuide::OpenMenuFor(const agents::NextGoal::Purchase& goal) {
  switch (goal.type) {
    case Type::BuildShop: OpenMenuFor({Kind::BuildShop, goal.zone}); return;
    case Type::ShopLevel:
    case Type::Hire:
    case Type::ShopResearch: OpenMenuFor({Kind::ShopQueue, goal.zone}); return;
    case Type::LaneOpen:
    case Type::LaneLevel: OpenMenuFor({Kind::CheckoutLine, ""}); return;
    case Type::ParkingLevel:
    case Type::ParkingResearch: OpenMenuFor({Kind::CarPark, ""}); return;
    case Type::None: return;
  }
}

}  // namespace ui
