#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ManualClock.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiCanvasGroup.h"
#include "engine/ui/UiEventHandlers.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiLayoutElement.h"
#include "engine/ui/UiObject.h"
#include "engine/ui/UiSelectable.h"
#include "engine/ui/UiText.h"
#include "ui/MarketButton.h"
#include "ui/MarketWidgets.h"
#include "ui/UiLayouts.h"

namespace {

// A fingertip on a phone: 48 dp, 132 reference pixels (66 px at 540 wide).
constexpr float kMinTouchTarget = 132.0f;
// The smallest text we draw: 32 reference pixels, 16 px at 540 wide.
constexpr float kMinTextSize = 32.0f;

void TurnOnEverything(engine::ui::UiObject& object) {
  object.SetActive(true);
  for (const auto& child : object.children()) TurnOnEverything(*child);
}

void Walk(const engine::ui::UiObject& object, const std::function<void(const engine::ui::UiObject&)>& visit) {
  visit(object);
  for (const auto& child : object.children()) Walk(*child, visit);
}

// How much the object and everything above it scale what it draws, on a
// canvas at the reference size.
float DrawnScale(const engine::ui::UiObject& object) {
  const glm::mat3& toScreen = object.toScreen();
  return std::min(glm::length(glm::vec2(toScreen[0])), glm::length(glm::vec2(toScreen[1])));
}

// A market button's price decides at run time whether it takes a press, so
// it counts as pressable; a control the layout turns off for good (a
// progress bar drawn by a slider) does not.
bool IsPressable(const engine::ui::UiObject& object) {
  if (object.GetComponent<ui::MarketButton>()) return true;
  const auto* selectable = object.GetComponent<engine::ui::UiSelectable>();
  return selectable && selectable->interactable;
}

glm::vec4 Union(const glm::vec4& a, const glm::vec4& b) {
  if (a.z <= 0.0f || a.w <= 0.0f) return b;
  const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const float x1 = std::max(a.x + a.z, b.x + b.z), y1 = std::max(a.y + a.w, b.y + b.w);
  return {x0, y0, x1 - x0, y1 - y0};
}

bool IsRaycastTarget(const engine::ui::UiObject& object) {
  return std::any_of(object.components().begin(), object.components().end(),
                     [](const auto& c) { return c->IsRaycastTarget(); });
}

// Where a press reaches the control: its own rectangle and that of every
// part below it that takes the pointer, up to another control, since a
// press on a part goes to the nearest control above it. So an invisible
// hit area may be larger than what is drawn.
glm::vec4 HitArea(const engine::ui::UiObject& object, bool isControl = true) {
  if (!isControl && (IsPressable(object) || object.GetComponent<engine::ui::UiSelectable>())) return {};
  if (const auto* group = object.GetComponent<engine::ui::UiCanvasGroup>(); group && !group->blocksRaycasts) return {};
  glm::vec4 area = IsRaycastTarget(object) ? object.ScreenBounds() : glm::vec4(0.0f);
  for (const auto& child : object.children()) {
    const glm::vec4 part = HitArea(*child, false);
    if (part.z > 0.0f && part.w > 0.0f) area = Union(area, part);
  }
  return area;
}

// A layout made to be a row of a list (it says its height) is as wide as the
// screen, as its list makes it.
void PlaceAsAListRow(engine::ui::UiObject& root) {
  const auto* element = root.GetComponent<engine::ui::UiLayoutElement>();
  if (!element || element->preferredHeight <= 0.0f) return;
  root.rect.anchorMin = {0.0f, 0.0f};
  root.rect.anchorMax = {1.0f, 0.0f};
  root.rect.pivot = {0.5f, 0.0f};
  root.rect.sizeDelta = {0.0f, element->preferredHeight};
}

// Every shipped layout built at the reference size with every object shown,
// so alternatives that code switches between (normal and maximum, locked and
// built) are measured too.
class LayoutSizesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    widgets = std::make_unique<ui::MarketWidgets>(ui::MarketWidgets::ServicesFor(engine));
    layouts = std::make_unique<ui::UiLayouts>(ui::UiLayouts::LoadAll(engine.resources(), &widgets->readers()));
  }

  // Calls `visit` for every object of every layout, laid out on its own canvas.
  void ForEachObject(const std::function<void(const std::string&, const engine::ui::UiObject&)>& visit) {
    const std::vector<std::string> names = layouts->Names();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
      engine::ui::UiCanvas canvas;
      canvas.SetScreen(engine::ui::UiCanvas::kReferenceResolution);
      engine::ui::UiObject& root = layouts->Instantiate(name, canvas.root());
      PlaceAsAListRow(root);
      TurnOnEverything(root);
      canvas.Layout();
      Walk(root, [&](const engine::ui::UiObject& object) { visit(name, object); });
    }
  }

  engine::ManualClock clock;
  engine::Engine engine{engine::EngineConfig{.assetsFolder = SHOPFRONT_ASSETS_DIR, .clock = &clock}};
  std::unique_ptr<ui::MarketWidgets> widgets;
  std::unique_ptr<ui::UiLayouts> layouts;
};

