/*
 * Describes a scene and its interface as JSON for tests and tools to read. Each report stands
 * alone and looks the state up afresh: the camera with its bounds, the selection, the points where
 * a tap reaches a building, and the interface objects on show. What is absent turns into null, an
 * empty list or a left-out key instead of an error. The interface report comes from a recursive
 * walk that carries clipping, opacity and blocking down from parent to child.
 */
#include "app/SceneReport.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "agents/CarVipAnimator.h"
#include "engine/Camera.h"
#include "engine/Raycast.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiCanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiMask.h"
#include "engine/ui/UiPanel.h"
#include "engine/ui/UiText.h"
#include "input/CameraMovementController.h"
#include "input/CameraZoomController.h"
#include "input/SelectController.h"
#include "input/SelectSystem.h"
#include "ui/MarketButton.h"
#include "ui/MarketMenu.h"
#include "ui/UISystem.h"

namespace app {
namespace {

nlohmann::ordered_json Vec3(const glm::vec3& v) { return nlohmann::ordered_json::array({v.x, v.y, v.z}); }

// Boxes are x, y, width and height. Boxes that do not meet get a size of 0 instead of a negative
// one: 0 to 10 against 20 to 25 across gives x = 20 and width 0, which Visit takes as unseen.
glm::vec4 Intersect(const glm::vec4& a, const glm::vec4& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.z, b.x + b.z), y1 = std::min(a.y + a.w, b.y + b.w);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// "#RRGGBBAA", as the layout files write colours.
std::string HexColour(const glm::vec4& colour) {
  static const char* digits = "0123456789ABCDEF";
  std::string hex = "#";
  for (int i = 0; i < 4; ++i) {
    // Clamped first, so the two digits cannot run past "FF". A channel of 0.5 becomes 127.5,
    // rounds to 128 and is written "80".
    const int value = static_cast<int>(std::lround(std::clamp(colour[i], 0.0f, 1.0f) * 255.0f));
    hex += digits[value / 16];
    hex += digits[value % 16];
  }
  return hex;
}

// Gathers the interface report over one walk of the object tree; parents are listed before their
// children.
struct InterfaceWalk {
  // Both start as an explicit array and object, so an interface with nothing in it reports [] and
  // {} rather than null.
  nlohmann::ordered_json objects = nlohmann::ordered_json::array();
  nlohmann::ordered_json clicks = nlohmann::ordered_json::object();

  const engine::ui::TextMeasurer& measurer;

