#pragma once

#include <string_view>

#include "engine/ui/UiDrawList.h"

namespace engine::ui {

// How wide text is, for wrapping and best fit. The tree breaks lines and
// picks sizes itself; the window installs a measurer over the real fonts,
// tests and the headless game use FixedTextMeasurer.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // Width in pixels of `utf8` on one line at `pixelSize`.
  virtual float Advance(FontFace face, float pixelSize, std::string_view utf8) const = 0;
  // Distance between two baselines at `pixelSize`.
  virtual float LineHeight(FontFace face, float pixelSize) const = 0;
  // Height of the ascender above the baseline at `pixelSize`.
  virtual float Ascent(FontFace face, float pixelSize) const = 0;
};

// Every character (code point) is `advanceEm` ems wide: predictable
// figures for tests and for runs without fonts.
class FixedTextMeasurer : public TextMeasurer {
 public:
  explicit FixedTextMeasurer(float advanceEm = 0.5f) : _advanceEm(advanceEm) {}
  float Advance(FontFace, float pixelSize, std::string_view utf8) const override {
    int codePoints = 0;
    for (unsigned char c : utf8) codePoints += (c & 0xC0) != 0x80;
    return static_cast<float>(codePoints) * _advanceEm * pixelSize;
  }
  float LineHeight(FontFace, float pixelSize) const override { return 1.2f * pixelSize; }
  float Ascent(FontFace, float pixelSize) const override { return 0.9f * pixelSize; }

 private:
  float _advanceEm;
};

}  // namespace engine::ui
