#pragma once

#include <string>

#include "services/AccessToken.h"
#include "services/AccountDialog.h"
#include "services/AccountReply.h"

namespace services {

// The player's account, as the splash signs in with it. The game has one
// implementation of its own (LocalAccountService); a platform's account
// library fits behind the same four calls (docs/services.md). Answers come
// back on the main thread, never inside the call that asked unless the
// answer was at hand.
class AccountService {
 public:
  // The player closed the sign-in without signing in.
  static constexpr int kCancelled = 80002;
  // The sign-in could not be done (no dialog, a broken account file, a
  // client identifier that is not one).
  static constexpr int kFailed = 80001;
  // Nobody is signed in (the cached sign-in found no token).
  static constexpr int kNotSignedIn = 80003;

  struct Profile {
    // Stable for the player, made once; the ad service's user id.
    std::string unionId;
    std::string name;
  };

  virtual ~AccountService() = default;

  // Once, before anything else: the app's client identifier, 18 lower-case
  // letters and digits. False (and logged) when it is not one; every later
  // request then fails with kFailed.
  virtual bool Initialize(const std::string& clientId) = 0;
  // The token of a player still signed in; fails with kNotSignedIn.
  virtual AccountReply<AccessToken>::Pointer GetCachedToken() = 0;
  // Asks the player to sign in; kCancelled when they decline.
  virtual AccountReply<AccessToken>::Pointer Login() = 0;
  // The signed-in player's profile.
  virtual AccountReply<Profile>::Pointer FetchProfile() = 0;
  // The dialog of the scene on screen, for a service that signs in through
  // a dialog of the game's (null when it goes). A platform's library shows
  // its own and ignores this.
  virtual void SetDialog(AccountDialog* dialog) {}

  // 18 characters, each a lower-case letter or a digit.
  static bool IsClientId(const std::string& clientId);
};

}  // namespace services
