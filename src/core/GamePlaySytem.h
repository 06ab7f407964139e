#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/DataJsonSystem.h"
#include "core/GeneratorStaticModel.h"
#include "core/InsertionOrderedMap.h"
#include "core/SaveSystem.h"
#include "core/ServerTimeController.h"
#include "engine/Component.h"
#include "engine/Routine.h"

namespace core {

class MarketSystem;
struct ResearchSetting;

// The game root: starts every system in a fixed order, drives the per-frame
// loop, saves on exit and holds the global research multipliers.
class GamePlaySytem : public engine::Component {
 public:
  static GamePlaySytem* instance;

  ~GamePlaySytem() override;

  // Start-up, run once when the game scene has been created and its
  // references are wired: records the instance, sets the frame-rate target
  // and runs Init. Throws ContentError when the game data is broken.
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

  // Video earnings boost.
  void AddVideoPowerUp();
  int GetVideoMultiplierTimeLeft() const;
  int GetVideoBonusDuration() const;
  int GetMaxVideoPowerUpDuration() const;
  void ShowWelcomeMenu();

  // Saves the game now, if the save system is up.
  void Save();

  // Scene references, wired by the game scene.
  glm::vec3 parkingPos{0.0f}, fruitPos{0.0f}, checkOutPos{0.0f};
  engine::Transform* stageRoot = nullptr;
  MarketSystem* marketSystem = nullptr;
  std::vector<std::string> modelIDList;

  DataJsonSystem _dataObject;
  DataJsonSystem::Catalogue _generatorStaticModels;
  std::unique_ptr<ServerTimeController> _serverTimer;
  SaveSystem _saveSystem;

  float _multiSpeedClient = 0;
  float _multiSpeedCheckout = 0;
  float _reduceSalaryCost = 0;
  float _reduceCashierCost = 0;
  float _increaseRewardVip = 0;
  float _increaseCityEarning = 0;
  int _increaseMarketingCampain = 0;
  float _doubleMoney = 0;

  // Frame time at which the intro routine reached its steps (-1: not yet);
  // the UI reads them to know the welcome-back offer has been made.
  double mainMenuShownAt = -1;
  double welcomeMenuShownAt = -1;

  // The offline payout waiting for the welcome-back menu, set by
  // ShowWelcomeMenu when there is one to offer.
  struct WelcomeBackOffer {
    double oldMoney = 0;
    double earnedMoney = 0;
    int secondsAway = 0;
  };
  std::optional<WelcomeBackOffer> pendingWelcomeBack;

 private:
  void Init();
  engine::Routine PlayEvolutionAnimation();
  void ApplyResearch(const ResearchSetting& research);
};

}  // namespace core
