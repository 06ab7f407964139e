/*
 * Reads every JSON layout of the assets' "ui" folder up front, checks each by building it once,
 * and keeps the parsed documents in a map keyed by file name without extension. LoadAll has to
 * come first, as it fills that map and stores the widget readers that Instantiate passes on.
 * Instantiate then builds from the kept document instead of the file's text. Both turn the
 * reader's UiLayoutError into core::ContentError, so callers handle one type.
 */
#include "ui/UiLayouts.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "core/ContentError.h"
#include "engine/Resources.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiLayoutReader.h"

namespace ui {

UiLayouts UiLayouts::LoadAll(const engine::Resources& resources, const engine::ui::UiComponentReaders* widgets) {
  UiLayouts layouts;
  layouts._widgets = widgets;
  const std::filesystem::path folder = std::filesystem::path(resources.root()) / "ui";
  std::error_code error;
  // A missing folder gives an empty set, not an error; the error_code overload keeps the check
  // from throwing.
  if (!std::filesystem::is_directory(folder, error)) return layouts;
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    // Subfolders are not entered. "gallery.json" is kept as "gallery".
    if (entry.is_regular_file() && entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
  }
  // In name order, so the first broken file reported is the same on every machine.
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    const std::string resource = "ui/" + name;
    const std::string file = resources.PathForText(resource);
    const auto text = resources.LoadText(resource);
    if (!text) throw core::ContentError(file + ": cannot be read");
    try {
      // Building it once into a scratch canvas checks every key and reference.
      engine::ui::UiCanvas scratch;
      engine::ui::UiLayoutReader::Read(*text, file, scratch.root(), widgets);
      // The path is stored with the document so that Instantiate can hand both to the reader.
      layouts._documents[name] = {file, nlohmann::json::parse(*text)};
    } catch (const engine::ui::UiLayoutError& e) {
      throw core::ContentError(e.what());
    }
  }
  return layouts;
}

std::vector<std::string> UiLayouts::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, layout] : _documents) names.push_back(name);
  return names;
}

// Falls back to an empty string at each step: unknown layout, no "root", a root that is no object,
// or a name that is no string.
std::string UiLayouts::RootName(const std::string& name) const {
  auto it = _documents.find(name);
  if (it == _documents.end()) return {};
  const nlohmann::json& document = it->second.document;
  const auto root = document.find("root");
  if (root == document.end() || !root->is_object()) return {};
  const auto rootName = root->find("name");
  return rootName != root->end() && rootName->is_string() ? rootName->get<std::string>() : std::string();
}

engine::ui::UiObject& UiLayouts::Instantiate(const std::string& name, engine::ui::UiObject& parent) const {
  auto it = _documents.find(name);
  if (it == _documents.end()) throw core::ContentError("ui/" + name + ".json: no such layout in the assets");
  try {
    return engine::ui::UiLayoutReader::ReadDocument(it->second.document, it->second.file, parent, _widgets);
  } catch (const engine::ui::UiLayoutError& e) {
    throw core::ContentError(e.what());
  }
}

}  // namespace ui
