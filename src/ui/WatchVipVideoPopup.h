#pragma once

#include <glm/glm.hpp>

#include "agents/VipCarHost.h"
#include "engine/Signal.h"

namespace engine {
class CultureInfo;
class Localization;
}  // namespace engine
namespace engine::ui {
class UiButton;
class UiObject;
class UiText;
}  // namespace engine::ui
namespace agents {
class CarVipSystem;
}

namespace ui {

class UISystem;

// The VIP car's offer: its reward (money or gems) for a rewarded video.
// Watching pays the reward at the car when the video was seen to its end;
// either way, and when the player closes the offer, the car drives away.
class WatchVipVideoPopup {
 public:
  static constexpr const char* kLayout = "popup_vip_video";

  // Throws core::ContentError when the layout lacks a part.
  WatchVipVideoPopup(engine::ui::UiObject& root, UISystem& uiSystem);
  ~WatchVipVideoPopup();
  WatchVipVideoPopup(const WatchVipVideoPopup&) = delete;
  WatchVipVideoPopup& operator=(const WatchVipVideoPopup&) = delete;

  // Fills the popup for this car's reward and attaches its buttons; the
  // popup system shows it.
  void Offer(agents::CarVipSystem& system, const agents::VipReward& reward);
  void Init(bool gems);
  void RewardMoney(double money);
  void RewardGems(int amount);

  void OnWatchVideo();
  void OnVideoFinished(bool success);
  void OnClose();
  // The watch button says whether a video is ready.
  void Tick();

  engine::ui::UiObject& root() const { return _root; }
  engine::ui::UiButton& watchVideoButton() const { return *_watchVideoButton; }
  engine::ui::UiButton& closeButton() const { return *_closeButton; }
  bool hasWatchedVideo() const { return _hasWatchedVideo; }
  bool hasGems() const { return _hasGems; }
  double moneyTotal = 0;
  int gemsTotal = 0;

 private:
  void ClaimCarReward();
  void LeaveCarParking();
  void Subscribe();
  void Unsubscribe();

  engine::ui::UiObject& _root;
  UISystem& _uiSystem;
  engine::ui::UiObject* _moneyArea = nullptr;
  engine::ui::UiObject* _gemArea = nullptr;
  engine::ui::UiText* _moneyLabel = nullptr;
  engine::ui::UiText* _watchLabel = nullptr;
  engine::ui::UiButton* _watchVideoButton = nullptr;
  engine::ui::UiButton* _closeButton = nullptr;
  engine::Signal<>::Id _watchListener = 0, _closeListener = 0;
  bool _subscribed = false;
  bool _hasWatchedVideo = false;
  bool _hasGems = false;
  // The car's system while an offer is open; null otherwise.
  agents::CarVipSystem* _carVipSystem = nullptr;
  glm::vec3 _vipCarPos{0.0f};
};

}  // namespace ui
