#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/TextMeasurer.h"

typedef struct _TTF_Font TTF_Font;

namespace app {

// The UI's fonts through SDL_ttf: the rounded title face and the body face
// from assets/fonts. Text is measured glyph by glyph (advance plus
// kerning) at whole-pixel raster sizes and scaled to the asked size, the
// same way the UI renderer places its glyphs, so laid-out and drawn text
// agree to the pixel. Advances are cached per glyph and size, so measuring
// a label that changes every frame costs a few table look-ups.
// Needs SDL_ttf initialised; no GL.
class TtfTextMeasurer : public engine::ui::TextMeasurer {
 public:
  static constexpr const char* kTitleFile = "Quicksand-Bold.ttf";
  static constexpr const char* kBodyFile = "NotoSans-Regular.ttf";

  // A glyph drawn white on transparent, cropped to its ink. `offset` is
  // where its top-left pixel sits from the pen point on the baseline.
  struct GlyphImage {
    int width = 0, height = 0;
    glm::ivec2 offset{0};
    std::vector<uint8_t> coverage;  // one byte a pixel, rows top down
  };

  // Opens both faces from `fontsFolder`; throws std::runtime_error naming
  // the file when one cannot be opened.
  explicit TtfTextMeasurer(const std::string& fontsFolder);
  ~TtfTextMeasurer() override;
  TtfTextMeasurer(const TtfTextMeasurer&) = delete;
  TtfTextMeasurer& operator=(const TtfTextMeasurer&) = delete;

  float Advance(engine::ui::FontFace face, float pixelSize, std::string_view utf8) const override;
  float LineHeight(engine::ui::FontFace face, float pixelSize) const override;
  float Ascent(engine::ui::FontFace face, float pixelSize) const override;

  // The whole-pixel size glyphs of `pixelSize` are drawn at.
  static int RasterSize(float pixelSize);
  // Advance of `codePoint` after `previous` (0 at a line's start),
  // kerning included, in pixels of the raster size.
  float RasterAdvance(engine::ui::FontFace face, int rasterSize, char32_t previous, char32_t codePoint) const;
  // The glyph drawn at `rasterSize`, with a rim of `outline` pixels when
  // not 0; empty for a glyph without ink (a space) or without a glyph in
  // the face.
  GlyphImage Rasterise(engine::ui::FontFace face, int rasterSize, int outline, char32_t codePoint) const;

  // Decodes the code point at `at` and moves past it; a broken byte reads
  // as U+FFFD. False at the end.
  static bool NextCodePoint(std::string_view utf8, size_t& at, char32_t& codePoint);

 private:
  TTF_Font* Font(engine::ui::FontFace face, int rasterSize, int outline) const;

  std::string _files[2];
  mutable std::unordered_map<uint32_t, TTF_Font*> _fonts;  // face, size, outline
  mutable std::unordered_map<uint64_t, float> _advances;   // face, size, code point
};

}  // namespace app
