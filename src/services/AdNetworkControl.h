#pragma once

#include <functional>
#include <memory>
#include <string>

#include "services/RewardedVideoProvider.h"

namespace services {

// The driver of the rewarded-video provider: keeps one video loaded at all
// times, shows it when asked and runs the stored action when it closes,
// with the real outcome. A load that fails is tried again after a pause
// that doubles each time (2 s up to a minute), so the reward buttons work
// again once a video can be had.
class AdNetworkControl {
 public:
  enum class eState { NO_PROVIDER, LOADING, READY, SHOWING, WAITING_RETRY };
  using Action = std::function<void(bool success)>;
  static constexpr float kFirstRetryDelay = 2.0f;
  static constexpr float kLongestRetryDelay = 60.0f;

  // `playerId` gives the id the sign-in stored, or empty.
  explicit AdNetworkControl(std::function<std::string()> playerId);

  // Takes over `provider` (or none) and starts loading.
  void SetProvider(std::unique_ptr<RewardedVideoProvider> provider);
  RewardedVideoProvider* provider() const { return _provider.get(); }

  // Shows the loaded video and keeps `action` for its close. False, with
  // the action dropped, when no video is loaded.
  bool ShowExpressRewardAd(Action action);
  // Asks the provider for the next video.
  void LoadExpressRewardAd();
  void Tick(float deltaTime);

  eState state() const { return _state; }
  bool IsRewardVideoReady() const { return _state == eState::READY; }
  // The pause before the next try after a load error.
  float retryDelay() const { return _retryDelay; }

 private:
  void SetState(eState state);
  void OnLoaded();
  void OnLoadFailed(const std::string& reason);
  void OnClosed(RewardedVideoProvider::Outcome outcome);

  std::function<std::string()> _playerId;
  std::unique_ptr<RewardedVideoProvider> _provider;
  eState _state = eState::NO_PROVIDER;
  Action _rewardCb;
  float _retryDelay = kFirstRetryDelay;
  float _retryIn = 0;
};

}  // namespace services
