#pragma once

#include <array>
#include <string>

#include <glm/glm.hpp>

#include "engine/SequenceHandle.h"

namespace engine {
class TweenManager;
}
namespace engine::ui {
class UiImage;
class UiObject;
}  // namespace engine::ui

namespace ui {

// The frame behind every full menu: a header bar at the top, a footer bar
// at the bottom and a full-screen background. Opening a menu grows the
// header to its expanded height, grows and fades in the footer and fades in
// the background; closing returns them. Two themes (light and dark tab
// sprites), and on a screen without a notch the header, the menus and the
// footer move up by the room a notch would take. Closed, none of it shows.
class MenusBackgroundController {
 public:
  enum class Theme : int { Light = 0, Dark = 1 };

  // The frame's objects; the images are the tab sprites and the background.
  struct Parts {
    engine::ui::UiObject* header = nullptr;
    engine::ui::UiObject* footer = nullptr;
    engine::ui::UiObject* menusBackground = nullptr;
    engine::ui::UiObject* menusContainer = nullptr;
    engine::ui::UiImage* headerBackground = nullptr;
    engine::ui::UiImage* footerBackground = nullptr;
    engine::ui::UiImage* background = nullptr;
  };

  float TransitionDuration = 0.2f;

  MenusBackgroundController(engine::TweenManager& tweens, Parts parts, std::array<float, 2> expandedHeaderSizeByTheme);

  // Takes the frame's sizes and moves it for the screen (see AdjustForNotch).
  void Initialize(glm::vec2 screenPixels, float safeTopPixels, float safeBottomPixels);
  engine::SequenceHandle Show(Theme theme = Theme::Light) { return Show(TransitionDuration, theme); }
  engine::SequenceHandle Show(float duration, Theme theme = Theme::Light);
  // The theme is applied when the closing ends.
  engine::SequenceHandle Hide(Theme theme = Theme::Light) { return Hide(TransitionDuration, theme); }
  engine::SequenceHandle Hide(float duration, Theme theme = Theme::Light);
  void Transition(Theme theme) { SetTheme(theme); }

  // A notch, camera hole or status bar takes more than 5 % of the screen's
  // height between the top and bottom insets.
  static bool DetectNotch(glm::vec2 screenPixels, float safeTopPixels, float safeBottomPixels);
  bool HasNotch() const { return _hasNotch; }
  // Again when the window changes size or safe area.
  void AdjustForNotch(glm::vec2 screenPixels, float safeTopPixels, float safeBottomPixels);

  bool IsBackgroundShown() const { return _isBackgroundShown; }
  Theme themeSelected() const { return _themeSelected; }
  float expandedHeaderSize() const { return _expandedHeaderSize; }
  static std::string ThemeName(Theme theme) { return theme == Theme::Dark ? "dark" : "light"; }

 private:
  void SetTheme(Theme theme);
  engine::TweenHandle Resize(engine::ui::UiObject& object, float height, float duration);
  engine::SequenceHandle FadeIn(engine::ui::UiObject& object, float duration);
  engine::SequenceHandle FadeOut(engine::ui::UiObject& object, float duration);

  engine::TweenManager& _tweens;
  Parts _parts;
  std::array<float, 2> _expandedHeaderSizeByTheme;
  float _normalHeaderSize = 50.0f;
  float _expandedHeaderSize = 250.0f;
  float _normalFooterSize = 0.0f;
  float _expandedFooterSize = 150.0f;
  glm::vec2 _headerPosOffset{0.0f};
  glm::vec2 _footerSizeOffset{0.0f};
  Theme _themeSelected = Theme::Light;
  bool _isBackgroundShown = false;
  bool _hasNotch = false;
  engine::SequenceHandle _running;
};

}  // namespace ui