  // The last three arguments are passed by value: what a group or mask changes reaches its own
  // subtree and never its siblings.
  void Visit(const engine::ui::UiObject& object, glm::vec4 visible, float alpha, bool blocks) {
    // An inactive object takes its whole subtree out of the report, click counts included.
    if (!object.activeSelf()) return;
    if (const auto* group = object.GetComponent<engine::ui::UiCanvasGroup>()) {
      // Opacity multiplies down the tree: a group at 0.5 inside another at 0.5 shows its texts at
      // 0.25. Once a group stops blocking raycasts, no group below can turn that back on.
      alpha *= group->alpha;
      blocks = blocks && group->blocksRaycasts;
    }
    const glm::vec4 box = object.ScreenBounds();
    if (object.GetComponent<engine::ui::UiMask>()) visible = Intersect(visible, box);
    // A market button clicks on release and repeats while held: its own
    // count is the one that buys.
    if (const auto* market = object.GetComponent<ui::MarketButton>()) {
      // Counted before the visibility test, so a button scrolled away or faded out keeps its
      // clicks in the report. Objects that share a name are added together.
      clicks[object.name] = clicks.value(object.name, 0) + market->clicks();
    } else if (const auto* button = object.GetComponent<engine::ui::UiButton>()) {
      clicks[object.name] = clicks.value(object.name, 0) + button->clicks();
    }
    const auto* selectable = object.GetComponent<engine::ui::UiSelectable>();
    const auto* text = object.GetComponent<engine::ui::UiText>();
    const bool shows = object.GetComponent<engine::ui::UiPanel>() || object.GetComponent<engine::ui::UiImage>() ||
                       (text && !text->text.empty());
    const glm::vec4 seen = Intersect(visible, box);
    // A selectable with nothing drawn of its own is listed too, as it can still take a press.
    if ((shows || selectable) && alpha > 0.0f && seen.z > 0.0f && seen.w > 0.0f) {
      nlohmann::ordered_json entry;
      entry["name"] = object.name;
      entry["path"] = object.Path();
      // The whole box, even when a mask or the screen edge cuts part of it off.
      entry["screen"] = {std::round(box.x), std::round(box.y), std::round(box.z), std::round(box.w)};
      if (text) {
        entry["text"] = text->text;
        const auto& arranged = text->Arrange(measurer);
        entry["text_fits"] = arranged.fits;
        // What a contrast check needs: the size drawn and the letters' colours.
        entry["text_size"] = arranged.size;
        // The alpha includes the groups above, so the colour is the one blended onto the screen,
        // not the one set on the text.
        entry["text_color"] = HexColour({glm::vec3(text->color), text->color.a * alpha});
        if (text->outlineWidth > 0.0f) {
          entry["outline"] = text->outlineWidth;
          entry["outline_color"] = HexColour({glm::vec3(text->outlineColor), text->outlineColor.a * alpha});
        }
      }
      entry["pressable"] = blocks && selectable && selectable->IsInteractable();
      objects.push_back(std::move(entry));
    }
    // Children are visited even when this object was not listed, since they may show where it does
    // not, for instance outside its box.
    for (const auto& child : object.children()) Visit(*child, visible, alpha, blocks);
  }
};

}  // namespace

std::optional<glm::vec3> SceneReport::CameraPosition(const engine::Scene& scene) {
  const engine::Camera* camera = engine::Camera::Main(scene);
  if (!camera) return std::nullopt;
  return camera->transform().position();
}

nlohmann::ordered_json SceneReport::Camera(const engine::Scene& scene) {
  const engine::Camera* camera = engine::Camera::Main(scene);
  if (!camera) return nullptr;
  const glm::vec3 position = camera->transform().position();
  nlohmann::ordered_json report;
  report["position"] = Vec3(position);
  report["orthographic_size"] = camera->orthographicSize;
  const engine::SceneObject& object = camera->gameObject();
  if (const auto* zoom = object.GetComponent<input::CameraZoomController>()) {
    report["zoom_factor"] = zoom->CurrentZoomFactor();
  }
  const auto* movement = object.GetComponent<input::CameraMovementController>();
  // Both bounds are needed; otherwise the two keys are left out. The first is taken as the low
  // corner and the second as the high one, without sorting.
  if (movement && movement->CameraBound1() && movement->CameraBound2()) {
    const glm::vec3 low = movement->CameraBound1()->position(), high = movement->CameraBound2()->position();
    report["bounds"] = {{"min", Vec3(low)}, {"max", Vec3(high)}};
    // The panning clamps x and z of the camera itself; y follows the zoom.
    report["within_bounds"] = position.x >= low.x - kBoundsTolerance && position.x <= high.x + kBoundsTolerance &&
                              position.z >= low.z - kBoundsTolerance && position.z <= high.z + kBoundsTolerance;
  }
  return report;
}

// Null both when the scene has no select system and when nothing is selected.
nlohmann::ordered_json SceneReport::Selection(const engine::Scene& scene) {
  const input::SelectSystem* select = input::SelectSystem::Find(scene);
  if (!select || !select->selectedObject()) return nullptr;
  return {{"zone", select->selectedZoneId()}, {"object", select->selectedObject()->name}};
}

// Tries up to nine points on each collider and lists the object with the first one that is on
// screen, clear of the interface and hit first by the tap's ray. An object with no such point is
// left out. Without a canvas the interface test is skipped.
nlohmann::ordered_json SceneReport::TapTargets(const engine::Scene& scene, const engine::ui::UiCanvas* canvas) {
  nlohmann::ordered_json targets = nlohmann::ordered_json::array();
  const engine::Camera* camera = engine::Camera::Main(scene);
  if (!camera) return targets;
  // The same mask picks the candidates and limits the ray, so both deal with the same layer.
  const engine::LayerMask mask = engine::LayerMask::Only(input::SelectSystem::kLayer);
  const auto width = static_cast<float>(camera->pixelWidth());
  const auto height = static_cast<float>(camera->pixelHeight());
  // The centre first, then points across the top of the box, so a building
  // half under the bar still gets a point a finger can reach.
  static constexpr float kSpread[] = {0.0f, -0.35f, 0.35f};
  for (const engine::SceneObject* object : scene.AllObjects()) {
    if (object->IsDestroyed() || !object->activeInHierarchy() || !object->collider || !object->collider->enabled)
      continue;
    const auto* select = object->GetComponent<input::SelectController>();
    // The VIP car is no building, but a tap on it counts.
    const bool vipCar = object->GetComponent<agents::CarVipAnimator>() != nullptr;
    if (!mask.Contains(object->layer) || (!select && !vipCar)) continue;
    std::optional<glm::vec2> reachable;
    for (float across : kSpread) {
      for (float along : kSpread) {
        const glm::vec3 local =
            object->collider->center +
            object->collider->size * glm::vec3(across, across == 0 && along == 0 ? 0.0f : 0.5f, along);
        const glm::vec3 screen = camera->WorldToScreenPoint(object->transform.TransformPoint(local));
        if (screen.x < 0 || screen.y < 0 || screen.x >= width || screen.y >= height) continue;
        // The camera measures y from the bottom, the canvas and the report from the top: on a
        // screen 720 high, 700 becomes 20.
        const glm::vec2 fromTop{std::round(screen.x), std::round(height - screen.y)};
        if (canvas && canvas->IsPointerOverUi(fromTop)) continue;
        // Listed only when the tap's ray meets this building first.
        const auto hit = engine::Raycast::First(scene, camera->ScreenPointToRay(glm::vec2(screen)),
                                                engine::Raycast::kUnlimited, mask);
        if (!hit || hit->object != object) continue;
        reachable = fromTop;
        break;
      }
      // The break above leaves only the inner loop; this one keeps a later row from replacing the
      // point found.
      if (reachable) break;
    }
    if (!reachable) continue;
    nlohmann::ordered_json target = {{"type", select ? input::SelectController::TypeName(select->type) : "VIP"},
                                     {"zone", select ? input::SelectSystem::ZoneIdOf(*select) : "VIP"},
                                     {"object", object->name},
                                     {"screen", nlohmann::ordered_json::array({reachable->x, reachable->y})}};
    // The building's highest world text (a shop's sign), where a test can
    // see whether the top bar hides it.
    std::optional<glm::vec2> sign;
    std::vector<const engine::Transform*> pending{&object->transform};
    // Walks the object and its descendants with a stack instead of recursion. An inactive part is
    // dropped before its children are pushed, so their texts cannot count as the sign.
    while (!pending.empty()) {
      const engine::Transform* part = pending.back();
      pending.pop_back();
      if (!part->gameObject().activeInHierarchy()) continue;
      for (const engine::Transform* child : part->children()) pending.push_back(child);
      for (const engine::Look& look : part->gameObject().looks) {
        if (look.shape != engine::Look::Shape::Text) continue;
        const glm::vec3 screen = camera->WorldToScreenPoint(part->TransformPoint(look.offset));
        const glm::vec2 fromTop{std::round(screen.x), std::round(height - screen.y)};
        // A smaller y is higher on the screen. The point is not limited to the screen, so a sign
        // pushed off the top shows up with a negative y.
        if (!sign || fromTop.y < sign->y) sign = fromTop;
      }
    }
    if (sign) target["sign"] = nlohmann::ordered_json::array({sign->x, sign->y});
    targets.push_back(std::move(target));
  }
  return targets;
}

nlohmann::ordered_json SceneReport::Interface(const engine::ui::UiCanvas& canvas) {
  InterfaceWalk walk{.measurer = canvas.measurer()};
  const glm::vec2 screen = canvas.screenSize();
  // The walk starts with the full screen visible, full opacity and presses allowed; objects
  // further down can only narrow these limits or scale the opacity.
  walk.Visit(canvas.root(), {0.0f, 0.0f, screen.x, screen.y}, 1.0f, true);
  nlohmann::ordered_json report{{"objects", std::move(walk.objects)}, {"clicks", std::move(walk.clicks)}};
  // The game's canvas also says which menu is open (null: none).
  const ui::UISystem* game = ui::UISystem::instance;
  // Compared by address, so a report on any other canvas has no "menu" key at all, which differs
  // from the null of a game canvas with no menu open.
  if (game && &game->canvas() == &canvas) {
    const ui::MarketMenu* menu = game->CurrentMenu();
    report["menu"] = menu ? nlohmann::ordered_json(menu->name()) : nlohmann::ordered_json();
  }
  return report;
}

}  // namespace app
