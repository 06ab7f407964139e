/*
 * Runs the game's life cycle: start-up creates the server timer, loads the zone catalogue,
 * restores stored research and starts the market, which each frame then ticks. Research is a flag
 * in the settings plus a multiplier field on this object; start-up turns the stored flags back
 * into field values. The video boost and the offline payout both need the server timer and the
 * market's view, and are skipped while either is missing.
 */
#include "core/GamePlaySytem.h"

#include <algorithm>

#include "core/MarketConfigurationStaticModel.h"
#include "core/MarketSystem.h"
#include "economy/MarketView.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace core {

GamePlaySytem* GamePlaySytem::instance = nullptr;

// One research upgrade: the settings key that records it and the function that sets its field. It
// sits outside the unnamed namespace because the header forward-declares it for ApplyResearch.
struct ResearchSetting {
  const char* key;
  void (*apply)(GamePlaySytem&);
};

namespace {

// In the order the start-up restores them.
constexpr ResearchSetting kClientSpeed{"ClientSpeed", [](GamePlaySytem& g) { g._multiSpeedClient = 0.2f; }};
constexpr ResearchSetting kCheckoutSpeed{"CheckoutSpeed", [](GamePlaySytem& g) { g._multiSpeedCheckout = 0.2f; }};
constexpr ResearchSetting kSalaryCost{"SalaryCost", [](GamePlaySytem& g) { g._reduceSalaryCost = 0.2f; }};
constexpr ResearchSetting kCashierCost{"CashierCost", [](GamePlaySytem& g) { g._reduceCashierCost = 0.2f; }};
constexpr ResearchSetting kRewardVip{"RewardVip", [](GamePlaySytem& g) { g._increaseRewardVip = 0.5f; }};
constexpr ResearchSetting kCityEarning{"CityEarning", [](GamePlaySytem& g) { g._increaseCityEarning = 0.5f; }};
// Unlike the fractions above, this is a span in timestamp units, which AddVideoPowerUp adds to the
// boost's end.
constexpr ResearchSetting kMarketing{"Marketing", [](GamePlaySytem& g) { g._increaseMarketingCampain = 1200; }};
// RefreshResearchData walks this list alone, so a setting left out of it would be stored but not
// restored at the next start.
constexpr ResearchSetting kResearchOrder[] = {kClientSpeed, kCheckoutSpeed, kSalaryCost, kCashierCost,
                                              kRewardVip,   kCityEarning,   kMarketing};

}  // namespace

// Clears only its own registration, so destroying another instance leaves the current one
// reachable.
GamePlaySytem::~GamePlaySytem() {
  if (instance == this) instance = nullptr;
}

void GamePlaySytem::StartUp() {
  instance = this;
  engine().application().SetTargetFrameRate(60);
  Init();
}

void GamePlaySytem::Init() {
  _serverTimer = std::make_unique<ServerTimeController>(engine().clock());
  // Audio and the sprite atlas come next in the start-up order; they start
  // themselves when their systems exist.
  _dataObject.LoadData(engine().resources(), modelIDList, _generatorStaticModels);
  // Comes before the market's Init so that the multipliers are already set when the market starts.
  RefreshResearchData();
  _saveSystem.Init(engine().application().persistentDataPath());
  if (marketSystem) marketSystem->Init();
  engine().routines().Start(PlayEvolutionAnimation(), &gameObject());
}

// A coroutine that uses this object after each wait, so the object must still exist when it
// resumes.
engine::Routine GamePlaySytem::PlayEvolutionAnimation() {
  co_await engine::Wait(0.1);
  mainMenuShownAt = engine().time();
  co_await engine::Wait(0.5);
  ShowWelcomeMenu();
}

void GamePlaySytem::Update(float deltaTime) {
  if (marketSystem) marketSystem->Tick(deltaTime);
  if (engine().input().GetKeyDown(engine::Key::Escape)) {
    Save();
    engine().application().Quit();
  }
}

void GamePlaySytem::OnApplicationQuit() { Save(); }

