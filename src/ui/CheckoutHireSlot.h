#pragma once

#include <functional>
#include <optional>

#include <glm/glm.hpp>

#include "core/GeneratorStaticModel.h"
#include "engine/Signal.h"
#include "engine/ui/UiComponent.h"

namespace engine {
class Engine;
}
namespace engine::ui {
class UiCanvasGroup;
class UiObject;
class UiText;
}  // namespace engine::ui

namespace ui {

class ButtonPriceReactive;
class LayoutParts;

// The row under the open lanes: it opens the next lane for its build cost,
// or, while that lane's shop is not built, says which shop to build first
// and cannot be pressed.
//
// The row's layout holds "Title" and "Description" (texts) and "Lock" (a
// canvasGroup) with the price button "Lock/HireCheckoutButton" and the
// padlock shown in its place, "Lock/Locked" with its "Price" text.
class CheckoutHireSlot : public engine::ui::UiComponent {
 public:
  using HireAction = std::function<void(const core::GeneratorStaticModel&)>;

  // Finds the row's parts; throws core::ContentError naming the missing one.
  CheckoutHireSlot(const LayoutParts& row, engine::Engine& engine);

  glm::vec4 _unlockedColor{0.42f, 0.459f, 0.522f, 1.0f};  // #6B7585
  glm::vec4 _lockedColor{0.851f, 0.267f, 0.267f, 1.0f};   // #D94444

  // The next lane to open (its id, build cost and requirement); a click
  // calls `hireCallback` with it.
  void SetModel(const core::GeneratorStaticModel& record, HireAction hireCallback);
  // Every lane the market may have is open: the row names the shop `next`
  // needs (`reach`: that shop is built) and a click does nothing.
  void SetRequirementNotMet(const core::GeneratorStaticModel& next, bool reach);
  void Refresh();

  bool reachRequirement = false;
  const core::GeneratorStaticModel& model() const { return _model; }
  ButtonPriceReactive& button() const { return *_button; }
  engine::ui::UiText& description() const { return *_descriptionLabel; }
  // False while the row only names the shop to build first.
  bool IsPressable() const;

 private:
  // The id, build cost and requirement: all the row reads of a record.
  static core::GeneratorStaticModel Summary(const core::GeneratorStaticModel& record);
  void RemoveClickListener();
  void ShowTitle();
  void ShowLocked(bool locked);

  engine::Engine& _engine;
  ButtonPriceReactive* _button = nullptr;
  engine::ui::UiCanvasGroup* _lock = nullptr;
  engine::ui::UiText* _titleLabel = nullptr;
  engine::ui::UiText* _descriptionLabel = nullptr;
  engine::ui::UiObject* _lockedArea = nullptr;
  engine::ui::UiText* _lockedPrice = nullptr;
  core::GeneratorStaticModel _model;
  HireAction _hireCallback;
  std::optional<engine::Signal<>::Id> _clickListener;
};

}  // namespace ui
