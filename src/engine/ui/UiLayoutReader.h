#pragma once

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace engine::ui {

class UiObject;
class UiComponentReaders;

// A layout file the UI cannot be built from. The message is one line naming
// the file, the object (its path) and the key, and what is wrong.
class UiLayoutError : public std::runtime_error {
 public:
  explicit UiLayoutError(const std::string& message) : std::runtime_error(message) {}
};

// Builds UI objects from a layout document: {"root": OBJECT}, where an
// object is
//   {"name": "Bar", "anchorMin": [x, y], "anchorMax": [x, y], "pivot": [x, y],
//    "position": [x, y], "size": [w, h], "offsetMin": [l, t], "offsetMax": [r, b],
//    "scale": [x, y], "rotation": DEGREES, "active": BOOL, "safeArea": BOOL,
//    "mask": BOOL, "panel": {...}, "image": {...}, "text": {...},
//    "canvasGroup": {...}, "layout": {...}, "layoutElement": {...},
//    "fit": {...}, "scroll": {...}, "button": {...}, "toggle": {...},
//    "toggleGroup": {...}, "slider": {...}, "children": [OBJECT, ...]}
// (docs/ui.md lists every member). Sizes are reference pixels, colours
// "#RRGGBB" or "#RRGGBBAA". Unknown keys are errors, so a misspelt key is
// found when the game starts rather than by a player.
class UiLayoutReader {
 public:
  // Adds the layout's root object under `parent` and returns it. Throws
  // UiLayoutError naming `fileName`. `extra` adds the keys of registered
  // components (the game's widgets); not owned, may be null.
  static UiObject& Read(const std::string& jsonText, const std::string& fileName, UiObject& parent,
                        const UiComponentReaders* extra = nullptr);
  static UiObject& ReadDocument(const nlohmann::json& document, const std::string& fileName, UiObject& parent,
                                const UiComponentReaders* extra = nullptr);
};

}  // namespace engine::ui
