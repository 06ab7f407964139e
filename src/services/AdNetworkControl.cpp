/*
 * Runs the load, show and reload cycle of a rewarded video as a small state machine. The
 * provider's events move it on: a loaded video becomes ready, a failed load starts a wait that
 * Tick counts down, and a close starts the next load before the stored action hears the outcome.
 * SetProvider comes first, since without a provider nothing loads.
 */
#include "services/AdNetworkControl.h"

#include <algorithm>

#include "engine/Log.h"

namespace services {
namespace {
// Every callback comes on the game's thread: the providers report from
// the frame's update.
constexpr const char* kOnMainThread = " on main thread: true";
}  // namespace

AdNetworkControl::AdNetworkControl(std::function<std::string()> playerId) : _playerId(std::move(playerId)) {}

void AdNetworkControl::SetState(eState state) { _state = state; }

void AdNetworkControl::SetProvider(std::unique_ptr<RewardedVideoProvider> provider) {
  _provider = std::move(provider);
  _rewardCb = nullptr;
  _retryDelay = kFirstRetryDelay;
  if (!_provider) {
    SetState(eState::NO_PROVIDER);
    return;
  }
  RewardedVideoProvider::Events events;
  events.loaded = [this] { OnLoaded(); };
  events.loadFailed = [this](const std::string& reason) { OnLoadFailed(reason); };
  events.closed = [this](RewardedVideoProvider::Outcome outcome) { OnClosed(outcome); };
  // Bound before the first load, because a provider may answer inside Load itself.
  _provider->Bind(std::move(events));
  LoadExpressRewardAd();
}

void AdNetworkControl::LoadExpressRewardAd() {
  if (!_provider) return;
  // Set before the provider is asked: an answer given inside Load moves the state on, and setting
  // LOADING afterwards would overwrite it.
  SetState(eState::LOADING);
  RewardedVideoProvider::Request request;
  if (_playerId) request.userId = _playerId();
  _provider->Load(request);
}

bool AdNetworkControl::ShowExpressRewardAd(Action action) {
  if (_state != eState::READY) {
    engine::Log::Error("请先加载广告");
    return false;
  }
  _rewardCb = std::move(action);
  SetState(eState::SHOWING);
  _provider->Show();
  return true;
}

void AdNetworkControl::Tick(float deltaTime) {
  // The provider goes first, so a failure it reports here starts its wait with this same time step
  // already taken off.
  if (_provider) _provider->Tick(deltaTime);
  if (_state != eState::WAITING_RETRY) return;
  _retryIn -= deltaTime;
  if (_retryIn <= 0) LoadExpressRewardAd();
}

void AdNetworkControl::OnLoaded() {
  engine::Log::Info(std::string("OnRewardVideoAdLoad") + kOnMainThread);
  _retryDelay = kFirstRetryDelay;
  SetState(eState::READY);
}

void AdNetworkControl::OnLoadFailed(const std::string& reason) {
  engine::Log::Error("OnRewardError: " + reason + " " + kOnMainThread);
  // The pause is used before it is doubled: failures in a row wait 2, 4, 8, 16, 32 and then 60 s.
  _retryIn = _retryDelay;
  _retryDelay = std::min(_retryDelay * 2, kLongestRetryDelay);
  SetState(eState::WAITING_RETRY);
}

void AdNetworkControl::OnClosed(RewardedVideoProvider::Outcome outcome) {
  const bool success = outcome == RewardedVideoProvider::Outcome::Completed;
  engine::Log::Info(std::string("OnAdClose ") + (success ? "completed" : "failed") + kOnMainThread);
  // The next video loads first, so that a receiver that asks again at once
  // finds the driver busy rather than in the state of the old video.
  Action action = std::move(_rewardCb);
  _rewardCb = nullptr;
  LoadExpressRewardAd();
  if (action) action(success);
}

}  // namespace services
