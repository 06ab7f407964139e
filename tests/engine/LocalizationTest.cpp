/*
 * Checks how Localization finds texts, falls back and reports problems, using files in the test
 * data folder. Texts of the chosen language lie over the English ones, and a key found in neither
 * is shown as itself. Much of the behaviour is visible only in the log, so the fixture captures it
 * before a test creates its Localization and catches messages from loading as well. The last test
 * goes through the whole Engine to show that one configured language selects both texts and number
 * format.
 */
#include "engine/Localization.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ManualClock.h"
#include "engine/Resources.h"

namespace {

using engine::Localization;
using engine::Log;

// Keeps every log line written while it lives.
class LogCapture {
 public:
  LogCapture() {
    // Puts the level name in front of each line, which lets tests count errors by looking for
    // "error: ". The sink points at this object, so the destructor has to put the old one back
    // before the object is gone.
    _previous = Log::SetSink([this](Log::Level level, std::string_view line) {
      lines.push_back(std::string(Log::LevelName(level)) + ": " + std::string(line));
    });
  }
  ~LogCapture() { Log::SetSink(_previous); }

  int CountContaining(const std::string& part) const {
    int count = 0;
    // Counts lines, not occurrences: a line that contains the part twice adds one.
    for (const auto& line : lines) count += line.find(part) != std::string::npos;
    return count;
  }

  std::vector<std::string> lines;

