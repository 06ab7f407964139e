/*
 * Drives a tree of UI objects from one root: updates it, lays it out, turns it into draw commands
 * and finds the object under a point. Layout works in reference units and puts the screen scale
 * into the topmost matrix, so each object's matrix leads straight to screen pixels. BuildDrawList
 * lays out again first, while Raycast does no layout of its own. Each recursive walk here skips an
 * inactive object with its whole subtree.
 */
#include "engine/ui/UiCanvas.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/ui/UiCanvasGroup.h"
#include "engine/ui/UiMask.h"

namespace engine::ui {

UiCanvas::UiCanvas() { SetScreen(kReferenceResolution); }

void UiCanvas::SetScreen(glm::vec2 sizePixels, float safeTopPixels, float safeBottomPixels) {
  // The width is held to at least 1 below, since a zero scale would break the division that sizes
  // the root.
  _screen = sizePixels;
  // Matched by width: a narrower phone shows the same layout smaller.
  _scale = std::max(sizePixels.x, 1.0f) / kReferenceResolution.x;
  _safeTop = std::max(safeTopPixels, 0.0f);
  _safeBottom = std::max(safeBottomPixels, 0.0f);
  _root.rect = RectTransform{};
  // Equal anchors span no area, so the root's size is sizeDelta alone. At half the reference width
  // the scale is 0.5, and the root is twice the screen's pixels each way.
  _root.rect.anchorMin = _root.rect.anchorMax = glm::vec2(0.0f);
  _root.rect.pivot = glm::vec2(0.0f);
  _root.rect.sizeDelta = sizePixels / _scale;
}

// With no lookup installed every sprite passes. The set of logged names limits the warning to one
// per sprite, naming the first object that asked.
bool UiCanvas::CheckSprite(const std::string& sprite, const UiObject& user) const {
  if (!_hasSprite || _hasSprite(sprite)) return true;
  if (_missingLogged.insert(sprite).second) {
    Log::Warning("#UI# No sprite \"" + sprite + "\" for \"" + user.Path() + "\"; drawing a placeholder");
  }
  return false;
}

void UiCanvas::Layout() {
  const glm::mat3 scaler(glm::vec3(_scale, 0, 0), glm::vec3(0, _scale, 0), glm::vec3(0, 0, 1));
  LayoutObject(_root, scaler, glm::vec4(0.0f, 0.0f, _screen / _scale));
}

void UiCanvas::LayoutObject(UiObject& object, const glm::mat3& parentToScreen, const glm::vec4& parentRect) {
  if (!object.activeSelf()) return;
  // Fitting comes first because it may change the rect that the next lines read.
  for (const auto& component : object.components()) component->FitSelf(*this);
  const glm::mat3 toScreen = parentToScreen * object.rect.ToParent(parentRect);
  const glm::vec4 rect = object.rect.LocalRect({parentRect.z, parentRect.w});
  object.SetPlacement(toScreen, rect);
  // Runs once this object's placement is set and before the children compute theirs, so what it
  // changes on them counts in this pass.
  for (const auto& component : object.components()) component->ArrangeChildren(*this);
  for (const auto& child : object.children()) LayoutObject(*child, toScreen, rect);
}

// Laying out afterwards brings changes made by the components into this frame's placement.
void UiCanvas::Update(float deltaTime) {
  UpdateObject(_root, deltaTime);
  Layout();
}

// Children appended during the walk are updated in the same pass, because the size is read again
// at each step.
void UiCanvas::UpdateObject(UiObject& object, float deltaTime) {
  if (!object.activeSelf()) return;
  for (const auto& component : object.components()) component->Update(deltaTime);
  // A component may add children while it updates: walk by index.
  for (size_t i = 0; i < object.children().size(); ++i) UpdateObject(*object.children()[i], deltaTime);
}

void UiCanvas::BuildDrawList(UiDrawList& list) {
  Layout();
  list.Clear();
  UiDrawContext context{list, *_measurer, 1.0f, _scale, this};
  DrawObject(_root, context);
}

void UiCanvas::DrawObject(const UiObject& object, UiDrawContext& context) const {
  if (!object.activeSelf()) return;
  // Group alphas multiply downwards, 0.5 inside 0.5 giving 0.25. Both exits put the outer value
  // back so that siblings are unaffected.
  const float outerAlpha = context.alpha;
  if (const auto* group = object.GetComponent<UiCanvasGroup>()) context.alpha *= group->alpha;
  // A fully transparent subtree draws nothing.
  if (context.alpha <= 0.0f) {
    context.alpha = outerAlpha;
    return;
  }
  const bool masks = object.GetComponent<UiMask>() != nullptr;
  // The clip opens before the object's own components draw and closes after its children, so it
  // covers both.
  if (masks) {
    UiDrawCommand clip;
    clip.kind = UiDrawCommand::Kind::PushClip;
    clip.clip = object.ScreenBounds();
    context.list.commands.push_back(std::move(clip));
  }
  for (const auto& component : object.components()) component->Draw(context);
  for (const auto& child : object.children()) DrawObject(*child, context);
  if (masks) {
    UiDrawCommand pop;
    pop.kind = UiDrawCommand::Kind::PopClip;
    context.list.commands.push_back(std::move(pop));
  }
  context.alpha = outerAlpha;
}

UiObject* UiCanvas::Raycast(glm::vec2 screen) const { return RaycastObject(_root, screen); }

UiObject* UiCanvas::RaycastObject(const UiObject& object, glm::vec2 screen) const {
  if (!object.activeSelf()) return nullptr;
  // Alpha plays no part here: a group faded to 0 can still be hit while blocksRaycasts is on.
  if (const auto* group = object.GetComponent<UiCanvasGroup>(); group && !group->blocksRaycasts) return nullptr;
  // Without a mask, a child reaching outside its parent can be hit there.
  if (object.GetComponent<UiMask>() && !object.ContainsScreenPoint(screen)) return nullptr;
  // Later children draw on top, so they are hit first.
  const auto& children = object.children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if (UiObject* hit = RaycastObject(**it, screen)) return hit;
  }
  const bool target = std::any_of(object.components().begin(), object.components().end(),
                                  [](const auto& c) { return c->IsRaycastTarget(); });
  return target && object.ContainsScreenPoint(screen) ? const_cast<UiObject*>(&object) : nullptr;
}

UiObject* UiCanvas::Find(std::string_view pathOrName) {
  if (UiObject* byPath = _root.Find(pathOrName)) return byPath;
  // "Menu/Back": the first segment anywhere in the tree, the rest below it.
  // A name shown on screen wins over the same name in a closed menu.
  const size_t slash = pathOrName.find('/');
  const std::string_view firstName = pathOrName.substr(0, slash);
  UiObject* first = _root.FindActiveDescendant(firstName);
  if (!first) first = _root.FindDescendant(firstName);
  if (!first || slash == std::string_view::npos) return first;
  // Only the one object chosen above is searched; another of the same name is not tried if the
  // rest of the path fails.
  return first->Find(pathOrName.substr(slash + 1));
}

}  // namespace engine::ui
