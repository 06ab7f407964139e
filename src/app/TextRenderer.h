#pragma once

#include <GLES3/gl3.h>

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/DrawList.h"
#include "app/GlProgram.h"
#include "app/ViewCamera.h"

typedef struct _TTF_Font TTF_Font;

namespace app {

// Text in the world and on the screen: each distinct line is rendered once
// by SDL_ttf (white letters with a dark rim, readable on any floor) into a
// texture, tinted when drawn, and dropped after it has gone unused for a
// while. Needs a current GL context and SDL_ttf initialised.
class TextRenderer {
 public:
  enum class Font { World, Screen };

  // Throws std::runtime_error naming the font file when no font can be
  // opened. `screenScale` is drawable pixels per window point.
  explicit TextRenderer(float screenScale);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // The font file used: DejaVu Sans, or DejaVu Sans Bold when it is
  // missing; empty when neither is installed.
  static std::string FindFontFile();

  // Texts facing the camera, drawn over the solids.
  // Labels never draw below the top bar's small text on a screen of this
  // size, each on a contrasting plate (WorldLabelLook).
  void DrawWorld(const std::vector<DrawList::Text>& texts, const ViewCamera& camera, int screenWidth, int screenHeight);

  // Screen drawing, in drawable pixels with the origin at the top left.
  void BeginScreen(int width, int height);
  // Draws `text` with its top-left corner at (x, y); returns its size.
  glm::vec2 DrawScreen(const std::string& text, float x, float y, const glm::vec4& color, float heightPixels);
  glm::vec2 MeasureScreen(const std::string& text, float heightPixels);
  void FillRect(float x, float y, float width, float height, const glm::vec4& color);
  void EndScreen();

  // Drops textures unused for a while; call once a frame.
  void EndFrame();
  size_t cachedCount() const { return _cache.size(); }

 private:
  void UseQuadState();
  struct Entry {
    GLuint texture = 0;
    int width = 0, height = 0;
    unsigned long long lastUsed = 0;
  };

  const Entry* Texture(const std::string& text, Font font);
  Entry Render(const std::string& text, Font font) const;
  void DrawQuad(GLuint texture, const glm::mat4& matrix, const glm::vec3& origin, const glm::vec3& axisX,
                const glm::vec3& axisY, const glm::vec4& color);

  TTF_Font* _fonts[2] = {nullptr, nullptr};
  TTF_Font* _rims[2] = {nullptr, nullptr};
  int _rimWidth[2] = {0, 0};
  float _screenScale = 1;
  std::unique_ptr<GlProgram> _program;
  GLint _matrix = -1, _origin = -1, _axisX = -1, _axisY = -1, _color = -1, _sampler = -1;
  GLuint _quadArray = 0, _quadBuffer = 0, _white = 0;
  glm::mat4 _screenMatrix{1.0f};
  std::unordered_map<std::string, Entry> _cache;
  unsigned long long _frame = 0;
};

}  // namespace app
