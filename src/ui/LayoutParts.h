#pragma once

#include <string>
#include <string_view>

#include "core/ContentError.h"
#include "engine/ui/UiObject.h"

namespace ui {

// The named parts of a menu's layout, found by path below one object. A
// part the code needs and the file lacks stops start-up with the file, the
// path and what is missing, so the author knows what to add.
class LayoutParts {
 public:
  LayoutParts(engine::ui::UiObject& root, std::string file) : _root(root), _file(std::move(file)) {}

  engine::ui::UiObject& root() const { return _root; }

  engine::ui::UiObject& Object(std::string_view path) const {
    engine::ui::UiObject* found = path.empty() ? &_root : _root.Find(path);
    if (!found) Fail(path, "is missing");
    return *found;
  }

  // The component of type T on the object at `path`; `what` names it for
  // the message ("a \"text\"").
  template <class T>
  T& Get(std::string_view path, std::string_view what) const {
    T* component = Object(path).GetComponent<T>();
    if (!component) Fail(path, "needs " + std::string(what));
    return *component;
  }

 private:
  [[noreturn]] void Fail(std::string_view path, const std::string& problem) const {
    throw core::ContentError(_file + ": object \"" + _root.name + (path.empty() ? "" : "/") + std::string(path) +
                             "\" " + problem);
  }

  engine::ui::UiObject& _root;
  std::string _file;
};

}  // namespace ui
