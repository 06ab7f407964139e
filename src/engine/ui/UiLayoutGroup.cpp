/*
 * Lays an object's children out in a line and reports how large that line wants to be. Measuring
 * and arranging both go through TakesPart and PreferredSizeOf, so a fitter on the same object
 * sizes it by the figures its children are placed with. A nested group is measured through its own
 * PreferredSize. Arranging overwrites each child's rect, so it must run before the children's
 * rectangles are computed.
 */
#include "engine/ui/UiLayoutGroup.h"

#include <algorithm>

#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiLayoutElement.h"
#include "engine/ui/UiObject.h"

namespace engine::ui {
namespace {

// The main axis as an index into a glm::vec2; 1 minus it is the cross axis.
int Main(UiLayoutGroup::Axis axis) { return axis == UiLayoutGroup::Axis::Horizontal ? 0 : 1; }

}  // namespace

bool UiLayoutGroup::TakesPart(const UiObject& child) {
  if (!child.activeSelf()) return false;
  const auto* element = child.GetComponent<UiLayoutElement>();
  return !element || !element->ignoreLayout;
}

glm::vec2 UiLayoutGroup::PreferredSizeOf(const UiObject& object, const TextMeasurer& measurer) {
  glm::vec2 size = object.rect.sizeDelta;
  for (const auto& component : object.components()) {
    if (auto preferred = component->PreferredSize(measurer)) {
      size = *preferred;
      break;
    }
  }
  // Overrides work per axis: a width of 200 with the height left at -1 keeps the content's height.
  if (const auto* element = object.GetComponent<UiLayoutElement>()) {
    if (element->preferredWidth >= 0.0f) size.x = element->preferredWidth;
    if (element->preferredHeight >= 0.0f) size.y = element->preferredHeight;
  }
  return size;
}

std::optional<glm::vec2> UiLayoutGroup::PreferredSize(const TextMeasurer& measurer) const {
  const int main = Main(axis), cross = 1 - main;
  glm::vec2 total(0.0f);
  int count = 0;
  for (const auto& child : object().children()) {
    if (!TakesPart(*child)) continue;
    const glm::vec2 preferred = PreferredSizeOf(*child, measurer);
    total[main] += preferred[main];
    total[cross] = std::max(total[cross], preferred[cross]);
    ++count;
  }
  // Gaps lie between children: three of 100 with spacing 10 want 320. A group without any wants
  // just its padding.
  if (count > 1) total[main] += spacing * static_cast<float>(count - 1);
  return total + glm::vec2(padding.x + padding.z, padding.y + padding.w);
}

void UiLayoutGroup::ArrangeChildren(const UiCanvas& canvas) {
  const int main = Main(axis), cross = 1 - main;
  const glm::vec2 inner = object().size() - glm::vec2(padding.x + padding.z, padding.y + padding.w);
  _parts.clear();
  float used = 0.0f, flexible = 0.0f;
  for (const auto& child : object().children()) {
    if (!TakesPart(*child)) continue;
    _parts.push_back({child.get(), child->GetComponent<UiLayoutElement>(), PreferredSizeOf(*child, canvas.measurer())});
    const Part& part = _parts.back();
    used += part.size[main];
    if (part.element) flexible += main == 0 ? part.element->flexibleWidth : part.element->flexibleHeight;
  }
  if (_parts.empty()) return;
  used += spacing * static_cast<float>(_parts.size() - 1);
  // Children longer than the inner size leave no room, so they keep their sizes and run past the
  // end.
  const float room = std::max(inner[main] - used, 0.0f);
  float cursor = 0.0f;
  if (flexible <= 0.0f && childAlignment == Alignment::Center) cursor = room * 0.5f;
  if (flexible <= 0.0f && childAlignment == Alignment::End) cursor = room;

  const glm::vec2 start(padding.x, padding.y);
  for (const Part& part : _parts) {
    UiObject& child = *part.child;
    glm::vec2 size = part.size;
    if (const auto* element = part.element; element && flexible > 0.0f) {
      // Room is shared by weight: 90 left over with weights 1 and 2 adds 30 and 60.
      size[main] += room * (main == 0 ? element->flexibleWidth : element->flexibleHeight) / flexible;
    }
    float crossOffset = 0.0f;
    if (controlCrossSize) {
      size[cross] = inner[cross];
    } else if (childAlignment == Alignment::Center) {
      crossOffset = (inner[cross] - size[cross]) * 0.5f;
    } else if (childAlignment == Alignment::End) {
      crossOffset = inner[cross] - size[cross];
    }
    glm::vec2 corner = start;
    corner[main] += cursor;
    corner[cross] += crossOffset;
    // Anchored at the group's top-left, so the size is the child's own.
    child.rect.anchorMin = child.rect.anchorMax = glm::vec2(0.0f);
    child.rect.sizeDelta = size;
    // The pivot's share of the size is added to the corner: corner 20, size 100 and pivot 0.5 give
    // 70.
    child.rect.anchoredPosition = corner + size * child.rect.pivot;
    cursor += size[main] + spacing;
  }
}

}  // namespace engine::ui