// On a phone the app may get no more CPU time once it is in the background:
// this is the last safe moment to save.
void GamePlaySytem::OnApplicationPause(bool paused) {
  if (paused) Save();
}

void GamePlaySytem::Save() { _saveSystem.Save(); }

// Assigns a fixed value rather than adding to the field, so applying the same research twice
// changes nothing.
void GamePlaySytem::ApplyResearch(const ResearchSetting& research) {
  engine().settings().SetInt(research.key, 1);
  research.apply(*this);
}

void GamePlaySytem::RefreshResearchData() {
  for (const auto& research : kResearchOrder) {
    if (engine().settings().GetInt(research.key) == 1) research.apply(*this);
  }
}

void GamePlaySytem::IncreaseClientSpeed() { ApplyResearch(kClientSpeed); }
void GamePlaySytem::IncreaseCheckoutSpeed() { ApplyResearch(kCheckoutSpeed); }
void GamePlaySytem::ReduceSalaryCost() { ApplyResearch(kSalaryCost); }
void GamePlaySytem::ReduceCashierCost() { ApplyResearch(kCashierCost); }
void GamePlaySytem::IncreaseRewardVip() { ApplyResearch(kRewardVip); }
void GamePlaySytem::IncreaseCityEarning() { ApplyResearch(kCityEarning); }
void GamePlaySytem::IncreaseMarketing() { ApplyResearch(kMarketing); }

// Goes negative once the boost has run out: an end of 900 at time 1000 gives -100.
int GamePlaySytem::GetVideoMultiplierTimeLeft() const {
  if (!marketSystem || !marketSystem->_view || !_serverTimer) return 0;
  return marketSystem->_view->finishVideoPowerUpTimer - _serverTimer->GetServerTimestamp();
}

int GamePlaySytem::GetVideoBonusDuration() const { return MarketConfigurationStaticModel::videoPowerUpDuration; }

int GamePlaySytem::GetMaxVideoPowerUpDuration() const {
  return MarketConfigurationStaticModel::maxVideoPowerUpDuration;
}

void GamePlaySytem::AddVideoPowerUp() {
  if (!marketSystem || !marketSystem->_view || !_serverTimer) return;
  const int now = _serverTimer->GetServerTimestamp();
  const int duration = MarketConfigurationStaticModel::videoPowerUpDuration;
  const int marketing = _increaseMarketingCampain;
  int& finish = marketSystem->_view->finishVideoPowerUpTimer;
  // A lapsed boost restarts from now and gets the marketing bonus; a running one is only extended.
  // Were the duration 600 and the bonus 1200, a call at time 1000 would set the end to 2800 and a
  // second one 3400, cap permitting.
  if (finish < now) {
    finish = now + duration + marketing;
  } else {
    finish += duration;
  }
  finish = std::min(finish, now + MarketConfigurationStaticModel::maxVideoPowerUpDuration + marketing);
}

void GamePlaySytem::ShowWelcomeMenu() {
  welcomeMenuShownAt = engine().time();
  if (!marketSystem || !marketSystem->_view || !_serverTimer) return;
  economy::MarketView& view = *marketSystem->_view;
  const int end = _serverTimer->GetServerTimestamp();
  const int start = view.timestamp;
  if (start <= 0) return;
  if (start >= end) {
    engine::Log::Info("ZERO");
    return;
  }
  const double production = view.SimulateMarketProduction(start, end);
  const double shopRecords = static_cast<double>(std::max<size_t>(view.generatorControllers.size(), 1));
  // Production 1000 with evolution 1 and 4 controllers earns 1000 * 2 / 4 = 500. The floor of 1
  // above keeps an empty market from dividing by zero.
  const double earned = production * (view.evolution + 1) / shopRecords;
  engine::Log::Info("EARNING..." + std::to_string(earned));
  // Only records an offer; the view's money stays as it is here.
  if (earned >= 1 && engine().settings().GetInt("TutComplete") >= 1) {
    pendingWelcomeBack = WelcomeBackOffer{view.money, earned, end - start};
  }
}

}  // namespace core
