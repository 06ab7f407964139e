#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "agents/CustomerMilestones.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Signal.h"
#include "engine/TweenHandle.h"

namespace engine {
class Transform;
}
namespace engine::ui {
class UiButton;
class UiObject;
class UiText;
}  // namespace engine::ui
namespace input {
class CameraMovementController;
}

namespace ui {

class MarketMenu;
class UISystem;

// The first-run hints: a short sequence of steps 1 to 8, each a text in a
// panel, some with a camera move towards what they explain and a pointer
// at what to tap. Some are scheduled at the first start, the others follow
// the first customers. The highest step shown is kept in the settings under
// "TutComplete": each step shows at most once across runs, and a later
// step shown keeps earlier ones that have not started from ever showing.
//
// One hint at a time, and the player sets the pace: a hint that points at
// a building stays until the player opens that building's menu or closes
// the hint, and a step whose time has come waits for it (then for a short
// rest, then the lowest step first). Nothing of the tutorial shows over a
// menu, a pop-up or a video: a hint open then hides and comes back after,
// and no step starts meanwhile, so its camera move never runs under a
// menu. A camera move glides for a second with the player's panning held,
// ends within the panning bounds and stops where it is if a menu opens.
class TutorialController : public engine::Component, public agents::CustomerMilestones {
 public:
  static TutorialController* instance;
  static constexpr const char* kLayout = "tutorial";
  static constexpr const char* kSettingsKey = "TutComplete";
  static constexpr float kCameraSeconds = 1.0f;
  // Between one hint going and the next coming, so that a quick second tap
  // does not close a hint the player has not read.
  static constexpr float kRestSeconds = 1.0f;
  // The last step of a first run, and the last the first customers raise.
  static constexpr int kLastStep = 8;
  static constexpr int kLastCustomerStep = 6;

  struct Step {
    int step;
    const char* key;
    float delay;
    float autoClose;  // 0: stays until closed; a hint that points at a building waits for its menu instead
  };
  // Scheduled at the first start, in this order.
  static std::span<const Step> StartUpSteps();

  // The scene's places a step looks at and points to, by name.
  using FindAnchor = std::function<engine::Transform*(const std::string& name)>;
  struct Anchors {
    FindAnchor find;
    std::string start;
    // Where a step's camera move goes.
    std::map<int, std::string> byStep;
    // What a step's pointer points at: a building by the zone a tap on it
    // selects ("FRUIT", "PARKING"), or a part of the hint's own layout
    // ("TutorialPanel").
    std::map<int, std::string> pointAt;
  };

  TutorialController();
  ~TutorialController() override;
  void OnDestroy() override;

  // Before the first frame. Throws core::ContentError when the layout
  // lacks a part.
  void Bind(UISystem& uiSystem, input::CameraMovementController* camera, Anchors anchors);
  // The camera on the opening view at every start; on a fresh install also
  // the start-up steps.
  void Start() override;
  // The steps' schedule, the hint's cover and its pointer.
  void Update(float deltaTime) override;

  // Schedules the step unless a step as high has been shown or it waits
  // already.
  void ShowTutorialFunc(float delay, const std::string& key, int step, float autoCloseTime = 0);
  // The player closes the hint (its close button, or a tap on it).
  void CloseTutorialFunc();

  void CustomerWalksIntoMarket() override;
  void CustomerJoinsCheckoutQueue() override;

  // For what comes after the tutorial (cards and chips that would
  // otherwise stand beside a hint): no hint is open or waiting, and none
  // is still to come in this run.
  bool IsFinished() const;
  // The step whose hint is open, on screen or behind a menu (0: none).
  int openStep() const { return _open ? _open->step : 0; }
  // The hint is on screen now.
  bool hintShown() const { return _phase == Phase::Shown; }
  const std::string& text() const;
  // The building the pointer points at (none when it points at the hint
  // itself), and the name the step gives it.
  engine::SceneObject* pointedAt() const;
  const std::string& pointedName() const;
  // The screen point (pixels from the top left) the pointer points at,
  // while it shows: a tap there reaches what it points at.
  std::optional<glm::vec2> pointedScreenPoint() const { return _pointedScreen; }
  int storedStep() const;
  engine::ui::UiObject* panel() const { return _panel; }
  engine::ui::UiObject* pointer() const { return _pointer; }

 private:
  enum class Phase {
    Idle,    // no hint open; the next step due starts when the market is clear
    Shown,   // a hint on screen
    Hidden,  // a hint open behind a menu, a pop-up or a video
  };
  struct Request {
    int step = 0;
    std::string key;
    float autoClose = 0;
    double due = 0;  // game time
  };
  struct Aim {
    glm::vec2 point;  // screen pixels from the top left
    float reach = 0;  // half the height of what is pointed at, in screen pixels
  };

  void SetPhase(Phase phase);
  void StartNextDue();
  void Begin(Request request);
  void Finish();
  bool AwaitedMenuOpened() const;
  void MoveCamera(int step);
  void PlacePointer(float deltaTime);
  std::optional<Aim> AimAtTarget() const;
  void FindTarget();
  MarketMenu* MenuOpenedBy(const engine::SceneObject* building) const;

  UISystem* _uiSystem = nullptr;
  input::CameraMovementController* _camera = nullptr;
  Anchors _anchors;
  engine::ui::UiObject* _root = nullptr;
  engine::ui::UiObject* _panel = nullptr;
  engine::ui::UiText* _desText = nullptr;
  engine::ui::UiButton* _close = nullptr;
  engine::ui::UiObject* _pointer = nullptr;
  engine::ui::UiButton* _panelButton = nullptr;
  engine::Signal<>::Id _closeListener = 0, _panelListener = 0;

  Phase _phase = Phase::Idle;
  std::vector<Request> _waiting;
  std::optional<Request> _open;
  // What the open hint points at, and the menu that answers it.
  std::string _target;
  engine::ObjectRef _building;
  MarketMenu* _awaited = nullptr;
  float _shownFor = 0;
  float _restLeft = 0;
  bool _firstRun = false;
  bool _closeTapped = false;
  engine::TweenHandle _glide;
  std::optional<glm::vec2> _pointedScreen;
  double _pointerTime = 0;
};

}  // namespace ui
