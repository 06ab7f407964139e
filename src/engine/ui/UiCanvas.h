#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/ui/TextMeasurer.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiObject.h"

namespace engine::ui {

// The root of a UI tree and its canvas scaler: layouts are written for a
// 1080×1920 portrait reference screen and scaled to the real width (the
// height follows the screen's shape). The safe area is the top and bottom
// strip a notch or gesture bar takes, in screen pixels; objects with a
// UiSafeArea keep out of it.
class UiCanvas {
 public:
  static constexpr glm::vec2 kReferenceResolution{1080.0f, 1920.0f};

  UiCanvas();

  UiObject& root() { return _root; }
  const UiObject& root() const { return _root; }

  void SetScreen(glm::vec2 sizePixels, float safeTopPixels = 0.0f, float safeBottomPixels = 0.0f);
  glm::vec2 screenSize() const { return _screen; }
  // Screen pixels per reference pixel.
  float scale() const { return _scale; }
  // The safe-area insets in reference pixels.
  float safeTop() const { return _safeTop / _scale; }
  float safeBottom() const { return _safeBottom / _scale; }

  // The text measurer used for wrapping and best fit (FixedTextMeasurer
  // until the window installs the real fonts'). Not owned.
  void SetTextMeasurer(const TextMeasurer* measurer) { _measurer = measurer ? measurer : &_fixedMeasurer; }
  const TextMeasurer& measurer() const { return *_measurer; }

  // Whether the atlas has a sprite; without one every sprite exists.
  void SetSpriteCatalog(std::function<bool(const std::string&)> hasSprite) { _hasSprite = std::move(hasSprite); }
  // False for a sprite the atlas lacks; logs the first time per name.
  bool CheckSprite(const std::string& sprite, const UiObject& user) const;

  // Places every active object on the screen.
  void Layout();
  // Runs the components' per-frame updates, then lays the tree out.
  void Update(float deltaTime);
  // Lays out and fills `list` (cleared first) in drawing order.
  void BuildDrawList(UiDrawList& list);

  // The topmost active object under a screen point that takes pointer
  // events, or null. Masks cut, canvas groups that do not block are passed
  // through.
  UiObject* Raycast(glm::vec2 screen) const;
  bool IsPointerOverUi(glm::vec2 screen) const { return Raycast(screen) != nullptr; }

  // By slash path below the root, or by name anywhere when no object has
  // that path, or "Name/rest": the first object so named, then the rest of
  // the path below it. Names are looked for among the objects shown first.
  UiObject* Find(std::string_view pathOrName);

 private:
  void LayoutObject(UiObject& object, const glm::mat3& parentToScreen, const glm::vec4& parentRect);
  void UpdateObject(UiObject& object, float deltaTime);
  void DrawObject(const UiObject& object, UiDrawContext& context) const;
  UiObject* RaycastObject(const UiObject& object, glm::vec2 screen) const;

  UiObject _root{"Canvas"};
  glm::vec2 _screen{kReferenceResolution};
  float _scale = 1.0f;
  float _safeTop = 0.0f, _safeBottom = 0.0f;
  FixedTextMeasurer _fixedMeasurer;
  const TextMeasurer* _measurer = &_fixedMeasurer;
  std::function<bool(const std::string&)> _hasSprite;
  mutable std::set<std::string> _missingLogged;
};

}  // namespace engine::ui
