/*
 * Maps policy names to newly created policy objects and joins the accepted names into one phrase.
 */
#include "app/PlayerPolicy.h"

#include "app/GreedyPolicy.h"
#include "app/NewPlayerPolicy.h"
#include "app/ReturningPolicy.h"

namespace app {

std::unique_ptr<PlayerPolicy> PlayerPolicy::Make(const std::string& name) {
  if (name == "new-player") return std::make_unique<NewPlayerPolicy>();
  if (name == "greedy") return std::make_unique<GreedyPolicy>();
  if (name == "returning") return std::make_unique<ReturningPolicy>();
  return nullptr;
}

const std::vector<std::string>& PlayerPolicy::Names() {
  // Kept by hand in step with the strings Make compares; a name missing there would yield null.
  static const std::vector<std::string> names = {"new-player", "greedy", "returning"};
  return names;
}

std::string PlayerPolicy::NamesText() {
  const auto& names = Names();
  std::string text;
  for (size_t i = 0; i < names.size(); ++i) {
    // Of three names, the second gets ", " before it and the last " or ".
    if (i > 0) text += i + 1 == names.size() ? " or " : ", ";
    text += names[i];
  }
  return text;
}

}  // namespace app
