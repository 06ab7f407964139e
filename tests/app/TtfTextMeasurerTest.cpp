#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <memory>

#include "app/TtfTextMeasurer.h"

// The UI's fonts from assets/fonts through SDL_ttf, without a window.
namespace {

using app::TtfTextMeasurer;
using engine::ui::FontFace;

class TtfTextMeasurerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    fonts = std::make_unique<TtfTextMeasurer>(std::string(SHOPFRONT_ASSETS_DIR) + "/fonts");
  }
  static void TearDownTestSuite() {
    fonts.reset();
    TTF_Quit();
  }
  static std::unique_ptr<TtfTextMeasurer> fonts;
};

std::unique_ptr<TtfTextMeasurer> TtfTextMeasurerTest::fonts;

TEST(TtfTextMeasurerUtf8Test, DecodesCodePointsAndReplacesBrokenBytes) {
  struct Case {
    std::string utf8;
    std::vector<char32_t> codePoints;
  };
  const std::vector<Case> cases = {
      {"Ab", {'A', 'b'}},
      {"\xC3\xA4\xC3\x9F", {0xE4, 0xDF}},  // äß
      {"\xE2\x82\xAC", {0x20AC}},          // €
      {"\xF0\x9F\x92\x8E", {0x1F48E}},     // a gem
      {"a\xFF"
       "b",
       {'a', 0xFFFD, 'b'}},            // not a lead byte
      {"\xE2\x82", {0xFFFD, 0xFFFD}},  // cut short at the end
      {"\xC3"
       "a",
       {0xFFFD, 'a'}},  // a lead byte without its follower
      {"", {}},
  };
  for (const Case& c : cases) {
    std::vector<char32_t> decoded;
    char32_t codePoint = 0;
    for (size_t at = 0; TtfTextMeasurer::NextCodePoint(c.utf8, at, codePoint);) decoded.push_back(codePoint);
    EXPECT_EQ(decoded, c.codePoints) << c.utf8;
  }
}

TEST_F(TtfTextMeasurerTest, WidthsGrowWithTheTextAndTheSize) {
  for (FontFace face : {FontFace::Title, FontFace::Body}) {
    const float small = fonts->Advance(face, 20, "Verkaufspreis");
    const float large = fonts->Advance(face, 40, "Verkaufspreis");
    EXPECT_GT(small, 20 * 5.0f);
    // Hinting rounds each glyph to whole pixels at its size: a few percent.
    EXPECT_NEAR(large, 2 * small, 0.05f * large);
    EXPECT_GT(fonts->Advance(face, 20, "Verkaufspreise"), small);
    EXPECT_EQ(fonts->Advance(face, 20, ""), 0.0f);
    // A size between whole pixels scales the nearest one.
    EXPECT_FLOAT_EQ(fonts->Advance(face, 20.4f, "Verkaufspreis"), small * 20.4f / 20.0f);
    EXPECT_GT(fonts->LineHeight(face, 20), fonts->Ascent(face, 20));
    EXPECT_GT(fonts->Ascent(face, 20), 10.0f);
  }
}

TEST_F(TtfTextMeasurerTest, GermanLettersHaveInkInBothFacesAndASpaceHasNone) {
  for (FontFace face : {FontFace::Title, FontFace::Body}) {
    for (char32_t letter : {U'ä', U'ö', U'ü', U'ß', U'Ä', U'€', U'A'}) {
      const auto glyph = fonts->Rasterise(face, 32, 0, letter);
      EXPECT_GT(glyph.width, 0) << static_cast<uint32_t>(letter);
      EXPECT_EQ(glyph.coverage.size(), static_cast<size_t>(glyph.width * glyph.height));
      // Letters stand on the baseline: their top is above the pen point.
      EXPECT_LT(glyph.offset.y, 0) << static_cast<uint32_t>(letter);
    }
    EXPECT_EQ(fonts->Rasterise(face, 32, 0, U' ').width, 0);
    // A rim makes the glyph larger by its width on each side.
    const auto plain = fonts->Rasterise(face, 32, 0, U'H'), rimmed = fonts->Rasterise(face, 32, 3, U'H');
    EXPECT_NEAR(rimmed.width, plain.width + 6, 2);
    EXPECT_NEAR(rimmed.offset.x, plain.offset.x - 3, 1);
  }
}

TEST(TtfTextMeasurerFilesTest, AMissingFontFolderIsNamedInTheError) {
  ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
  try {
    TtfTextMeasurer fonts("/nonexistent/fonts");
    ADD_FAILURE() << "opened fonts from a missing folder";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("/nonexistent/fonts/Quicksand-Bold.ttf"), std::string::npos) << e.what();
  }
  TTF_Quit();
}

}  // namespace
