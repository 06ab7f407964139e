#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "engine/ui/UiDrawList.h"

namespace engine::ui {

class UiCanvas;
class UiObject;
class TextMeasurer;

// How many screen pixels one local pixel of a placement covers (the
// length of its x axis).
inline float ScreenPixelsPerLocal(const glm::mat3& toScreen) { return glm::length(glm::vec2(toScreen[0])); }

// Passed down while the tree draws: the list to fill and the subtree's alpha.
struct UiDrawContext {
  UiDrawList& list;
  const TextMeasurer& measurer;
  float alpha = 1.0f;
  float canvasScale = 1.0f;
  const UiCanvas* canvas = nullptr;

  // A new command over `object`'s rectangle with its placement and the
  // subtree's alpha.
  UiDrawCommand& Add(UiDrawCommand::Kind kind, const UiObject& object);
};

// A piece of behaviour or look on a UI object. Widgets derive from this and
// from the event handler interfaces they answer.
class UiComponent {
 public:
  virtual ~UiComponent() = default;

  UiObject& object() const { return *_object; }

  // Appends this component's draw commands, in local pixels of its object.
  virtual void Draw(UiDrawContext&) const {}
  // Whether a pointer over the object's rectangle hits it.
  virtual bool IsRaycastTarget() const { return false; }
  // The size the component would like, in reference pixels; none leaves
  // the object's own size.
  virtual std::optional<glm::vec2> PreferredSize(const TextMeasurer&) const { return std::nullopt; }
  // Before the object's rectangle is computed: fitters size the object,
  // the safe area insets it.
  virtual void FitSelf(const UiCanvas&) {}
  // After the object's rectangle is known, before its children are placed:
  // layout groups place them.
  virtual void ArrangeChildren(const UiCanvas&) {}
  // Once a frame with the frame's time step, while the object is active.
  virtual void Update(float) {}

 private:
  friend class UiObject;
  UiObject* _object = nullptr;
};

}  // namespace engine::ui
