#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "agents/VipCarHost.h"
#include "core/DataJsonSystem.h"
#include "core/GeneratorStaticModel.h"
#include "core/InsertionOrderedMap.h"
#include "core/SaveSystem.h"
#include "core/ServerTimeController.h"
#include "engine/Component.h"
#include "engine/Routine.h"

namespace agents {
class CarVipSystem;
}
namespace audio {
class AudioBackend;
class AudioSystem;
}  // namespace audio
namespace ui {
class UISystem;
}

namespace game {

class MarketSystem;
struct ResearchSetting;

// The game root: starts every system in a fixed order, drives the per-frame
// loop, saves on exit and holds the global research multipliers.
class GamePlaySytem : public engine::Component, public agents::VipCarHost {
 public:
  static GamePlaySytem* instance;

  ~GamePlaySytem() override;

  // Start-up, run once when the game scene has been created and its
  // references are wired: records the instance, sets the frame-rate target
  // and runs Init. Throws core::ContentError when the game data is broken.
  void StartUp();

  void Update(float deltaTime) override;
  void OnApplicationQuit() override;
  void OnApplicationPause(bool paused) override;

  // Premium research multipliers.
  void RefreshResearchData();
  void IncreaseClientSpeed();
  void IncreaseCheckoutSpeed();
  void ReduceSalaryCost();
  void ReduceCashierCost();
  void IncreaseRewardVip();
  void IncreaseCityEarning();
  void IncreaseMarketing();
  // The operation of a premium research id, as the research rows buy it;
  // false (and nothing done) for an id the game does not know.
  bool ProcessResearchUpgrade(const std::string& id);

  // Video earnings boost.
  void AddVideoPowerUp();
  int GetVideoMultiplierTimeLeft() const;
  int GetVideoBonusDuration() const;
  int GetMaxVideoPowerUpDuration() const;
  void ShowWelcomeMenu();
  // _doubleMoney follows the boost: 1 while it runs, else 0.
  void RefreshVideoBoost();

  // The VIP car's offer and its payment.
  double VipProfits() const override;
  float VipRewardBonus() const override { return _increaseRewardVip; }
  void OfferVipReward(const agents::VipReward& reward) override;
  void PayVipReward(const agents::VipReward& reward) override;

  // Saves the game now, once the market has loaded. False when nothing
  // was written.
  bool Save();

  // Scene references, wired by the game scene.
  glm::vec3 parkingPos{0.0f}, fruitPos{0.0f}, checkOutPos{0.0f};
  engine::Transform* stageRoot = nullptr;
  MarketSystem* marketSystem = nullptr;
  agents::CarVipSystem* carVipSystem = nullptr;
  std::vector<std::string> modelIDList;
  ui::UISystem* _UISytem = nullptr;
  // The sound goes out through this; it must outlive the scene.
  audio::AudioBackend* audioBackend = nullptr;
  audio::AudioSystem* audioSystem() const { return _audioSystem; }

  // The game data, the server clock (null before start-up) and the save.
  const core::DataJsonSystem::Catalogue& catalogue() const { return _generatorStaticModels; }
  const core::ServerTimeController* serverTimer() const { return _serverTimer.get(); }
  core::SaveSystem& saveSystem() { return _saveSystem; }

  // The premium research bonuses bought, and the video boost in force.
  float multiSpeedClient() const { return _multiSpeedClient; }
  float multiSpeedCheckout() const { return _multiSpeedCheckout; }
  float reduceSalaryCost() const { return _reduceSalaryCost; }
  float reduceCashierCost() const { return _reduceCashierCost; }
  float increaseRewardVip() const { return _increaseRewardVip; }
  float increaseCityEarning() const { return _increaseCityEarning; }
  int increaseMarketingCampain() const { return _increaseMarketingCampain; }
  float doubleMoney() const { return _doubleMoney; }

  // Frame time at which the intro routine reached its steps (-1: not yet);
  // the UI reads them to know the welcome-back offer has been made.
  double mainMenuShownAt = -1;
  double welcomeMenuShownAt = -1;

  // The offline payout offered by ShowWelcomeMenu, uncollected ones from
  // earlier runs included (the menu collects it; tools without a menu
  // read it here).
  struct WelcomeBackOffer {
    double oldMoney = 0;
    double earnedMoney = 0;
    int secondsAway = 0;
  };
  std::optional<WelcomeBackOffer> pendingWelcomeBack;

 private:
  void Init();
  engine::Routine PlayEvolutionAnimation();
  // The payout for the clock time from `start` to `end`; 0 without a save.
  double OfflineEarnings(int64_t start, int64_t end);

  core::DataJsonSystem _dataObject;
  core::DataJsonSystem::Catalogue _generatorStaticModels;
  std::unique_ptr<core::ServerTimeController> _serverTimer;
  core::SaveSystem _saveSystem;
  audio::AudioSystem* _audioSystem = nullptr;

  float _multiSpeedClient = 0;
  float _multiSpeedCheckout = 0;
  float _reduceSalaryCost = 0;
  float _reduceCashierCost = 0;
  float _increaseRewardVip = 0;
  float _increaseCityEarning = 0;
  int _increaseMarketingCampain = 0;
  float _doubleMoney = 0;
  // The premium researches, each a settings key and the bonus it gives.
  enum ResearchIndex { kClientSpeed, kCheckoutSpeed, kSalaryCost, kCashierCost, kRewardVip, kCityEarning, kMarketing };
  static std::span<const ResearchSetting> Researches();
  void ApplyResearch(const ResearchSetting& research);
  void ShareClientSpeed();
};

}  // namespace game
