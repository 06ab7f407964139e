#include "ui/TutorialController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "agents/MarketAccess.h"
#include "agents/MarketAgents.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Gesture.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/Transform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiObject.h"
#include "engine/ui/UiText.h"
#include "input/CameraMovementController.h"
#include "input/SelectController.h"
#include "input/SelectSystem.h"
#include "ui/CheckoutsMenu.h"
#include "ui/LayoutParts.h"
#include "ui/OfficeManagerMenu.h"
#include "ui/ParkingMenu.h"
#include "ui/SellingPointMenu.h"
#include "ui/UISystem.h"

namespace ui {
namespace {
constexpr const char* kSheet = "TUTORIAL";
// The pointer's tip sits this far from what it points at (reference
// pixels) and bobs by this much, twice a second.
constexpr float kPointerGap = 30.0f;
constexpr float kPointerBob = 14.0f;
// Above this share of the screen's height the pointer stands under what it
// points at, pointing up; below it, over it, pointing down, so that it
// stays clear of the bottom bar.
constexpr float kPointUpAbove = 0.6f;

// The building a tap selects as `zone` ("FRUIT", "CHECKOUT1", "PARKING").
engine::SceneObject* FindBuilding(const engine::Scene& scene, const std::string& zone) {
  for (engine::SceneObject* object : scene.AllObjects()) {
    const auto* select = object->GetComponent<input::SelectController>();
    if (!select || !object->collider || !object->activeInHierarchy()) continue;
    if (input::SelectSystem::ZoneIdOf(*select) == zone) return object;
  }
  return nullptr;
}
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
  _panel = &parts.Object("HintArea/TutorialPanel");
  _desText = &parts.Get<engine::ui::UiText>("HintArea/TutorialPanel/Text", "a \"text\"");
  _close = &parts.Get<engine::ui::UiButton>("HintArea/TutorialPanel/Close", "a \"button\"");
  // A tap anywhere on the hint closes it, as its close button does.
  _panelButton = &parts.Get<engine::ui::UiButton>("HintArea/TutorialPanel", "a \"button\"");
  // The tap is still under way when the button hears it: the world hears
  // its lift next and must still find the hint there, or the tap would
  // also select the building beneath. The hint closes in the update.
  _panelListener = _panelButton->onClick.Subscribe([this] { _closeTapped = true; });
  _pointer = &parts.Object("TutorialPointer");
  _closeListener = _close->onClick.Subscribe([this] { _closeTapped = true; });
  _panel->SetActive(false);
  _pointer->SetActive(false);
}

int TutorialController::storedStep() const { return engine().settings().GetInt(kSettingsKey); }

const std::string& TutorialController::text() const {
  static const std::string kNone;
  return _desText ? _desText->text : kNone;
}

const std::string& TutorialController::pointedName() const { return _target; }

engine::SceneObject* TutorialController::pointedAt() const { return _building.Get(); }

bool TutorialController::IsFinished() const {
  if (!_panel) return true;
  if (_open || !_waiting.empty()) return false;
  // A later run has only the customers' steps left to show.
  return storedStep() >= (_firstRun ? kLastStep : kLastCustomerStep);
}

void TutorialController::Start() {
  // Every start opens on this view, not only the first: the scene camera's
  // own place lets a tall phone's top bar hide the first shop's sign.
  if (_camera && _anchors.find) {
    if (engine::Transform* start = _anchors.find(_anchors.start)) _camera->FocusOnWorldPoint(start->position());
  }
  if (storedStep() != 0 || !_panel) return;
  _firstRun = true;
  for (const Step& step : StartUpSteps()) ShowTutorialFunc(step.delay, step.key, step.step, step.autoClose);
}

void TutorialController::ShowTutorialFunc(float delay, const std::string& key, int step, float autoCloseTime) {
  if (!_panel || storedStep() >= step) return;
  // Asked again while it waits (each customer at a checkout asks): it
  // still shows once.
  const bool waiting =
      std::any_of(_waiting.begin(), _waiting.end(), [step](const Request& r) { return r.step == step; });
  if (waiting) return;
  _waiting.push_back({step, key, autoCloseTime, engine().time() + std::max(0.0f, delay)});
  if (_phase == Phase::Idle && !_uiSystem->IsMarketCovered()) StartNextDue();
}

// The one place the phase changes: what the player sees follows it.
void TutorialController::SetPhase(Phase phase) {
  _phase = phase;
  _panel->SetActive(phase != Phase::Idle);
  _root->SetActive(phase != Phase::Hidden);
  if (phase != Phase::Shown) {
    _pointer->SetActive(false);
    _pointedScreen.reset();
  }
}

void TutorialController::Update(float deltaTime) {
  if (!_uiSystem) return;
  if (std::exchange(_closeTapped, false)) CloseTutorialFunc();
  const bool covered = _uiSystem->IsMarketCovered();
  // The camera stays put under a menu; its panning comes back with the kill.
  if (covered) _glide.Kill();
  switch (_phase) {
    case Phase::Idle:
      _restLeft = std::max(0.0f, _restLeft - deltaTime);
      if (!covered) StartNextDue();
      break;
    case Phase::Shown:
      if (AwaitedMenuOpened()) {
        Finish();
      } else if (covered) {
        SetPhase(Phase::Hidden);
      } else if (!_awaited && _open->autoClose > 0 && (_shownFor += deltaTime) >= _open->autoClose) {
        Finish();
      }
      break;
    case Phase::Hidden:
      if (AwaitedMenuOpened()) {
        Finish();
      } else if (!covered) {
        SetPhase(Phase::Shown);
      }
      break;
  }
  PlacePointer(deltaTime);
}

// A step shows once its time has come, whatever has been shown meanwhile;
// only its scheduling is held back by a step as high. The lowest step due
// goes first, so a player who takes their time still sees them in order.
void TutorialController::StartNextDue() {
  if (_restLeft > 0) return;
  const double now = engine().time();
  auto next = _waiting.end();
  for (auto it = _waiting.begin(); it != _waiting.end(); ++it) {
    if (it->due <= now && (next == _waiting.end() || it->step < next->step)) next = it;
  }
  if (next == _waiting.end()) return;
  Request request = std::move(*next);
  _waiting.erase(next);
  Begin(std::move(request));
}

void TutorialController::Begin(Request request) {
  const int step = request.step;
  auto target = _anchors.pointAt.find(step);
  _target = target == _anchors.pointAt.end() ? std::string() : target->second;
  FindTarget();
  _awaited = MenuOpenedBy(pointedAt());
  _shownFor = 0;
  _pointerTime = 0;
  _desText->text = engine().localization().GetText(request.key, kSheet);
  _open = std::move(request);
  MoveCamera(step);
  SetPhase(Phase::Shown);
  engine().settings().SetInt(kSettingsKey, std::max(storedStep(), step));
  PlacePointer(0);
}

void TutorialController::Finish() {
  _open.reset();
  _target.clear();
  _building = engine::ObjectRef();
  _awaited = nullptr;
  _restLeft = kRestSeconds;
  SetPhase(Phase::Idle);
}

void TutorialController::CloseTutorialFunc() {
  if (_phase != Phase::Idle) Finish();
}

bool TutorialController::AwaitedMenuOpened() const { return _awaited && _uiSystem->CurrentMenu() == _awaited; }

// A building found again after a rebuild (a level-up changes its look);
// a name the hint's own layout has is no building.
void TutorialController::FindTarget() {
  if (_building || _target.empty() || _root->FindDescendant(_target)) return;
  _building = engine::ObjectRef(FindBuilding(engine().scene(), _target));
}

MarketMenu* TutorialController::MenuOpenedBy(const engine::SceneObject* building) const {
  const input::SelectController* select = building ? building->GetComponent<input::SelectController>() : nullptr;
  if (!select) return nullptr;
  switch (select->type) {
    case input::SelectController::ZONE: return _uiSystem->sellingPointMenu();
    case input::SelectController::CHECKOUT: return _uiSystem->checkoutsMenu();
    case input::SelectController::PARKING: return _uiSystem->parkingMenu();
    case input::SelectController::OFFICE: return _uiSystem->officeManagerMenu();
    default: return nullptr;
  }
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
  _glide.Kill();
  _camera->OnDisableFromTutorial();
  _glide = _camera->GlideTo(target->position(), kCameraSeconds);
  _glide.OnKill([camera = _camera] { camera->OnEnableFromTutorial(); });
}

std::optional<TutorialController::Aim> TutorialController::AimAtTarget() const {
  if (_target.empty()) return std::nullopt;
  if (const engine::ui::UiObject* part = _root->FindDescendant(_target)) {
    const glm::vec4 box = part->ScreenBounds();
    return Aim{{box.x + box.z * 0.5f, box.y + box.w * 0.5f}, box.w * 0.5f};
  }
  const engine::Camera* camera = engine::Camera::Main(engine().scene());
  const engine::SceneObject* building = pointedAt();
  if (!camera || !building) return std::nullopt;
  // The middle of what a tap selects, as the camera sees it now.
  const glm::vec3 screen = camera->WorldToScreenPoint(building->transform.TransformPoint(building->collider->center));
  return Aim{{screen.x, static_cast<float>(camera->pixelHeight()) - screen.y}, 0.0f};
}

void TutorialController::PlacePointer(float deltaTime) {
  if (_phase != Phase::Shown) return;
  FindTarget();
  const std::optional<Aim> aim = AimAtTarget();
  _pointer->SetActive(aim.has_value());
  _pointedScreen.reset();
  if (!aim) return;
  _pointedScreen = aim->point;
  _pointerTime += deltaTime;
  const float scale = _uiSystem->canvas().scale();
  const bool pointUp = aim->point.y < _uiSystem->canvas().screenSize().y * kPointUpAbove;
  const float bob = kPointerBob * static_cast<float>(std::sin(_pointerTime * 4.0 * 3.14159265358979));
  const float reach = aim->reach / scale + kPointerGap + bob;
  // The pointer's pivot is its tip; turned half round it points down.
  _pointer->rect.rotation = pointUp ? 0.0f : 180.0f;
  _pointer->rect.anchoredPosition = aim->point / scale + glm::vec2(0.0f, pointUp ? reach : -reach);
}

void TutorialController::CustomerWalksIntoMarket() { ShowTutorialFunc(0, "TUTORIAL_3", 3, 2); }

void TutorialController::CustomerJoinsCheckoutQueue() {
  ShowTutorialFunc(0, "TUTORIAL_4_PRE_1", 4, 0);
  ShowTutorialFunc(2, "TUTORIAL_5", 5, 0);
  ShowTutorialFunc(4, "TUTORIAL_6", 6, 10);
}

}  // namespace ui
