#pragma once

#include <functional>
#include <string>

namespace services {

// The sign-in dialog the local account service shows: a name and a "Play"
// button, or a cancel. The splash scene provides one (SignInDialog).
class AccountDialog {
 public:
  enum class eAnswer { PLAY, CANCEL, FAIL };
  struct Answer {
    eAnswer kind = eAnswer::CANCEL;
    std::string name;
  };

  virtual ~AccountDialog() = default;
  // Shows the dialog; `done` runs once, when the player has answered.
  virtual void Ask(std::function<void(const Answer&)> done) = 0;
};

}  // namespace services
