#pragma once

#include <array>
#include <functional>
#include <memory>

#include "engine/Component.h"
#include "services/AdNetworkControl.h"

namespace services {

// The game's side of rewarded videos: a feature asks for a video for its
// purpose, and when the video closes the receiver registered for that
// purpose hears whether it was watched. One instance per game run, on the
// scene object "AdsControl"; its update runs the driver on the frame's
// time. A purpose with no receiver (its menu gone) drops the reward.
class AdsControl : public engine::Component {
 public:
  enum ADS_STATE { REWARD_VIP = 0, MULTI_EARNING = 1, DOUBLE_REWARD = 2, AD_GEMS = 3 };
  using Receiver = std::function<void(bool success)>;

  static AdsControl* Instance() { return _instance; }

  AdsControl();
  ~AdsControl() override;

  // False when no video is loaded: nothing is shown and no receiver runs;
  // the feature says so to the player.
  bool ShowRewardVideo(ADS_STATE state);
  // Called when the settings, shop and premium menus open; shows nothing.
  void showAds() {}
  bool IsRewardVideoReady() const { return _network.IsRewardVideoReady(); }

  void SetReceiver(ADS_STATE state, Receiver receiver);
  void RemoveReceiver(ADS_STATE state);

  void SetProvider(std::unique_ptr<RewardedVideoProvider> provider) { _network.SetProvider(std::move(provider)); }
  AdNetworkControl& network() { return _network; }

  void Update(float deltaTime) override { _network.Tick(deltaTime); }
  // The provider may draw with the interface: it goes while that stands.
  void OnDestroy() override { _network.SetProvider(nullptr); }

  ADS_STATE currentState = REWARD_VIP;

 private:
  void Deliver(bool success);

  static AdsControl* _instance;
  AdNetworkControl _network;
  std::array<Receiver, 4> _receivers;
};

}  // namespace services
