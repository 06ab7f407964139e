/*
 * Mirrors the progress widgets of the scene as bars on the canvas. Attach builds the scene side
 * and the view together; from then on each layout pass hands the canvas size to the widgets and
 * copies their position, scale, alpha and progress onto the bars. Widgets and bars are paired by
 * index, so nothing else may be added as a child of this view's object.
 */
#include "ui/EmployeesProgressView.h"

#include <string>

#include "economy/EmployeesProgressSystem.h"
#include "economy/EmployeesProgressWidget.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiCanvasGroup.h"
#include "engine/ui/UiObject.h"
#include "engine/ui/UiPanel.h"

namespace ui {
namespace {

constexpr glm::vec4 kTrack{0.18f, 0.204f, 0.251f, 0.78f};
constexpr glm::vec4 kRim{1.0f, 1.0f, 1.0f, 0.95f};
constexpr glm::vec4 kFill{0.21f, 0.77f, 0.42f, 1.0f};
// Gap between the track's edge and the fill: a bar of 150 by 30 leaves at most 140 by 20 for the
// fill.
constexpr float kInset = 5.0f;

}  // namespace

// The template bar and the camera are in place before Init runs. The view keeps a reference to the
// system, so the scene object holding the system must outlive the view.
EmployeesProgressView& EmployeesProgressView::Attach(engine::Engine& engine, engine::ui::UiObject& parent) {
  engine::Scene& scene = engine.scene();
  engine::SceneObject& systemObject = scene.CreateObject("EmployeesProgress");
  engine::SceneObject& barObject = scene.CreateObject("EmployeeProgress", &systemObject.transform);
  barObject.props = {{"_offfset", {kOffset.x, kOffset.y}}};
  barObject.AddComponent<economy::EmployeesProgressWidget>();
  auto& system = systemObject.AddComponent<economy::EmployeesProgressSystem>();
  system.camera = engine::Camera::Main(scene);
  system.Init();

  engine::ui::UiObject& layer = parent.CreateChild("EmployeesProgress");
  // The bars belong to the world: the bars and menus of the interface,
  // made before, draw over them.
  layer.SetAsFirstSibling();
  layer.rect.Stretch();
  return layer.AddComponent<EmployeesProgressView>(system);
}

// Creates bars until the index exists, so asking for index 4 with two bars present makes three.
// Bars are kept and used again, never destroyed here.
engine::ui::UiObject& EmployeesProgressView::BarObject(size_t index) {
  while (object().children().size() <= index) {
    engine::ui::UiObject& bar = object().CreateChild(std::string(economy::EmployeesProgressSystem::kNamePrefix) +
                                                     std::to_string(object().children().size()));
    bar.rect.sizeDelta = kBarSize;
    bar.AddComponent<engine::ui::UiCanvasGroup>().blocksRaycasts = false;
    auto& track = bar.AddComponent<engine::ui::UiPanel>();
    track.color = kTrack;
    // Half the height, 15, rounds the ends into full half circles.
    track.cornerRadius = kBarSize.y * 0.5f;
    track.rimWidth = 3.0f;
    track.rimColor = kRim;
    track.raycastTarget = false;
    engine::ui::UiObject& fill = bar.CreateChild("Fill");
    fill.rect.anchorMin = glm::vec2(0.0f);
    // With the pivot on the left edge the fill grows to the right as its width increases.
    fill.rect.pivot = glm::vec2(0.0f, 0.5f);
    auto& panel = fill.AddComponent<engine::ui::UiPanel>();
    panel.color = kFill;
    panel.cornerRadius = (kBarSize.y - 2 * kInset) * 0.5f;
    panel.raycastTarget = false;
  }
  return *object().children()[index];
}

void EmployeesProgressView::ArrangeChildren(const engine::ui::UiCanvas& canvas) {
  // The bars measure the canvas in its own units, as this view lays out.
  const glm::vec2 canvasSize = canvas.screenSize() / canvas.scale();
  const auto& widgets = _system.widgets();
  for (size_t i = 0; i < widgets.size(); ++i) {
    economy::EmployeesProgressWidget& widget = *widgets[i];
    // The position copied below is already stored in the widget, so a new canvas size can show in
    // it only after the widget is next placed.
    widget._canvasRect = canvasSize;
    widget._uiOffset = canvasSize * 0.5f;
    engine::ui::UiObject& bar = BarObject(i);
    // A widget without an employee has nobody to stand over, so its bar is hidden even while its
    // object is active.
    const bool shown = widget.gameObject().activeSelf() && widget.Employee() != nullptr;
    bar.SetActive(shown);
    if (!shown) continue;
    // The bar's placement is from the canvas centre with y up, as the
    // projection gives it; the canvas runs y down.
    bar.rect.anchoredPosition = glm::vec2(widget.anchoredPosition.x, -widget.anchoredPosition.y);
    bar.rect.localScale = glm::vec2(widget.transform().localScale().x);
    bar.GetComponent<engine::ui::UiCanvasGroup>()->alpha = widget.alpha;
    // Relies on "Fill" being the bar's first child.
    engine::ui::UiObject& fill = *bar.children().front();
    const float done = glm::clamp(widget._progressSlider, 0.0f, 1.0f);
    fill.rect.anchorMax = glm::vec2(0.0f, 1.0f);
    fill.rect.anchoredPosition = glm::vec2(kInset, 0.0f);
    // The width is absolute, the height relative to the track because the anchors span it: half
    // done gives 140 * 0.5 = 70 wide and 30 - 10 = 20 high.
    fill.rect.sizeDelta = glm::vec2((kBarSize.x - 2 * kInset) * done, -2 * kInset);
  }
  // Bars left over from a time with more widgets are switched off: with five bars and three
  // widgets, the last two.
  for (size_t i = widgets.size(); i < object().children().size(); ++i) object().children()[i]->SetActive(false);
}

}  // namespace ui
