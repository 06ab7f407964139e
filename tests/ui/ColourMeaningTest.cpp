#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// The interface's colours each mean one thing: the violet of the maximum
// level shows only where something is at its maximum (a "Max" face, a
// bought one-time upgrade's "Complete"), never on a level badge, a bar or
// a selected choice.
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

bool IsMaximumViolet(const json& value) {
  if (!value.is_string()) return false;
  const std::string colour = Upper(value.get<std::string>()).substr(0, 7);
  return colour == "#8E7CFF" || colour == "#7A68EB";
}

bool MarksTheMaximum(const std::string& name) { return name.rfind("Max", 0) == 0 || name == "Complete"; }

// Every colour of an object that tints its face, its picture or its letters.
std::vector<json> Colours(const json& object) {
  std::vector<json> colours;
  for (const char* part : {"panel", "text", "button", "marketButton", "toggle"}) {
    if (!object.contains(part)) continue;
    for (const char* key : {"color", "pressedColor", "disabledColor"}) {
      if (object[part].contains(key)) colours.push_back(object[part][key]);
    }
  }
  if (object.contains("image") && object["image"].contains("tint")) colours.push_back(object["image"]["tint"]);
  return colours;
}

void CollectVioletOutsideMaximum(const json& object, const std::string& path, bool underMaximum,
                                 std::vector<std::string>& found) {
  const std::string name = object.value("name", "");
  const std::string here = path.empty() ? name : path + "/" + name;
  underMaximum = underMaximum || MarksTheMaximum(name);
  if (!underMaximum) {
    for (const json& colour : Colours(object)) {
      if (IsMaximumViolet(colour)) found.push_back(here + " (" + colour.get<std::string>() + ")");
    }
  }
  for (const json& child : object.value("children", json::array())) {
    CollectVioletOutsideMaximum(child, here, underMaximum, found);
  }
}

TEST(ColourMeaningTest, TheMaximumVioletMarksTheMaximumAndNothingElse) {
  std::vector<std::string> found;
  int layouts = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(SHOPFRONT_ASSETS_DIR) / "ui")) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    const json layout = json::parse(in);
    ++layouts;
    CollectVioletOutsideMaximum(layout["root"], entry.path().filename().string() + ":", false, found);
  }
  ASSERT_GT(layouts, 0) << "no layouts under " << SHOPFRONT_ASSETS_DIR << "/ui";
  std::string list;
  for (const std::string& where : found) list += "\n  " + where;
  EXPECT_TRUE(found.empty()) << "the maximum's violet outside a maximum:" << list;
}

}  // namespace
