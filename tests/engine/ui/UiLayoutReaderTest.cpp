/*
 * Checks the reader that turns layout JSON into a tree of UI objects, from both sides: the exact
 * message a broken layout raises, and the widgets and object references a good one yields. Both
 * tests read into the root of a fresh UiCanvas. The first goes through ErrorOf, which turns the
 * thrown error into a string; the second looks the built objects up again by name or path and
 * inspects their components.
 */
#include "engine/ui/UiLayoutReader.h"

#include <gtest/gtest.h>

#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiToggle.h"
#include "engine/ui/UiToggleGroup.h"

namespace {

using engine::ui::UiLayoutError;
using engine::ui::UiLayoutReader;

// Gives "no error" when the layout reads without complaint, so a case that should fail but doesn't
// shows up as a text mismatch. Any exception other than UiLayoutError passes through to the
// caller.
std::string ErrorOf(const std::string& json) {
  engine::ui::UiCanvas canvas;
  try {
    UiLayoutReader::Read(json, "ui/shop.json", canvas.root());
  } catch (const UiLayoutError& e) {
    return e.what();
  }
  return "no error";
}

TEST(UiLayoutReaderTest, ABrokenLayoutNamesTheFileTheObjectAndTheKey) {
  // The object path joins names from the layout's root down with slashes, and the key path joins
  // nested keys with dots: a bad size in the text block of Title gives "Shop/Title" and
  // "text.size". An object without a name stands as "?", and a fault found before any object is
  // read leaves the path empty.
  struct Case {
    const char* json;
    const char* expected;
  } cases[] = {
      {R"({"root": {"name": "Shop", "children": [{"name": "Title", "text": {"size": "big"}}]}})",
       R"(ui/shop.json: object "Shop/Title": key "text.size": expected a number)"},
      {R"({"root": {"name": "Shop", "panel": {"color": "white"}}})",
       R"(ui/shop.json: object "Shop": key "panel.color": expected a colour "#RRGGBB" or "#RRGGBBAA")"},
      {R"({"root": {"name": "Shop", "colour": "#FFFFFF"}})",
       R"(ui/shop.json: object "Shop": key "colour": unknown key)"},
      {R"({"root": {"name": "Shop", "children": [{"text": {}}]}})",
       R"(ui/shop.json: object "Shop/?": key "name": every object needs a name)"},
      {R"({"root": {"name": "List", "scroll": {"content": "Rows"}}})",
       R"(ui/shop.json: object "List": key "scroll.content": no object "Rows" below this one)"},
      {R"({"root": {"name": "Tabs", "layout": {"axis": "diagonal"}}})",
       R"(ui/shop.json: object "Tabs": key "layout.axis": expected one of "horizontal", "vertical")"},
      {R"({"root": {"name": "Bar", "size": [10]}})", R"(ui/shop.json: object "Bar": key "size": expected 2 numbers)"},
      {R"({"menu": {}})", R"(ui/shop.json: object "": key "root": a layout file holds {"root": {...}})"},
  };
  for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.json), c.expected) << c.json;
  // Only the start is compared, as the rest of the message is not fixed here. With position 0,
  // rfind can match at the very start only, so it returns 0 or npos.
  EXPECT_EQ(ErrorOf("{\"root\": [}").rfind("ui/shop.json: not valid JSON: ", 0), 0u);
}

TEST(UiLayoutReaderTest, BuildsWidgetsAndResolvesTheObjectsTheyName) {
  engine::ui::UiCanvas canvas;
  // The references point in different directions: "Tabs" is the toggles' parent, while "Mark" and
  // "Rows" are children of the object naming them. Both toggles own a child called "Mark", so a
  // name alone does not tell the two apart.
  auto& root = UiLayoutReader::Read(R"({"root": {"name": "Menu", "children": [
      {"name": "Tabs", "toggleGroup": {}, "children": [
        {"name": "A", "panel": {}, "toggle": {"isOn": true, "group": "Tabs", "checkmark": "Mark"},
         "children": [{"name": "Mark"}]},
        {"name": "B", "panel": {}, "toggle": {"group": "Tabs", "checkmark": "Mark"}, "children": [{"name": "Mark"}]}]},
      {"name": "List", "mask": true, "scroll": {"content": "Rows", "movement": "clamped"},
       "children": [{"name": "Rows", "layout": {"spacing": 12}, "fit": {"height": true}}]},
      {"name": "Volume", "slider": {"min": 0, "max": 10, "value": 4, "wholeNumbers": true, "fill": "Fill"},
       "children": [{"name": "Fill", "panel": {"color": "#36C46B"}}]},
      {"name": "Buy", "panel": {"color": "#36C46B", "radius": 24}, "button": {},
       "children": [{"name": "Label", "text": {"text": "Buy", "face": "title", "bestFit": [32, 44]}}]}]}})",
                                    "ui/menu.json", canvas.root());
  EXPECT_EQ(root.Path(), "Menu");
  auto* a = canvas.Find("Menu/Tabs/A")->GetComponent<engine::ui::UiToggle>();
  auto* b = canvas.Find("Menu/Tabs/B")->GetComponent<engine::ui::UiToggle>();
  // Stops the test on a null, because the lines below dereference a and its group.
  ASSERT_TRUE(a && b && a->group());
  EXPECT_EQ(a->group(), b->group());
  EXPECT_EQ(a->group()->ActiveToggle(), a);
  // Only A sets isOn, so B is off and its checkmark object is switched off with it.
  EXPECT_FALSE(canvas.Find("Menu/Tabs/B/Mark")->activeSelf());
  EXPECT_EQ(canvas.Find("List")->GetComponent<engine::ui::UiScrollView>()->content, canvas.Find("Menu/List/Rows"));
  auto* slider = canvas.Find("Volume")->GetComponent<engine::ui::UiSlider>();
  // 4 is whole and lies between 0 and 10, so neither rounding nor the limits change it.
  EXPECT_FLOAT_EQ(slider->value(), 4.0f);
  EXPECT_EQ(slider->fill, canvas.Find("Menu/Volume/Fill"));
  auto* label = canvas.Find("Menu/Buy/Label")->GetComponent<engine::ui::UiText>();
  EXPECT_TRUE(label->bestFit);
  EXPECT_EQ(label->face, engine::ui::FontFace::Title);
  // The button block is empty, yet the button ends up with a target panel; its object has a panel
  // of its own.
  EXPECT_NE(canvas.Find("Buy")->GetComponent<engine::ui::UiButton>()->targetPanel, nullptr);
}

}  // namespace
