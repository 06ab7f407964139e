/*
 * Changes case byte by byte; the cast to unsigned char is needed because toupper and tolower are
 * undefined for other negative values.
 */
#include "engine/AsciiCase.h"

#include <cctype>

namespace engine {

std::string AsciiCase::Upper(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return result;
}

std::string AsciiCase::Lower(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return result;
}

}  // namespace engine
