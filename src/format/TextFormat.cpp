/*
 * Fills the numbered placeholders of a text and lists which ones a text uses. Both jobs run
 * through one scanner, Walk, which cuts the pattern into literal pieces and placeholders and hands
 * them to two callbacks, so the two cannot disagree on what counts as a placeholder. Format copies
 * the literals and lets the indexed argument write itself, while Placeholders drops the literals
 * and collects the indexes. Numbers end in the culture's AppendFormatted, with the placeholder's
 * own format or a fixed one worked out from the value.
 */
#include "format/TextFormat.h"

#include <charconv>
#include <cmath>

namespace format {
namespace {

// Decimals of the shortest text that reads back as the same number.
template <typename Number>
int ShortestDecimals(Number value) {
  char digits[400];
  const auto result = std::to_chars(digits, digits + sizeof(digits), value, std::chars_format::fixed);
  if (result.ec != std::errc()) return 0;
  const std::string_view text(digits, static_cast<size_t>(result.ptr - digits));
  const size_t point = text.find('.');
  // 0.25 becomes "0.25": 4 characters with the point at 1, so 4 - 1 - 1 = 2 decimals. 1200 has no
  // point and gives 0.
  return point == std::string_view::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

template <typename Number>
void AppendNumber(std::string& text, Number value, std::string_view format, const engine::CultureInfo& culture) {
  if (!format.empty()) {
    culture.AppendFormatted(text, value, format);
    return;
  }
  // Infinity and NaN have no decimals to count and go out as "F0"; 12.5 goes out as "F1".
  const int decimals = std::isfinite(value) ? ShortestDecimals(value) : 0;
  culture.AppendFormatted(text, value, "F" + std::to_string(decimals));
}

// The argument index of "{3}" / "{3:N2}" / "{3,5}"; -1 when the
// placeholder is not one.
int ParseIndex(std::string_view placeholder, std::string_view& format) {
  const size_t colon = placeholder.find(':');
  std::string_view index = placeholder.substr(0, colon);
  format = colon == std::string_view::npos ? std::string_view() : placeholder.substr(colon + 1);
  // Alignment ("{0,5}") pads for fixed-width fonts; labels do not need it.
  index = index.substr(0, index.find(','));
  while (!index.empty() && index.front() == ' ') index.remove_prefix(1);
  while (!index.empty() && index.back() == ' ') index.remove_suffix(1);
  int value = -1;
  const auto result = std::from_chars(index.data(), index.data() + index.size(), value);
  // The number must use up the whole index: "3a" stops at the "a" and is refused. "-2" does parse,
  // and Walk turns it down because it is below 0.
  if (index.empty() || result.ec != std::errc() || result.ptr != index.data() + index.size()) return -1;
  return value;
}

}  // namespace

void TextFormat::Argument::AppendTo(std::string& text, std::string_view format,
                                    const engine::CultureInfo& culture) const {
  if (const auto* number = std::get_if<double>(&_value)) return AppendNumber(text, *number, format, culture);
  // A float is counted as a float: 0.1f needs 1 decimal, but widened to double it would need 17.
  if (const auto* number = std::get_if<float>(&_value)) return AppendNumber(text, *number, format, culture);
  text += std::get<std::string>(_value);
}

// Walks `pattern` as Format reads it: `literal` gets the text to copy,
// `placeholder` each well-formed "{n...}" with its index and format.
template <typename Literal, typename Placeholder>
void TextFormat::Walk(std::string_view pattern, Literal&& literal, Placeholder&& placeholder) {
  size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    // Doubled braces are tested before placeholders, so "{{0}}" gives "{", "0" and "}" and names
    // no argument.
    if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
      literal(pattern.substr(i, 1));
      i += 2;
      continue;
    }
    const size_t close = c == '{' ? pattern.find('}', i + 1) : std::string_view::npos;
    if (close == std::string_view::npos) {
      literal(pattern.substr(i, 1));
      ++i;
      continue;
    }
    std::string_view format;
    const int index = ParseIndex(pattern.substr(i + 1, close - i - 1), format);
    const std::string_view whole = pattern.substr(i, close - i + 1);
    if (index < 0) {
      literal(whole);
    } else {
      placeholder(index, format, whole);
    }
    i = close + 1;
  }
}

std::string TextFormat::Format(std::string_view pattern, const engine::CultureInfo& culture,
                               const std::vector<Argument>& arguments) {
  std::string text;
  text.reserve(pattern.size() + 16);
  Walk(
      pattern, [&](std::string_view literal) { text += literal; },
      [&](int index, std::string_view format, std::string_view whole) {
        // Walk passes no negative index, so only the upper end needs a check.
        if (index >= static_cast<int>(arguments.size())) {
          text += whole;
          return;
        }
        arguments[static_cast<size_t>(index)].AppendTo(text, format, culture);
      });
  return text;
}

std::set<int> TextFormat::Placeholders(std::string_view pattern) {
  std::set<int> indexes;
  Walk(
      pattern, [](std::string_view) {}, [&](int index, std::string_view, std::string_view) { indexes.insert(index); });
  return indexes;
}

}  // namespace format
