/*
 * Fills one checkout lane's row and passes its button's events on. SetModel stores the lane and
 * both callbacks, renews the listeners and writes the lane number; Refresh then writes the speed,
 * level, price and queue, and can be called again alone when the lane has changed. The lane is
 * held by pointer, so it must live as long as the row shows it.
 */
#include "ui/CheckoutUpgradeSlot.h"

#include <regex>

#include "economy/CheckoutModel.h"
#include "engine/Engine.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiObject.h"
#include "engine/ui/UiText.h"
#include "format/IntExtensions.h"
#include "format/TextFormat.h"
#include "ui/ButtonPriceReactive.h"
#include "ui/LayoutParts.h"
#include "ui/MarketButton.h"
#include "ui/StatVisualsImage.h"

namespace ui {
CheckoutUpgradeSlot::CheckoutUpgradeSlot(const LayoutParts& row, engine::Engine& engine)
    : _engine(engine), _upgrade(row, "UpgradeButton") {
  _indexLabel = &row.Get<engine::ui::UiText>("Index/Label", "a \"text\"");
  _textLevel = &row.Get<engine::ui::UiText>("Level", "a \"text\"");
  _textCustomersPerMinute = &row.Get<engine::ui::UiText>("SpeedArea/Speed", "a \"text\"");
  _queueLengthValueLabel = &row.Get<engine::ui::UiText>("Queue/Length", "a \"text\"");
  _queueArea = &row.Get<engine::ui::UiImage>("Queue/Picture", "an \"image\"");
  _statVisuals = &row.Get<StatVisualsImage>("Queue/Picture", "\"statVisuals\"");
}

// Takes the first run of digits: "lane_12_b3" gives 12. An id without digits gives 0, and so does
// a number too large for int, for which stoi throws out_of_range.
int CheckoutUpgradeSlot::LaneNumberIn(const std::string& id) {
  static const std::regex digits("\\d+");
  std::smatch match;
  if (!std::regex_search(id, match, digits)) return 0;
  try {
    return std::stoi(match.str());
  } catch (const std::out_of_range&) {
    return 0;
  }
}

void CheckoutUpgradeSlot::SetModel(economy::CheckoutModel& lane, LaneAction onClick, LaneAction onClickReleased) {
  _model = &lane;
  _onUpgradeCallback = std::move(onClick);
  _onReleasedCallback = std::move(onClickReleased);
  ReplaceListeners();
  _indexLabel->text = format::IntExtensions::ToDotSeparated(LaneNumberIn(lane.id), "N0", _engine.culture());
  Refresh();
}

// The old listeners go first, so a row given another lane still calls back once per tap. The new
// ones read _model and the callbacks when the event comes, not when they are subscribed.
void CheckoutUpgradeSlot::ReplaceListeners() {
  MarketButton& button = _upgrade.button();
  if (_clickListener) button.onClick.Unsubscribe(*_clickListener);
  if (_releaseListener) button.onClickReleased.Unsubscribe(*_releaseListener);
  _clickListener = button.onClick.Subscribe([this] {
    if (_model && _onUpgradeCallback) _onUpgradeCallback(*_model);
  });
  _releaseListener = button.onClickReleased.Subscribe([this] {
    if (_model && _onReleasedCallback) _onReleasedCallback(*_model);
  });
}

void CheckoutUpgradeSlot::Refresh() {
  if (!_model) return;
  const engine::Localization& texts = _engine.localization();
  const engine::CultureInfo& culture = _engine.culture();
  const float perMinute = static_cast<float>(_model->GetCurrentProduction());
  _textCustomersPerMinute->text =
      format::TextFormat::Format(texts.GetText("CM_PER_MIN_DECIMAL1", "COMMON"), culture, perMinute);
  _textLevel->text = format::TextFormat::Format(texts.GetText("CM_LEVEL_FORMAT", "COMMON"), culture, _model->level);
  // The second argument tells the button whether the lane is at its top level: true at level 10
  // with a MaxLevel of 10, false at level 9.
  _upgrade.Show(_model->GetLevelUpPrice(_model->level), _model->level >= _model->MaxLevel);
  const int queueLength = static_cast<int>(_model->_queue.size());
  _queueLengthValueLabel->text = format::IntExtensions::ToDotSeparated(queueLength, "N0", culture);
  _statVisuals->SetValue(queueLength);
}

}  // namespace ui
