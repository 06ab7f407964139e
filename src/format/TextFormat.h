#pragma once

#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/CultureInfo.h"

namespace format {

// Fills the placeholders of a localised text: "{0}" is the first argument,
// "{1:N2}" the second written with a number format (see CultureInfo),
// "{{" and "}}" are braces. A number without a format is written in
// shortest form with the culture's decimal separator. A placeholder that
// is broken or names a missing argument is left as it stands, so a slip in
// a translation shows on screen instead of stopping the game.
class TextFormat {
 public:
  class Argument {
   public:
    template <typename Integer, std::enable_if_t<std::is_integral_v<Integer>, int> = 0>
    Argument(Integer value) : _value(static_cast<double>(value)) {}
    Argument(float value) : _value(value) {}
    Argument(double value) : _value(value) {}
    Argument(std::string value) : _value(std::move(value)) {}
    Argument(std::string_view value) : _value(std::string(value)) {}
    Argument(const char* value) : _value(std::string(value)) {}

    void AppendTo(std::string& text, std::string_view format, const engine::CultureInfo& culture) const;

   private:
    std::variant<double, float, std::string> _value;
  };

  static std::string Format(std::string_view pattern, const engine::CultureInfo& culture,
                            const std::vector<Argument>& arguments);

  template <typename... Arguments>
  static std::string Format(std::string_view pattern, const engine::CultureInfo& culture,
                            const Arguments&... arguments) {
    return Format(pattern, culture, std::vector<Argument>{Argument(arguments)...});
  }

  // The argument indexes the placeholders of `pattern` name, read as
  // Format reads them ("{1:N2} of {0}" -> {0, 1}; "{{0}}" names none).
  // A translation must fill the same ones as its English text.
  static std::set<int> Placeholders(std::string_view pattern);

 private:
  template <typename Literal, typename Placeholder>
  static void Walk(std::string_view pattern, Literal&& literal, Placeholder&& placeholder);
};

}  // namespace format
