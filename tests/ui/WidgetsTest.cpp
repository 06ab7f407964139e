#include <gtest/gtest.h>

#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiCanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLayoutElement.h"
#include "engine/ui/UiLayoutReader.h"
#include "engine/ui/UiPanel.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiToggle.h"
#include "ui/CheckboxButton.h"
#include "ui/MarketSlider.h"
#include "ui/MarketToggleButton.h"
#include "ui/MarketWidgets.h"
#include "ui/StatDynamicVisuals.h"
#include "ui/StatVisualsImage.h"

namespace {

TEST(StatDynamicVisualsTest, AValueBelongsToTheFirstRangeHoldingItElseToTheLast) {
  const std::vector<ui::StatDynamicVisuals> records = {
      {{0.0f, 10.0f}, "slow"}, {{10.0f, 20.9f}, "middle"}, {{20.0f, 40.0f}, "fast"}};
  const struct {
    double value;
    const char* image;
  } kCases[] = {{0, "slow"},  {9.99, "slow"}, {10, "middle"}, {19.5, "middle"},
                {20, "fast"}, {40, "fast"},   {-1, "fast"}};
  for (const auto& c : kCases) EXPECT_EQ(ui::StatDynamicVisuals::Find(records, c.value)->Image, c.image) << c.value;
  EXPECT_EQ(records[1].MaxValue(), 20);
  EXPECT_EQ(ui::StatDynamicVisuals::Find({}, 3), nullptr);
}

class WidgetsTest : public ::testing::Test {
 protected:
  static constexpr const char* kLayout = R"({"root": {"name": "Screen", "children": [
    {"name": "Tab", "panel": {"color": "#FFFFFF"}, "layoutElement": {"width": 150, "height": 150},
     "toggle": {}, "marketToggle": {"normalSize": [150, 150], "expandedSize": [320, 150],
       "normalColor": "#FFFFFF", "expandedColor": "#2BB673", "icon": "Icon", "name": "Name"},
     "children": [{"name": "Icon", "image": {"sprite": "icon_fruit"}}, {"name": "Name", "text": {"text": "Fruit"}}]},
    {"name": "Progress", "panel": {}, "slider": {"value": 0.5, "fill": "Fill"}, "marketSlider": {"fill": "Fill"},
     "children": [{"name": "Fill", "panel": {"color": "#36C46B"}}]},
    {"name": "Bar", "panel": {"color": "#E6EAF0"}, "slider": {"interactable": false, "value": 0.1, "fill": "Fill"},
     "marketSlider": {"fill": "Fill"}, "children": [{"name": "Fill", "panel": {"color": "#36C46B"}}]},
    {"name": "Music", "checkbox": {"icon": "Icon", "selected": true}, "children": [{"name": "Icon", "image": {"sprite": "x"}}]},
    {"name": "Speed", "image": {"sprite": "x"}, "statVisuals": {"ranges": [[0, 10, "slow"], [10, 99, "fast"]], "value": 12}}]}})";

  void SetUp() override { engine::ui::UiLayoutReader::Read(kLayout, "w.json", canvas.root(), &widgets.readers()); }
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) canvas.Update(1.0f / 60);
  }
  template <class T>
  T& Get(const char* path) {
    return *canvas.Find(path)->GetComponent<T>();
  }

  ui::MarketWidgets widgets{ui::WidgetServices{}};
  engine::ui::UiCanvas canvas;
};

