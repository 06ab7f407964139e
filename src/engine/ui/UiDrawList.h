#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine::ui {

// What the UI tree asks the renderer to draw in one frame, in painter's
// order (first command at the back). Coordinates are screen pixels, origin
// top left, y down. Every command carries its own affine transform from a
// local rectangle to the screen, so rotated and scaled objects draw exactly
// where they are hit-tested.
//
// The tree fills this list; the window draws it after the world. Nothing in
// here knows about GL. Rectangles and text origins are local (before
// `toScreen`); radii, rim and outline widths, shadows and text sizes are
// already in screen pixels, so the shader and the glyph cache need no scale.

enum class FontFace : uint8_t {
  Title,  // the rounded display face: titles, numbers, buttons
  Body,   // the face covering every language we ship: sentences
};

enum class FillMethod : uint8_t { None, Horizontal, Radial360 };

struct UiShadow {
  glm::vec2 offset{0.0f};  // pixels
  float blur = 0.0f;       // pixels; 0 = no shadow
  glm::vec4 color{0.0f};
};

// A rounded rectangle drawn by the shader: fill, rim and soft shadow need
// no artwork.
struct UiPanelCommand {
  glm::vec4 color{1.0f};
  float cornerRadius = 0.0f;  // pixels, clamped to half the shorter side
  float rimWidth = 0.0f;      // pixels
  glm::vec4 rimColor{0.0f};
  UiShadow shadow;
};

// A sprite from the atlas, by name. A name the atlas does not know draws the
// placeholder (and is logged once by the renderer).
struct UiImageCommand {
  std::string sprite;
  glm::vec4 tint{1.0f};
  // 9-slice borders in sprite pixels (left, bottom, right, top); all zero
  // stretches the whole sprite.
  glm::vec4 border{0.0f};
  FillMethod fill = FillMethod::None;
  float fillAmount = 1.0f;  // 0..1
  bool preserveAspect = false;
  // The atlas lacks `sprite` (already logged): draw the placeholder.
  bool missing = false;
};

// One line of text, already broken and placed by the tree. `origin` is the
// left end of the baseline in local pixels.
struct UiTextLine {
  std::string utf8;
  glm::vec2 origin{0.0f};
};

struct UiTextCommand {
  FontFace face = FontFace::Body;
  float pixelSize = 16.0f;  // the font's em size in screen pixels
  glm::vec4 color{0.0f, 0.0f, 0.0f, 1.0f};
  float outlineWidth = 0.0f;  // pixels; 0 = none
  glm::vec4 outlineColor{0.0f};
  UiShadow shadow;
  std::vector<UiTextLine> lines;
};

struct UiDrawCommand {
  enum class Kind : uint8_t { Panel, Image, Text, PushClip, PopClip };

  Kind kind = Kind::Panel;
  // Local rectangle: (x, y) of its top-left corner and its size, in the
  // object's own pixels before `toScreen`.
  glm::vec4 rect{0.0f};
  // Local pixels to screen pixels (column-major affine; the third row is
  // 0 0 1).
  glm::mat3 toScreen{1.0f};
  // Whole-subtree alpha from canvas groups, already multiplied in.
  float alpha = 1.0f;

  UiPanelCommand panel;  // Kind::Panel
  UiImageCommand image;  // Kind::Image
  UiTextCommand text;    // Kind::Text
  // Kind::PushClip: `clip` is the screen rectangle (x, y, w, h) that
  // everything up to the matching PopClip is cut to. Clips nest; the
  // renderer intersects them (axis-aligned scissor).
  glm::vec4 clip{0.0f};
};

struct UiDrawList {
  std::vector<UiDrawCommand> commands;
  void Clear() { commands.clear(); }
};

}  // namespace engine::ui
