/*
 * Shows one row in two forms: SetModel offers a lane with a live price button,
 * SetRequirementNotMet shows the row locked, with a padlock and the name of the shop. Both keep a
 * summary in _model, drop the old click listener and set the colour, the title and the lock, so
 * either can follow the other. Only SetModel subscribes a new listener, and IsPressable checks
 * that listener together with the state of the button and the lock.
 */
#include "ui/CheckoutHireSlot.h"

#include "engine/Engine.h"
#include "engine/ui/UiCanvasGroup.h"
#include "engine/ui/UiObject.h"
#include "engine/ui/UiText.h"
#include "format/TextFormat.h"
#include "ui/ButtonPriceReactive.h"
#include "ui/CheckoutUpgradeSlot.h"
#include "ui/LayoutParts.h"
#include "ui/MarketButton.h"

namespace ui {
// The parts are kept as pointers into the layout, which must outlive the row. They are taken from
// references, so the other methods use them without a null test.
CheckoutHireSlot::CheckoutHireSlot(const LayoutParts& row, engine::Engine& engine) : _engine(engine) {
  _titleLabel = &row.Get<engine::ui::UiText>("Title", "a \"text\"");
  _descriptionLabel = &row.Get<engine::ui::UiText>("Description", "a \"text\"");
  _lock = &row.Get<engine::ui::UiCanvasGroup>("Lock", "a \"canvasGroup\"");
  _button = &row.Get<ButtonPriceReactive>("Lock/HireCheckoutButton", "a \"priceButton\"");
  _lockedArea = &row.Object("Lock/Locked");
  _lockedPrice = &row.Get<engine::ui::UiText>("Lock/Locked/Price", "a \"text\"");
}

// "Checkout 3" for the record of lane 3.
void CheckoutHireSlot::ShowTitle() {
  const int lane = CheckoutUpgradeSlot::LaneNumberIn(_model.id);
  _titleLabel->text =
      format::TextFormat::Format(_engine.localization().GetText("CHECKOUT_LANE", "UI"), _engine.culture(), lane);
}

// A lane that waits for its shop shows a padlock over its price in place
// of the button, so a player with the money does not see a green button
// that does nothing.
void CheckoutHireSlot::ShowLocked(bool locked) {
  _button->object().SetActive(!locked);
  _lockedArea->SetActive(locked);
}

core::GeneratorStaticModel CheckoutHireSlot::Summary(const core::GeneratorStaticModel& record) {
  core::GeneratorStaticModel summary;
  summary.id = record.id;
  summary.build_cost = record.build_cost;
  summary.requirement = record.requirement;
  return summary;
}

void CheckoutHireSlot::RemoveClickListener() {
  if (_clickListener && _button->button) _button->button->onClick.Unsubscribe(*_clickListener);
  _clickListener.reset();
}

void CheckoutHireSlot::SetModel(const core::GeneratorStaticModel& record, HireAction hireCallback) {
  _model = Summary(record);
  _hireCallback = std::move(hireCallback);
  reachRequirement = true;
  _descriptionLabel->text = _engine.localization().GetText("CHECKOUT_HIRE_DESCRIPTION", "UI");
  _descriptionLabel->color = _unlockedColor;
  _lock->interactable = true;
  // ShowTitle reads the lane number from _model, so _model has to be set first.
  ShowTitle();
  ShowLocked(false);
  // Without this, a second SetModel would leave two listeners and one click would call the hire
  // callback twice.
  RemoveClickListener();
  if (_button->button) {
    _clickListener = _button->button->onClick.Subscribe([this] {
      if (_hireCallback) _hireCallback(_model);
    });
  }
  Refresh();
}

void CheckoutHireSlot::SetRequirementNotMet(const core::GeneratorStaticModel& next, bool reach) {
  reachRequirement = reach;
  _model = Summary(next);
  RemoveClickListener();
  // The price button is hidden in this form but still does the formatting: requiredPrice writes
  // its label, and the padlock's price copies that text below.
  _button->requiredPrice(next.build_cost);
  const engine::Localization& texts = _engine.localization();
  _descriptionLabel->text = format::TextFormat::Format(texts.GetText("CHECKOUT_HIRE_NOT_MET", "UI"), _engine.culture(),
                                                       texts.GetText(next.requirement + "_BUILD", "SHOPS"));
  _descriptionLabel->color = _lockedColor;
  ShowTitle();
  _lockedPrice->text = _button->_textPrice ? _button->_textPrice->text : "";
  ShowLocked(true);
  // The price button refreshes itself from the balance every frame; the
  // group around it keeps it off whatever the player can pay.
  _lock->interactable = false;
}

bool CheckoutHireSlot::IsPressable() const {
  return _clickListener.has_value() && _button->object().activeSelf() && _lock->interactable && _button->interactable();
}

void CheckoutHireSlot::Refresh() {
  // There is nothing to refresh before a first model, and a row whose shop is not built keeps the
  // text it was given.
  if (_model.id.empty() || !reachRequirement) return;
  _button->requiredPrice(_model.build_cost);
  _button->Refresh();
}

}  // namespace ui
