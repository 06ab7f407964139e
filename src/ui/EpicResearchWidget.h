#pragma once

#include <functional>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "core/PremiumResearchStaticModel.h"
#include "engine/SequenceHandle.h"
#include "engine/Signal.h"
#include "engine/ui/UiComponent.h"
#include "ui/PriceButton.h"

namespace economy {
class MarketView;
}
namespace engine {
class CultureInfo;
class Localization;
class Settings;
class TweenManager;
}  // namespace engine
namespace engine::ui {
class UiImage;
class UiObject;
class UiText;
}  // namespace engine::ui

namespace ui {

class ButtonPriceReactive;
class MarketButton;

// One row of the premium research menu: a one-off upgrade bought with
// gems. Its object holds "Title", "Description", "Icon" (an image), the
// price button "Upgrade" (with "Caption", the price label and "Refused")
// and "Complete", shown instead of the button once the research is bought.
// A tap on the button while the gems are short shakes it and shows
// "Refused" ("Not enough gems") on it for a moment; nothing is charged.
class EpicResearchWidget : public engine::ui::UiComponent {
 public:
  // What a row needs from the game around it.
  struct Context {
    economy::MarketView* market = nullptr;  // the gems
    engine::Settings* settings = nullptr;   // the bought flags
    const engine::Localization* localization = nullptr;
    const engine::CultureInfo* culture = nullptr;
    engine::TweenManager* tweens = nullptr;  // the answer to a refused tap
    // The game root's operation for a research id (it stores the flag),
    // and whether there is one: without it a row takes no gems.
    std::function<void(const std::string& id)> processResearch;
    std::function<bool()> canApply;
  };

  static constexpr glm::vec4 kAffordableTitleColor{0.604f, 0.42f, 0.0f, 1.0f};  // #9A6B00, money on white
  static constexpr glm::vec4 kTitleColor{0.180f, 0.204f, 0.251f, 1.0f};         // #2E3440
  // How long "Not enough gems" stays before it fades.
  static constexpr float kRefusedSeconds = 1.2f;

  explicit EpicResearchWidget(Context context) : _context(std::move(context)) {}
  ~EpicResearchWidget() override;

  // Fills the row from its record. Throws core::ContentError when the
  // row's layout lacks a part.
  void LoadData(const core::PremiumResearchStaticModel& model);
  void RefreshVisuals();
  // Bound to the upgrade button: with enough gems, the market charges
  // them, the research is applied, the game saved and the row marked
  // complete. Otherwise nothing.
  void BuyInGame();
  void ProcessResearchUpgrade(const std::string& id);
  // A tap the upgrade button turned down: with too few gems, the shake and
  // the "Not enough gems" pill.
  void OnRefusedTap();
  void SetPurchaseCallback(std::function<void()> action) { _onPurchaseCompleted = std::move(action); }
  // The colours follow the gems every frame.
  void Update(float deltaTime) override;

  bool isComplete() const { return _isComplete; }
  const core::PremiumResearchStaticModel& model() const { return _model; }
  MarketButton* upgradeButton() const { return _upgrade ? &_upgrade->button() : nullptr; }
  engine::ui::UiObject* refusedObject() const { return _refusedObject; }

 private:
  void FindParts();
  void RefreshButtonColours();
  bool IsBoughtInSettings() const;

  Context _context;
  engine::ui::UiText* _titleLabel = nullptr;
  engine::ui::UiText* _desLabel = nullptr;
  engine::ui::UiText* _priceTitleLabel = nullptr;
  engine::ui::UiText* _priceValueLabel = nullptr;
  engine::ui::UiImage* _icon = nullptr;
  // Found with the other parts, on the first LoadData.
  std::optional<PriceButton> _upgrade;
  engine::ui::UiObject* _completeObject = nullptr;
  engine::ui::UiObject* _refusedObject = nullptr;
  engine::Signal<>::Id _clickListener = 0, _refusedListener = 0;
  engine::SequenceHandle _shake, _refusedFade;
  bool _isComplete = false;
  std::function<void()> _onPurchaseCompleted;
  core::PremiumResearchStaticModel _model;
};

}  // namespace ui
