#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class Resources;
}
namespace engine::ui {
class UiObject;
class UiComponentReaders;
}  // namespace engine::ui

namespace ui {

// The menu and bar layouts under the assets' "ui" folder, by name ("gallery"
// for ui/gallery.json). Every file is read and checked once at start-up, so
// a broken one stops the game there with one line naming the file, the
// object and the key, rather than when a player opens that menu.
class UiLayouts {
 public:
  // Throws core::ContentError for the first broken file. `widgets` are the
  // components layouts may name beyond the built-in ones (MarketWidgets);
  // not owned, it must outlive the layouts.
  static UiLayouts LoadAll(const engine::Resources& resources, const engine::ui::UiComponentReaders* widgets = nullptr);

  bool Has(const std::string& name) const { return _documents.count(name) > 0; }
  // Every loaded layout's name, in name order.
  std::vector<std::string> Names() const;
  // The name of the layout's root object (a menu's name); empty for a name
  // that is not loaded.
  std::string RootName(const std::string& name) const;
  // Builds the layout under `parent` and returns its root object. Throws
  // core::ContentError for a name that is not loaded.
  engine::ui::UiObject& Instantiate(const std::string& name, engine::ui::UiObject& parent) const;

 private:
  struct Layout {
    std::string file;
    nlohmann::json document;
  };
  std::map<std::string, Layout> _documents;
  const engine::ui::UiComponentReaders* _widgets = nullptr;
};

}  // namespace ui
