#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "services/AccountService.h"

namespace services {

// The game's own accounts, kept on the device: signing in asks for a name
// in a dialog of ours, the token lives in "account_token" in the data
// folder (mode 0600: the player's user alone may read it), the profile in
// "account.json" with a union id made at random on the first sign-in and
// kept from then on. Every answer but the dialog's is at hand at once.
class LocalAccountService final : public AccountService {
 public:
  static constexpr const char* kTokenFile = "account_token";
  static constexpr const char* kProfileFile = "account.json";
  using RandomSource = std::function<uint64_t()>;

  // `random` makes tokens and union ids: the device's entropy in the game,
  // a fixed series in tests. An empty folder keeps everything in memory.
  LocalAccountService(std::string dataFolder, RandomSource random);

  // The dialog the interactive sign-in shows; null while none is on screen.
  void SetDialog(AccountDialog* dialog) override { _dialog = dialog; }
  AccountDialog* dialog() const { return _dialog; }

  bool Initialize(const std::string& clientId) override;
  AccountReply<AccessToken>::Pointer GetCachedToken() override;
  AccountReply<AccessToken>::Pointer Login() override;
  AccountReply<Profile>::Pointer FetchProfile() override;

  std::string TokenPath() const;
  std::string ProfilePath() const;

 private:
  void SignIn(const AccountDialog::Answer& answer, const AccountReply<AccessToken>::Pointer& reply);
  // The profile file, or an error saying what is wrong with it.
  bool ReadProfile(Profile& profile, AccountError& error) const;
  bool WriteProfile(const Profile& profile, std::string& error);
  std::string RandomHex(int digits);

  std::string _dataFolder;
  RandomSource _random;
  AccountDialog* _dialog = nullptr;
  bool _initialized = false;
  // Without a data folder: the token and profile of this run only.
  std::string _memoryToken;
  std::string _memoryProfile;
};

}  // namespace services