 private:
  Log::Sink _previous;
};

class LocalizationTest : public ::testing::Test {
 protected:
  engine::Resources resources{SHOPFRONT_TEST_DATA_DIR};
  LogCapture log;
};

TEST_F(LocalizationTest, FindsTextsByKeyAndCategoryOrByKeyAlone) {
  Localization texts(resources);
  EXPECT_EQ(texts.GetText("SHOP_MAX_LEVEL", "UI"), "Max level");
  EXPECT_EQ(texts.GetText("SHARED", "COMMON"), "shared in COMMON");
  // By key alone the first category in the file wins, not the first by name.
  EXPECT_EQ(texts.GetText("SHARED"), "shared in UI");
  EXPECT_EQ(texts.GetText("CM_MILLION"), "million");
  EXPECT_TRUE(texts.HasText("CM_MILLION", "COMMON"));
  EXPECT_FALSE(texts.HasText("CM_MILLION", "UI"));
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(LocalizationTest, AMissingKeyShowsItselfAndIsLoggedOnce) {
  Localization texts(resources);
  EXPECT_EQ(texts.GetText("NO_SUCH_KEY", "UI"), "NO_SUCH_KEY");
  EXPECT_EQ(texts.GetText("NO_SUCH_KEY", "UI"), "NO_SUCH_KEY");
  // In the wrong category a key is missing too.
  EXPECT_EQ(texts.GetText("CM_MILLION", "UI"), "CM_MILLION");
  EXPECT_EQ(texts.GetText("ALSO_MISSING"), "ALSO_MISSING");
  // The quotes around the key keep the search from matching it as part of a longer word.
  EXPECT_EQ(log.CountContaining("\"NO_SUCH_KEY\""), 1);
  EXPECT_EQ(log.CountContaining("\"CM_MILLION\""), 1);
  EXPECT_EQ(log.CountContaining("\"ALSO_MISSING\""), 1);
  EXPECT_EQ(texts.missingKeys().size(), 3u);
  // Missing keys are remembered as category and key together; a lookup by key alone is stored
  // under an empty category.
  EXPECT_TRUE(texts.missingKeys().count({"UI", "NO_SUCH_KEY"}));
  EXPECT_TRUE(texts.missingKeys().count({"", "ALSO_MISSING"}));
}

TEST_F(LocalizationTest, ATranslationLiesOverEnglish) {
  Localization texts(resources, "de");
  EXPECT_EQ(texts.GetText("SHOP_MAX_LEVEL", "UI"), "Höchste Stufe");
  EXPECT_EQ(texts.GetText("SHARED"), "geteilt in UI");
  EXPECT_EQ(texts.GetText("ONLY_GERMAN", "TUTORIAL"), "nur auf Deutsch");
  // What the translation lacks shows in English rather than as a key.
  EXPECT_EQ(texts.GetText("ONLY_ENGLISH", "COMMON"), "only in English");
  EXPECT_TRUE(log.lines.empty());

  // Switching replaces the translation layer, so a text that existed only in German is gone
  // afterwards.
  texts.SetLanguage("en");
  EXPECT_EQ(texts.GetText("SHOP_MAX_LEVEL", "UI"), "Max level");
  EXPECT_FALSE(texts.HasText("ONLY_GERMAN", "TUTORIAL"));
}

TEST_F(LocalizationTest, ALanguageWithoutTextsShowsEnglish) {
  Localization texts(resources, "it");
  EXPECT_FALSE(texts.HasLanguage("it"));
  EXPECT_EQ(texts.GetText("SHOP_MAX_LEVEL", "UI"), "Max level");
  EXPECT_EQ(texts.GetText("CM_MILLION", "COMMON"), "million");
  // The missing file is reported once and the lookups add nothing, because English answers them.
  // ASSERT stops the test here if the list is empty, before its first line is read.
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("localization/it.json"), std::string::npos) << log.lines[0];
}

TEST_F(LocalizationTest, MissingEnglishIsAnErrorNamingTheFile) {
  engine::Resources nowhere(SHOPFRONT_TEST_DATA_DIR "/no-such-folder");
  Localization texts(nowhere);
  EXPECT_EQ(texts.GetText("SHOP_MAX_LEVEL", "UI"), "SHOP_MAX_LEVEL");
  EXPECT_EQ(log.CountContaining("error: "), 1);
  // Two lines name the path but there is just one error, so at least one of the two is logged at
  // another level.
  EXPECT_EQ(log.CountContaining("no-such-folder/localization/en.json"), 2);
}

TEST_F(LocalizationTest, ABrokenFileIsReportedAndEnglishStays) {
  // The file exists but cannot be parsed, which counts as an error, while the English texts loaded
  // beneath it remain usable.
  Localization texts(resources, "xb");
  EXPECT_EQ(texts.GetText("SHOP_MAX_LEVEL", "UI"), "Max level");
  ASSERT_EQ(log.CountContaining("error: "), 1);
  EXPECT_EQ(log.CountContaining("localization/xb.json is not valid JSON"), 1);
}

TEST_F(LocalizationTest, MalformedEntriesAreSkippedOneByOne) {
  // A text of the wrong type is dropped alone, and a category of the wrong type is dropped whole.
  // English shows through in both places, and the good entry in the same file is kept.
  Localization texts(resources, "xm");
  EXPECT_EQ(texts.GetText("GOOD", "UI"), "kept");
  EXPECT_EQ(texts.GetText("SHOP_MAX_LEVEL", "UI"), "Max level");
  EXPECT_EQ(texts.GetText("CM_MILLION", "COMMON"), "million");
  EXPECT_EQ(log.CountContaining("\"SHOP_MAX_LEVEL\" in \"UI\" should be a string"), 1);
  EXPECT_EQ(log.CountContaining("category \"COMMON\" should be an object"), 1);
}

TEST_F(LocalizationTest, SwitchingLanguageReportsMissingKeysAgain) {
  Localization texts(resources);
  texts.GetText("NO_SUCH_KEY", "UI");
  // Changing the language empties the record of missing keys, so the same key is logged a second
  // time.
  texts.SetLanguage("de");
  EXPECT_TRUE(texts.missingKeys().empty());
  texts.GetText("NO_SUCH_KEY", "UI");
  EXPECT_EQ(log.CountContaining("\"NO_SUCH_KEY\""), 2);
}

TEST_F(LocalizationTest, TheEngineUsesTheConfiguredLanguageAndItsCulture) {
  engine::ManualClock clock;
  // Only the language is configured; the culture follows from it, giving German separators without
  // a separate setting.
  engine::Engine german(
      engine::EngineConfig{.assetsFolder = SHOPFRONT_TEST_DATA_DIR, .clock = &clock, .language = "de"});
  EXPECT_EQ(german.localization().language(), "de");
  EXPECT_EQ(german.localization().GetText("SHOP_MAX_LEVEL", "UI"), "Höchste Stufe");
  EXPECT_EQ(german.culture().name(), "de-DE");
  EXPECT_EQ(german.culture().Format(1234.5, "N2"), "1.234,50");
}

}  // namespace
