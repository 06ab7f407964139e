#include "ui/MenusBackgroundController.h"

#include <sstream>

#include "engine/Log.h"
#include "engine/TweenManager.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiCanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiObject.h"
#include "ui/UIAnimations.h"

namespace ui {
namespace {

std::string Rect(float x, float y, float w, float h) {
  std::ostringstream text;
  text << "(x:" << x << ", y:" << y << ", width:" << w << ", height:" << h << ")";
  return text.str();
}

}  // namespace

MenusBackgroundController::MenusBackgroundController(engine::TweenManager& tweens, Parts parts,
                                                     std::array<float, 2> expandedHeaderSizeByTheme)
    : _tweens(tweens),
      _parts(parts),
      _expandedHeaderSizeByTheme(expandedHeaderSizeByTheme),
      // Set like the light theme's, the theme in force at the start.
      _expandedHeaderSize(expandedHeaderSizeByTheme[0]) {}

void MenusBackgroundController::Initialize(glm::vec2 screenPixels, float safeTopPixels, float safeBottomPixels) {
  AdjustForNotch(screenPixels, safeTopPixels, safeBottomPixels);
}

bool MenusBackgroundController::DetectNotch(glm::vec2 screenPixels, float safeTopPixels, float safeBottomPixels) {
  const float safeHeight = screenPixels.y - safeTopPixels - safeBottomPixels;
  engine::Log::Info("#UI# Detected full rect as " + Rect(0, 0, screenPixels.x, screenPixels.y) + ". Safe area is " +
                    Rect(0, safeBottomPixels, screenPixels.x, safeHeight));
  return screenPixels.y - safeHeight > screenPixels.y * 0.05f;
}

void MenusBackgroundController::AdjustForNotch(glm::vec2 screenPixels, float safeTopPixels, float safeBottomPixels) {
  _hasNotch = DetectNotch(screenPixels, safeTopPixels, safeBottomPixels);
  // The frame is drawn with room for a notch at the top; without one it
  // moves up into that room. With one, the menus end above the gesture bar
  // and their sheets run on under it to the screen's edge, so the footer
  // keeps no height on any screen: a bar of its own there would be a strip
  // under every sheet. (Positions are y down: up is negative.)
  const float pixelsPerUnit = screenPixels.x / engine::ui::UiCanvas::kReferenceResolution.x;
  const float bottomInset = pixelsPerUnit > 0.0f ? safeBottomPixels / pixelsPerUnit : 0.0f;
  glm::vec2 containerTop(0.0f), containerBottom(0.0f);
  _footerSizeOffset = {0.0f, -_expandedFooterSize};
  if (_hasNotch) {
    _headerPosOffset = {0.0f, 0.0f};
    containerBottom = {0.0f, -bottomInset};
  } else {
    _headerPosOffset = {0.0f, -100.0f};
    containerTop = {0.0f, -100.0f};
  }
  if (_parts.menusContainer) _parts.menusContainer->rect.SetOffsets(containerTop, containerBottom);
  if (_parts.header) _parts.header->rect.anchoredPosition = _headerPosOffset;
}

engine::TweenHandle MenusBackgroundController::Resize(engine::ui::UiObject& object, float height, float duration) {
  glm::vec2* size = &object.rect.sizeDelta;
  return _tweens.To<float>([size] { return size->y; }, [size](float h) { size->y = h; }, height, duration)
      .SetEase(engine::Ease::OutBack)
      .SetTarget(size);
}

engine::SequenceHandle MenusBackgroundController::FadeIn(engine::ui::UiObject& object, float duration) {
  engine::SequenceHandle sequence = _tweens.Sequence();
  sequence.SetId(UIAnimations::kId);
  engine::ui::UiCanvasGroup* group = &object.GetOrAddComponent<engine::ui::UiCanvasGroup>();
  sequence.AppendCallback([&object] { object.SetActive(true); });
  sequence.Append(
      _tweens.To<float>([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 1.0f, duration)
          .SetEase(engine::Ease::Linear));
  return sequence;
}

engine::SequenceHandle MenusBackgroundController::FadeOut(engine::ui::UiObject& object, float duration) {
  engine::SequenceHandle sequence = _tweens.Sequence();
  sequence.SetId(UIAnimations::kId);
  engine::ui::UiCanvasGroup* group = &object.GetOrAddComponent<engine::ui::UiCanvasGroup>();
  sequence.Append(
      _tweens.To<float>([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 0.0f, duration)
          .SetEase(engine::Ease::Linear));
  sequence.AppendCallback([&object] { object.SetActive(false); });
  return sequence;
}

engine::SequenceHandle MenusBackgroundController::Show(float duration, Theme theme) {
  // A new show or hide takes over from the one running: each tween starts
  // where the other stopped, and a stopped hide no longer puts the frame
  // away under the menu that has just opened.
  _running.Kill();
  _isBackgroundShown = true;
  SetTheme(theme);
  engine::SequenceHandle sequence = _tweens.Sequence();
  sequence.SetId(UIAnimations::kId);
  sequence.Append(Resize(*_parts.header, _expandedHeaderSize, duration));
  sequence.Insert(0.0f, FadeIn(*_parts.header, duration));
  sequence.Insert(0.0f, FadeIn(*_parts.footer, duration));
  sequence.Insert(0.0f, Resize(*_parts.footer, _expandedFooterSize + _footerSizeOffset.y, duration));
  sequence.Insert(0.0f, FadeIn(*_parts.menusBackground, duration));
  _running = sequence;
  return sequence;
}

engine::SequenceHandle MenusBackgroundController::Hide(float duration, Theme theme) {
  _running.Kill();
  _isBackgroundShown = false;
  engine::SequenceHandle sequence = _tweens.Sequence();
  sequence.SetId(UIAnimations::kId);
  // The header goes too: at its normal height it would be a green strip
  // left in the notch over the world.
  sequence.Append(Resize(*_parts.header, _normalHeaderSize, duration));
  sequence.Insert(0.0f, FadeOut(*_parts.header, duration));
  sequence.Insert(0.0f, FadeOut(*_parts.footer, duration));
  sequence.Insert(0.0f, Resize(*_parts.footer, _normalFooterSize, duration));
  sequence.Insert(0.0f, FadeOut(*_parts.menusBackground, duration));
  sequence.OnComplete([this, theme] { SetTheme(theme); });
  _running = sequence;
  return sequence;
}

void MenusBackgroundController::SetTheme(Theme theme) {
  if (theme == _themeSelected) return;
  _themeSelected = theme;
  _expandedHeaderSize = _expandedHeaderSizeByTheme.at(static_cast<size_t>(theme));
  const std::string name = ThemeName(theme);
  if (_parts.headerBackground) _parts.headerBackground->sprite = "tab_main_menu_" + name;
  if (_parts.footerBackground) _parts.footerBackground->sprite = "tab_main_menu_inverse_" + name;
  if (_parts.background) {
    // White or grey; the layout's alpha stays, so the world shows through.
    const float shade = theme == Theme::Light ? 1.0f : 0.5f;
    _parts.background->tint = glm::vec4(shade, shade, shade, _parts.background->tint.a);
  }
}

}  // namespace ui
