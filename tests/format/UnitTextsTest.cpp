// The unit texts of the shipped languages as the player reads them: the
// short names after a number, and the long name's singular or plural,
// which follows the number as written: singular only for a whole "1".

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/CultureInfo.h"
#include "engine/Localization.h"
#include "engine/Resources.h"
#include "format/ExtensionsUtil.h"

namespace {

using format::ExtensionsUtil;

const std::string kNoBreakSpace = "\u00a0";

class UnitTextsTest : public ::testing::Test {
 protected:
  engine::Resources resources{SHOPFRONT_ASSETS_DIR};
  engine::Localization english{resources, "en"};
  engine::Localization german{resources, "de"};
  engine::CultureInfo englishCulture = *engine::CultureInfo::ForLanguage("en");
  engine::CultureInfo germanCulture = *engine::CultureInfo::ForLanguage("de");
};

struct PluralCase {
  double amount;
  bool decimals;  // ToLongUnit ("N3") or ToLongNoDecimalsUnit ("N0")
  std::string englishNumber, englishUnit;
  std::string germanNumber, germanUnit;
};

TEST_F(UnitTextsTest, PluralFollowsTheNumberAsShown) {
  const std::vector<PluralCase> cases = {
      // A number written with decimals takes the plural, even 1: German
      // says "1,000 Milliarden" as English says "1.000 billion(s)".
      {1e9, true, "1.000", "billion", "1,000", "Milliarden"},
      {1e9, false, "1", "billion", "1", "Milliarde"},
      // 999.999999999 billion moves up a unit; written whole it reads "1".
      {999999999999, true, "1.000", "trillion", "1,000", "Billionen"},
      {999999999999, false, "1", "trillion", "1", "Billion"},
      // Without decimals, 1.4999 reads "1" and 1.5 reads "2".
      {1.4999e9, false, "1", "billion", "1", "Milliarde"},
      {1.5e9, false, "2", "billion", "2", "Milliarden"},
      {1.4999e12, true, "1.500", "trillion", "1,500", "Billionen"},
      // 999.9996 million stays in millions and reads "1,000": plural.
      {999999600, true, "1,000.000", "million", "1.000,000", "Millionen"},
      {999999600, false, "1,000", "million", "1.000", "Millionen"},
      {100000000, true, "100.000", "million", "100,000", "Millionen"},
      {100000000, false, "100", "million", "100", "Millionen"},
  };
  for (const auto& c : cases) {
    std::string unit;
    const auto form = c.decimals ? &ExtensionsUtil::ToLongUnit : &ExtensionsUtil::ToLongNoDecimalsUnit;
    EXPECT_EQ(form(c.amount, unit, english, englishCulture), c.englishNumber) << c.amount;
    EXPECT_EQ(unit, c.englishUnit) << c.amount << (c.decimals ? " N3" : " N0");
    EXPECT_EQ(form(c.amount, unit, german, germanCulture), c.germanNumber) << c.amount;
    EXPECT_EQ(unit, c.germanUnit) << c.amount << (c.decimals ? " N3" : " N0");
  }
}

TEST_F(UnitTextsTest, GermanShortNamesAreTheLongScaleAbbreviations) {
  struct ShortCase {
    double amount;
    std::string withUnit;  // ToShortUnitWithUnits
  };
  const std::vector<ShortCase> cases = {
      {2.5e8, "250,000" + kNoBreakSpace + "Mio."},
      {1.5e9, "1,500" + kNoBreakSpace + "Mrd."},
      {2.5e12, "2,500" + kNoBreakSpace + "Bio."},
      {2.5e15, "2,500" + kNoBreakSpace + "Brd."},
      {2.5e18, "2,500" + kNoBreakSpace + "Trio."},
      {2.5e21, "2,500" + kNoBreakSpace + "Trd."},
      {2.5e24, "2,500" + kNoBreakSpace + "Quadrio."},
      {2.5e120, "2,500" + kNoBreakSpace + "Vigintio."},
      // Below 10^8 there is no unit to write.
      {99999999, "99.999.999"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ExtensionsUtil::ToShortUnitWithUnits(c.amount, german, germanCulture), c.withUnit) << c.amount;
  }
  std::string unit;
  EXPECT_EQ(ExtensionsUtil::ToPerSecondUnit(2e9, unit, german, germanCulture), "2,000");
  EXPECT_EQ(unit, kNoBreakSpace + "Mrd./s");
  EXPECT_EQ(ExtensionsUtil::ToNoDecimalsPerMinuteUnit(50, unit, german, germanCulture), "50");
  EXPECT_EQ(unit, "/min");
  EXPECT_TRUE(german.missingKeys().empty());
}

// Every unit has a short and a long name of its own in each language, so
// no two units read alike.
TEST_F(UnitTextsTest, EveryUnitReadsDifferently) {
  for (const engine::Localization* texts : {&english, &german}) {
    std::vector<std::string> shortNames, longNames;
    for (int k = 0; k < static_cast<int>(ExtensionsUtil::UNIT::A_LOT); ++k) {
      const auto unit = static_cast<ExtensionsUtil::UNIT>(k);
      const std::string shortName = ExtensionsUtil::GetUnitShortName(2, unit, *texts);
      const std::string longName = ExtensionsUtil::GetUnitLongName(1, unit, *texts);
      for (const auto& other : shortNames) EXPECT_NE(shortName, other) << texts->language() << " unit " << k;
      for (const auto& other : longNames) EXPECT_NE(longName, other) << texts->language() << " unit " << k;
      EXPECT_FALSE(shortName.empty()) << texts->language() << " unit " << k;
      shortNames.push_back(shortName);
      longNames.push_back(longName);
    }
    EXPECT_TRUE(texts->missingKeys().empty()) << texts->language();
  }
}

}  // namespace
