/*
 * Turns purchase text into a list of purchases and carries them out on a market. Load reads a file
 * and hands its text to Parse, which checks each line's form without a market and gives up at the
 * first bad one. Apply then passes the purchases in file order to Try, where zone ids meet the
 * real market. Try answers with a count, zero when the market refuses, or with no value when the
 * zone does not fit the purchase; Apply goes on after a zero and stops at a missing value.
 */
#include "app/PurchaseScript.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "economy/CheckoutModel.h"
#include "economy/CheckoutSystem.h"
#include "economy/GeneratorModel.h"
#include "economy/MarketView.h"
#include "engine/Log.h"

namespace app {
namespace {

using Kind = PurchaseScript::Purchase::Kind;

constexpr const char* kForms = "levelup ZONE [COUNT], hire ZONE, research ZONE, open CHECKOUTn, build, parking";

// Runs of whitespace count as one separator, so no word is ever empty.
std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The same whitespace that separates the words, so that a line of only a
// vertical tab or a form feed is blank and not a purchase of no words.
constexpr const char* kWhitespace = " \t\r\n\v\f";

// Also takes off the "\r" that Windows line ends leave, since Load reads the file in binary and
// getline cuts only at "\n".
std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(kWhitespace);
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(kWhitespace);
  return text.substr(first, last - first + 1);
}

// The whole word must be the number: "3x" stops short of the end, "+3" and an overflowing value
// give an error, and "0" fails the last test.
bool ParseCount(const std::string& text, int& count) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  return error == std::errc() && end == text.data() + text.size() && count > 0;
}

// Why the words are not a purchase, or empty when they are one.
std::string Read(const std::vector<std::string>& words, PurchaseScript::Purchase& purchase) {
  // Must come first: without a word, words[0] is out of range and size() - 1 wraps around.
  if (words.empty()) return "the line has no purchase";
  const std::string& command = words[0];
  const size_t arguments = words.size() - 1;
  if (command == "build" || command == "parking") {
    if (arguments != 0) return "\"" + command + "\" takes nothing after it";
    purchase.kind = command == "build" ? Kind::Build : Kind::Parking;
    return {};
  }
  if (command == "hire" || command == "research" || command == "open") {
    if (arguments != 1) return "\"" + command + "\" takes one zone id";
    purchase.kind = command == "hire" ? Kind::Hire : command == "research" ? Kind::Research : Kind::Open;
    purchase.zone = words[1];
    // Checked while reading, so a parsed "open" has a lane number by the time Try dereferences it.
    if (purchase.kind == Kind::Open && !economy::CheckoutSystem::LaneNumber(purchase.zone)) {
      return "\"open\" takes a lane id, CHECKOUT1 to CHECKOUT5";
    }
    return {};
  }
  if (command == "levelup") {
    if (arguments < 1 || arguments > 2) return "\"levelup\" takes a zone id and an optional count";
    purchase.kind = Kind::LevelUp;
    purchase.zone = words[1];
    // With no third word the count keeps its default of 1.
    if (arguments == 2 && !ParseCount(words[2], purchase.count)) return "the count must be a whole number above 0";
    return {};
  }
  return "unknown purchase \"" + command + "\"";
}

}  // namespace

std::optional<PurchaseScript> PurchaseScript::Parse(const std::string& text, const std::string& fileName,
                                                    std::string& error) {
  PurchaseScript script;
  script._fileName = fileName;
  std::istringstream lines(text);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    // Skipped lines are counted too, so the number in an error or log matches the one a text
    // editor shows.
    ++number;
    const std::string trimmed = Trimmed(line);
    if (trimmed.empty() || trimmed[0] == '#') continue;
    Purchase purchase;
    purchase.line = number;
    purchase.text = trimmed;
    const std::string why = Read(Words(trimmed), purchase);
    if (!why.empty()) {
      error = fileName + ":" + std::to_string(number) + ": cannot read \"" + trimmed + "\": " + why +
              " (a line is one of: " + kForms + ")";
      return std::nullopt;
    }
    script._purchases.push_back(std::move(purchase));
  }
  return script;
}

