#include "ui/TutorialController.h"

#include <algorithm>
#include <cmath>

#include "agents/MarketAccess.h"
#include "agents/MarketAgents.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Gesture.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/Transform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiObject.h"
#include "engine/ui/UiText.h"
#include "input/CameraMovementController.h"
#include "ui/LayoutParts.h"
#include "ui/PopUpSystem.h"
#include "ui/UISystem.h"

namespace ui {
namespace {
constexpr const char* kSheet = "TUTORIAL";
// Steps 6 to 8 point at what to tap; step 4 only looks.
constexpr int kFirstPointedStep = 6;
constexpr int kLookOnlyStep = 4;
// The pointer's tip sits this far below its object (reference pixels) and
// bobs by this much, twice a second.
constexpr float kPointerGap = 30.0f;
constexpr float kPointerBob = 14.0f;
}  // namespace

TutorialController* TutorialController::instance = nullptr;

std::span<const TutorialController::Step> TutorialController::StartUpSteps() {
  static constexpr Step kSteps[] = {
      {1, "TUTORIAL_1", 0, 0},
      {2, "TUTORIAL_2", 2, 2},
      {7, "TUTORIAL_9", 40, 5},
      {8, "TUTORIAL_18", 60, 5},
  };
  return kSteps;
}

TutorialController::TutorialController() { instance = this; }

// The buttons live on the interface's canvas, which may be freed before
// this component when the scene ends: they are let go of in OnDestroy,
// which the scene calls before it frees anything.
void TutorialController::OnDestroy() {
  if (_close) _close->onClick.Unsubscribe(_closeListener);
  if (_panelButton) _panelButton->onClick.Unsubscribe(_panelListener);
  _close = nullptr;
  _panelButton = nullptr;
}

TutorialController::~TutorialController() {
  if (agents::MarketAgents* market = agents::MarketAccess::Agents(); market && market->milestones == this) {
    market->milestones = nullptr;
  }
  if (instance == this) instance = nullptr;
}

void TutorialController::Bind(UISystem& uiSystem, input::CameraMovementController* camera, Anchors anchors) {
  _uiSystem = &uiSystem;
  _camera = camera;
  _anchors = std::move(anchors);
  engine::ui::UiObject& root = uiSystem.AddOverlay(kLayout);
  _root = &root;
  const LayoutParts parts(root, std::string("assets/ui/") + kLayout + ".json");
  _panel = &parts.Object("TutorialPanel");
  _desText = &parts.Get<engine::ui::UiText>("TutorialPanel/Text", "a \"text\"");
  _close = &parts.Get<engine::ui::UiButton>("TutorialPanel/Close", "a \"button\"");
  // A tap anywhere on the hint closes it, as its close button does.
  _panelButton = &parts.Get<engine::ui::UiButton>("TutorialPanel", "a \"button\"");
  _panelListener = _panelButton->onClick.Subscribe([this] { CloseTutorialFunc(); });
  _pointer = &parts.Object("TutorialPointer");
  _closeListener = _close->onClick.Subscribe([this] { CloseTutorialFunc(); });
  _panel->SetActive(false);
  _pointer->SetActive(false);
}

int TutorialController::storedStep() const { return engine().settings().GetInt(kSettingsKey); }

const std::string& TutorialController::text() const {
  static const std::string kNone;
  return _desText ? _desText->text : kNone;
}

void TutorialController::Start() {
  if (storedStep() != 0 || !_panel) return;
  if (_camera && _anchors.find) {
    if (engine::Transform* start = _anchors.find(_anchors.start)) _camera->FocusOnWorldPoint(start->position());
  }
  for (const Step& step : StartUpSteps()) ShowTutorialFunc(step.delay, step.key, step.step, step.autoClose);
}

void TutorialController::ShowTutorialFunc(float delay, const std::string& key, int step, float autoCloseTime) {
  if (!_panel || storedStep() >= step) return;
  engine().routines().Start(StepRoutine(delay, key, step, autoCloseTime), &gameObject());
}

// A step shows after its wait whatever has been shown meanwhile; only its
// start is held back by a step as high. The store keeps the highest step
// shown, so a late step below it cannot bring start-up steps back.
engine::Routine TutorialController::StepRoutine(float delay, std::string key, int step, float autoClose) {
  if (delay > 0) co_await engine::Wait(delay);
  HidePointer();
  if (step >= kFirstPointedStep) Point(step);
  if (step >= kFirstPointedStep || step == kLookOnlyStep) MoveCamera(step);
  Show(key, step);
  engine().settings().SetInt(kSettingsKey, std::max(storedStep(), step));
  if (autoClose <= 0) co_return;
  co_await engine::Wait(autoClose);
  // Closes its own hint only, not a later one that took the panel.
  if (_openStep == step) CloseTutorialFunc();
}

void TutorialController::Show(const std::string& key, int step) {
  _desText->text = engine().localization().GetText(key, kSheet);
  _panel->SetActive(true);
  _openStep = step;
}

void TutorialController::CloseTutorialFunc() {
  if (_panel) _panel->SetActive(false);
  HidePointer();
  _openStep = 0;
}

void TutorialController::MoveCamera(int step) {
  auto name = _anchors.byStep.find(step);
  if (!_camera || !_anchors.find || name == _anchors.byStep.end()) return;
  engine::Transform* target = _anchors.find(name->second);
  if (!target) {
    engine::Log::Warning("#UI# The tutorial's step " + std::to_string(step) + " looks at \"" + name->second +
                         "\", which the market does not have; the camera stays");
    return;
  }
  // A swipe under way ends here, as if the finger had lifted, so that it
  // does not pull the camera back once the glide is over.
  if (_camera->status == input::CameraMovementController::SWIPE) _camera->HandleOn_SwipeEnd(engine::Gesture{});
  _camera->OnDisableFromTutorial();
  _camera->FocusOnWorldPointAnimated(target->position(), kCameraSeconds,
                                     [camera = _camera] { camera->OnEnableFromTutorial(); });
}

void TutorialController::Point(int step) {
  auto name = _anchors.byStep.find(step);
  if (!_anchors.find || name == _anchors.byStep.end()) return;
  _pointedAt = _anchors.find(name->second);
  if (!_pointedAt) return;
  _pointerTime = 0;
  _pointer->SetActive(true);
  Update(0);
}

void TutorialController::HidePointer() {
  _pointedAt = nullptr;
  if (_pointer) _pointer->SetActive(false);
}

void TutorialController::Update(float deltaTime) {
  if (!_uiSystem) return;
  // A hint waits behind an open menu or pop-up and shows again after it.
  _root->SetActive(!_uiSystem->HasMenuVisible() && !_uiSystem->popups().currentPopup());
  if (!_pointedAt) return;
  const engine::Camera* camera = engine::Camera::Main(engine().scene());
  if (!camera) return;
  _pointerTime += deltaTime;
  const glm::vec3 screen = camera->WorldToScreenPoint(_pointedAt->position());
  const float scale = _uiSystem->canvas().scale();
  const float fromTop = static_cast<float>(camera->pixelHeight()) - screen.y;
  const float bob = kPointerBob * static_cast<float>(std::sin(_pointerTime * 4.0 * 3.14159265358979));
  _pointer->rect.anchoredPosition = {screen.x / scale, fromTop / scale + kPointerGap + bob};
}

void TutorialController::CustomerWalksIntoMarket() { ShowTutorialFunc(0, "TUTORIAL_3", 3, 2); }

void TutorialController::CustomerJoinsCheckoutQueue() {
  ShowTutorialFunc(0, "TUTORIAL_4_PRE_1", 4, 0);
  ShowTutorialFunc(2, "TUTORIAL_5", 5, 0);
  ShowTutorialFunc(4, "TUTORIAL_6", 6, 10);
}

}  // namespace ui
