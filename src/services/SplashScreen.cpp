/*
 * Fills a timed loading bar, then offers two choices that both lead to LoadGame. Start wires the
 * buttons to the tap handlers, Update fills the bar and moves the state to READY, and the handlers
 * act in that state alone. A login tap starts the tapLoginAsync coroutine, which goes on to
 * LoadGame or puts the state back to READY. State changes go through SetState, which keeps the
 * buttons in step with them.
 */
#include "services/SplashScreen.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiObject.h"
#include "engine/ui/UiSlider.h"

namespace services {

void SplashScreen::Start() {
  _complete = false;
  _timer = 0.0f;
  if (goTap) goTap->SetActive(false);
  if (playWithoutSignInButton) playWithoutSignInButton->object().SetActive(false);
  if (loginButton) _click = loginButton->onClick.Subscribe([this] { OnclickLogin(); });
  if (playWithoutSignInButton) {
    _playWithoutSignInClick = playWithoutSignInButton->onClick.Subscribe([this] { OnclickPlayWithoutSignIn(); });
  }
  if (account) account->Initialize(clientId);
}

void SplashScreen::Update(float deltaTime) {
  // With _duration 2 and frames of 0.5 s, the fourth update brings the bar to 1 and returns; the
  // fifth moves to READY. A _duration of 0 skips this branch at once, so nothing is divided by
  // zero.
  if (!_complete && _timer < _duration) {
    _timer += deltaTime;
    if (_progressBar) _progressBar->SetValue(std::min(1.0f, _timer / _duration));
    return;
  }
  // Only FILLING moves on here: without the test, later frames would reset a running sign-in to
  // READY.
  if (_state == eState::FILLING) SetState(eState::READY);
}

void SplashScreen::OnDestroy() {
  if (loginButton) loginButton->onClick.Unsubscribe(_click);
  if (playWithoutSignInButton) playWithoutSignInButton->onClick.Unsubscribe(_playWithoutSignInClick);
  loginButton = nullptr;
  playWithoutSignInButton = nullptr;
}

void SplashScreen::OnclickLogin() {
  if (_state != eState::READY) {
    // A second sign-in would load the game scene a second time.
    if (_state == eState::LOGGING_IN) engine::Log::Info("#Login# a sign-in is already running; the tap waits for it");
    return;
  }
  engine::Log::Info("#Login# login button tapped");
  engine::Log::Info("#Login# signing in");
  if (!account) {
    engine::Log::Error("#Login# no account service; the game cannot sign in");
    return;
  }
  // Set before the routine starts, because the routine moves the state on itself and a later write
  // here could undo that.
  SetState(eState::LOGGING_IN);
  _loginRoutine = engine().routines().Start(tapLoginAsync(), &gameObject());
}

void SplashScreen::OnclickPlayWithoutSignIn() {
  if (_state != eState::READY) return;
  engine::Log::Info("#Login# playing without signing in");
  LoadGame(false);
}

engine::Routine SplashScreen::tapLoginAsync() {
  // Polled, not a WaitUntil over a capturing lambda: an answer already at
  // hand then runs on without GCC's coroutine temporaries in the way.
  const auto cached = account->GetCachedToken();
  while (!cached->finished()) co_await engine::NextFrame();
  // A cached token skips the login, and with it the profile fetch, so the stored user id stays as
  // it is.
  if (cached->succeeded()) {
    engine::Log::Info("已登录");
    LoadGame(false);
    co_return;
  }
  engine::Log::Info("当前未登录");
  const auto login = account->Login();
  while (!login->finished()) co_await engine::NextFrame();
  if (!login->succeeded()) {
    LogFailure(login->error());
    SetState(eState::READY);
    co_return;
  }
  engine::Log::Info("#Login# signed in");
  LoadGame(true);
}

void SplashScreen::LoadGame(bool fetchProfile) {
  SetState(eState::LEAVING);
  engine().LoadScene(kGameScene);
  // Playing without signing in stops here, so that path works with no account set.
  if (!fetchProfile) return;
  // The settings outlive the splash: the profile may come after it is gone.
  engine::Settings& settings = engine().settings();
  account->FetchProfile()->Then(
      [&settings](const AccountService::Profile& profile) {
        // An empty id is dropped rather than written over one stored earlier.
        if (!profile.unionId.empty()) settings.SetString(kUserIdKey, profile.unionId);
      },
      &SplashScreen::LogFailure);
}

void SplashScreen::LogFailure(const AccountError& error) {
  engine::Log::Warning("encounter exception:" + std::to_string(error.code) + " message:" + error.message);
  if (error.code == AccountService::kCancelled) engine::Log::Info("登录取消");
}

void SplashScreen::SetState(eState state) {
  _state = state;
  switch (state) {
    case eState::FILLING: _complete = false; break;
    case eState::READY:
      _complete = true;
      if (goLoading) goLoading->SetActive(false);
      if (goTap) goTap->SetActive(true);
      if (playWithoutSignInButton) playWithoutSignInButton->object().SetActive(true);
      SetChoicesInteractable(true);
      break;
    case eState::LOGGING_IN:
    case eState::LEAVING: SetChoicesInteractable(false); break;
  }
}

void SplashScreen::SetChoicesInteractable(bool on) {
  if (loginButton) loginButton->interactable = on;
  if (playWithoutSignInButton) playWithoutSignInButton->interactable = on;
}

}  // namespace services
