/*
 * Checks filling numbered placeholders in a pattern, and listing which indexes a pattern uses.
 * Both tests run tables of cases, and the two tables share the same rules on escaped braces and
 * broken placeholders, so a change to how patterns are read has to hold in both.
 */
#include "format/TextFormat.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using format::TextFormat;

TEST(TextFormat, FillsPlaceholdersInTheCulture) {
  const auto english = *engine::CultureInfo::ForLanguage("en");
  const auto german = *engine::CultureInfo::ForLanguage("de");
  struct Case {
    // Points at one of the two cultures above, which outlive the table.
    const engine::CultureInfo* culture;
    std::string pattern;
    std::vector<TextFormat::Argument> arguments;
    std::string text;
  };
  // 12.25 is exact in binary, so "0.0" meets a true tie and the expected 12.3 shows it rounds away
  // from zero. The German percent form puts a no-break space before the sign, the English one
  // none.
  const std::vector<Case> cases = {
      {&english, "{0}/min", {"1.500B"}, "1.500B/min"},
      {&english, "Checkouts {0}/{1}", {3, 10}, "Checkouts 3/10"},
      {&english, "{1} before {0}", {"a", "b"}, "b before a"},
      {&english, "{0:0.0}/min", {12.25f}, "12.3/min"},
      {&german, "{0:0.0}/min", {12.25f}, "12,3/min"},
      {&english, "{0:0.00}/min", {2.0}, "2.00/min"},
      {&english, "+{0:P0}", {0.25f}, "+25%"},
      {&german, "+{0:P0}", {0.25f}, "+25\u00A0%"},
      {&english, "{0:N0}", {1234567}, "1,234,567"},
      // Plain numbers in their shortest form, floats as floats.
      {&english, "{0}", {0.1f}, "0.1"},
      {&english, "{0}", {1200.0}, "1200"},
      {&german, "{0}", {0.75}, "0,75"},
      // Braces, and mistakes left to be seen.
      {&english, "{{0}} is {0}", {7}, "{0} is 7"},
      {&english, "Level {1}", {5}, "Level {1}"},
      {&english, "Level {x}", {5}, "Level {x}"},
      {&english, "Level {0", {5}, "Level {0"},
      {&english, "no placeholders", {5}, "no placeholders"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TextFormat::Format(c.pattern, *c.culture, c.arguments), c.text) << c.pattern;
  }
  // Arguments can also be passed one by one after the culture, with mixed types.
  EXPECT_EQ(TextFormat::Format("{0} of {1}", english, 2, std::string("three")), "2 of three");
}

}  // namespace

namespace {

TEST(TextFormat, PlaceholdersAreTheIndexesFormatFills) {
  struct Case {
    std::string pattern;
    std::set<int> indexes;
  };
  // A set, so an index used twice, as in "{0,5} and {0}", counts once, and a format or alignment
  // after the index is ignored. In "{{{2}}}" the outer pairs are escaped braces, leaving {2}.
  const std::vector<Case> cases = {
      {"Checkouts {0}/{1}", {0, 1}},
      {"{1:N2} before {0}", {0, 1}},
      {"+{0:P0}", {0}},
      {"{0,5} and {0}", {0}},
      // Escaped braces, broken placeholders and plain text name nothing.
      {"Level {{0}}", {}},
      {"{x} {0", {}},
      {"Max level", {}},
      {"{{{2}}}", {2}},
  };
  for (const auto& c : cases) EXPECT_EQ(TextFormat::Placeholders(c.pattern), c.indexes) << c.pattern;
}

}  // namespace
