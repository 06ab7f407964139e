/*
 * Turns lines of text into GL textures and draws them as blended quads, in the world or on the
 * screen. A draw or measure call asks Texture for the line; a miss in the cache makes Render
 * rasterise it through SDL_ttf and Upload hand it to GL. DrawQuad then stretches one shared unit
 * square over the wanted area. It relies on the GL state UseQuadState sets, so screen drawing
 * belongs between BeginScreen and EndScreen. EndFrame advances the frame counter by which cached
 * textures age.
 */
#include "app/TextRenderer.h"

#include "app/WorldLabelLook.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>

namespace app {
namespace {

// Letter sizes of the rendered textures; drawing scales them. The world
// font is large so that zoomed-in labels stay sharp.
constexpr int kWorldPixels = 48;
// The constructor multiplies this by the screen scale, so the drawing code divides by the same
// product.
constexpr int kScreenPixels = 30;
// A texture unused this many frames is released.
constexpr unsigned long long kUnusedFrames = 180;

// The corner runs from 0 to 1 along both axes, so origin and axes alone place, size and turn the
// quad. V is flipped because images are uploaded top row first: corner y 1, the top, must read v
// 0.
const char* kTextVertexShader = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
uniform mat4 uMatrix;
uniform vec3 uOrigin;
uniform vec3 uAxisX;
uniform vec3 uAxisY;
out vec2 vUv;
void main() {
  vUv = vec2(aCorner.x, 1.0 - aCorner.y);
  gl_Position = uMatrix * vec4(uOrigin + uAxisX * aCorner.x + uAxisY * aCorner.y, 1.0);
}
)";

const char* kTextFragmentShader = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * uColor; }
)";

// Expects tightly packed rows, four bytes a pixel. The new texture stays bound, and the caller has
// to delete it.
GLuint Upload(int width, int height, const void* rgba) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  // There are no mipmaps, and GL's default minifying filter would need them to sample the texture
  // at all.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

// The prefix keeps one text in both fonts apart, as "w:Bread" and "s:Bread".
std::string CacheKey(const std::string& text, TextRenderer::Font font) {
  return (font == TextRenderer::Font::World ? "w:" : "s:") + text;
}

}  // namespace

