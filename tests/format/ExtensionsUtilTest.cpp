/*
 * Pins how ExtensionsUtil turns a double into a written number and a unit name: where each unit
 * takes over, how many decimals are kept, when a name is plural and what stands for amounts beyond
 * the last unit. The functions differ in their signatures, so Form names them and Show calls the
 * chosen one, giving a number and unit pair that the case tables compare. The fixture supplies the
 * texts, which hold the unit names, and the cultures, which decide the separators. The tests of
 * single units and of missing texts call ExtensionsUtil directly.
 */
#include "format/ExtensionsUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/CultureInfo.h"
#include "engine/Localization.h"
#include "engine/Resources.h"

namespace {

using format::ExtensionsUtil;

// Names each formatting function so that a table row can pick one. A new value also needs a case
// in Show and in Name and an entry in kAllForms. Without the case in Show the result stays an
// empty number with the unit "stale"; without the entry the test beyond the last unit passes the
// form by.
enum class Form {
  ToShortUnit,
  ToShortNoDecimalsUnit,
  ToShortNoDecimalsInUnit,
  ToShortNeverDecimalsInUnit,
  ToLongUnit,
  ToLongNoDecimalsUnit,
  ToPerSecondUnit,
  ToNoDecimalsPerMinuteUnit,
  ToNoDecimalsNoUnit,
  ToShortUnitWithUnits,
};

// Written out by hand because C++ offers no way to walk the values of an enum.
const std::vector<Form> kAllForms = {
    Form::ToShortUnit,
    Form::ToShortNoDecimalsUnit,
    Form::ToShortNoDecimalsInUnit,
    Form::ToShortNeverDecimalsInUnit,
    Form::ToLongUnit,
    Form::ToLongNoDecimalsUnit,
    Form::ToPerSecondUnit,
    Form::ToNoDecimalsPerMinuteUnit,
    Form::ToNoDecimalsNoUnit,
    Form::ToShortUnitWithUnits,
};

// Spells a form for the failure messages, since an enum class has no stream output of its own.
const char* Name(Form form) {
  switch (form) {
    case Form::ToShortUnit: return "ToShortUnit";
    case Form::ToShortNoDecimalsUnit: return "ToShortNoDecimalsUnit";
    case Form::ToShortNoDecimalsInUnit: return "ToShortNoDecimalsInUnit";
    case Form::ToShortNeverDecimalsInUnit: return "ToShortNeverDecimalsInUnit";
    case Form::ToLongUnit: return "ToLongUnit";
    case Form::ToLongNoDecimalsUnit: return "ToLongNoDecimalsUnit";
    case Form::ToPerSecondUnit: return "ToPerSecondUnit";
    case Form::ToNoDecimalsPerMinuteUnit: return "ToNoDecimalsPerMinuteUnit";
    case Form::ToNoDecimalsNoUnit: return "ToNoDecimalsNoUnit";
    case Form::ToShortUnitWithUnits: return "ToShortUnitWithUnits";
  }
  // Reached only by a value outside the enum, as every enumerator returns above.
  return "?";
}

// The result of one form. For the two forms that hand back no separate unit, Show leaves the unit
// empty.
struct Shown {
  std::string number;
  std::string unit;
};

// The unit text starts as garbage so a form that forgets to reset it shows.
Shown Show(Form form, double value, const engine::Localization& texts, const engine::CultureInfo& culture) {
  Shown shown{"", "stale"};
  switch (form) {
    case Form::ToShortUnit: shown.number = ExtensionsUtil::ToShortUnit(value, shown.unit, texts, culture); break;
    case Form::ToShortNoDecimalsUnit:
      shown.number = ExtensionsUtil::ToShortNoDecimalsUnit(value, shown.unit, texts, culture);
      break;
    case Form::ToShortNoDecimalsInUnit:
      shown.number = ExtensionsUtil::ToShortNoDecimalsInUnit(value, shown.unit, texts, culture);
      break;
    case Form::ToShortNeverDecimalsInUnit:
      shown.number = ExtensionsUtil::ToShortNeverDecimalsInUnit(value, shown.unit, texts, culture);
      break;
    case Form::ToLongUnit: shown.number = ExtensionsUtil::ToLongUnit(value, shown.unit, texts, culture); break;
    case Form::ToLongNoDecimalsUnit:
      shown.number = ExtensionsUtil::ToLongNoDecimalsUnit(value, shown.unit, texts, culture);
      break;
    case Form::ToPerSecondUnit:
      shown.number = ExtensionsUtil::ToPerSecondUnit(value, shown.unit, texts, culture);
      break;
    case Form::ToNoDecimalsPerMinuteUnit:
      shown.number = ExtensionsUtil::ToNoDecimalsPerMinuteUnit(value, shown.unit, texts, culture);
      break;
    case Form::ToNoDecimalsNoUnit:
      shown.number = ExtensionsUtil::ToNoDecimalsNoUnit(value, texts, culture);
      // This form takes no unit argument, so the "stale" start is cleared by hand. An empty unit
      // in a table row therefore proves nothing about the form here.
      shown.unit.clear();
      break;
    case Form::ToShortUnitWithUnits:
      shown.number = ExtensionsUtil::ToShortUnitWithUnits(value, texts, culture);
      // The unit is part of the number text in this form, as in "1.500B", so the separate field is
      // cleared as well.
      shown.unit.clear();
      break;
  }
  return shown;
}

class ExtensionsUtilTest : public ::testing::Test {
 protected:
  // Must stay above texts: members are initialised in the order they are declared, and texts is
  // built from resources.
  engine::Resources resources{SHOPFRONT_TEST_DATA_DIR};
  // No language is named here; the expected unit names in the tables are the English ones.
  engine::Localization texts{resources};
  engine::CultureInfo english = *engine::CultureInfo::ForLanguage("en");
  engine::CultureInfo german = *engine::CultureInfo::ForLanguage("de");
  engine::CultureInfo french = *engine::CultureInfo::ForLanguage("fr");
};

// The whole-number literals in the rows are allowed inside the braces because each one converts to
// double exactly.
struct FormCase {
  double value;
  Form form;
  std::string number;
  std::string unit;
};

// Rows sit on both sides of each limit: 99 and 100 for the cents, 99,999,999 and 100,000,000 for
// the first unit. With a unit the decimal forms write three decimals, so 1,500,000,000 becomes
// "1.500" while the whole form rounds it to "2". ToShortNoDecimalsInUnit mixes the two: cents
// below 100, none once there is a unit. A negative amount is below 100 too and so keeps its cents,
// however large. 0.125 is exact in binary, so "0.13" shows that a half rounds up.
TEST_F(ExtensionsUtilTest, FormsInEnglish) {
  const std::vector<FormCase> cases = {
      // Below 100 the decimal forms show cents.
      {99, Form::ToShortUnit, "99.00", ""},
      {99, Form::ToShortNoDecimalsUnit, "99", ""},
      {99, Form::ToShortNoDecimalsInUnit, "99.00", ""},
      {99, Form::ToShortNeverDecimalsInUnit, "99", ""},
      {99, Form::ToLongUnit, "99.00", ""},
      {99, Form::ToLongNoDecimalsUnit, "99", ""},
      {99, Form::ToNoDecimalsNoUnit, "99", ""},
      {99, Form::ToShortUnitWithUnits, "99.00", ""},
      {100, Form::ToShortUnit, "100", ""},
      {100, Form::ToShortNoDecimalsUnit, "100", ""},
      {100, Form::ToLongUnit, "100", ""},
      // Whole up to 10^8.
      {99999999, Form::ToShortUnit, "99,999,999", ""},
      {99999999, Form::ToLongUnit, "99,999,999", ""},
      {99999999, Form::ToShortNoDecimalsInUnit, "99,999,999", ""},
      {100000000, Form::ToShortUnit, "100.000", "M"},
      {100000000, Form::ToShortNoDecimalsUnit, "100", "M"},
      {100000000, Form::ToShortNoDecimalsInUnit, "100", "M"},
      {100000000, Form::ToShortNeverDecimalsInUnit, "100", "M"},
      {100000000, Form::ToLongUnit, "100.000", "millions"},
      {100000000, Form::ToLongNoDecimalsUnit, "100", "millions"},
      {100000000, Form::ToPerSecondUnit, "100.000", "M/sec"},
      {100000000, Form::ToNoDecimalsPerMinuteUnit, "100", "M/min"},
      {100000000, Form::ToNoDecimalsNoUnit, "100", ""},
      {100000000, Form::ToShortUnitWithUnits, "100.000M", ""},
      {1500000000, Form::ToShortUnit, "1.500", "B"},
      {1500000000, Form::ToShortUnitWithUnits, "1.500B", ""},
      {1500000000, Form::ToLongUnit, "1.500", "billions"},
      {1500000000, Form::ToShortNoDecimalsUnit, "2", "B"},
      // Only a whole "1" reads singular; "1.000" is written with decimals
      // and reads plural.
      {1e9, Form::ToLongUnit, "1.000", "billions"},
      {1e9, Form::ToLongNoDecimalsUnit, "1", "billion"},
      {1e12, Form::ToLongUnit, "1.000", "trillions"},
      {1e12, Form::ToLongNoDecimalsUnit, "1", "trillion"},
      // 999.999999999 billion passes the 999.99999999 threshold: a trillion,
      // though not exactly one; written whole it reads "1", singular.
      {999999999999, Form::ToShortUnit, "1.000", "T"},
      {999999999999, Form::ToLongUnit, "1.000", "trillions"},
      {999999999999, Form::ToLongNoDecimalsUnit, "1", "trillion"},
      // 999.9996 million stays in millions: rounding comes after the unit.
      {999999600, Form::ToShortUnit, "1,000.000", "M"},
      {999999600, Form::ToLongUnit, "1,000.000", "millions"},
      // The scaled amount is written as a float: 512.00051 narrows to
      // 512.000488..., which rounds down where the double would round up.
      {512000510, Form::ToShortUnit, "512.000", "M"},
      {9e122, Form::ToShortUnit, "900.000", "Nt"},
      {9e122, Form::ToLongUnit, "900.000", "noventrigintillions"},
      // Negative amounts never get a unit.
      {-5000000000, Form::ToShortUnit, "-5,000,000,000.00", ""},
      {-5000000000, Form::ToShortNoDecimalsUnit, "-5,000,000,000", ""},
      {-5000000000, Form::ToLongUnit, "-5,000,000,000.00", ""},
      {-5000000000, Form::ToPerSecondUnit, "-5,000,000,000.00", "/sec"},
      // The per-second and per-minute forms carry their suffix even
      // without a unit.
      {50, Form::ToPerSecondUnit, "50.00", "/sec"},
      {2e9, Form::ToPerSecondUnit, "2.000", "B/sec"},
      {50, Form::ToNoDecimalsPerMinuteUnit, "50", "/min"},
      {2e9, Form::ToNoDecimalsPerMinuteUnit, "2", "B/min"},
      {0, Form::ToShortUnit, "0.00", ""},
      {0.125, Form::ToShortUnit, "0.13", ""},
  };
  for (const auto& c : cases) {
    const Shown shown = Show(c.form, c.value, texts, english);
    // The message names the form and the amount, since all rows share this one line.
    EXPECT_EQ(shown.number, c.number) << Name(c.form) << "(" << c.value << ")";
    EXPECT_EQ(shown.unit, c.unit) << Name(c.form) << "(" << c.value << ")";
  }
}

TEST_F(ExtensionsUtilTest, BeyondTheLastUnitEveryFormShowsALotAlone) {
  // The last unit stands for 10^120, and 9e122, or 900 of it, is still written with its name.
  // 1e123 would be 1000 of it and is the first amount here to go past; infinity must end up the
  // same way and not as a number.
  const double amounts[] = {1e123, 1.5e123, 1e200, std::numeric_limits<double>::max(),
                            std::numeric_limits<double>::infinity()};
  for (double amount : amounts) {
    for (Form form : kAllForms) {
      const Shown shown = Show(form, amount, texts, english);
      EXPECT_EQ(shown.number, "a lot") << Name(form) << "(" << amount << ")";
      // The unit is empty even for the per-second and per-minute forms, so no "/sec" or "/min"
      // follows "a lot".
      EXPECT_EQ(shown.unit, "") << Name(form) << "(" << amount << ")";
    }
  }
}

TEST_F(ExtensionsUtilTest, EachUnitHasItsShortNameAndLongNames) {
  // The order is that of UNIT: an index serves below both as the enum value and to work out the
  // amount, so a name put in the wrong place shifts those after it. Several names differ only in
  // case, such as "q" and "Q".
  const std::vector<std::string> shortNames = {"M",  "B",  "T",  "q",  "Q",  "s",  "S",  "o",  "N",  "d",
                                               "U",  "D",  "Td", "qd", "Qd", "sd", "Sd", "Od", "Nd", "V",
                                               "Uv", "Dv", "Tv", "qv", "Qv", "sv", "Sv", "Ov", "Nv", "Tg",
                                               "Ut", "Dt", "Tt", "qt", "Qt", "st", "St", "Ot", "Nt"};
  for (int k = 0; k < static_cast<int>(shortNames.size()); ++k) {
    // Unit k stands for 10^(6 + 3k): 250 million for k = 0, 250 billion for k = 1, 250 × 10^120
    // for the last, k = 38. The factor 250 keeps the amount well away from the limits on either
    // side, so a small error in pow cannot tip it into a neighbouring unit.
    const double amount = 250 * std::pow(10.0, 6 + 3 * k);
    std::string unit;
    EXPECT_EQ(ExtensionsUtil::ToShortUnit(amount, unit, texts, english), "250.000") << "unit " << k;
    EXPECT_EQ(unit, shortNames[k]) << "unit " << k;

    // Relies on the UNIT values counting up from 0, with millions first.
    const auto value = static_cast<ExtensionsUtil::UNIT>(k);
    const std::string key = ExtensionsUtil::GetUnitLongNameKey(value);
    // Exactly 1 takes the singular key; 2.5 takes the same key with an "S" added.
    EXPECT_EQ(ExtensionsUtil::GetUnitLongName(1.0, value, texts), texts.GetText(key, "COMMON"));
    EXPECT_EQ(ExtensionsUtil::GetUnitLongName(2.5, value, texts), texts.GetText(key + "S", "COMMON"));
  }
  // The key table spells unit 13 "QUATTOR", unlike 23 and 33.
  EXPECT_EQ(ExtensionsUtil::GetUnitLongNameKey(ExtensionsUtil::UNIT::QUATTORDECILLION), "CM_QUATTORDECILLION");
  EXPECT_EQ(ExtensionsUtil::GetUnitLongNameKey(ExtensionsUtil::UNIT::QUATTUORVIGINTILLION), "CM_QUATTUORVIGINTILLION");
  // NONE and A_LOT are the UNIT values without a name, and both give an empty text.
  EXPECT_EQ(ExtensionsUtil::GetUnitShortName(5, ExtensionsUtil::UNIT::NONE, texts), "");
  EXPECT_EQ(ExtensionsUtil::GetUnitShortName(5, ExtensionsUtil::UNIT::A_LOT, texts), "");
  EXPECT_EQ(ExtensionsUtil::GetUnitShortNameKey(ExtensionsUtil::UNIT::BILLION), "CM_BILLION_SHORT");
  // A missing text comes back as its own key, on both sides of the long-name comparisons above,
  // which would then still match. This line is what catches it.
  EXPECT_TRUE(texts.missingKeys().empty());
}

// Only the separators change with the culture. The unit names stay English, because every row uses
// the same texts.
TEST_F(ExtensionsUtilTest, NumbersFollowTheCulture) {
  struct CultureCase {
    // Points at a fixture member, which outlives the table.
    const engine::CultureInfo* culture;
    double value;
    Form form;
    std::string number;
    std::string unit;
  };
  // The space French puts between groups of digits. It looks like an ordinary space in a failure
  // message, so it is spelt by its code and given a name.
  const std::string narrowSpace = "\u202F";
  // In German the point groups digits and the comma marks decimals: "1,500" with "B" is one and a
  // half billion, and "1.000,000" with "M" is a thousand million.
  const std::vector<CultureCase> cases = {
      {&german, 99, Form::ToShortUnit, "99,00", ""},
      {&german, 99999999, Form::ToShortUnit, "99.999.999", ""},
      {&german, 1500000000, Form::ToShortUnit, "1,500", "B"},
      {&german, 1500000000, Form::ToShortUnitWithUnits, "1,500B", ""},
      {&german, 999999600, Form::ToShortUnit, "1.000,000", "M"},
      {&german, -5000000000, Form::ToShortUnit, "-5.000.000.000,00", ""},
      {&french, 99999999, Form::ToShortUnit, "99" + narrowSpace + "999" + narrowSpace + "999", ""},
      {&french, 1500000000, Form::ToPerSecondUnit, "1,500", "B/sec"},
  };
  for (const auto& c : cases) {
    const Shown shown = Show(c.form, c.value, texts, *c.culture);
    EXPECT_EQ(shown.number, c.number) << c.culture->name() << " " << Name(c.form) << "(" << c.value << ")";
    EXPECT_EQ(shown.unit, c.unit) << c.culture->name() << " " << Name(c.form) << "(" << c.value << ")";
  }
}

TEST_F(ExtensionsUtilTest, MissingUnitTextShowsItsKey) {
  // Nothing can be loaded from this folder, so every lookup falls back to its key. The path is
  // joined from adjacent literals at compile time, which needs the macro to be a string literal.
  engine::Resources empty{SHOPFRONT_TEST_DATA_DIR "/no-such-folder"};
  engine::Localization noTexts{empty};
  std::string unit;
  // The number still comes out right, because it depends on the culture and not on the texts.
  EXPECT_EQ(ExtensionsUtil::ToLongUnit(2e9, unit, noTexts, english), "2.000");
  // "2.000" is plural, so the key with the "S" is the one that shows.
  EXPECT_EQ(unit, "CM_BILLIONS");
  EXPECT_EQ(ExtensionsUtil::ToPerSecondUnit(2e9, unit, noTexts, english), "2.000");
  // Two lookups run together, the short unit name and then the suffix, so both keys appear with
  // nothing between them. The previous unit text is replaced, not added to.
  EXPECT_EQ(unit, "CM_BILLION_SHORTCM_PER_SECOND_SUFFIX");
  // 1e130 is past the last unit, where the number itself is a looked-up text; its key therefore
  // shows in place of the number.
  EXPECT_EQ(ExtensionsUtil::ToShortUnit(1e130, unit, noTexts, english), "CM_A_LOT");
}

}  // namespace
