/*
 * Composes a fixed sample screen as a list of draw commands and names the spots on it whose pixels
 * can be checked. Build lays everything out on a canvas 1080 units wide, passing one Builder
 * through the section functions, and the Builder turns their calls into commands with a transform
 * to screen pixels. ProbesFor works out its points from the same layout numbers, written out a
 * second time, so a moved element has to be moved in both places. MoneyText and GemsText read the
 * current market for strings of the kind Build shows in its top bar.
 */
#include "app/UiDemo.h"

#include "economy/MarketView.h"
#include "engine/Engine.h"
#include "format/ExtensionsUtil.h"
#include "game/MarketSystem.h"

#include <cmath>

namespace app {
namespace {

using engine::ui::FillMethod;
using engine::ui::FontFace;
using engine::ui::UiDrawCommand;
using engine::ui::UiDrawList;

// The reference canvas is 1080 pixels wide; everything scales by width.
constexpr float kReferenceWidth = 1080.0f;

// Splits 0xRRGGBB into channels from 0 to 1, so 0xE6 becomes 230 / 255, about 0.9. Alpha is not
// part of the number.
glm::vec4 Hex(uint32_t rgb, float alpha = 1.0f) {
  return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
}

const glm::vec4 kText = Hex(0x2E3440), kSecondary = Hex(0x6B7585), kRim = Hex(0xE6EAF0);
const glm::vec4 kShadow(0.0f, 0.0f, 0.0f, 0.18f);

// Where the sheet starts, in reference pixels from the top.
float SheetTop(float referenceHeight) { return std::round(referenceHeight * 0.40f); }
// Screen pixels per reference pixel: 0.5 on a screen 540 wide. Height plays no part, so a taller
// screen only shows more reference pixels.
float Unit(glm::ivec2 screen) { return static_cast<float>(screen.x) / kReferenceWidth; }

// Reference pixels to screen pixels, optionally turned about `pivot`.
glm::mat3 ToScreen(float unit, float degrees = 0.0f, glm::vec2 pivot = glm::vec2(0.0f)) {
  // glm fills matrices column by column, so the last three numbers are the translation column.
  glm::mat3 scale(unit, 0, 0, 0, unit, 0, 0, 0, 1);
  if (degrees == 0.0f) return scale;
  const float r = glm::radians(degrees), c = std::cos(r), s = std::sin(r);
  const glm::mat3 there(1, 0, 0, 0, 1, 0, pivot.x, pivot.y, 1), back(1, 0, 0, 0, 1, 0, -pivot.x, -pivot.y, 1);
  const glm::mat3 turn(c, s, 0, -s, c, 0, 0, 0, 1);
  // Applied right to left: the pivot goes to the origin, the turn happens there, the pivot goes
  // back, and only then is all scaled. The pivot is therefore in reference pixels. With y
  // downwards a positive angle turns clockwise.
  return scale * there * turn * back;
}

// Collects commands in two units: rects and baselines stay in reference pixels and are mapped by
// the command's transform, while radii, rims, shadows and font sizes are multiplied by the unit
// here. Holds the measurer by reference, so the measurer must outlive it.
class Builder {
 public:
  Builder(float unit, const engine::ui::TextMeasurer& measurer) : _unit(unit), _measurer(measurer) {}

