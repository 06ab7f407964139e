#pragma once

#include <functional>
#include <string>

#include "engine/ui/UiComponent.h"

namespace engine::ui {
class UiObject;
class UiText;
}  // namespace engine::ui

namespace ui {

// A text label whose words come from the localisation table: `key` in the
// category `sheet` (by key alone when `sheet` is empty; empty text when
// `key` is). Layouts give it as "localize": {"key": ..., "sheet": ...};
// menus set the key in code and call Localize.
class TextLocalize : public engine::ui::UiComponent {
 public:
  // The table's text for a key and category ("" for by key alone).
  using Lookup = std::function<std::string(const std::string& key, const std::string& sheet)>;

  TextLocalize(engine::ui::UiText* label, Lookup lookup) : _label(label), _lookup(std::move(lookup)) {}

  std::string key;
  std::string sheet;

  void Localize();
  void SetKey(std::string newKey, std::string newSheet);
  // Sets the key and keeps the sheet.
  void SetKey(std::string newKey);

  // Re-localises every labelled text under `root` (after a language switch).
  static void LocalizeAll(engine::ui::UiObject& root);

 private:
  engine::ui::UiText* _label;
  Lookup _lookup;
};

}  // namespace ui
