#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Signal.h"
#include "services/AccountDialog.h"

namespace engine::ui {
class UiButton;
class UiObject;
class UiText;
}  // namespace engine::ui

namespace services {

class AccountService;

// The sign-in dialog of the splash scene: a card with the player's name
// and a "Play" button, and a cancel. The name is filled in; what the player
// types replaces it, backspace takes a letter back, the back key cancels. It is what the
// local account service shows for an interactive sign-in. With a script (--login-script) it
// answers by itself a moment after it opens, the way a player would.
class SignInDialog final : public engine::Component, public AccountDialog {
 public:
  // How long a scripted dialog stays open before it answers: long enough
  // for a screenshot to show it.
  static constexpr float kScriptedAnswerSeconds = 0.6f;
  // Letters a name may have (code points).
  static constexpr size_t kLongestName = 20;

  struct Parts {
    engine::ui::UiObject* root = nullptr;  // hidden until asked
    engine::ui::UiText* name = nullptr;
    engine::ui::UiButton* play = nullptr;
    engine::ui::UiButton* cancel = nullptr;
  };

  // Subscribes to the buttons and offers itself to `service` as its dialog.
  void Bind(Parts parts, AccountService* service, std::optional<eAnswer> script);

  void Ask(std::function<void(const Answer&)> done) override;
  void Update(float deltaTime) override;
  void OnDestroy() override;

  bool open() const { return static_cast<bool>(_done); }

 private:
  void Close(eAnswer kind);
  void EditName(const std::string& typed, bool backspace);

  Parts _parts;
  AccountService* _service = nullptr;
  std::optional<eAnswer> _script;
  std::function<void(const Answer&)> _done;
  float _openFor = 0.0f;
  bool _nameEdited = false;
  engine::Signal<>::Id _playClick = 0, _cancelClick = 0;
};

}  // namespace services
