#pragma once

#include <vector>

#include "core/PremiumResearchStaticModel.h"
#include "ui/EpicResearchWidget.h"
#include "ui/LayoutMenu.h"

namespace ui {

class UiLayouts;

// The premium researches: one row (EpicResearchWidget, the layout
// "widget_epic_research") per record shown in the menu, bought once with
// gems. The bar's "Premium" button opens it (UISystem::ShowPreminumResearchMenu).
class PremiumResearchesMenu : public LayoutMenu {
 public:
  // The root object's name in its layout.
  static constexpr const char* kName = "PremiumResearchesMenu";
  static constexpr const char* kLayout = "menu_premium";
  static constexpr const char* kRowLayout = "widget_epic_research";

  // Throws core::ContentError when the layout lacks the rows' list
  // ("Blocks/List/Rows").
  PremiumResearchesMenu(engine::ui::UiObject& root, engine::TweenManager& tweens, UISystem* uiSystem,
                        const UiLayouts& layouts, EpicResearchWidget::Context rowContext);

  // The records, set by the scene before start-up; those not shown in
  // the menu get no row.
  std::vector<core::PremiumResearchStaticModel> researchesTemplateIds;

  // Start-up: one row per shown record, in order.
  void InitializeInternal() override;
  void GetFocus() override;
  // The rows' texts again, in the language now in use.
  void Localize();

  const std::vector<EpicResearchWidget*>& widgets() const { return _widgets; }

 protected:
  void SubscribeToEventsInternal() override;

 private:
  engine::ui::UiObject* _scrollContentParent = nullptr;
  const UiLayouts& _layouts;
  EpicResearchWidget::Context _rowContext;
  std::vector<EpicResearchWidget*> _widgets;
};

}  // namespace ui
