/*
 * Pins how a UiText breaks, sizes and places its lines, and what it hands to the draw list. Each
 * test builds a Label, a canvas with one text object of a given size that is laid out once, then
 * changes the text's fields and arranges it again. Character widths follow directly from the font
 * size, so the expected numbers can be worked out by hand.
 */
#include "engine/ui/UiText.h"

#include <gtest/gtest.h>

#include "engine/ui/UiCanvas.h"

namespace {

using engine::ui::UiText;

// FixedTextMeasurer: every character is half the size wide, lines are 1.2
// sizes apart.
struct Label {
  // Anchors and pivot all sit in one corner, so sizeDelta alone sets the size of the box, whatever
  // the screen. The layout at the end gives the text its rectangle before a test arranges lines in
  // it.
  Label(const std::string& text, glm::vec2 size) {
    auto& object = canvas.root().CreateChild("Label");
    object.rect.anchorMin = object.rect.anchorMax = object.rect.pivot = glm::vec2(0.0f);
    object.rect.sizeDelta = size;
    label = &object.AddComponent<UiText>();
    label->text = text;
    canvas.Layout();
  }
  // Goes back to Arrange on each call, so fields changed since the last call count.
  const UiText::Arranged& Arranged() const { return label->Arrange(canvas.measurer()); }
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (const auto& line : Arranged().lines) lines.push_back(line.utf8);
    return lines;
  }
  engine::ui::UiCanvas canvas;
  UiText* label = nullptr;
};

TEST(UiTextTest, BestFitTakesTheLargestSizeThatFitsWithinItsRange) {
  struct Case {
    const char* text;
    glm::vec2 box;
    float minSize, maxSize;
    float expected;
    size_t lines;
  } cases[] = {
      {"Upgrade", {400, 100}, 32, 72, 72, 1},                      // 7 × 36 = 252 wide: room to spare
      {"Verbessern", {300, 100}, 32, 72, 60, 1},                   // 10 chars × 30 = 300
      {"Verbessern", {300, 40}, 32, 72, 33, 1},                    // the height decides: 33 × 1.2 = 39.6
      {"Alle Mitarbeiter einstellen", {400, 200}, 32, 72, 55, 3},  // three lines beat two
      {"Mitarbeiterverwaltung", {200, 50}, 32, 40, 32, 2},         // too long even at the minimum: wraps
  };
  // The fourth row, traced: at 55 a character is 27.5 wide, so 14 fit in 400 and each word takes a
  // line, 3 × 66 = 198 high. At 56 the three lines would need 201.6. Two lines need 16 characters
  // side by side, which allows 50 at most. In the last row the size stays at the minimum although
  // two lines, 76.8 high, exceed the box.
  for (const Case& c : cases) {
    Label label(c.text, c.box);
    label.label->bestFit = true;
    label.label->minSize = c.minSize;
    label.label->maxSize = c.maxSize;
    EXPECT_FLOAT_EQ(label.Arranged().size, c.expected) << c.text << " in " << c.box.x << "×" << c.box.y;
    EXPECT_EQ(label.Arranged().lines.size(), c.lines) << c.text;
  }
}

TEST(UiTextTest, WrapsAtSpacesAndBreaksWordsLongerThanALine) {
  Label label("Buy a new shop\nnow Supercalifragilistic", {200, 500});
  label.label->fontSize = 40;  // 10 characters a line
  // The space at which a line wraps is dropped. The 20-character word does not fit after "now", so
  // it starts a line of its own and is cut after 10.
  EXPECT_EQ(label.Lines(), (std::vector<std::string>{"Buy a new", "shop", "now", "Supercalif", "ragilistic"}));
  // Without wrapping only the newline in the text ends a line, however wide the result.
  label.label->wrap = false;
  EXPECT_EQ(label.Lines(), (std::vector<std::string>{"Buy a new shop", "now Supercalifragilistic"}));
}

TEST(UiTextTest, AlignsLinesInsideItsRectangle) {
  Label label("ab", {200, 100});
  label.label->fontSize = 40;  // 40 wide, 48 high, ascent 36
  struct Case {
    UiText::HorizontalAlign horizontal;
    UiText::VerticalAlign vertical;
    glm::vec2 origin;
  } cases[] = {
      {UiText::HorizontalAlign::Left, UiText::VerticalAlign::Top, {0, 4 + 36}},
      {UiText::HorizontalAlign::Center, UiText::VerticalAlign::Middle, {80, 26 + 4 + 36}},
      {UiText::HorizontalAlign::Right, UiText::VerticalAlign::Bottom, {160, 52 + 4 + 36}},
  };
  // The text leaves 200 − 40 = 160 free across and 100 − 48 = 52 down; the alignments put none,
  // half or all of that before the line. The same 4 + 36 then leads down to the origin in each
  // row.
  for (const Case& c : cases) {
    label.label->horizontalAlign = c.horizontal;
    label.label->verticalAlign = c.vertical;
    ASSERT_EQ(label.Arranged().lines.size(), 1u);
    EXPECT_EQ(label.Arranged().lines[0].origin, c.origin);
  }
}

TEST(UiTextTest, DrawsAtTheScreenSizeOfTheCanvas) {
  Label label("12.5M", {400, 100});
  label.label->fontSize = 64;
  label.canvas.SetScreen({540, 960});
  engine::ui::UiDrawList list;
  label.canvas.BuildDrawList(list);
  ASSERT_EQ(list.commands.size(), 1u);
  // This screen shows the canvas at half its reference scale, so 64 becomes 32 pixels.
  EXPECT_FLOAT_EQ(list.commands[0].text.pixelSize, 32.0f);
  EXPECT_EQ(list.commands[0].text.lines[0].utf8, "12.5M");
}

}  // namespace
