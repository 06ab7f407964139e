/*
 * Pins down how numbers are written in different cultures and how language codes and the locale
 * environment choose a culture. Format turns a value and a format string into text, so a table of
 * culture, format and value fixes digits, grouping, rounding and sign exactly. The lookup tests
 * then show which codes are accepted and that text lookup and number formatting reduce a code to
 * the same language. Environment variables are supplied through a function passed in, so those
 * cases do not depend on the locale of the machine running them.
 */
#include "engine/CultureInfo.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using engine::CultureInfo;

// Looks like an ordinary space in a failure message but is a different character, several bytes
// long in UTF-8. French groups digits with it, while German puts the wider U+00A0 before the
// percent sign, so the two must not be swapped.
const std::string kNarrowNoBreakSpace = "\u202F";
const std::string kNoBreakSpace = "\u00A0";

TEST(CultureInfo, FormatsFollowTheCulture) {
  const auto english = *CultureInfo::ForLanguage("en");
  const auto german = *CultureInfo::ForLanguage("de");
  const auto french = *CultureInfo::ForLanguage("fr");
  const auto hindi = *CultureInfo::ForLanguage("hi");
  struct Case {
    // Points at the local cultures above, so they have to outlive the table.
    const CultureInfo* culture;
    const char* format;
    double value;
    std::string text;
  };
  const std::string nnbsp = kNarrowNoBreakSpace;
  // Grouping need not be by threes: Hindi keeps the last three digits together and then takes
  // pairs, so 12345678 becomes 1,23,45,678. The halves 0.125, 2.5 and 12.25 are exact in binary,
  // so they test the rounding rule itself and not an error in the stored value.
  const std::vector<Case> cases = {
      {&english, "N0", 1234567.891, "1,234,568"},
      {&english, "N2", 1234567.891, "1,234,567.89"},
      {&english, "N3", 1.5, "1.500"},
      {&english, "N2", -1234.5, "-1,234.50"},
      {&english, "#,0.00", 1234.5, "1,234.50"},
      {&english, "#,0", 1234.5, "1,235"},
      {&english, "#0", 7, "7"},
      {&english, "00", 7, "07"},
      {&english, "00", 123, "123"},
      {&english, "##0", 45.6, "46"},
      {&english, "##0", 1234, "1234"},
      {&english, "0.0", 12.25, "12.3"},
      {&english, "0.##", 12.5, "12.5"},
      {&english, "F2", 1234.5, "1234.50"},
      {&english, "D3", 7, "007"},
      {&english, "P0", 0.25, "25%"},
      {&english, "~#,0 pts", 1234, "~1,234 pts"},
      // Halves go away from zero; a negative amount that rounds to zero
      // shows no sign.
      {&english, "N2", 0.125, "0.13"},
      {&english, "N0", 2.5, "3"},
      {&english, "N0", -2.5, "-3"},
      {&english, "N2", -0.001, "0.00"},
      {&german, "N2", 1234567.891, "1.234.567,89"},
      {&german, "N0", 1234, "1.234"},
      {&german, "#,0.00", 0.5, "0,50"},
      {&german, "P0", 0.25, "25" + kNoBreakSpace + "%"},
      {&french, "N2", -1234567.891, "-1" + nnbsp + "234" + nnbsp + "567,89"},
      {&hindi, "N0", 12345678, "1,23,45,678"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.culture->Format(c.value, c.format), c.text) << c.culture->name() << " " << c.format << " " << c.value;
  }
}

TEST(CultureInfo, InvariantAndSpaceGrouped) {
  EXPECT_EQ(CultureInfo::Invariant().Format(1234567.891, "N2"), "1,234,567.89");
  EXPECT_EQ(CultureInfo::Invariant().name(), "");
  const CultureInfo spaced = CultureInfo::Invariant().WithGroupSeparator(" ");
  EXPECT_EQ(spaced.Format(1234567.891, "#,0.00"), "1 234 567.89");
  EXPECT_EQ(spaced.Format(1234567, "#,0"), "1 234 567");
  // The copy is its own culture: the original keeps its separator.
  EXPECT_EQ(CultureInfo::Invariant().Format(1234567, "#,0"), "1,234,567");
  // Only the group separator is replaced; the German decimal comma stays.
  EXPECT_EQ(CultureInfo::ForLanguage("de")->WithGroupSeparator(" ").Format(1234.5, "N2"), "1 234,50");
}

