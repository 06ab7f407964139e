#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine::ui {

// What a UI component answers; the event system finds the nearest object up
// the hierarchy with a component that implements the one it sends.
class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& e) = 0;
};
class InitializePotentialDragHandler {
 public:
  virtual ~InitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};
class DropHandler {
 public:
  virtual ~DropHandler() = default;
  virtual void OnDrop(PointerEventData& e) = 0;
};
class MoveHandler {
 public:
  virtual ~MoveHandler() = default;
  virtual void OnMove(AxisEventData& e) = 0;
};
class SubmitHandler {
 public:
  virtual ~SubmitHandler() = default;
  virtual void OnSubmit() = 0;
};
class CancelHandler {
 public:
  virtual ~CancelHandler() = default;
  virtual void OnCancel() = 0;
};
class SelectHandler {
 public:
  virtual ~SelectHandler() = default;
  virtual void OnSelect() = 0;
};
class DeselectHandler {
 public:
  virtual ~DeselectHandler() = default;
  virtual void OnDeselect() = 0;
};
// Each frame to the selected object; returns true when it used the frame
// (then no navigation is sent).
class UpdateSelectedHandler {
 public:
  virtual ~UpdateSelectedHandler() = default;
  virtual bool OnUpdateSelected() = 0;
};

}  // namespace engine::ui