  // Copies the current transform and alpha, so changing them affects only commands added later.
  // Finish with the returned reference before the next Add, since a growing list may move its
  // elements.
  UiDrawCommand& Add(UiDrawCommand::Kind kind, glm::vec4 rect) {
    UiDrawCommand& command = list.commands.emplace_back();
    command.kind = kind;
    command.rect = rect;
    command.toScreen = transform;
    command.alpha = alpha;
    return command;
  }
  void Panel(glm::vec4 rect, glm::vec4 color, float radius, float rim = 0, glm::vec4 rimColor = kRim,
             float shadowBlur = 0) {
    UiDrawCommand& command = Add(UiDrawCommand::Kind::Panel, rect);
    command.panel.color = color;
    // Sizes of the look are screen pixels.
    command.panel.cornerRadius = radius * _unit;
    command.panel.rimWidth = rim * _unit;
    command.panel.rimColor = rimColor;
    // Without a blur the command keeps its default shadow; with one, the shadow falls 6 reference
    // pixels down.
    if (shadowBlur > 0) command.panel.shadow = {glm::vec2(0.0f, 6.0f) * _unit, shadowBlur * _unit, kShadow};
  }
  UiDrawCommand& Image(glm::vec4 rect, const std::string& sprite, glm::vec4 tint = glm::vec4(1.0f)) {
    UiDrawCommand& command = Add(UiDrawCommand::Kind::Image, rect);
    command.image.sprite = sprite;
    command.image.tint = tint;
    // Sprites keep their proportions unless the caller clears this, as the stretched bars do.
    command.image.preserveAspect = true;
    return command;
  }
  // `baseline` is the left end of the line; `centreWidth` > 0 centres it
  // in that width. `size` is in reference pixels, as the layout is.
  UiDrawCommand& Text(glm::vec2 baseline, FontFace face, float size, glm::vec4 color, const std::string& utf8,
                      float centreWidth = 0) {
    // Measured at the screen size, then divided back to reference pixels. At unit 0.5 a text 60
    // screen pixels wide counts as 120, so in a width of 320 it moves right by 100.
    if (centreWidth > 0) baseline.x += (centreWidth - _measurer.Advance(face, size * _unit, utf8) / _unit) / 2;
    // The rect spans one text size above the baseline and has no width; the line itself carries
    // the baseline.
    UiDrawCommand& command = Add(UiDrawCommand::Kind::Text, {baseline.x, baseline.y - size, 0, size});
    command.text.face = face;
    command.text.pixelSize = size * _unit;
    command.text.color = color;
    command.text.lines.push_back({utf8, baseline});
    return command;
  }
  // The clip is stored in screen pixels and scaled by the unit alone, so a turned transform does
  // not turn it. Each push needs its PopClip.
  void PushClip(glm::vec4 rect) {
    UiDrawCommand& command = Add(UiDrawCommand::Kind::PushClip, rect);
    command.clip = rect * _unit;
  }
  void PopClip() { Add(UiDrawCommand::Kind::PopClip, glm::vec4(0.0f)); }

  UiDrawList list;
  glm::mat3 transform{1.0f};
  float alpha = 1.0f;

