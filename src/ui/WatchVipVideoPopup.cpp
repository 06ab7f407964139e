/*
 * Presents one VIP car's reward and hands it back to the car's system when the video was seen.
 * Offer opens the cycle and LeaveCarParking closes it; in between, a non-null _carVipSystem marks
 * the offer as open, and the button and video handlers do nothing without it. OnWatchVideo only
 * starts the video, so payment waits until OnVideoFinished is called with the result.
 */
#include "ui/WatchVipVideoPopup.h"

#include <string>

#include "agents/CarVipSystem.h"
#include "engine/Engine.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiObject.h"
#include "engine/ui/UiText.h"
#include "format/ExtensionsUtil.h"
#include "format/IntExtensions.h"
#include "services/AdsControl.h"
#include "ui/LayoutParts.h"
#include "ui/PopUpSystem.h"
#include "ui/UISystem.h"

namespace ui {

WatchVipVideoPopup::WatchVipVideoPopup(engine::ui::UiObject& root, UISystem& uiSystem)
    : _root(root), _uiSystem(uiSystem) {
  // The parts are looked up once and kept as pointers, so the layout's objects must outlive their
  // use here. The buttons get no listeners until Offer.
  const LayoutParts parts(root, std::string("assets/ui/") + kLayout + ".json");
  _moneyArea = &parts.Object("Reward/MoneyArea");
  _gemArea = &parts.Object("Reward/GemArea");
  _moneyLabel = &parts.Get<engine::ui::UiText>("Reward/Amount", "a \"text\"");
  _watchVideoButton = &parts.Get<engine::ui::UiButton>("Watch", "a \"button\"");
  _watchLabel = &parts.Get<engine::ui::UiText>("Watch/Label", "a \"text\"");
  _closeButton = &parts.Get<engine::ui::UiButton>("Close", "a \"button\"");
}

// The listeners capture this, so they must be gone before the popup is.
WatchVipVideoPopup::~WatchVipVideoPopup() { Unsubscribe(); }

void WatchVipVideoPopup::Offer(agents::CarVipSystem& system, const agents::VipReward& reward) {
  _carVipSystem = &system;
  _vipCarPos = reward.position;
  Init(reward.gems);
  if (reward.gems) {
    RewardGems(reward.gemCount);
  } else {
    RewardMoney(reward.money);
  }
  Subscribe();
  // Sets the watch label at once rather than leaving it as it was until the next tick.
  Tick();
}

void WatchVipVideoPopup::Init(bool gems) {
  _hasWatchedVideo = false;
  _hasGems = gems;
}

void WatchVipVideoPopup::RewardMoney(double money) {
  _moneyArea->SetActive(true);
  _gemArea->SetActive(false);
  moneyTotal = money;
  engine::Engine& engine = _uiSystem.engine();
  _moneyLabel->text = format::ExtensionsUtil::ToShortUnitWithUnits(money, engine.localization(), engine.culture());
}

void WatchVipVideoPopup::RewardGems(int amount) {
  _gemArea->SetActive(true);
  _moneyArea->SetActive(false);
  gemsTotal = amount;
  // The one amount label of the layout shows either reward.
  _moneyLabel->text = std::to_string(amount);
}

void WatchVipVideoPopup::Subscribe() {
  // Without this guard a second Offer would add listeners again and overwrite the ids needed to
  // remove the first ones.
  if (_subscribed) return;
  _watchListener = _watchVideoButton->onClick.Subscribe([this] { OnWatchVideo(); });
  _closeListener = _closeButton->onClick.Subscribe([this] { OnClose(); });
  _subscribed = true;
}

void WatchVipVideoPopup::Unsubscribe() {
  if (!_subscribed) return;
  _watchVideoButton->onClick.Unsubscribe(_watchListener);
  _closeButton->onClick.Unsubscribe(_closeListener);
  _subscribed = false;
}

// With no ads service the label reads the same as for a video still loading.
void WatchVipVideoPopup::Tick() {
  const services::AdsControl* ads = services::AdsControl::Instance();
  const bool ready = ads && ads->IsRewardVideoReady();
  _watchLabel->text = _uiSystem.engine().localization().GetText(ready ? "UI_VIP_WATCH" : "UI_VIDEO_LOADING", "UI");
}

void WatchVipVideoPopup::OnWatchVideo() {
  // One video per offer: a second press while it plays asks for nothing.
  if (!_carVipSystem || _hasWatchedVideo) return;
  if (_uiSystem.saveGame) _uiSystem.saveGame();
  services::AdsControl* ads = services::AdsControl::Instance();
  // The watched flag is set only after a request that succeeded, so a refused one leaves the
  // button usable for another try.
  if (!ads || !ads->ShowRewardVideo(services::AdsControl::REWARD_VIP)) {
    _uiSystem.ShowVideoUnavailable();
    return;
  }
  _hasWatchedVideo = true;
}

// The car leaves whether or not the video was seen to its end: a car kept
// waiting would stop the next one from ever coming.
void WatchVipVideoPopup::OnVideoFinished(bool success) {
  if (!_carVipSystem) return;
  _hasWatchedVideo = false;
  // Must precede LeaveCarParking, which clears the system pointer the claim goes through.
  if (success) ClaimCarReward();
  LeaveCarParking();
  _uiSystem.popups().HidePopup();
}

// Rebuilds the reward from the stored fields. Both amounts are copied, though one may be left from
// an earlier offer; the gems flag tells which one counts.
void WatchVipVideoPopup::ClaimCarReward() {
  agents::VipReward reward;
  reward.gems = _hasGems;
  reward.money = moneyTotal;
  reward.gemCount = gemsTotal;
  reward.position = _vipCarPos;
  _carVipSystem->ClaimReward(reward);
}

// Ends the offer without a claim.
void WatchVipVideoPopup::OnClose() {
  if (!_carVipSystem) return;
  LeaveCarParking();
}

void WatchVipVideoPopup::LeaveCarParking() {
  Unsubscribe();
  // The pointer is cleared before the call, so a handler reached from inside it finds the offer
  // closed already.
  agents::CarVipSystem* system = _carVipSystem;
  _carVipSystem = nullptr;
  system->LeaveCarParking();
}

}  // namespace ui
