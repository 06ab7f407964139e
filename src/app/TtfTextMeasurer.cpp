/*
 * Measures UTF-8 text and rasterises single glyphs with SDL_ttf. Advance decodes a string with
 * NextCodePoint, sums RasterAdvance at a whole-pixel size and scales the sum to the asked size,
 * while Rasterise yields the matching glyph image and its offset from the pen. They all get their
 * fonts from Font, which opens each face, size and outline once. The const methods fill the font
 * and advance caches without a lock, so calls must not overlap between threads.
 */
#include "app/TtfTextMeasurer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace app {
namespace {

using engine::ui::FontFace;

// Sizes are kept in range so a broken layout cannot ask SDL_ttf for a
// glyph the size of a house.
constexpr int kSmallestRaster = 4;
// Sizes within these bounds also fit the 16 bits the cache keys give them.
constexpr int kLargestRaster = 512;

// Size takes the low 16 bits, outline the next 8, face the rest: size 16 with outline 2 gives
// 0x20010 plus the face. An outline above 255 would run into the face.
uint32_t FontKey(FontFace face, int size, int outline) {
  return (static_cast<uint32_t>(face) << 24) | (static_cast<uint32_t>(outline) << 16) | static_cast<uint32_t>(size);
}

// The code point fills the low 32 bits, with size and face above it. The previous glyph is not
// part of the key, so kerning must stay out of the cached value.
uint64_t AdvanceKey(FontFace face, int size, char32_t codePoint) {
  return (static_cast<uint64_t>(face) << 48) | (static_cast<uint64_t>(size) << 32) | codePoint;
}

}  // namespace

TtfTextMeasurer::TtfTextMeasurer(const std::string& fontsFolder) {
  _files[static_cast<int>(FontFace::Title)] = fontsFolder + "/" + kTitleFile;
  _files[static_cast<int>(FontFace::Body)] = fontsFolder + "/" + kBodyFile;
  // Opened once now, so a missing file stops start-up rather than the
  // first label.
  for (FontFace face : {FontFace::Title, FontFace::Body}) Font(face, 16, 0);
}

TtfTextMeasurer::~TtfTextMeasurer() {
  for (auto& [key, font] : _fonts) TTF_CloseFont(font);
}

// The font stays open, owned by the cache, until the destructor. A size not met before opens the
// file again, so measuring can throw too.
TTF_Font* TtfTextMeasurer::Font(FontFace face, int rasterSize, int outline) const {
  const uint32_t key = FontKey(face, rasterSize, outline);
  if (auto it = _fonts.find(key); it != _fonts.end()) return it->second;
  const std::string& file = _files[static_cast<int>(face)];
  TTF_Font* font = TTF_OpenFont(file.c_str(), rasterSize);
  if (!font) {
    throw std::runtime_error("cannot open the UI font \"" + file + "\": " + TTF_GetError() +
                             " (the fonts live in assets/fonts)");
  }
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  if (outline > 0) TTF_SetFontOutline(font, outline);
  _fonts.emplace(key, font);
  return font;
}

// 17.6 becomes 18, 2 becomes 4 and 1000 becomes 512. Callers multiply by pixelSize / raster to
// undo the rounding and the clamping.
int TtfTextMeasurer::RasterSize(float pixelSize) {
  return std::clamp(static_cast<int>(std::lround(pixelSize)), kSmallestRaster, kLargestRaster);
}

// Every call that returns true moves `at` by at least one byte, so a loop over broken text still
// ends.
bool TtfTextMeasurer::NextCodePoint(std::string_view utf8, size_t& at, char32_t& codePoint) {
  if (at >= utf8.size()) return false;
  const auto lead = static_cast<unsigned char>(utf8[at]);
  // The lead byte's high bits give the length, 0xC3 (110xxxxx) meaning 2. Length 0 marks a byte
  // that cannot start a character, such as a stray continuation byte.
  const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || at + static_cast<size_t>(length) > utf8.size()) {
    ++at;
    codePoint = 0xFFFD;
    return true;
  }
  // The mask drops the length bits: 0x1F for 2 bytes, 0x0F for 3, 0x07 for 4. For C3 BC that
  // leaves 3, and 3 << 6 | 0x3C is U+00FC, "ü".
  char32_t value = length == 1 ? lead : lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(utf8[at + static_cast<size_t>(i)]);
    if ((next & 0xC0) != 0x80) {
      // Stops at the offending byte without consuming it, so E2 41 42 reads as U+FFFD, then "A"
      // and "B".
      at += static_cast<size_t>(i);
      codePoint = 0xFFFD;
      return true;
    }
    value = (value << 6) | (next & 0x3F);
  }
  at += static_cast<size_t>(length);
  codePoint = value;
  return true;
}