std::string TextRenderer::FindFontFile() {
  // With an error code the check reports a path it cannot examine as absent instead of throwing.
  std::error_code ec;
  for (const char* path :
       {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"}) {
    if (std::filesystem::is_regular_file(path, ec)) return path;
  }
  return {};
}

TextRenderer::TextRenderer(float screenScale) : _screenScale(screenScale) {
  const std::string fontFile = FindFontFile();
  if (fontFile.empty()) {
    throw std::runtime_error(
        "no font for the texts: /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf is missing; install the "
        "package fonts-dejavu-core (scripts/setup does)");
  }
  // The order follows the Font enum, World then Screen. Adding 0.5 rounds to the nearest pixel: a
  // scale of 1.25 gives 37.5, opened at 38.
  const int sizes[2] = {kWorldPixels, static_cast<int>(kScreenPixels * screenScale + 0.5f)};
  for (int i = 0; i < 2; ++i) {
    _fonts[i] = TTF_OpenFont(fontFile.c_str(), sizes[i]);
    // The outline is a setting of the opened font, so the rim has its own handle on the same file.
    _rims[i] = TTF_OpenFont(fontFile.c_str(), sizes[i]);
    if (!_fonts[i] || !_rims[i]) {
      throw std::runtime_error("cannot open the font \"" + fontFile + "\": " + TTF_GetError());
    }
    // A twelfth of the letter size, 4 pixels for the world font at 48, and never less than 1.
    _rimWidth[i] = std::max(1, sizes[i] / 12);
    TTF_SetFontOutline(_rims[i], _rimWidth[i]);
  }

  _program = std::make_unique<GlProgram>(kTextVertexShader, kTextFragmentShader, "text");
  _matrix = _program->Uniform("uMatrix");
  _origin = _program->Uniform("uOrigin");
  _axisX = _program->Uniform("uAxisX");
  _axisY = _program->Uniform("uAxisY");
  _color = _program->Uniform("uColor");
  _sampler = _program->Uniform("uTexture");

  // Two triangles covering the unit square, six corners without an index buffer.
  const float corners[] = {0, 0, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1};
  glGenVertexArrays(1, &_quadArray);
  glGenBuffers(1, &_quadBuffer);
  glBindVertexArray(_quadArray);
  glBindBuffer(GL_ARRAY_BUFFER, _quadBuffer);
  glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
  glBindVertexArray(0);
  // One white texel times uColor is a plain colour, so plates and rectangles go through the text
  // shader too.
  const unsigned char white[4] = {255, 255, 255, 255};
  _white = Upload(1, 1, white);
}

// Needs the GL context still current and SDL_ttf not yet shut down. GL ignores texture 0, which
// failed entries hold.
TextRenderer::~TextRenderer() {
  for (auto& [key, entry] : _cache) glDeleteTextures(1, &entry.texture);
  glDeleteTextures(1, &_white);
  glDeleteBuffers(1, &_quadBuffer);
  glDeleteVertexArrays(1, &_quadArray);
  for (int i = 0; i < 2; ++i) {
    if (_fonts[i]) TTF_CloseFont(_fonts[i]);
    if (_rims[i]) TTF_CloseFont(_rims[i]);
  }
}

// Draws the dark rim first, lays the white letters over it and uploads the result. If a step fails
// the entry keeps texture 0, which Texture reports as null.
TextRenderer::Entry TextRenderer::Render(const std::string& text, Font font) const {
  const int index = static_cast<int>(font);
  SDL_Surface* rim = TTF_RenderUTF8_Blended(_rims[index], text.c_str(), SDL_Color{40, 34, 30, 255});
  SDL_Surface* letters = TTF_RenderUTF8_Blended(_fonts[index], text.c_str(), SDL_Color{255, 255, 255, 255});
  Entry entry;
  if (rim && letters) {
    // Blending mixes the letters' soft edges with the rim below; a plain copy would overwrite the
    // rim with transparent pixels.
    SDL_SetSurfaceBlendMode(letters, SDL_BLENDMODE_BLEND);
    // The outline grows the rim's surface on every side, so the letters move in by its width, 4
    // pixels right and down for the world font.
    SDL_Rect at{_rimWidth[index], _rimWidth[index], letters->w, letters->h};
    SDL_BlitSurface(letters, nullptr, rim, &at);
    // GL wants the bytes in R, G, B, A order.
    if (SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rim, SDL_PIXELFORMAT_ABGR8888, 0)) {
      std::vector<unsigned char> pixels(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
      // A surface row may end in padding (pitch beyond width * 4), so rows are copied one by one
      // into the packed buffer.
      for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(
            pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(rgba->w) * 4,
            static_cast<const unsigned char*>(rgba->pixels) + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch),
            static_cast<size_t>(rgba->w) * 4);
      }
      entry.texture = Upload(rgba->w, rgba->h, pixels.data());
      entry.width = rgba->w;
      entry.height = rgba->h;
      SDL_FreeSurface(rgba);
    }
  }
  if (rim) SDL_FreeSurface(rim);
  if (letters) SDL_FreeSurface(letters);
  return entry;
}

// Null for an empty text or a failed render. Failures are cached as well, so a text in use is not
// rasterised again each frame. The pointer survives later insertions, as unordered_map does not
// move its elements, but not the entry's removal in EndFrame.
const TextRenderer::Entry* TextRenderer::Texture(const std::string& text, Font font) {
  if (text.empty()) return nullptr;
  const std::string key = CacheKey(text, font);
  auto it = _cache.find(key);
  if (it == _cache.end()) it = _cache.emplace(key, Render(text, font)).first;
  it->second.lastUsed = _frame;
  return it->second.texture ? &it->second : nullptr;
}

void TextRenderer::DrawQuad(GLuint texture, const glm::mat4& matrix, const glm::vec3& origin, const glm::vec3& axisX,
                            const glm::vec3& axisY, const glm::vec4& color) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glUniformMatrix4fv(_matrix, 1, GL_FALSE, glm::value_ptr(matrix));
  glUniform3fv(_origin, 1, glm::value_ptr(origin));
  glUniform3fv(_axisX, 1, glm::value_ptr(axisX));
  glUniform3fv(_axisY, 1, glm::value_ptr(axisY));
  glUniform4fv(_color, 1, glm::value_ptr(color));
  glDrawArrays(GL_TRIANGLES, 0, 6);
}

