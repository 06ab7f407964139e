#pragma once

#include <optional>
#include <string>
#include <vector>

namespace economy {
class MarketView;
}

namespace app {

// Purchases a headless run tries in order at start, read from a plain-text
// file, one a line:
//   levelup ZONE [COUNT]   level a shop or an open lane up COUNT times (1)
//   hire ZONE              hire an employee for a shop
//   research ZONE          one research level of a shop or "PARKING"
//   open CHECKOUTn         open checkout lane n
//   build                  build the next shop
//   parking                enlarge the parking lot
// Blank lines and lines starting with "#" are skipped. A purchase the money
// does not cover (or that the market does not offer) is skipped, as in the
// menus; a line that cannot be read stops the run.
class PurchaseScript {
 public:
  struct Purchase {
    enum class Kind { LevelUp, Hire, Research, Open, Build, Parking };
    Kind kind = Kind::Build;
    std::string zone;
    int count = 1;
    int line = 0;      // 1-based line number in the file
    std::string text;  // the line as written
  };

  // None (and `error` naming the file, the line number and its text) when a
  // line cannot be read.
  static std::optional<PurchaseScript> Parse(const std::string& text, const std::string& fileName, std::string& error);
  static std::optional<PurchaseScript> Load(const std::string& path, std::string& error);

  // Tries every purchase in order. False (and `error`) when a line names a
  // zone the market does not have; the purchases before it stay made.
  bool Apply(economy::MarketView& market, std::string& error) const;

  const std::vector<Purchase>& purchases() const { return _purchases; }
  // Purchases made by the last Apply (a level-up line counts each level).
  int made() const { return _made; }

  // Makes one purchase as the menus would: how many of it were made; none
  // for an unknown zone. The balance simulator's players buy through it too.
  static std::optional<int> Try(const Purchase& purchase, economy::MarketView& market);

 private:
  std::vector<Purchase> _purchases;
  std::string _fileName;
  mutable int _made = 0;
};

}  // namespace app
