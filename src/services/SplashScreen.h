#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/RoutineRunner.h"
#include "engine/Signal.h"
#include "services/AccountService.h"

namespace engine::ui {
class UiButton;
class UiObject;
class UiSlider;
}  // namespace engine::ui

namespace services {

// The splash scene's loading screen: a bar fills over `_duration`, then
// the two choices show in its place: the login button, whose tap signs the
// player in and loads "Game", and "Play without signing in", which loads
// "Game" at once.
//
//   FILLING → READY (bar full, choices shown) → LOGGING_IN → LEAVING
//               │  ↑__________ cancelled or failed ___|         ↑
//               └──────────── without signing in ───────────────┘
//
// Taps while a sign-in runs are ignored, so the game scene is asked for
// once. The union id of a new sign-in goes to the settings under "userId"
// whenever the profile arrives; nothing waits for it. Playing without
// signing in writes no token and leaves "userId" as it is: unset for a
// player who never signed in (videos then ask with no player id), the
// account's own for one still signed in on this device.
class SplashScreen final : public engine::Component {
 public:
  enum class eState { FILLING, READY, LOGGING_IN, LEAVING };
  static constexpr const char* kGameScene = "Game";
  static constexpr const char* kUserIdKey = "userId";

  // Set by the scene.
  float _duration = 2.0f;
  engine::ui::UiSlider* _progressBar = nullptr;
  engine::ui::UiObject* goTap = nullptr;
  engine::ui::UiButton* loginButton = nullptr;  // in goTap; tapping it calls OnclickLogin
  // Shown beside the login button; tapping it calls OnclickPlayWithoutSignIn.
  engine::ui::UiButton* playWithoutSignInButton = nullptr;
  // The bar and its line, put away once the choices show.
  engine::ui::UiObject* goLoading = nullptr;
  AccountService* account = nullptr;
  std::string clientId;

  void Start() override;
  void Update(float deltaTime) override;
  void OnDestroy() override;
  void OnclickLogin();
  void OnclickPlayWithoutSignIn();

  bool complete() const { return _complete; }
  float timer() const { return _timer; }
  eState state() const { return _state; }
  // The sign-in running, if any (0: none).
  engine::RoutineRunner::Id loginRoutine() const { return _loginRoutine; }

 private:
  engine::Routine tapLoginAsync();
  void SetState(eState state);
  void SetChoicesInteractable(bool on);
  void LoadGame(bool fetchProfile);
  static void LogFailure(const AccountError& error);

  bool _complete = false;
  float _timer = 0.0f;
  eState _state = eState::FILLING;
  engine::Signal<>::Id _click = 0, _playWithoutSignInClick = 0;
  engine::RoutineRunner::Id _loginRoutine = 0;
};

}  // namespace services
