#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>

#include "agents/CustomerMilestones.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/Signal.h"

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

class UISystem;

// The first-run hints: a short sequence of steps 1 to 8, each a text in a
// panel, some with a camera move towards what they explain and a pointer
// at what to tap. Some are scheduled at the first start, the others follow
// the first customers. The highest step shown is kept in the settings under
// "TutComplete": each step shows at most once across runs, and a later
// step shown keeps earlier ones that have not started from ever showing.
//
// The camera: a step's move glides the camera to its target over a second
// with the player's panning held for that second, then hands the camera
// back; the player pans freely between the steps.
class TutorialController : public engine::Component, public agents::CustomerMilestones {
 public:
  static TutorialController* instance;
  static constexpr const char* kLayout = "tutorial";
  static constexpr const char* kSettingsKey = "TutComplete";
  static constexpr float kCameraSeconds = 1.0f;

  struct Step {
    int step;
    const char* key;
    float delay;
    float autoClose;  // 0: stays until closed
  };
  // Scheduled at the first start, in this order.
  static std::span<const Step> StartUpSteps();

  // The scene's places a step looks at and points to, by name.
  using FindAnchor = std::function<engine::Transform*(const std::string& name)>;
  struct Anchors {
    FindAnchor find;
    std::string start;
    std::map<int, std::string> byStep;
  };

  TutorialController();
  ~TutorialController() override;
  void OnDestroy() override;

  // Before the first frame. Throws core::ContentError when the layout
  // lacks a part.
  void Bind(UISystem& uiSystem, input::CameraMovementController* camera, Anchors anchors);
  // On a fresh install: the camera at the start and the start-up steps.
  void Start() override;
  // The pointer stays on its object as the camera moves.
  void Update(float deltaTime) override;

  // Starts the step unless a step as high has been shown.
  void ShowTutorialFunc(float delay, const std::string& key, int step, float autoCloseTime = 0);
  void CloseTutorialFunc();

  void CustomerWalksIntoMarket() override;
  void CustomerJoinsCheckoutQueue() override;

  // The step whose hint is open (0: none), its text, what it points at.
  int openStep() const { return _openStep; }
  const std::string& text() const;
  engine::Transform* pointedAt() const { return _pointedAt; }
  int storedStep() const;
  engine::ui::UiObject* panel() const { return _panel; }
  engine::ui::UiObject* pointer() const { return _pointer; }

 private:
  engine::Routine StepRoutine(float delay, std::string key, int step, float autoClose);
  void Show(const std::string& key, int step);
  void MoveCamera(int step);
  void Point(int step);
  void HidePointer();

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
  engine::Transform* _pointedAt = nullptr;
  int _openStep = 0;
  double _pointerTime = 0;
};

}  // namespace ui
