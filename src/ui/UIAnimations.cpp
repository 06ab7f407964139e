/*
 * Builds the tween sequences that slide, fade, resize and shake UI groups. Each function reads a
 * group's place and size when it is called, turns its offset into an absolute end value, and wraps
 * the tweens in callbacks that switch flags before and after. ShowMenu, HideMenu and Paginate are
 * put together from the simpler shows and hides. A hide by default leaves its group displaced to
 * the far side, and a show adds its offset to that place, so the two have to alternate with the
 * same offset for a group to come back to rest.
 */
#include "ui/UIAnimations.h"

#include "engine/TweenManager.h"
#include "engine/ui/UiCanvasGroup.h"
#include "engine/ui/UiLayoutElement.h"
#include "engine/ui/UiLayoutGroup.h"
#include "engine/ui/UiObject.h"

namespace ui {
namespace {

using engine::SequenceHandle;
using engine::TweenHandle;
using engine::TweenManager;
using engine::ui::UiCanvasGroup;
using engine::ui::UiObject;

SequenceHandle NewSequence(TweenManager& tweens) {
  SequenceHandle sequence = tweens.Sequence();
  sequence.SetId(UIAnimations::kId);
  return sequence;
}

// The alpha tweens of a group have its canvas group as target, so that a
// new sideways animation can complete those still running.
TweenHandle Alpha(TweenManager& tweens, UiObject& group, float end, float duration) {
  // The tween reads and writes through this raw pointer, so the group has to outlive it. The fade
  // starts from the alpha the group has, which is why ShowVerticalIn first sets it to 0.
  UiCanvasGroup* canvasGroup = &group.GetOrAddComponent<UiCanvasGroup>();
  return tweens
      .To<float>([canvasGroup] { return canvasGroup->alpha; }, [canvasGroup](float a) { canvasGroup->alpha = a; }, end,
                 duration)
      .SetEase(engine::Ease::Linear)
      .SetTarget(canvasGroup);
}

// Takes the absolute x to end at; callers add their offset themselves. The target is the position,
// not the canvas group, so completing tweens by canvas group does not select these moves.
TweenHandle MoveX(TweenManager& tweens, UiObject& group, float x, float duration, engine::Ease ease) {
  glm::vec2* position = &group.rect.anchoredPosition;
  return tweens.To<float>([position] { return position->x; }, [position](float v) { position->x = v; }, x, duration)
      .SetEase(ease)
      .SetTarget(position);
}

TweenHandle MoveY(TweenManager& tweens, UiObject& group, float y, float duration, engine::Ease ease) {
  glm::vec2* position = &group.rect.anchoredPosition;
  return tweens.To<float>([position] { return position->y; }, [position](float v) { position->y = v; }, y, duration)
      .SetEase(ease)
      .SetTarget(position);
}

engine::ui::UiLayoutElement* LayoutElement(UiObject& group) {
  return group.GetComponent<engine::ui::UiLayoutElement>();
}

TweenHandle PreferredSize(TweenManager& tweens, engine::ui::UiLayoutElement& element, glm::vec2 size, float duration) {
  engine::ui::UiLayoutElement* e = &element;
  return tweens
      .To<glm::vec2>([e] { return glm::vec2(e->preferredWidth, e->preferredHeight); },
                     [e](glm::vec2 s) {
                       e->preferredWidth = s.x;
                       e->preferredHeight = s.y;
                     },
                     size, duration)
      .SetEase(engine::Ease::Linear)
      .SetTarget(e);
}

void SetInteractable(UiObject& group, bool interactable) {
  group.GetOrAddComponent<UiCanvasGroup>().interactable = interactable;
}

const engine::ui::UiLayoutGroup* ParentLayout(UiObject& element) {
  return element.parent() ? element.parent()->GetComponent<engine::ui::UiLayoutGroup>() : nullptr;
}

}  // namespace

// The group ends at its place at the call plus xOffset, so it must already wait displaced: hidden
// from x 0 with -100 it waits at 100, and 100 - 100 brings it back to 0.
SequenceHandle UIAnimations::ShowHorizontalIn(TweenManager& tweens, Group& group, float duration, float xOffset) {
  tweens.CompleteByTarget(&group.GetOrAddComponent<UiCanvasGroup>());
  const float x0 = group.rect.anchoredPosition.x;
  SequenceHandle sequence = NewSequence(tweens);
  sequence.AppendCallback([&group] {
    group.SetActive(true);
    SetInteractable(group, false);
  });
  sequence.Append(Alpha(tweens, group, 1.0f, duration));
  sequence.Insert(0.0f, MoveX(tweens, group, x0 + xOffset, duration, engine::Ease::OutBack));
  if (LayoutElement(group)) sequence.Insert(0.0f, GrowLayoutElement(tweens, group, duration));
  sequence.AppendCallback([&group] { SetInteractable(group, true); });
  return sequence;
}

// With x0 at 0 and xOffset -100 the group fades while sliding to -100; reposition then puts it at
// 100, unseen at alpha 0. Without reposition it stays at -100, and the caller has to place it
// before the next show, as Paginate does.
SequenceHandle UIAnimations::HideHorizontalOut(TweenManager& tweens, Group& group, float duration, float xOffset,
                                               bool reposition) {
  tweens.CompleteByTarget(&group.GetOrAddComponent<UiCanvasGroup>());
  const float x0 = group.rect.anchoredPosition.x;
  SequenceHandle sequence = NewSequence(tweens);
  sequence.AppendCallback([&group] { SetInteractable(group, false); });
  sequence.Append(Alpha(tweens, group, 0.0f, duration));
  sequence.Insert(0.0f, MoveX(tweens, group, x0 + xOffset, duration, engine::Ease::OutQuad));
  // The group waits on the other side for its next show.
  if (reposition) sequence.Append(MoveX(tweens, group, x0 - xOffset, 0.0f, engine::Ease::Linear));
  // Closes the room in 0.2 seconds whatever the duration. The shrink ends by restoring the full
  // size, which the next GrowLayoutElement reads.
  if (LayoutElement(group)) sequence.Insert(0.0f, ShrinkLayoutElement(tweens, group, 0.2f));
  sequence.AppendCallback([&group] {
    group.SetActive(false);
    SetInteractable(group, true);
  });
  return sequence;
}

// A layout element delays the fade here, because its growth is appended first. With a duration of
// 0.2 the room opens and the group moves from 0 to 0.2 seconds, and the fade runs from 0.2 to 0.4;
// without the element, move and fade share the first 0.2.
SequenceHandle UIAnimations::ShowVerticalIn(TweenManager& tweens, Group& group, float duration, float yOffset) {
  const float y0 = group.rect.anchoredPosition.y;
  SequenceHandle sequence = NewSequence(tweens);
  sequence.AppendCallback([&group] {
    group.SetActive(true);
    SetInteractable(group, false);
  });
  if (engine::ui::UiLayoutElement* element = LayoutElement(group)) {
    // Has to come before the read below: a size taken in the middle of a tween would become the
    // new full size.
    tweens.CompleteByTarget(element);
    const glm::vec2 size(element->preferredWidth, element->preferredHeight);
    sequence.AppendCallback([element] {
      element->preferredWidth = 0.0f;
      element->preferredHeight = 0.0f;
    });
    sequence.Append(PreferredSize(tweens, *element, size, duration));
  }
  // A step of no length, so that a group whose alpha is still 1 also fades in from 0.
  sequence.Append(Alpha(tweens, group, 0.0f, 0.0f));
  sequence.Append(Alpha(tweens, group, 1.0f, duration));
  sequence.Insert(0.0f, MoveY(tweens, group, y0 + yOffset, duration, engine::Ease::OutBack));
  sequence.AppendCallback([&group] { SetInteractable(group, true); });
  return sequence;
}

SequenceHandle UIAnimations::HideVerticalOut(TweenManager& tweens, Group& group, float duration, float yOffset,
                                             bool isSameInDirection) {
  const float y0 = group.rect.anchoredPosition.y;
  SequenceHandle sequence = NewSequence(tweens);
  sequence.AppendCallback([&group] { SetInteractable(group, false); });
  sequence.Append(Alpha(tweens, group, 0.0f, duration));
  sequence.Insert(0.0f, MoveY(tweens, group, y0 + yOffset, duration, engine::Ease::OutQuad));
  // From y 0 with yOffset -100 the group is now at -100; this puts it at 100, from where a show
  // with -100 ends at 0 again.
  if (isSameInDirection) sequence.Append(MoveY(tweens, group, y0 - yOffset, 0.0f, engine::Ease::Linear));
  if (engine::ui::UiLayoutElement* element = LayoutElement(group)) {
    const glm::vec2 size(element->preferredWidth, element->preferredHeight);
    sequence.Append(PreferredSize(tweens, *element, {0.0f, 0.0f}, duration));
    // ShowVerticalIn takes the preferred size as the size to grow to, so it must not stay at 0
    // after the hide.
    sequence.AppendCallback([element, size] {
      element->preferredWidth = size.x;
      element->preferredHeight = size.y;
    });
  }
  sequence.AppendCallback([&group] {
    group.SetActive(false);
    SetInteractable(group, true);
  });
  return sequence;
}

// The sequences are all built now, so end places come from where the groups are at this call and
// only the starts are delayed: three groups start at 0, 0.05 and 0.1 seconds.
SequenceHandle UIAnimations::ShowHorizontalIn(TweenManager& tweens, Groups groups, float duration, float xOffset) {
  SequenceHandle sequence = NewSequence(tweens);
  for (size_t i = 0; i < groups.size(); ++i) {
    sequence.Insert(DelayBetweenGroups * static_cast<float>(i),
                    ShowHorizontalIn(tweens, *groups[i], duration, xOffset));
  }
  return sequence;
}

SequenceHandle UIAnimations::HideHorizontalOut(TweenManager& tweens, Groups groups, float duration, float xOffset,
                                               bool /*reposition: always, so the next show finds them*/) {
  SequenceHandle sequence = NewSequence(tweens);
  for (Group* group : groups) sequence.Insert(0.0f, HideHorizontalOut(tweens, *group, duration, xOffset, true));
  return sequence;
}

SequenceHandle UIAnimations::ShowVerticalIn(TweenManager& tweens, Groups groups, float duration, float yOffset) {
  SequenceHandle sequence = NewSequence(tweens);
  for (size_t i = 0; i < groups.size(); ++i) {
    sequence.Insert(DelayBetweenGroups * static_cast<float>(i), ShowVerticalIn(tweens, *groups[i], duration, yOffset));
  }
  return sequence;
}

SequenceHandle UIAnimations::HideVerticalOut(TweenManager& tweens, Groups groups, float duration, float yOffset,
                                             bool /*isSameInDirection: always, so the next show finds them*/) {
  SequenceHandle sequence = NewSequence(tweens);
  for (Group* group : groups) sequence.Insert(0.0f, HideVerticalOut(tweens, *group, duration, yOffset, true));
  return sequence;
}

SequenceHandle UIAnimations::MoveHorizontal(TweenManager& tweens, Group& group, float duration, float xOffset) {
  SequenceHandle sequence = NewSequence(tweens);
  sequence.Append(MoveX(tweens, group, group.rect.anchoredPosition.x + xOffset, duration, engine::Ease::Linear));
  // The ease acts on the sequence as a whole, and the move inside is linear so that the curve is
  // not bent twice.
  sequence.SetEase(engine::Ease::OutQuad);
  return sequence;
}

SequenceHandle UIAnimations::MoveVertical(TweenManager& tweens, Group& group, float duration, float yOffset) {
  SequenceHandle sequence = NewSequence(tweens);
  sequence.Append(MoveY(tweens, group, group.rect.anchoredPosition.y + yOffset, duration, engine::Ease::Linear));
  sequence.SetEase(engine::Ease::OutQuad);
  return sequence;
}

// The header's end place is worked out at the call, not from the -100 it is set to first. A header
// that HideMenu left at 100 therefore jumps to -100 and slides to 100 - 100 = 0, entering from the
// same side it left by.
SequenceHandle UIAnimations::ShowMenu(TweenManager& tweens, Group& header, Groups groups, float duration) {
  SequenceHandle sequence = NewSequence(tweens);
  sequence.Append(MoveX(tweens, header, -100.0f, 0.0f, engine::Ease::Linear));
  // The header counts as one more block, which also keeps the division valid without groups. With
  // 0.2 seconds and three groups the header gets 0.05 and each block 0.15; the blocks start at
  // 0.05, 0.1 and 0.15, so the last one ends at 0.3, later than the duration given.
  const float headerDuration = duration / static_cast<float>(groups.size() + 1);
  sequence.Append(ShowHorizontalIn(tweens, header, headerDuration, -100.0f));
  if (!groups.empty()) {
    sequence.Insert(DelayBetweenGroups, ShowVerticalIn(tweens, groups, duration - headerDuration, -100.0f));
  }
  return sequence;
}

SequenceHandle UIAnimations::HideMenu(TweenManager& tweens, Group& header, Groups groups, float duration) {
  SequenceHandle sequence = NewSequence(tweens);
  sequence.Append(MoveX(tweens, header, 0.0f, 0.0f, engine::Ease::Linear));
  const float headerDuration = duration / static_cast<float>(groups.size() + 1);
  sequence.Append(HideHorizontalOut(tweens, header, headerDuration, -100.0f, true));
  if (!groups.empty()) {
    // The overload for several groups ignores this false and always repositions, so the blocks end
    // up displaced the other way, ready for the next ShowMenu.
    sequence.Insert(DelayBetweenGroups, HideVerticalOut(tweens, groups, duration - headerDuration, -100.0f, false));
  }
  return sequence;
}

// With x0 at 0 and sign 1 the old page leaves to -500, the group jumps to 1000 and slides back to
// 0; sign -1 mirrors this. The show gets offset 0 because its end is fixed at the call, while the
// group is still at x0.
SequenceHandle UIAnimations::Paginate(TweenManager& tweens, Group& group, float duration,
                                      std::function<void()> refreshAction, float sign) {
  const float half = duration * 0.5f;
  const float x0 = group.rect.anchoredPosition.x;
  SequenceHandle sequence = NewSequence(tweens);
  sequence.Append(HideHorizontalOut(tweens, group, half, -500.0f * sign, false));
  // Runs between the two halves, when the group is inactive and faded out, so the change of
  // content is not seen. An empty function is left out, as calling it would throw.
  if (refreshAction) sequence.AppendCallback(std::move(refreshAction));
  sequence.Append(MoveX(tweens, group, x0 + 1000.0f * sign, 0.0f, engine::Ease::Linear));
  sequence.Append(ShowHorizontalIn(tweens, group, half, 0.0f));
  return sequence;
}

SequenceHandle UIAnimations::PaginateToLeft(TweenManager& tweens, Group& group, float duration,
                                            std::function<void()> refreshAction) {
  return Paginate(tweens, group, duration, std::move(refreshAction), 1.0f);
}

SequenceHandle UIAnimations::PaginateToRight(TweenManager& tweens, Group& group, float duration,
                                             std::function<void()> refreshAction) {
  return Paginate(tweens, group, duration, std::move(refreshAction), -1.0f);
}

// Fades in place and does not activate the object: a caller whose group is inactive has to do that
// itself.
SequenceHandle UIAnimations::ShowGroupFadeIn(TweenManager& tweens, Group& group, float duration) {
  UiCanvasGroup* canvasGroup = &group.GetOrAddComponent<UiCanvasGroup>();
  SequenceHandle sequence = NewSequence(tweens);
  sequence.AppendCallback([canvasGroup] { canvasGroup->blocksRaycasts = false; });
  sequence.Append(Alpha(tweens, group, 1.0f, duration));
  sequence.AppendCallback([canvasGroup] { canvasGroup->blocksRaycasts = true; });
  return sequence;
}

SequenceHandle UIAnimations::HideGroupFadeOut(TweenManager& tweens, Group& group, float duration) {
  UiCanvasGroup* canvasGroup = &group.GetOrAddComponent<UiCanvasGroup>();
  SequenceHandle sequence = NewSequence(tweens);
  sequence.Append(Alpha(tweens, group, 0.0f, duration));
  sequence.AppendCallback([canvasGroup] { canvasGroup->blocksRaycasts = false; });
  return sequence;
}

SequenceHandle UIAnimations::Shake(TweenManager& tweens, Group& group, float duration, float strength) {
  // Out, back past the start, and smaller each swing; the middle swings
  // take twice the time of the first and the last.
  struct Swing {
    float share, offset;
  };
  // The shares add up to 1, so the swings fill the duration exactly. With 0.4 seconds and strength
  // 28, x goes to +28 in 0.05, to -28, +14 and -14 in 0.1 each, and back to the start in 0.05.
  static constexpr Swing kSwings[] = {{0.125f, 1.0f}, {0.25f, -1.0f}, {0.25f, 0.5f}, {0.25f, -0.5f}, {0.125f, 0.0f}};
  const float x0 = group.rect.anchoredPosition.x;
  SequenceHandle sequence = NewSequence(tweens);
  for (const Swing& swing : kSwings) {
    sequence.Append(
        MoveX(tweens, group, x0 + swing.offset * strength, duration * swing.share, engine::Ease::InOutSine));
  }
  return sequence;
}

SequenceHandle UIAnimations::SetLayoutSize(TweenManager& tweens, Group& element, float width, float height,
                                           float duration) {
  SequenceHandle sequence = NewSequence(tweens);
  if (engine::ui::UiLayoutElement* layout = LayoutElement(element)) {
    sequence.Append(PreferredSize(tweens, *layout, {width, height}, duration));
  }
  return sequence;
}

// The canvas lays the tree out every frame, so the short waits stand in
// for an explicit rebuild of the parent layout.
SequenceHandle UIAnimations::GrowLayoutElement(TweenManager& tweens, Group& element, float duration) {
  SequenceHandle sequence = NewSequence(tweens);
  engine::ui::UiLayoutElement* layout = LayoutElement(element);
  if (!layout) return sequence;
  // Read at the call as the size to grow back to, so the element must have its full size by then.
  const float w = layout->preferredWidth, h = layout->preferredHeight;
  const engine::ui::UiLayoutGroup* parent = ParentLayout(element);
  glm::vec2 collapsed(0.0f);
  if (parent) {
    // Only the size along the parent's axis collapses: a 300 by 80 element opens from 300 by 0 in
    // a vertical group and from 0 by 80 in a horizontal one. Without a layout group it opens from
    // 0 by 0.
    collapsed = parent->axis == engine::ui::UiLayoutGroup::Axis::Vertical ? glm::vec2(w, 0.0f) : glm::vec2(0.0f, h);
  }
  sequence.Append(SetLayoutSize(tweens, element, collapsed.x, collapsed.y, 0.0f));
  if (parent) sequence.AppendInterval(0.02f);
  sequence.Append(SetLayoutSize(tweens, element, w, h, duration));
  return sequence;
}

SequenceHandle UIAnimations::ShrinkLayoutElement(TweenManager& tweens, Group& element, float duration) {
  SequenceHandle sequence = NewSequence(tweens);
  engine::ui::UiLayoutElement* layout = LayoutElement(element);
  if (!layout) return sequence;
  const float w = layout->preferredWidth, h = layout->preferredHeight;
  sequence.Append(SetLayoutSize(tweens, element, 0.0f, 0.0f, duration));
  // The element goes inactive before its size is restored; the other way round its room would open
  // again for a moment.
  sequence.AppendCallback([&element] { element.SetActive(false); });
  sequence.AppendInterval(0.01f);
  sequence.Append(SetLayoutSize(tweens, element, w, h, 0.0f));
  return sequence;
}

}  // namespace ui