TEST_F(LayoutSizesTest, EveryPressableObjectIsAFingertipWideAndHigh) {
  int pressables = 0;
  ForEachObject([&](const std::string& layout, const engine::ui::UiObject& object) {
    if (!IsPressable(object)) return;
    ++pressables;
    const glm::vec4 box = HitArea(object);
    EXPECT_GE(std::round(box.z), kMinTouchTarget) << layout << ": " << object.Path() << " is too narrow to hit";
    EXPECT_GE(std::round(box.w), kMinTouchTarget) << layout << ": " << object.Path() << " is too low to hit";
  });
  // The walk found the buttons at all: the bars and menus are full of them.
  EXPECT_GT(pressables, 50);
}

// A control that looks smaller than a fingertip takes the press all over
// its invisible hit area, and what lies around it as the layout shows it
// does not cover it.
TEST_F(LayoutSizesTest, APressAnywhereOnAnInvisibleHitAreaReachesItsControl) {
  int hitAreas = 0;
  for (const std::string& name : layouts->Names()) {
    engine::ui::UiCanvas canvas;
    canvas.SetScreen(engine::ui::UiCanvas::kReferenceResolution);
    engine::ui::UiObject& root = layouts->Instantiate(name, canvas.root());
    PlaceAsAListRow(root);
    std::vector<engine::ui::UiObject*> areas;
    Walk(root, [&](const engine::ui::UiObject& object) {
      if (object.name == "HitArea" && object.parent() && IsPressable(*object.parent())) {
        areas.push_back(const_cast<engine::ui::UiObject*>(&object));
      }
    });
    for (engine::ui::UiObject* area : areas) {
      ++hitAreas;
      // Shown as when its control is on screen; the rest keeps the layout's state.
      for (engine::ui::UiObject* at = area; at; at = at->parent()) at->SetActive(true);
      canvas.Layout();
      const engine::ui::UiObject& control = *area->parent();
      const glm::vec4 box = area->ScreenBounds();
      constexpr float kInset = 2.0f;
      const glm::vec2 points[] = {{box.x + kInset, box.y + kInset},
                                  {box.x + box.z - kInset, box.y + kInset},
                                  {box.x + kInset, box.y + box.w - kInset},
                                  {box.x + box.z - kInset, box.y + box.w - kInset},
                                  {box.x + box.z / 2, box.y + box.w / 2}};
      for (const glm::vec2& point : points) {
        engine::ui::UiObject* hit = canvas.Raycast(point);
        const engine::ui::UiObject* handler =
            engine::ui::UiEventSystem::GetEventHandler<engine::ui::PointerDownHandler>(hit);
        EXPECT_EQ(handler, &control) << name << ": a press at " << point.x << "," << point.y << " meant for "
                                     << control.Path() << " reaches " << (hit ? hit->Path() : std::string("nothing"));
      }
    }
  }
  EXPECT_GT(hitAreas, 0);
}

TEST_F(LayoutSizesTest, NoTextIsDrawnSmallerThanTheSmallestLabel) {
  int texts = 0;
  ForEachObject([&](const std::string& layout, const engine::ui::UiObject& object) {
    const auto* text = object.GetComponent<engine::ui::UiText>();
    if (!text) return;
    ++texts;
    const float smallest =
        (text->bestFit ? std::min(text->minSize, text->maxSize) : text->fontSize) * DrawnScale(object);
    EXPECT_GE(std::round(smallest), kMinTextSize) << layout << ": " << object.Path() << " draws at " << smallest;
  });
  EXPECT_GT(texts, 50);
}

}  // namespace