TEST_F(WidgetsTest, ASelectedTabWidensAndShowsItsNameThenShrinksBack) {
  auto& tab = Get<ui::MarketToggleButton>("Screen/Tab");
  int selected = 0, deselected = 0;
  tab.onSelected.Subscribe([&](ui::MarketToggleButton&) { ++selected; });
  tab.onDeselected.Subscribe([&](ui::MarketToggleButton&) { ++deselected; });
  Run(0.1f);
  EXPECT_FLOAT_EQ(Get<engine::ui::UiCanvasGroup>("Screen/Tab/Name").alpha, 0.0f);
  tab.Select();
  Run(0.1f);
  // Half way: the size is well on (out-quad), the name still hidden.
  EXPECT_GT(Get<engine::ui::UiLayoutElement>("Screen/Tab").preferredWidth, 235.0f);
  EXPECT_FLOAT_EQ(Get<engine::ui::UiCanvasGroup>("Screen/Tab/Name").alpha, 0.0f);
  Run(0.15f);
  EXPECT_TRUE(tab.IsSelected());
  EXPECT_EQ(selected, 1);
  EXPECT_FLOAT_EQ(Get<engine::ui::UiLayoutElement>("Screen/Tab").preferredWidth, 320.0f);
  EXPECT_FLOAT_EQ(Get<engine::ui::UiCanvasGroup>("Screen/Tab/Name").alpha, 1.0f);
  tab.Deselect();
  Run(0.25f);
  EXPECT_EQ(deselected, 1);
  EXPECT_FLOAT_EQ(Get<engine::ui::UiLayoutElement>("Screen/Tab").preferredWidth, 150.0f);
  EXPECT_FLOAT_EQ(Get<engine::ui::UiCanvasGroup>("Screen/Tab/Name").alpha, 0.0f);
}

TEST_F(WidgetsTest, ASliderBurstsOnlyWhenItsValueGrows) {
  auto& slider = Get<ui::MarketSlider>("Screen/Progress");
  slider.SetValue(0.3f);
  slider.SetValue(0.3f);
  EXPECT_EQ(slider.bursts(), 0);
  EXPECT_FLOAT_EQ(slider.value(), 0.3f);
  slider.SetValue(0.8f);
  EXPECT_EQ(slider.bursts(), 1);
  EXPECT_FLOAT_EQ(slider.value(), 0.8f);
  Run(0.5f);
  slider.SetColor(glm::vec4(1, 0, 0, 1), glm::vec4(0, 0, 1, 1));
  EXPECT_EQ(Get<engine::ui::UiPanel>("Screen/Progress/Fill").color, glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(Get<engine::ui::UiPanel>("Screen/Progress").color, glm::vec4(0, 0, 1, 1));
}

// A progress bar takes no presses: its state's tint must not cover the
// background it was given, and a colour given while the fill bursts is
// the one the burst ends on.
TEST_F(WidgetsTest, ASlidersColoursHoldThroughABurstAndTheFrames) {
  auto& bar = Get<ui::MarketSlider>("Screen/Bar");
  bar.SetValue(0.9f);
  ASSERT_EQ(bar.bursts(), 1);
  Run(0.1f);
  bar.SetColor(glm::vec4(1, 0.8f, 0.2f, 1), glm::vec4(1, 0.9f, 0.8f, 1));
  Run(0.5f);
  EXPECT_EQ(Get<engine::ui::UiPanel>("Screen/Bar/Fill").color, glm::vec4(1, 0.8f, 0.2f, 1));
  EXPECT_EQ(Get<engine::ui::UiPanel>("Screen/Bar").color, glm::vec4(1, 0.9f, 0.8f, 1));
}

TEST_F(WidgetsTest, ACheckBoxShowsItsStateAndUndoesTheSelectedLookWithoutADeselectedOne) {
  auto& box = Get<ui::CheckboxButton>("Screen/Music");
  auto& icon = Get<engine::ui::UiImage>("Screen/Music/Icon");
  EXPECT_TRUE(box.isSelected());
  EXPECT_EQ(icon.sprite, "icon_control_on");
  box.Deselect();
  EXPECT_EQ(icon.sprite, "icon_control_off");
  box.SetDeselectedTween({});
  box.Select();
  box.Deselect();
  EXPECT_FALSE(box.isSelected());
  EXPECT_EQ(icon.sprite, "icon_control_off");
  box.Hide();
  EXPECT_FALSE(canvas.Find("Screen/Music")->activeSelf());
}

TEST_F(WidgetsTest, AStatPictureFollowsItsValue) {
  auto& speed = Get<ui::StatVisualsImage>("Screen/Speed");
  EXPECT_EQ(Get<engine::ui::UiImage>("Screen/Speed").sprite, "fast");
  speed.SetValue(9.5);
  EXPECT_EQ(Get<engine::ui::UiImage>("Screen/Speed").sprite, "slow");
}

}  // namespace
