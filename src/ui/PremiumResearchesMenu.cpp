#include "ui/PremiumResearchesMenu.h"

#include "core/ContentError.h"
#include "engine/ui/UiObject.h"
#include "ui/UiLayouts.h"

namespace ui {

PremiumResearchesMenu::PremiumResearchesMenu(engine::ui::UiObject& root, engine::TweenManager& tweens,
                                             UISystem* uiSystem, const UiLayouts& layouts,
                                             EpicResearchWidget::Context rowContext)
    : LayoutMenu(root, tweens, uiSystem), _layouts(layouts), _rowContext(std::move(rowContext)) {
  _scrollContentParent = root.Find("Blocks/List/Rows");
  if (!_scrollContentParent) {
    throw core::ContentError("menu \"" + root.name + "\": its layout needs the rows' list \"Blocks/List/Rows\"");
  }
}

// A row for each shown record that has none yet: the records are set by
// the scene after the menu is registered, and start-up calls this again.
void PremiumResearchesMenu::InitializeInternal() {
  size_t rowsFor = 0;
  for (const core::PremiumResearchStaticModel& record : researchesTemplateIds) {
    if (!record.show_in_menu) continue;
    if (rowsFor++ < _widgets.size()) continue;
    engine::ui::UiObject& row = _layouts.Instantiate(kRowLayout, *_scrollContentParent);
    row.name = "Research_" + record.id;
    row.rect.localScale = glm::vec2(1.0f);
    row.rect.anchoredPosition = glm::vec2(0.0f);
    auto& widget = row.AddComponent<EpicResearchWidget>(_rowContext);
    widget.LoadData(record);
    _widgets.push_back(&widget);
  }
}

void PremiumResearchesMenu::GetFocus() {
  LayoutMenu::GetFocus();
  for (EpicResearchWidget* widget : _widgets) widget->RefreshVisuals();
}

void PremiumResearchesMenu::Localize() {
  for (EpicResearchWidget* widget : _widgets) {
    const core::PremiumResearchStaticModel model = widget->model();
    widget->LoadData(model);
  }
}

// Each opening shows what the settings store holds now.
void PremiumResearchesMenu::SubscribeToEventsInternal() { GetFocus(); }

}  // namespace ui