 private:
  float _unit;
  const engine::ui::TextMeasurer& _measurer;
};

void TopBar(Builder& ui, const std::string& money, const std::string& gems) {
  // Starts 40 above the screen, exactly the corner radius, so only the lower corners look rounded.
  ui.Panel({0, -40, 1080, 190}, Hex(0xFFFFFF), 40, 0, kRim, 16);
  ui.Image({24, 27, 96, 96}, "coin");
  ui.Text({136, 82}, FontFace::Title, 64, Hex(0xE0A100), money);
  ui.Text({138, 130}, FontFace::Body, 36, kSecondary, "+1.25K / min");
  // A radius of half the height, 42 of 84, makes a pill.
  ui.Panel({740, 33, 316, 84}, Hex(0x35C9F2, 0.15f), 42);
  ui.Image({752, 39, 72, 72}, "icon_gem");
  ui.Text({836, 97}, FontFace::Title, 56, Hex(0x1A9CC4), gems);
}

void Header(Builder& ui, float top, float unit) {
  ui.Panel({36, top + 36, 1008, 150}, Hex(0x2BB673), 28);
  // A radius of half the side makes the square a circle; the icon sits 18 inside it.
  ui.Panel({56, top + 51, 120, 120}, Hex(0xFFE8E0), 60);
  ui.Image({74, top + 69, 84, 84}, "icon_fruit");
  UiDrawCommand& title = ui.Text({200, top + 136}, FontFace::Title, 68, Hex(0xFFFFFF), "Obst & Gemüse");
  // Set past the Builder's helpers, so the width has to be scaled to screen pixels here.
  title.text.outlineWidth = 3 * unit;
  title.text.outlineColor = Hex(0x1E7A4C);
  // Three full stars, then two faint ones, 54 apart.
  for (int i = 0; i < 5; ++i) {
    ui.Image({752.0f + i * 54.0f, top + 142, 50, 50}, "star", i < 3 ? glm::vec4(1.0f) : Hex(0xFFFFFF, 0.45f));
  }
}

void Progress(Builder& ui, float top) {
  ui.Text({60, top + 262}, FontFace::Body, 44, kText, "Level 25 · Verkaufspreis +35 %");
  UiDrawCommand& track = ui.Image({60, top + 290, 960, 48}, "bar", kRim);
  track.image.border = {16, 16, 16, 16};
  // The bar has to fill its long rect instead of keeping the sprite's proportions.
  track.image.preserveAspect = false;
  UiDrawCommand& fill = ui.Image({60, top + 290, 960, 48}, "bar", Hex(0x36C46B));
  fill.image.border = {16, 16, 16, 16};
  fill.image.preserveAspect = false;
  fill.image.fill = FillMethod::Horizontal;
  // The fill ends at 60 + 960 * 0.65 = 684, between the two bar probes at 348 and 924.
  fill.image.fillAmount = 0.65f;

  ui.Image({60, top + 370, 120, 120}, "tile_round", kRim);
  UiDrawCommand& timer = ui.Image({60, top + 370, 120, 120}, "tile_round", Hex(0xFFC83D));
  timer.image.fill = FillMethod::Radial360;
  // 0.3 of a full turn, 108 degrees.
  timer.image.fillAmount = 0.3f;
  ui.Image({90, top + 400, 60, 60}, "icon_video");
  ui.Text({204, top + 420}, FontFace::Title, 48, kText, "2h 15m");
  ui.Text({204, top + 468}, FontFace::Body, 34, kSecondary, "x2 Einnahmen");

  ui.Image({740, top + 380, 100, 100}, "does_not_exist");  // the placeholder
  // A canvas group at half alpha: black shows as mid grey on the sheet.
  ui.alpha = 0.5f;
  ui.Panel({900, top + 380, 120, 80}, Hex(0x000000), 16);
  // Back to full alpha, or all later sections would be half transparent too.
  ui.alpha = 1.0f;
}

void Buttons(Builder& ui, float top, float unit) {
  struct Button {
    uint32_t colour;
    const char* label;
    const char* price;
  };
  const Button buttons[3] = {{0x36C46B, "UPGRADE", "$ 2.50K"}, {0xB8C0CC, "HIRE", "$ 1.20M"}, {0x8E7CFF, "MAX", ""}};
  for (int i = 0; i < 3; ++i) {
    // 320 wide plus a gap of 24 makes the step of 344. The last button ends at 1044, leaving the
    // same margin of 36 as on the left.
    const float x = 36.0f + i * 344.0f, y = top + 530;
    ui.Panel({x, y, 320, 160}, Hex(buttons[i].colour), 24, 0, kRim, 10);
    // Without a price the label's baseline drops from 66 to 98, nearer the middle of the button,
    // and no second line is added.
    const bool hasPrice = buttons[i].price[0] != '\0';
    UiDrawCommand& label =
        ui.Text({x, y + (hasPrice ? 66 : 98)}, FontFace::Title, 44, Hex(0xFFFFFF), buttons[i].label, 320);
    label.text.outlineWidth = 2 * unit;
    label.text.outlineColor = Hex(0x000000, 0.35f);
    if (hasPrice) {
      UiDrawCommand& price = ui.Text({x, y + 130}, FontFace::Title, 48, Hex(0xFFFFFF), buttons[i].price, 320);
      price.text.shadow = {glm::vec2(0, 3) * unit, 0, Hex(0x000000, 0.3f)};
    }
  }
}

// A list cut by its viewport: the third row is half hidden, the first
// row's long line runs past the right edge, and a nested clip cuts the
// second row's text in the middle.
void List(Builder& ui, float top) {
  // Rows start every 132 and the view is 330 high, so the third shows 66 of its 120. The fourth
  // starts at 396, wholly outside, and leaves commands that the clip must hide.
  const glm::vec4 viewport{36, top + 720, 1008, 330};
  ui.PushClip(viewport);
  const char* icons[4] = {"icon_bakery", "icon_fish", "icon_smartphone", "icon_jewel"};
  const char* lines[4] = {"Frisches Brot und Brötchen: Verkaufspreis erhöht sich mit jeder Stufe",
                          "Fisch, geräuchert und frisch", "Smartphones", "Juwelen"};
  for (int row = 0; row < 4; ++row) {
    const float y = viewport.y + row * 132.0f;
    ui.Panel({viewport.x, y, viewport.z, 120}, Hex(0xF5F7FA), 24, 2, kRim);
    ui.Panel({viewport.x + 12, y + 12, 96, 96}, Hex(0xFFF3D6), 48);
    ui.Image({viewport.x + 24, y + 24, 72, 72}, icons[row]);
    // Covers the text only; it is popped before the next row, which would otherwise be cut as
    // well.
    if (row == 1) ui.PushClip({viewport.x + 130, y, 300, 120});
    ui.Text({viewport.x + 130, y + 75}, FontFace::Body, 40, kText, lines[row]);
    if (row == 1) ui.PopClip();
  }
  ui.PopClip();
}

void Badge(Builder& ui, float top, float unit) {
  const glm::vec2 centre(980, top + 30);
  // Both the panel and its label turn about the badge's centre, so they stay aligned.
  ui.transform = ToScreen(unit, -12.0f, centre);
  ui.Panel({centre.x - 75, centre.y - 32, 150, 64}, Hex(0xF25757), 32, 0, kRim, 8);
  ui.Text({centre.x - 75, centre.y + 13}, FontFace::Title, 38, Hex(0xFFFFFF), "NEU!", 150);
  // Restores the plain scale for anything added afterwards.
  ui.transform = ToScreen(unit);
}

}  // namespace

// Sections are added back to front: the sheet before what lies on it, the badge last as it
// overlaps the header.
UiDrawList UiDemo::Build(glm::ivec2 screen, const engine::ui::TextMeasurer& measurer, const std::string& money,
                         const std::string& gems) {
  const float unit = Unit(screen);
  // The screen's height in reference pixels. A 540 x 1200 screen gives 2400, which puts the
  // sheet's top at 960.
  const float height = static_cast<float>(screen.y) / unit;
  const float top = SheetTop(height);
  Builder ui(unit, measurer);
  ui.transform = ToScreen(unit);
  TopBar(ui, money, gems);
  // The sheet runs past the bottom edge, so only its top corners show.
  ui.Panel({0, top, 1080, height - top + 60}, Hex(0xFFFFFF), 48, 3, kRim, 24);
  Header(ui, top, unit);
  Progress(ui, top);
  Buttons(ui, top, unit);
  List(ui, top);
  Badge(ui, top, unit);
  // The list is a member of a local object, which a plain return would copy.
  return std::move(ui.list);
}

// Returns screen pixels, like the commands' transforms, so the points hold for a picture of the
// same screen size.
UiDemo::Probes UiDemo::ProbesFor(glm::ivec2 screen) {
  const float unit = Unit(screen);
  const float top = SheetTop(static_cast<float>(screen.y) / unit);
  Probes probes;
  // Bare sheet between the timer, which ends at 490, and the buttons, which start at 530.
  probes.sheetInside = glm::vec2(600, top + 505) * unit;
  // Half way down the bar, 24 of its 48; the first point lies in the filled part, the next in the
  // empty one.
  probes.barFilled = glm::vec2(60 + 960 * 0.3f, top + 314) * unit;
  probes.barEmpty = glm::vec2(60 + 960 * 0.9f, top + 314) * unit;
  // The middle of the black panel drawn at half alpha.
  probes.halfAlpha = glm::vec2(960, top + 420) * unit;
  probes.clip = glm::vec4(36, top + 720, 1008, 330) * unit;
  // The first row's line: baseline 75 below the row's top, letters above it.
  const float bandTop = top + 720 + 75 - 28, bandHeight = 30;
  // From the text's left end at 166 to the viewport's right edge at 1044, 28 above the baseline to
  // 2 below it.
  probes.clippedLineBand = glm::vec4(36 + 130, bandTop, 1008 - 130, bandHeight) * unit;
  // The strip right of the viewport, 1048 to 1076, kept 4 away from the clip and from the screen's
  // edge. Letters found here mean the clip failed.
  probes.pastClip = glm::vec4(36 + 1008 + 4, bandTop, 1080 - 36 - 1008 - 8, bandHeight) * unit;
  // One row further down, starting 4 past the nested clip's end at 466. The row's panel shows
  // here, but its text must not.
  probes.pastNestedClip = glm::vec4(36 + 130 + 300 + 4, bandTop + 132, 400, bandHeight) * unit;
  // The middle of the image whose sprite does not exist.
  probes.placeholder = glm::vec2(790, top + 430) * unit;
  return probes;
}

std::string UiDemo::MoneyText(engine::Engine& engine) {
  const game::MarketSystem* market = game::MarketSystem::_instance;
  // Without a market, or before it has a view, the text shows an amount of 0.
  const economy::MarketView* view = market ? market->View() : nullptr;
  return format::ExtensionsUtil::ToShortUnitWithUnits(view ? view->money : 0.0, engine.localization(),
                                                      engine.culture());
}

// Gems are written out as a plain whole number, not shortened with units as the money is, and
// count as 0 without a view.
std::string UiDemo::GemsText(engine::Engine& /*engine*/) {
  const game::MarketSystem* market = game::MarketSystem::_instance;
  const economy::MarketView* view = market ? market->View() : nullptr;
  return std::to_string(view ? view->gems : 0);
}

}  // namespace app