std::optional<PurchaseScript> PurchaseScript::Load(const std::string& path, std::string& error) {
  std::error_code ec;
  // Some platforms open a folder as a stream without complaint, which would then read as an empty
  // script. With the error code nothing is thrown, and a missing path falls through to the open
  // check below.
  if (std::filesystem::is_directory(path, ec)) {
    error = "the purchase file " + path + " is a folder; name a text file of purchases";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open the purchase file " + path;
    return std::nullopt;
  }
  std::stringstream text;
  // An empty file leaves the text empty, and Parse makes of it a valid script with no purchases.
  text << in.rdbuf();
  return Parse(text.str(), path, error);
}

bool PurchaseScript::Apply(economy::MarketView& market, std::string& error) const {
  // Reset here, so made() speaks of the latest run alone; after a failure it holds what was made
  // before the failing line.
  _made = 0;
  for (const Purchase& purchase : _purchases) {
    const std::optional<int> made = Try(purchase, market);
    if (!made) {
      error = _fileName + ":" + std::to_string(purchase.line) + ": \"" + purchase.text + "\": the game has no zone \"" +
              purchase.zone + "\" to buy that for";
      return false;
    }
    _made += *made;
    engine::Log::Info("buy line " + std::to_string(purchase.line) + " \"" + purchase.text +
                      "\": " + std::to_string(*made) + " of " + std::to_string(purchase.count) + " made");
  }
  return true;
}

// Mirrors the menus: no level-up past the top level, no hire past the last
// stand, nothing for a shop or lane that is not built, lanes opened in order.
std::optional<int> PurchaseScript::Try(const Purchase& purchase, economy::MarketView& market) {
  const std::string& zone = purchase.zone;
  // The parking lot is neither shop nor lane, so hire and research need this separate test to
  // accept its id.
  const bool isParking = zone == economy::MarketView::kParkingId && market._parkingVisualModel;
  economy::GeneratorModel* shop = market.GetGeneratorModel(zone);
  economy::CheckoutModel* lane = market.GetCheckoutModel(zone);
  switch (purchase.kind) {
    case Kind::LevelUp: {
      if (!shop && !lane) return std::nullopt;
      int made = 0;
      // Each level is checked and bought anew, as the one before may have used up the money or
      // reached the top. A lane two levels below MaxLevel with a count of 5 returns at most 2. An
      // unbuilt shop or closed lane, at level 0, returns 0 rather than no value.
      for (; made < purchase.count; ++made) {
        const bool open =
            lane ? lane->level > 0 && lane->level < lane->MaxLevel : shop->level > 0 && shop->CanLevelUp();
        if (!open || !market.LevelUpGenerator(zone, false)) break;
      }
      return made;
    }
    case Kind::Hire:
      if (!shop && !isParking) return std::nullopt;
      return market.BuyEmployeeToGenerator(zone) ? 1 : 0;
    case Kind::Research:
      if (!shop && !isParking) return std::nullopt;
      return market.LevelUpResearch(zone) ? 1 : 0;
    case Kind::Open: {
      if (!lane) return std::nullopt;
      // The checkouts menu offers only the lane after the open ones, once
      // its required shop is built.
      const int open = market.checkOutSystem.GetCurrentCountCashiers();
      // With two lanes open only CHECKOUT3 can be offered; CHECKOUT4 gives 0, and so does
      // CHECKOUT3 when the current maximum is 2.
      const bool offered = *economy::CheckoutSystem::LaneNumber(zone) == open + 1 &&
                           open < market.checkOutSystem.GetCurrentMaxCashiers();
      return offered && market.UpgradeCheckout(zone) ? 1 : 0;
    }
    case Kind::Build: return market.BuildNextShop() ? 1 : 0;
    case Kind::Parking:
      // A market without a lot gives 0, not a missing value: this purchase has no zone for Apply
      // to name in its error.
      if (!market._parkingVisualModel) return 0;
      return market.BuyEmployeeToGenerator(economy::MarketView::kParkingId) ? 1 : 0;
  }
  return 0;
}

}  // namespace app
