#pragma once

#include <glm/glm.hpp>
#include <string>

#include "agents/MarketAgents.h"
#include "economy/MarketHost.h"
#include "engine/Component.h"

namespace agents {
class MarketVisualFeedbackSystem;
}

namespace economy {
class MarketView;
}

namespace game {

class GamePlaySytem;

// The market simulation driver: owns the market's agents, spawns customer
// cars on a timer and books the money customers pay at the checkouts. It
// is the one market of the session: it installs itself as the host the
// market state reaches up to and as the agents' way in, and uninstalls
// itself when it goes.
class MarketSystem : public engine::Component, public economy::MarketHost {
 public:
  using Statistics = agents::MarketAgents::Statistics;

  // The market of the session; null when there is none.
  static MarketSystem* _instance;

  void Awake() override;
  ~MarketSystem() override;

  // Wires the game root (null in tests of a bare market), the market state
  // and the money feedback, before Init.
  void Bind(GamePlaySytem* root, economy::MarketView& view, agents::MarketVisualFeedbackSystem* feedback);
  // Builds the market from the save and enables car spawning.
  void Init();
  void Tick(float deltaTime);

  // MarketHost: what the market state asks of the game.
  economy::MarketView* View() const override { return _view; }
  const core::DataJsonSystem::Catalogue& Catalogue() const override;
  core::SaveModel LoadSave() override;
  void Save() override;
  void CheckOut(economy::QueuedCustomer& customer) override;
  float MultiSpeedCheckout() const override;
  float ReduceSalaryCost() const override;
  float ReduceCashierCost() const override;

  void AddMoney(double amount, const glm::vec3& position);
  void AddGems(int amount);
  double GetMoney() const;

  // What one customer pays: its cash times the tax research and the video
  // boost factors. Each factor is summed in single precision, then the
  // products are taken in double, left to right.
  static double CheckoutAmount(double cash, float increaseCityEarning, float doubleMoney);

  void CalculateProduct(float tick);
  void ProduceCar();
  void CreateNewCarWithPeopleParked();

  agents::MarketAgents& agents() { return _agents; }
  const agents::MarketAgents& agents() const { return _agents; }
  // Running totals for the headless summary and play tests.
  const Statistics& statistics() const { return _agents.statistics; }
  agents::MarketVisualFeedbackSystem* visualFeedback() const { return _visualFeedback; }

  bool IsCarSpawnEnabled = false;
  float timeToEndProduction = 0;
  std::string _carTemplate;

 private:
  GamePlaySytem* _root = nullptr;
  economy::MarketView* _view = nullptr;
  agents::MarketVisualFeedbackSystem* _visualFeedback = nullptr;
  agents::MarketAgents _agents;
};

}  // namespace game
