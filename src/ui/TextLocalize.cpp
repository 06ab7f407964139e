/*
 * Turns a key and sheet into label text through the injected lookup, at once whenever SetKey runs.
 */
#include "ui/TextLocalize.h"

#include "engine/ui/UiObject.h"
#include "engine/ui/UiText.h"

namespace ui {

void TextLocalize::Localize() {
  if (!_label) return;
  if (key.empty()) {
    _label->text.clear();
    return;
  }
  // Without a lookup the label keeps its old text.
  if (_lookup) _label->text = _lookup(key, sheet);
}

void TextLocalize::SetKey(std::string newKey, std::string newSheet) {
  key = std::move(newKey);
  sheet = std::move(newSheet);
  Localize();
}

void TextLocalize::SetKey(std::string newKey) {
  key = std::move(newKey);
  Localize();
}

// Walks the tree depth first, parent before children.
void TextLocalize::LocalizeAll(engine::ui::UiObject& root) {
  if (auto* label = root.GetComponent<TextLocalize>()) label->Localize();
  for (const auto& child : root.children()) LocalizeAll(*child);
}

}  // namespace ui
