/*
 * Switches a box's icon by playing look steps: Show installs the default ones on its first call,
 * and Select and Deselect play them.
 */
#include "ui/CheckboxButton.h"

#include "engine/ui/UiImage.h"
#include "engine/ui/UiObject.h"

namespace ui {

CheckboxButton::Tween CheckboxButton::SpriteStep(const char* sprite, const char* undoSprite) {
  return [this, sprite, undoSprite](bool forward) {
    if (icon) icon->sprite = forward ? sprite : undoSprite;
  };
}

void CheckboxButton::Show() {
  object().SetActive(true);
  // Later calls leave the steps alone, so custom ones set after the first Show stay.
  if (_isInitialized) return;
  _isInitialized = true;
  SetSelectedTween(SpriteStep(kOnSprite, kOffSprite));
  SetDeselectedTween(SpriteStep(kOffSprite, kOnSprite));
}

void CheckboxButton::Hide() { object().SetActive(false); }

void CheckboxButton::Select() {
  _isSelected = true;
  if (_selectedTween) _selectedTween(true);
}

void CheckboxButton::Deselect() {
  _isSelected = false;
  if (_deselectedTween) {
    // Without a deselected step, the selected one is undone instead.
    _deselectedTween(true);
  } else if (_selectedTween) {
    _selectedTween(false);
  }
}

}  // namespace ui