// Texts are blended quads drawn over everything.
void TextRenderer::UseQuadState() {
  _program->Use();
  // The sampler reads unit 0, the unit made active next, into which DrawQuad binds its textures.
  glUniform1i(_sampler, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(_quadArray);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

// Each label is a quad spanned by the camera's right and up vectors, so it faces the view. The
// depth test is off, so later labels cover earlier ones.
void TextRenderer::DrawWorld(const std::vector<DrawList::Text>& texts, const ViewCamera& camera, int screenWidth,
                             int screenHeight) {
  if (texts.empty()) return;
  UseQuadState();
  const glm::mat4 viewProjection = camera.ViewProjection();
  // Screen pixels per world unit across the view (orthographic: the same
  // everywhere; perspective: at the focus, near enough for a minimum).
  const float pixelsPerUnit = std::abs(camera.projection[1][1]) * static_cast<float>(screenHeight) * 0.5f;
  for (const DrawList::Text& text : texts) {
    const Entry* entry = Texture(text.text, Font::World);
    if (!entry) continue;
    const float letters = WorldLabelLook::LetterHeight(text.height, pixelsPerUnit, static_cast<float>(screenWidth));
    // The texture's height includes the rim; letters keep the asked height.
    const float height = letters * static_cast<float>(entry->height) / kWorldPixels;
    // The width follows the texture's proportions. With letters 0.5 high and a texture 60 pixels
    // tall, the height is 0.5 * 60 / 48 = 0.625.
    const float width = height * static_cast<float>(entry->width) / static_cast<float>(entry->height);
    const glm::vec3 axisX = camera.right * width, axisY = camera.up * height;
    // Stepping back half of both axes centres the text on its position.
    const glm::vec3 origin = text.position - 0.5f * axisX - 0.5f * axisY;
    // The plate under the letters is what they contrast with, whatever the
    // ground or roof behind is; it fades with the label.
    glm::vec4 plate = WorldLabelLook::PlateColor(text.color);
    plate.a *= text.color.a;
    // The plate reaches past the text by a quarter of the letter height at the sides and 6 % above
    // and below.
    const glm::vec3 padX = camera.right * (letters * 0.25f), padY = camera.up * (letters * 0.06f);
    // The origin moves out by one pad and the axes grow by two, which leaves an even border. The
    // plate must come before its letters or it would cover them.
    DrawQuad(_white, viewProjection, origin - padX - padY, axisX + 2.0f * padX, axisY + 2.0f * padY, plate);
    DrawQuad(entry->texture, viewProjection, origin, axisX, axisY, text.color);
  }
  // Only blending and the vertex array are reset; the depth test and culling stay off for whatever
  // is drawn next.
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

// Passing the height as bottom and 0 as top makes y grow downwards from the top left. DrawScreen
// and FillRect use this matrix until the next call.
void TextRenderer::BeginScreen(int width, int height) {
  _screenMatrix = glm::ortho(0.0f, static_cast<float>(width), static_cast<float>(height), 0.0f, -1.0f, 1.0f);
  UseQuadState();
}

// The size includes the rim. Measuring may render and upload the text, so it needs the GL context,
// and it counts as a use that keeps the texture cached.
glm::vec2 TextRenderer::MeasureScreen(const std::string& text, float heightPixels) {
  const Entry* entry = Texture(text, Font::Screen);
  if (!entry) return {0, 0};
  // At a screen scale of 2 the font is 60 pixels, so a height of 30 halves the texture.
  const float scale = heightPixels / (kScreenPixels * _screenScale);
  return {entry->width * scale, entry->height * scale};
}

glm::vec2 TextRenderer::DrawScreen(const std::string& text, float x, float y, const glm::vec4& color,
                                   float heightPixels) {
  const Entry* entry = Texture(text, Font::Screen);
  if (!entry) return {0, 0};
  const float scale = heightPixels / (kScreenPixels * _screenScale);
  const glm::vec2 size(entry->width * scale, entry->height * scale);
  // Screen y grows downwards, so the quad's "up" axis points down the screen.
  DrawQuad(entry->texture, _screenMatrix, glm::vec3(x, y + size.y, 0), glm::vec3(size.x, 0, 0),
           glm::vec3(0, -size.y, 0), color);
  return size;
}

// Same upside-down quad as in DrawScreen, with the white texel. Draw it before any text that
// should lie on it.
void TextRenderer::FillRect(float x, float y, float width, float height, const glm::vec4& color) {
  DrawQuad(_white, _screenMatrix, glm::vec3(x, y + height, 0), glm::vec3(width, 0, 0), glm::vec3(0, -height, 0), color);
}

void TextRenderer::EndScreen() {
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

// The cache is swept every 60th frame only, so a texture goes 181 to 240 frames after its last
// use.
void TextRenderer::EndFrame() {
  ++_frame;
  if (_frame % 60 != 0) return;
  for (auto it = _cache.begin(); it != _cache.end();) {
    if (_frame - it->second.lastUsed > kUnusedFrames) {
      glDeleteTextures(1, &it->second.texture);
      // erase returns the next element; advancing the erased iterator would be invalid.
      it = _cache.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace app
