#pragma once

#include <array>
#include <glm/glm.hpp>
#include <string>

#include "engine/ui/RectTransform.h"

namespace engine {
class CultureInfo;
class Localization;
class TweenManager;
}  // namespace engine
namespace engine::ui {
class UiImage;
class UiObject;
class UiText;
}  // namespace engine::ui
namespace economy {
class GeneratorModel;
}

namespace ui {

class LayoutParts;
class MarketSlider;
class TextLocalize;

// The shop as it is now: its product, level and progress to the next
// product (or its quality stars once it is stellar), prices, throughput and
// staff. The product icon flashes when the shown shop reaches a new product
// or gains a star.
class SellingPointCurrentLevelDisplayer {
 public:
  static constexpr int kQualityStars = 5;

  // The parts are found under `area` (see menu_selling_point.json).
  SellingPointCurrentLevelDisplayer(const LayoutParts& area, engine::TweenManager& tweens,
                                    const engine::Localization& localization, const engine::CultureInfo& culture);

  void ShowInternal(const economy::GeneratorModel& shop);

  // The processing time as shown: seconds with up to two decimals below a
  // minute, the readable form from a minute on.
  static std::string ProcessingTimeText(float seconds, const engine::Localization& localization,
                                        const engine::CultureInfo& culture);

  // The bar's fill: towards the next product, then towards the maximum
  // level, full at it.
  static float BarProgress(const economy::GeneratorModel& shop);

  glm::vec4 _normalProgressBarColor{0.212f, 0.769f, 0.42f, 1.0f};
  glm::vec4 _normalProgressBarBGColor{0.902f, 0.918f, 0.941f, 1.0f};
  glm::vec4 _stellarProgressBarColor{1.0f, 0.784f, 0.239f, 1.0f};
  glm::vec4 _stellarProgressBarBGColor{1.0f, 0.945f, 0.788f, 1.0f};
  int lastStellarLevel = -1;

  // Times the level-up effect has played, for reports and tests.
  int levelUpFxPlays() const { return _levelUpFxPlays; }

 private:
  void ShowTarget(const economy::GeneratorModel& shop);
  void ShowQuality(const economy::GeneratorModel& shop);
  void ShowProductIcon(const economy::GeneratorModel& shop, bool sameShop);
  void PlayLevelUpFx();

  engine::TweenManager& _tweens;
  const engine::Localization& _localization;
  const engine::CultureInfo& _culture;

  TextLocalize* _titleLabel = nullptr;
  TextLocalize* _descriptionLabel = nullptr;
  engine::ui::UiText* _levelLabel = nullptr;
  MarketSlider* _targetLevelSlider = nullptr;
  engine::ui::UiText* _targetLevelLabel = nullptr;
  engine::ui::UiText* _employeesProgressLabel = nullptr;
  engine::ui::UiText* _basePriceLabel = nullptr;
  engine::ui::UiText* _multiplierLabel = nullptr;
  engine::ui::UiText* _totalValueLabel = nullptr;
  engine::ui::UiText* _clientsLabel = nullptr;
  engine::ui::UiText* _processingValueLabel = nullptr;
  engine::ui::UiImage* _productIcon = nullptr;
  engine::ui::UiObject* _productLevelUpFx = nullptr;
  engine::ui::UiObject* _qualityWidget = nullptr;
  std::array<engine::ui::UiImage*, kQualityStars> _qualityStars{};
  engine::ui::UiObject* _targetLevelWidget = nullptr;
  engine::ui::UiText* _targetLevelStar = nullptr;
  // Where the layout puts the target label: beside the bar. A stellar shop
  // shows it in the next star's row instead, clear of the stars.
  engine::ui::RectTransform _targetBesideBar;
  const economy::GeneratorModel* _previousModel = nullptr;
  int _levelUpFxPlays = 0;
};

}  // namespace ui
