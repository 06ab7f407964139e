#pragma once

#include <cstdint>

#include "engine/Signal.h"
#include "ui/LayoutMenu.h"

namespace economy {
class MarketView;
}
namespace engine::ui {
class UiButton;
class UiImage;
class UiText;
}  // namespace engine::ui

namespace ui {

class TextLocalize;

// The earnings boost: each rewarded video watched here doubles the
// checkout income for one more hour, up to ten hours ahead. Its object is
// named "Boost", so the bottom bar's Boost button opens it.
class MultiplyEarningsMenu : public LayoutMenu {
 public:
  static constexpr const char* kLayout = "menu_multiply_earnings";
  static constexpr int kCancelSeconds = 15;

  MultiplyEarningsMenu(engine::ui::UiObject& root, engine::TweenManager& tweens, UISystem* uiSystem,
                       economy::MarketView& market);

  void InitializeInternal() override;
  void GetFocus() override;
  void Tick(float deltaTime) override;
  void OnWatchMoreButtonClick();
  void OnVideoShown(bool success);

 protected:
  void SubscribeToEventsInternal() override;
  void UnSubscribeToEventsInternal() override;

 private:
  int64_t Now() const;

  economy::MarketView& _market;
  engine::ui::UiText* _description = nullptr;
  engine::ui::UiText* _maxTime = nullptr;
  engine::ui::UiText* _timeLeft = nullptr;
  TextLocalize* _timeLeftCaption = nullptr;
  engine::ui::UiImage* _bar = nullptr;
  engine::ui::UiButton* _watchMore = nullptr;
  engine::ui::UiText* _watchLabel = nullptr;
  engine::Signal<>::Id _watchListener = 0;
  int64_t _videoStartTimestamp = 0;
};

}  // namespace ui
