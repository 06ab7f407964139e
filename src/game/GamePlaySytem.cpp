/*
 * Starts the market's systems, drives them each frame and looks after saving, research bonuses,
 * the video boost and the payout for time away. StartUp leads to Init, which makes the clock
 * first, then loads the game data and bonuses, and only then starts the market, the VIP cars and
 * the interface. A routine started at the end shows the main menu and makes the welcome-back
 * offer. In each frame the boost is refreshed before the other systems tick. Saving goes through
 * Save, which writes nothing until the market view has loaded.
 */
#include "game/GamePlaySytem.h"

#include <algorithm>
#include <span>

#include "agents/CarVipSystem.h"
#include "audio/AudioBackend.h"
#include "audio/AudioSystem.h"
#include "audio/MarketAudioSetup.h"
#include "core/MarketConfigurationStaticModel.h"
#include "economy/MarketView.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/MarketSystem.h"
#include "ui/MainMenu.h"
#include "ui/UISystem.h"

namespace game {

GamePlaySytem* GamePlaySytem::instance = nullptr;

// A premium research: the settings key that holds 1 once it is bought, and the function that sets
// its bonus. The functions assign fixed values rather than add to them, so applying one twice
// changes nothing.
struct ResearchSetting {
  const char* key;
  void (*apply)(GamePlaySytem&);
};

// In the order the start-up restores them.
std::span<const ResearchSetting> GamePlaySytem::Researches() {
  // The order must also match ResearchIndex, because IncreaseClientSpeed and the functions beside
  // it pick their entry by that index. Static storage keeps the returned span valid after the
  // call.
  static constexpr ResearchSetting kOrder[] = {
      {"ClientSpeed", [](GamePlaySytem& g) { g._multiSpeedClient = 0.2f; }},
      {"CheckoutSpeed", [](GamePlaySytem& g) { g._multiSpeedCheckout = 0.2f; }},
      {"SalaryCost", [](GamePlaySytem& g) { g._reduceSalaryCost = 0.2f; }},
      {"CashierCost", [](GamePlaySytem& g) { g._reduceCashierCost = 0.2f; }},
      {"RewardVip", [](GamePlaySytem& g) { g._increaseRewardVip = 0.5f; }},
      {"CityEarning", [](GamePlaySytem& g) { g._increaseCityEarning = 0.5f; }},
      {"Marketing", [](GamePlaySytem& g) { g._increaseMarketingCampain = 1200; }},
  };
  return kOrder;
}

GamePlaySytem::~GamePlaySytem() {
  // If another instance has been recorded since, its pointer must stay.
  if (instance == this) instance = nullptr;
}

void GamePlaySytem::StartUp() {
  instance = this;
  engine().application().SetTargetFrameRate(60);
  Init();
}

void GamePlaySytem::Init() {
  // Made first, because the interface's `now` callback uses the clock without a null check.
  _serverTimer = std::make_unique<core::ServerTimeController>(engine().clock());
  if (audioBackend) {
    _audioSystem = &audio::MarketAudioSetup::Create(
        engine().scene(), *audioBackend, engine().resources().root() + "/" + audio::MarketAudioSetup::kClipFolder);
    _audioSystem->InitializeSounds();
  }
  // The sprite atlas is the window's: it uploads the pages it draws with.
  _dataObject.LoadData(engine().resources(), modelIDList, _generatorStaticModels);
  // This also hands the client speed to the market's agents, so agents() is used before
  // marketSystem->Init and has to work by then.
  RefreshResearchData();
  _saveSystem.Init(engine().application().persistentDataPath());
  if (marketSystem) marketSystem->Init();
  if (carVipSystem) {
    carVipSystem->host = this;
    carVipSystem->Init();
  }
  if (_UISytem) {
    // The callbacks are set before Initialize, so the interface can use them from its start on.
    // They capture this object and must not be called after it is gone.
    _UISytem->saveGame = [this] { Save(); };
    _UISytem->applyPremiumResearch = [this](const std::string& id) { ProcessResearchUpgrade(id); };
    _UISytem->mainMenu().multiplier = {[this] { return GetVideoMultiplierTimeLeft(); }};
    _UISytem->now = [this] { return _serverTimer->GetServerTimestamp(); };
    _UISytem->addVideoPowerUp = [this] { AddVideoPowerUp(); };
    _UISytem->Initialize();
    if (const auto& problem = _saveSystem.loadProblem()) _UISytem->ShowSaveProblem(*problem);
  }
  engine().routines().Start(PlayEvolutionAnimation(), &gameObject());
}

// A coroutine that gives control back to the engine at each wait. The time of the main menu step
// is recorded even when there is no interface to show it.
engine::Routine GamePlaySytem::PlayEvolutionAnimation() {
  co_await engine::Wait(0.1);
  mainMenuShownAt = engine().time();
  if (_UISytem) _UISytem->ShowMainMenu(0.2f);
  co_await engine::Wait(0.5);
  ShowWelcomeMenu();
}

void GamePlaySytem::Update(float deltaTime) {
  // Done before the ticks, so a boost that has run out since the last frame no longer counts in
  // this one.
  RefreshVideoBoost();
  if (_UISytem) _UISytem->Tick(deltaTime);
  if (marketSystem) marketSystem->Tick(deltaTime);
  if (carVipSystem) carVipSystem->Tick(deltaTime);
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

bool GamePlaySytem::Save() {
  economy::MarketView* view = marketSystem ? marketSystem->View() : nullptr;
  // Before the market has loaded there is nothing to save, and writing then
  // would replace a good save by an empty market.
  if (!view || !view->IsLoaded()) return false;
  const int64_t now = _serverTimer ? _serverTimer->GetServerTimestamp() : 0;
  return _saveSystem.Save(view->GetSaveModel(now));
}

double GamePlaySytem::VipProfits() const { return _UISytem ? _UISytem->CalculateProfits() : 0.0; }

void GamePlaySytem::OfferVipReward(const agents::VipReward& reward) {
  if (_UISytem && carVipSystem && _UISytem->ShowWatchVipVideoPopup(*carVipSystem, reward)) return;
  // No offer can be shown: the car does not wait for ever.
  if (carVipSystem) carVipSystem->LeaveCarParking();
}

// Saved at once, as every credit is.
void GamePlaySytem::PayVipReward(const agents::VipReward& reward) {
  if (!marketSystem) return;
  if (reward.gems) {
    marketSystem->AddGems(reward.gemCount);
  } else {
    marketSystem->AddMoney(reward.money, reward.position);
  }
  Save();
}

// The 1 written to the settings is what RefreshResearchData looks for at the next start; apply
// gives the bonus in the running game. The client speed is passed on after any research, so this
// function need not know which one changes it.
void GamePlaySytem::ApplyResearch(const ResearchSetting& research) {
  engine().settings().SetInt(research.key, 1);
  research.apply(*this);
  ShareClientSpeed();
}

void GamePlaySytem::RefreshResearchData() {
  for (const ResearchSetting& research : Researches()) {
    // A key without a 1 leaves its bonus as it is; nothing is reset to 0 here.
    if (engine().settings().GetInt(research.key) == 1) research.apply(*this);
  }
  ShareClientSpeed();
}

// Customers read their speed bonus from the market's agents when they start.
void GamePlaySytem::ShareClientSpeed() {
  if (marketSystem) marketSystem->agents().SetClientSpeedBonus(_multiSpeedClient);
}

void GamePlaySytem::IncreaseClientSpeed() { ApplyResearch(Researches()[kClientSpeed]); }
void GamePlaySytem::IncreaseCheckoutSpeed() { ApplyResearch(Researches()[kCheckoutSpeed]); }
void GamePlaySytem::ReduceSalaryCost() { ApplyResearch(Researches()[kSalaryCost]); }
void GamePlaySytem::ReduceCashierCost() { ApplyResearch(Researches()[kCashierCost]); }
void GamePlaySytem::IncreaseRewardVip() { ApplyResearch(Researches()[kRewardVip]); }
void GamePlaySytem::IncreaseCityEarning() { ApplyResearch(Researches()[kCityEarning]); }
void GamePlaySytem::IncreaseMarketing() { ApplyResearch(Researches()[kMarketing]); }

bool GamePlaySytem::ProcessResearchUpgrade(const std::string& id) {
  static constexpr struct {
    const char* id;
    void (GamePlaySytem::*apply)();
  } kOperations[] = {
      {"COMPULSIVE_CLIENTS", &GamePlaySytem::IncreaseClientSpeed},
      {"LABOUR_SUBSIDY", &GamePlaySytem::ReduceSalaryCost},
      {"MARKETING_VIP", &GamePlaySytem::IncreaseRewardVip},
      {"TAX_REDUCTIONS", &GamePlaySytem::IncreaseCityEarning},
      {"PRIME_TIME", &GamePlaySytem::IncreaseMarketing},
      {"PROVIDER_AGREEMENT", &GamePlaySytem::ReduceCashierCost},
      {"ROBOTIC_ASSISTANCE", &GamePlaySytem::IncreaseCheckoutSpeed},
  };
  for (const auto& operation : kOperations) {
    // Ids must match exactly, upper case included. An unknown id falls out of the loop before any
    // setting is written.
    if (id == operation.id) {
      (this->*operation.apply)();
      return true;
    }
  }
  return false;
}

int GamePlaySytem::GetVideoMultiplierTimeLeft() const {
  if (!marketSystem || !marketSystem->View() || !_serverTimer) return 0;
  // Goes below 0 once the boost is over: an end at 1000 read at 1300 gives -300. The clamp keeps a
  // difference too large for an int from being mangled by the cast.
  const int64_t left = marketSystem->View()->finishVideoPowerUpTimer - _serverTimer->GetServerTimestamp();
  return static_cast<int>(std::clamp<int64_t>(left, INT32_MIN, INT32_MAX));
}

int GamePlaySytem::GetVideoBonusDuration() const { return core::MarketConfigurationStaticModel::videoPowerUpDuration; }

int GamePlaySytem::GetMaxVideoPowerUpDuration() const {
  return core::MarketConfigurationStaticModel::maxVideoPowerUpDuration;
}

void GamePlaySytem::AddVideoPowerUp() {
  if (!marketSystem || !marketSystem->View() || !_serverTimer) return;
  const int64_t now = _serverTimer->GetServerTimestamp();
  const int duration = core::MarketConfigurationStaticModel::videoPowerUpDuration;
  const int marketing = _increaseMarketingCampain;
  // A reference, so the branches and the cap below write straight into the market view, whose
  // GetSaveModel supplies what Save writes.
  int64_t& finish = marketSystem->View()->finishVideoPowerUpTimer;
  // The marketing bonus (1200 once bought) is added when a finished boost starts anew, not for
  // each video that extends a running one.
  if (finish < now) {
    finish = now + duration + marketing;
  } else {
    finish += duration;
  }
  // The cap is measured from now, so however many videos are watched, the end never lies further
  // ahead than the maximum plus the marketing bonus.
  finish = std::min<int64_t>(finish, now + core::MarketConfigurationStaticModel::maxVideoPowerUpDuration + marketing);
}

// The boost doubles the checkout income while its end lies ahead.
void GamePlaySytem::RefreshVideoBoost() { _doubleMoney = GetVideoMultiplierTimeLeft() > 0 ? 1.0f : 0.0f; }

double GamePlaySytem::OfflineEarnings(int64_t start, int64_t end) {
  if (start <= 0) return 0;
  // A clock that stands still or was set back earns nothing. The caller must have checked
  // marketSystem and its view, which are used below without a test.
  if (start >= end) {
    engine::Log::Info("ZERO");
    return 0;
  }
  const economy::MarketView& view = *marketSystem->View();
  const double production = view.SimulateMarketProduction(start, end);
  const double shopRecords = static_cast<double>(std::max<size_t>(view.generatorControllers.size(), 1));
  // A production of 600 at evolution 2 with 4 shop records pays 600 * 3 / 4 = 450. The count is at
  // least 1, so an empty market does not divide by 0.
  const double earned = production * (view.evolution + 1) / shopRecords;
  engine::Log::Info("EARNING..." + std::to_string(earned));
  return earned;
}

// An offer not collected before the game was closed (it is in the save as
// moneyPending) is offered again, with what the market made since. The
// offer is saved before the menu opens, so closing the game from here on
// cannot lose it.
void GamePlaySytem::ShowWelcomeMenu() {
  // Recorded before the early returns, so this step counts as reached even when there is nothing
  // to offer.
  welcomeMenuShownAt = engine().time();
  if (!marketSystem || !marketSystem->View() || !_serverTimer) return;
  economy::MarketView& view = *marketSystem->View();
  const int64_t end = _serverTimer->GetServerTimestamp();
  const int64_t start = view.timestamp;
  const double earned = OfflineEarnings(start, end);
  const bool tutorialDone = engine().settings().GetInt("TutComplete") >= 1;
  // New earnings below 1 are dropped: 50 pending and 0.4 earned offer 50, while 50 pending and 30
  // earned offer 80.
  const double offer = view.moneyPending + (earned >= 1 ? earned : 0);
  // Until the tutorial is complete, new earnings alone open no menu; money already pending still
  // does.
  if (offer < 1 || (!tutorialDone && view.moneyPending <= 0)) return;
  const int away = static_cast<int>(std::clamp<int64_t>(end - start, 0, INT32_MAX));
  // Assigned, not added: the offer already contains the old pending money, which would otherwise
  // count twice.
  view.moneyPending = offer;
  Save();
  pendingWelcomeBack = WelcomeBackOffer{view.money, offer, away};
  if (_UISytem) _UISytem->ShowComeBackMenu(view.money, offer, away);
}

}  // namespace game
