/*
 * Breaks a text into lines, chooses its size and places a baseline for each line, then hands the
 * result to the draw context. Arrange does this work and keeps the result under a key of its
 * inputs; Draw calls it and converts sizes to screen pixels. Wrap and Fits work together: one
 * makes the lines for a size, the other tells whether they stay inside the box, and best fit
 * repeats the pair in a search. PreferredSize measures on its own, without wrapping or the cache.
 */
#include "engine/ui/UiText.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "engine/ui/TextMeasurer.h"
#include "engine/ui/UiObject.h"

namespace engine::ui {
namespace {

// Measures in screen pixels, where the glyphs are drawn, and answers in
// local pixels.
struct LocalMeasure {
  // Held by reference, so this struct must not outlive the measurer passed to Arrange or
  // PreferredSize.
  const TextMeasurer& measurer;
  FontFace face;
  float pixels;  // screen pixels per local pixel

  // At 2 screen pixels per local pixel, size 40 is measured at 80 and the advance is halved.
  // `pixels` must not be zero; both users replace such a scale with 1.
  float Width(float size, std::string_view s) const { return measurer.Advance(face, size * pixels, s) / pixels; }
  float LineHeight(float size) const { return measurer.LineHeight(face, size * pixels) / pixels; }
  float Ascent(float size) const { return measurer.Ascent(face, size * pixels) / pixels; }
};

// Reads the UTF-8 length from the lead byte: 0xC3 gives 2, 0xE2 gives 3. The result is cut at the
// end of the text, so a truncated sequence does not run past it. `at` must be inside `s`.
size_t CodePointLength(std::string_view s, size_t at) {
  const auto lead = static_cast<unsigned char>(s[at]);
  const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  return std::min(length, s.size() - at);
}

// The pieces are views into `text` and live no longer than it does. There is at least one: an
// empty text gives one empty paragraph, and "a\n" gives "a" and an empty one, so blank lines keep
// their height.
std::vector<std::string_view> Paragraphs(std::string_view text) {
  std::vector<std::string_view> paragraphs;
  size_t start = 0;
  for (size_t newline; (newline = text.find('\n', start)) != std::string_view::npos; start = newline + 1) {
    paragraphs.push_back(text.substr(start, newline - start));
  }
  paragraphs.push_back(text.substr(start));
  return paragraphs;
}

// Splits a word wider than a line between code points.
void BreakLongWord(std::string_view word, float width, float size, const LocalMeasure& measure,
                   std::vector<std::string>& lines, std::string& line) {
  // The last piece stays in `line` instead of being pushed, so the next word can continue behind
  // it. A code point wider than the whole width still gets a line of its own, because an empty
  // line accepts it unmeasured; the loop therefore ends for any width.
  for (size_t at = 0; at < word.size();) {
    const size_t length = CodePointLength(word, at);
    const std::string_view piece = word.substr(at, length);
    if (!line.empty() && measure.Width(size, line + std::string(piece)) > width)
      lines.push_back(std::exchange(line, {}));
    line += piece;
    at += length;
  }
}

// Greedy wrapping: a word joins the current line while the joined text still fits. The joined text
// is measured as a whole rather than as a sum of word widths, so the check sees what will be
// drawn.
std::vector<std::string> Wrap(std::string_view text, float width, float size, bool wrap, const LocalMeasure& measure) {
  std::vector<std::string> lines;
  for (std::string_view paragraph : Paragraphs(text)) {
    if (!wrap) {
      lines.emplace_back(paragraph);
      continue;
    }
    std::string line;
    size_t start = 0;
    // `<=` lets an empty paragraph run once and a trailing space yield a last empty word. After
    // the final word, start is size + 1 and the loop ends.
    while (start <= paragraph.size()) {
      size_t space = paragraph.find(' ', start);
      if (space == std::string_view::npos) space = paragraph.size();
      const std::string_view word = paragraph.substr(start, space - start);
      const std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
      if (measure.Width(size, candidate) <= width) {
        line = candidate;
      } else {
        if (!line.empty()) lines.push_back(std::exchange(line, {}));
        if (measure.Width(size, word) <= width) {
          line = std::string(word);
        } else {
          BreakLongWord(word, width, size, measure, lines, line);
        }
      }
      start = space + 1;
    }
    // Pushed even when empty, which is how a blank paragraph becomes a blank line.
    lines.push_back(line);
  }
  return lines;
}

// Height is the number of lines times the line height, so three lines of 50 need a box 150 high.
bool Fits(const std::vector<std::string>& lines, glm::vec2 box, float size, const LocalMeasure& measure) {
  // Rounding in the measurer must not make a text that fits look too wide.
  constexpr float kSlack = 0.01f;
  if (static_cast<float>(lines.size()) * measure.LineHeight(size) > box.y + kSlack) return false;
  return std::all_of(lines.begin(), lines.end(),
                     [&](const std::string& line) { return measure.Width(size, line) <= box.x + kSlack; });
}

}  // namespace

// What the layout depends on must be in this key, or Arrange returns old lines after a change.
// Colours, outline and shadow are left out because Draw reads them afresh.
UiText::CacheKey UiText::KeyNow() const {
  return {text,
          object().size(),
          ScreenPixelsPerLocal(object().toScreen()),
          fontSize,
          minSize,
          maxSize,
          bestFit,
          wrap,
          static_cast<int>(face),
          static_cast<int>(horizontalAlign),
          static_cast<int>(verticalAlign)};
}

// The returned reference points into the cache, and the next call with a changed key overwrites
// it.
const UiText::Arranged& UiText::Arrange(const TextMeasurer& measurer) const {
  CacheKey key = KeyNow();
  if (_hasCache && key == _cachedKey) return _cached;
  const glm::vec2 box = key.box;
  const LocalMeasure measure{measurer, face, key.pixels > 0.0f ? key.pixels : 1.0f};

  float size = fontSize;
  std::vector<std::string> lines = Wrap(text, box.x, size, wrap, measure);
  bool fits = Fits(lines, box, size, measure);
  if (bestFit) {
    // The largest whole size that fits; sizes below the minimum are never used.
    const int low = static_cast<int>(std::ceil(std::min(minSize, maxSize)));
    const int high = static_cast<int>(std::floor(std::max(minSize, maxSize)));
    int best = low;
    int lo = low, hi = high;
    // Binary search, which relies on smaller sizes fitting whenever a larger one does. From 32 to
    // 40 it tries 36; if that fits, 38; if that does not, 37. When nothing fits, `best` stays at
    // the low end.
    while (lo <= hi) {
      const int mid = (lo + hi) / 2;
      if (Fits(Wrap(text, box.x, static_cast<float>(mid), wrap, measure), box, static_cast<float>(mid), measure)) {
        best = mid;
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
    size = static_cast<float>(best);
    // The search kept only the size, so the lines are made again for it. `fits` can still be false
    // here, at the smallest size.
    lines = Wrap(text, box.x, size, wrap, measure);
    fits = Fits(lines, box, size, measure);
  }

  Arranged arranged;
  arranged.size = size;
  arranged.fits = fits;
  const glm::vec4 rect = object().localRect();
  const float lineHeight = measure.LineHeight(size);
  const float total = lineHeight * static_cast<float>(lines.size());
  float top = rect.y;
  if (verticalAlign == VerticalAlign::Middle) top += (rect.w - total) * 0.5f;
  if (verticalAlign == VerticalAlign::Bottom) top += rect.w - total;
  // Ascent plus half the leading puts the first baseline where the line box's text sits.
  const float firstBaseline = top + (lineHeight - size) * 0.5f + measure.Ascent(size);
  for (size_t i = 0; i < lines.size(); ++i) {
    // Measured before the line is moved into the result below. Centring a width of 120 in a
    // rectangle 200 wide shifts it by 40.
    const float width = measure.Width(size, lines[i]);
    float x = rect.x;
    if (horizontalAlign == HorizontalAlign::Center) x += (rect.z - width) * 0.5f;
    if (horizontalAlign == HorizontalAlign::Right) x += rect.z - width;
    arranged.lines.push_back({std::move(lines[i]), {x, firstBaseline + lineHeight * static_cast<float>(i)}});
  }
  _cachedKey = std::move(key);
  _cached = std::move(arranged);
  _hasCache = true;
  return _cached;
}

// Sizes and effects are scaled to screen pixels here, while the line origins stay local and the
// command carries the transform for them.
void UiText::Draw(UiDrawContext& context) const {
  if (text.empty()) return;
  const Arranged& arranged = Arrange(context.measurer);
  UiDrawCommand& command = context.Add(UiDrawCommand::Kind::Text, object());
  const float pixels = ScreenPixelsPerLocal(command.toScreen);
  command.text.face = face;
  command.text.pixelSize = arranged.size * pixels;
  command.text.color = color;
  command.text.outlineWidth = outlineWidth * pixels;
  command.text.outlineColor = outlineColor;
  command.text.shadow = {shadow.offset * pixels, shadow.blur * pixels, shadow.color};
  command.text.lines = arranged.lines;
}

std::optional<glm::vec2> UiText::PreferredSize(const TextMeasurer& measurer) const {
  const float pixels = ScreenPixelsPerLocal(object().toScreen());
  const LocalMeasure measure{measurer, face, pixels > 0.0f ? pixels : 1.0f};
  // Asks for room at the largest size, so that best fit need not shrink the text if it is granted.
  // An empty text has width 0 and the height of one line.
  const float size = bestFit ? std::max(minSize, maxSize) : fontSize;
  float width = 0.0f;
  const auto paragraphs = Paragraphs(text);
  for (std::string_view line : paragraphs) width = std::max(width, measure.Width(size, line));
  return glm::vec2(width, measure.LineHeight(size) * static_cast<float>(paragraphs.size()));
}

}  // namespace engine::ui
