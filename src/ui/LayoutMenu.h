#pragma once

#include <vector>

#include "ui/MarketMenu.h"

namespace ui {

// A menu laid out in a file of assets/ui/: its root holds an object
// "Header" that slides in from the side, an object "Blocks" whose children
// rise into place one after another, and optionally a button "Back" that
// closes it. The animations are the shared ones (UIAnimations::ShowMenu,
// HideMenu). A menu with content derives from this and fills its
// widgets in SubscribeToEventsInternal (or a refresh called from it).
class LayoutMenu : public MarketMenu {
 public:
  // Throws core::ContentError when the layout lacks "Header" or "Blocks".
  LayoutMenu(engine::ui::UiObject& root, engine::TweenManager& tweens, UISystem* uiSystem);

 protected:
  engine::SequenceHandle ShowAnimatedInternal(float duration) override;
  engine::SequenceHandle HideAnimatedInternal(float duration) override;
  void SubscribeToEventsInternal() override {}
  void UnSubscribeToEventsInternal() override {}

  engine::ui::UiObject& header() const { return *_header; }
  const std::vector<engine::ui::UiObject*>& blocks() const { return _blocks; }

 private:
  engine::ui::UiObject* _header = nullptr;
  std::vector<engine::ui::UiObject*> _blocks;
};

}  // namespace ui
