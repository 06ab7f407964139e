#include "services/AdsControl.h"

#include "engine/Engine.h"
#include "engine/Settings.h"

namespace services {

AdsControl* AdsControl::_instance = nullptr;

// The player id is the one the sign-in stored, read when each video is
// asked for; without a sign-in none is sent.
AdsControl::AdsControl() : _network([this] { return engine().settings().GetString("userId"); }) { _instance = this; }

AdsControl::~AdsControl() {
  if (_instance == this) _instance = nullptr;
}

bool AdsControl::ShowRewardVideo(ADS_STATE state) {
  currentState = state;
  return _network.ShowExpressRewardAd([this](bool success) { Deliver(success); });
}

// The purpose is read when the video closes: a later request overrides an
// earlier one, and the reward goes to the later purpose.
void AdsControl::Deliver(bool success) {
  const Receiver& receiver = _receivers[static_cast<size_t>(currentState)];
  if (receiver) receiver(success);
}

void AdsControl::SetReceiver(ADS_STATE state, Receiver receiver) {
  _receivers[static_cast<size_t>(state)] = std::move(receiver);
}

void AdsControl::RemoveReceiver(ADS_STATE state) { _receivers[static_cast<size_t>(state)] = nullptr; }

}  // namespace services