float TtfTextMeasurer::RasterAdvance(FontFace face, int rasterSize, char32_t previous, char32_t codePoint) const {
  const uint64_t key = AdvanceKey(face, rasterSize, codePoint);
  auto it = _advances.find(key);
  if (it == _advances.end()) {
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    // A glyph without metrics counts as zero wide, and that is cached like any other advance.
    if (TTF_GlyphMetrics32(Font(face, rasterSize, 0), codePoint, &minX, &maxX, &minY, &maxY, &advance) != 0)
      advance = 0;
    it = _advances.emplace(key, static_cast<float>(advance)).first;
  }
  float kerning = 0;
  if (previous != 0) {
    kerning = static_cast<float>(TTF_GetFontKerningSizeGlyphs32(Font(face, rasterSize, 0), previous, codePoint));
  }
  return it->second + kerning;
}

float TtfTextMeasurer::Advance(FontFace face, float pixelSize, std::string_view utf8) const {
  const int raster = RasterSize(pixelSize);
  float width = 0;
  char32_t previous = 0, codePoint = 0;
  // `previous` is updated after the body, so each glyph is kerned against the one before it and
  // the first against none.
  for (size_t at = 0; NextCodePoint(utf8, at, codePoint); previous = codePoint) {
    width += RasterAdvance(face, raster, previous, codePoint);
  }
  return width * pixelSize / static_cast<float>(raster);
}

// Measured on the font without a rim, as is Ascent, so an outline does not change the layout.
float TtfTextMeasurer::LineHeight(FontFace face, float pixelSize) const {
  const int raster = RasterSize(pixelSize);
  return static_cast<float>(TTF_FontLineSkip(Font(face, raster, 0))) * pixelSize / static_cast<float>(raster);
}

float TtfTextMeasurer::Ascent(FontFace face, float pixelSize) const {
  const int raster = RasterSize(pixelSize);
  return static_cast<float>(TTF_FontAscent(Font(face, raster, 0))) * pixelSize / static_cast<float>(raster);
}

TtfTextMeasurer::GlyphImage TtfTextMeasurer::Rasterise(FontFace face, int rasterSize, int outline,
                                                       char32_t codePoint) const {
  GlyphImage image;
  TTF_Font* font = Font(face, rasterSize, outline);
  // A character the face lacks is drawn as U+FFFD. The replaced code point is also the one
  // measured for the offset below.
  if (!TTF_GlyphIsProvided32(font, codePoint)) codePoint = 0xFFFD;
  SDL_Surface* drawn = TTF_RenderGlyph32_Blended(font, codePoint, SDL_Color{255, 255, 255, 255});
  if (!drawn) return image;
  // RGBA32 fixes the byte order as R, G, B, A on every platform, so the alpha is byte 3 of a
  // pixel.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(drawn);
  if (!rgba) return image;
  // The ink's bounding box, so the glyph page holds no empty margins.
  const auto alpha = [rgba](int x, int y) {
    return static_cast<const uint8_t*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3];
  };
  // The box starts inside out; without ink `right` stays -1 and the image stays empty.
  int left = rgba->w, right = -1, top = rgba->h, bottom = -1;
  for (int y = 0; y < rgba->h; ++y) {
    for (int x = 0; x < rgba->w; ++x) {
      if (alpha(x, y) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right >= left) {
    image.width = right - left + 1;
    image.height = bottom - top + 1;
    image.coverage.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        image.coverage[static_cast<size_t>(y * image.width + x)] = alpha(left + x, top + y);
      }
    }
    // A glyph is drawn with the baseline at the face's ascent and the pen
    // at the surface's left edge (moved right by a negative left bearing);
    // a rim grows the surface by its width on every side.
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    TTF_GlyphMetrics32(Font(face, rasterSize, 0), codePoint, &minX, &maxX, &minY, &maxY, &advance);
    // With a left bearing of -2 and a rim of 3 the pen sits at x 5, so ink starting at column 3
    // gets the offset -2. Vertical offsets are negative above the baseline.
    const int penX = std::max(0, -minX) + outline;
    const int baseline = TTF_FontAscent(Font(face, rasterSize, 0)) + outline;
    image.offset = {left - penX, top - baseline};
  }
  SDL_FreeSurface(rgba);
  return image;
}

}  // namespace app
