#pragma once

#include <ostream>
#include <string>

namespace app {

// Checks for translators and data authors: how an amount of money or a
// duration shows in a language, one line per form as
// "FORM<TAB>number<TAB>unit" (time forms have no separate unit, so their
// last column is empty). `language` empty: the device's language. Both
// read only the texts under `assetsFolder`, never the save. Exit code 0,
// or 2 with a message on `err` when VALUE or the language is not usable.
int RunShowAmount(const std::string& value, const std::string& language, const std::string& assetsFolder,
                  std::ostream& out, std::ostream& err);
int RunShowTime(const std::string& value, const std::string& language, const std::string& assetsFolder,
                std::ostream& out, std::ostream& err);

}  // namespace app
