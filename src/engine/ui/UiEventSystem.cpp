/*
 * Moves the selection: the old object hears deselect before `_selected` changes, the new one
 * select after it.
 */
#include "engine/ui/UiEventSystem.h"

namespace engine::ui {

void UiEventSystem::SetSelectedGameObject(UiObject* selected) {
  if (selected == _selected) return;
  Execute<DeselectHandler>(_selected, [](DeselectHandler& h) { h.OnDeselect(); });
  _selected = selected;
  Execute<SelectHandler>(_selected, [](SelectHandler& h) { h.OnSelect(); });
}

}  // namespace engine::ui
