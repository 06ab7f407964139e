#pragma once

#include <functional>
#include <span>

#include "engine/SequenceHandle.h"

namespace engine {
class TweenManager;
}
namespace engine::ui {
class UiObject;
}

namespace ui {

// The shared ways menus enter and leave the screen: a header slides in from
// the side while the blocks rise into place one after another, and leave the
// same way. Each call builds a sequence (id "UI", already playing) on a UI
// group: an object whose UiCanvasGroup (added when missing) holds its alpha
// and interactable flags. Targets are worked out from where the groups are
// when the call is made. A group with a UiLayoutElement also opens and
// closes its room in its parent's layout.
class UIAnimations {
 public:
  using Group = engine::ui::UiObject;
  using Groups = std::span<Group* const>;

  static constexpr float DelayBetweenGroups = 0.05f;
  static constexpr const char* kId = "UI";

  static engine::SequenceHandle ShowHorizontalIn(engine::TweenManager& tweens, Groups groups, float duration,
                                                 float xOffset = -100.0f);
  static engine::SequenceHandle ShowHorizontalIn(engine::TweenManager& tweens, Group& group, float duration,
                                                 float xOffset = -100.0f);
  static engine::SequenceHandle HideHorizontalOut(engine::TweenManager& tweens, Groups groups, float duration,
                                                  float xOffset = -100.0f, bool reposition = true);
  static engine::SequenceHandle HideHorizontalOut(engine::TweenManager& tweens, Group& group, float duration,
                                                  float xOffset = -100.0f, bool reposition = true);
  static engine::SequenceHandle ShowVerticalIn(engine::TweenManager& tweens, Groups groups, float duration,
                                               float yOffset = -100.0f);
  static engine::SequenceHandle ShowVerticalIn(engine::TweenManager& tweens, Group& group, float duration,
                                               float yOffset = -100.0f);
  static engine::SequenceHandle HideVerticalOut(engine::TweenManager& tweens, Groups groups, float duration,
                                                float yOffset = -100.0f, bool isSameInDirection = true);
  static engine::SequenceHandle HideVerticalOut(engine::TweenManager& tweens, Group& group, float duration,
                                                float yOffset = -100.0f, bool isSameInDirection = true);
  static engine::SequenceHandle MoveHorizontal(engine::TweenManager& tweens, Group& group, float duration,
                                               float xOffset);
  static engine::SequenceHandle MoveVertical(engine::TweenManager& tweens, Group& group, float duration, float yOffset);
  static engine::SequenceHandle ShowMenu(engine::TweenManager& tweens, Group& header, Groups groups, float duration);
  static engine::SequenceHandle HideMenu(engine::TweenManager& tweens, Group& header, Groups groups, float duration);
  static engine::SequenceHandle PaginateToLeft(engine::TweenManager& tweens, Group& group, float duration,
                                               std::function<void()> refreshAction = {});
  static engine::SequenceHandle PaginateToRight(engine::TweenManager& tweens, Group& group, float duration,
                                                std::function<void()> refreshAction = {});
  static engine::SequenceHandle ShowGroupFadeIn(engine::TweenManager& tweens, Group& group, float duration);
  static engine::SequenceHandle HideGroupFadeOut(engine::TweenManager& tweens, Group& group, float duration);
  // A short sideways "no": x swings by `strength` either way, smaller each
  // time, and ends where it started.
  static engine::SequenceHandle Shake(engine::TweenManager& tweens, Group& group, float duration = 0.4f,
                                      float strength = 28.0f);

 private:
  static engine::SequenceHandle Paginate(engine::TweenManager& tweens, Group& group, float duration,
                                         std::function<void()> refreshAction, float sign);
  static engine::SequenceHandle GrowLayoutElement(engine::TweenManager& tweens, Group& element, float duration = 0.2f);
  static engine::SequenceHandle ShrinkLayoutElement(engine::TweenManager& tweens, Group& element,
                                                    float duration = 0.2f);
  static engine::SequenceHandle SetLayoutSize(engine::TweenManager& tweens, Group& element, float width, float height,
                                              float duration = 0.2f);
};

}  // namespace ui
