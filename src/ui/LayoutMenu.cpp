/*
 * Looks up a menu's header and blocks once, at construction, and hands them to the shared show and
 * hide animations, which run on the tween manager given to MarketMenu.
 */
#include "ui/LayoutMenu.h"

#include "core/ContentError.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiObject.h"
#include "ui/UIAnimations.h"

namespace ui {

LayoutMenu::LayoutMenu(engine::ui::UiObject& root, engine::TweenManager& tweens, UISystem* uiSystem)
    : MarketMenu(root, tweens, uiSystem) {
  _header = root.Find("Header");
  engine::ui::UiObject* blocks = root.Find("Blocks");
  if (!_header || !blocks) {
    throw core::ContentError("menu \"" + root.name +
                             "\": its layout needs the children \"Header\" and \"Blocks\"; add them to its file in "
                             "assets/ui/");
  }
  // Plain pointers in child order, collected only here: a block added to the layout later is not
  // animated, and one removed would leave a dangling pointer.
  for (const auto& block : blocks->children()) _blocks.push_back(block.get());
  if (engine::ui::UiObject* back = root.FindDescendant("Back")) BackButton = back->GetComponent<engine::ui::UiButton>();
}

engine::SequenceHandle LayoutMenu::ShowAnimatedInternal(float duration) {
  return UIAnimations::ShowMenu(tweens(), *_header, _blocks, duration);
}

engine::SequenceHandle LayoutMenu::HideAnimatedInternal(float duration) {
  return UIAnimations::HideMenu(tweens(), *_header, _blocks, duration);
}

}  // namespace ui