TEST(CultureInfo, ForLanguageGivesTheSpecificCulture) {
  // A bare language gets a default region, a region that is given is kept, and letter case and an
  // underscore make no difference.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"en", "en-US"}, {"de", "de-DE"},    {"fr", "fr-FR"},    {"es", "es-ES"},
      {"DE", "de-DE"}, {"pt-BR", "pt-BR"}, {"en_GB", "en-GB"},
  };
  for (const auto& [code, name] : cases) {
    const auto culture = CultureInfo::ForLanguage(code);
    ASSERT_TRUE(culture) << code;
    EXPECT_EQ(culture->name(), name) << code;
  }
  // An empty code, an unknown language, codes of the wrong length and a region made of digits all
  // give no culture, not a default one.
  for (const char* unknown : {"", "zz", "english", "e", "de-123"}) {
    EXPECT_FALSE(CultureInfo::ForLanguage(unknown)) << unknown;
  }
}

TEST(CultureInfo, TextsAndNumbersReadALanguageCodeAlike) {
  for (const char* code : {"de", "de-AT", "de_DE", "DE", "de-ch"}) {
    EXPECT_EQ(CultureInfo::LanguageOf(code), "de") << code;
    const auto culture = CultureInfo::ForLanguage(code);
    ASSERT_TRUE(culture) << code;
    EXPECT_EQ(culture->languageCode(), "de") << code;
  }
  for (const char* unknown : {"", "zz", "english", "de-123"})
    EXPECT_EQ(CultureInfo::LanguageOf(unknown), "") << unknown;
}

// The returned reader owns the map, so the pointers it hands out stay valid as long as the reader
// lives. An absent variable gives null and one set to nothing gives an empty string, which keeps
// the two situations apart.
CultureInfo::EnvironmentReader Environment(std::map<std::string, std::string> variables) {
  return [variables = std::move(variables)](const char* name) -> const char* {
    auto found = variables.find(name);
    return found == variables.end() ? nullptr : found->second.c_str();
  };
}

TEST(CultureInfo, SystemLanguageComesFromTheLocaleEnvironment) {
  struct Case {
    std::map<std::string, std::string> environment;
    std::string language;
  };
  // LC_ALL goes before LC_MESSAGES and LC_MESSAGES before LANG, with an empty value treated as not
  // set. The encoding after the dot and the modifier after the @ are dropped.
  const std::vector<Case> cases = {
      {{{"LC_ALL", "de_DE.UTF-8"}, {"LANG", "en_US.UTF-8"}}, "de"},
      {{{"LC_ALL", ""}, {"LC_MESSAGES", "fr_FR.UTF-8"}, {"LANG", "en_US"}}, "fr"},
      {{{"LANG", "es_ES.UTF-8"}}, "es"},
      {{{"LANG", "pt_BR@latin"}}, "pt"},
      {{{"LANG", "C.UTF-8"}}, ""},
      // The first one set decides, even when it names no language.
      {{{"LC_ALL", "POSIX"}, {"LANG", "de_DE"}}, ""},
      {{}, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CultureInfo::SystemLanguage(Environment(c.environment)), c.language);
  }
}

TEST(CultureInfo, DeviceCultureFallsBackToTheProcessCulture) {
  // Only the language is taken from the environment, so an Austrian locale still ends up with the
  // default German region.
  EXPECT_EQ(CultureInfo::ForDevice(Environment({{"LANG", "de_AT.UTF-8"}})).name(), "de-DE");
  EXPECT_EQ(CultureInfo::ForDevice(Environment({{"LANG", "C"}})).name(), CultureInfo::CurrentCulture().name());
  EXPECT_EQ(CultureInfo::ForDevice(Environment({{"LANG", "zz_ZZ"}})).name(), CultureInfo::CurrentCulture().name());
}

}  // namespace
