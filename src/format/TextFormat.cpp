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
  return point == std::string_view::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

template <typename Number>
void AppendNumber(std::string& text, Number value, std::string_view format, const engine::CultureInfo& culture) {
  if (!format.empty()) {
    culture.AppendFormatted(text, value, format);
    return;
  }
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
  if (index.empty() || result.ec != std::errc() || result.ptr != index.data() + index.size()) return -1;
  return value;
}

}  // namespace

void TextFormat::Argument::AppendTo(std::string& text, std::string_view format,
                                    const engine::CultureInfo& culture) const {
  if (const auto* number = std::get_if<double>(&_value)) return AppendNumber(text, *number, format, culture);
  if (const auto* number = std::get_if<float>(&_value)) return AppendNumber(text, *number, format, culture);
  text += std::get<std::string>(_value);
}

std::string TextFormat::Format(std::string_view pattern, const engine::CultureInfo& culture,
                               const std::vector<Argument>& arguments) {
  std::string text;
  text.reserve(pattern.size() + 16);
  size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
      text += c;
      i += 2;
      continue;
    }
    const size_t close = c == '{' ? pattern.find('}', i + 1) : std::string_view::npos;
    if (close == std::string_view::npos) {
      text += c;
      ++i;
      continue;
    }
    std::string_view format;
    const int index = ParseIndex(pattern.substr(i + 1, close - i - 1), format);
    if (index < 0 || index >= static_cast<int>(arguments.size())) {
      text += pattern.substr(i, close - i + 1);
    } else {
      arguments[static_cast<size_t>(index)].AppendTo(text, format, culture);
    }
    i = close + 1;
  }
  return text;
}

}  // namespace format
