/*
 * Signs a player in on the device alone: the dialog's answer becomes a profile and a fresh random
 * token, kept as files in the data folder or, when the folder is empty, in memory. Initialize must
 * accept the client identifier first, or the requests fail with kFailed. Login gives the dialog a
 * callback to SignIn, which later fills the reply Login has already returned. GetCachedToken and
 * FetchProfile read back what SignIn stored and answer before they return.
 */
#include "services/LocalAccountService.h"

#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "engine/DurableFile.h"
#include "engine/Log.h"

namespace services {
namespace {

constexpr unsigned kPlayerOnly = 0600;

// Blank text gives an empty string. For " Ann\n" the first kept index is 1 and the last is 3, so
// three characters are taken.
std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

}  // namespace

LocalAccountService::LocalAccountService(std::string dataFolder, RandomSource random)
    : _dataFolder(std::move(dataFolder)), _random(std::move(random)) {}

std::string LocalAccountService::TokenPath() const {
  return _dataFolder.empty() ? std::string() : _dataFolder + "/" + kTokenFile;
}

std::string LocalAccountService::ProfilePath() const {
  return _dataFolder.empty() ? std::string() : _dataFolder + "/" + kProfileFile;
}

bool LocalAccountService::Initialize(const std::string& clientId) {
  _initialized = IsClientId(clientId);
  if (!_initialized) {
    engine::Log::Error("#Login# the client identifier \"" + clientId +
                       "\" is not 18 lower-case letters and digits; signing in is off until the setting is mended");
  }
  return _initialized;
}

AccountReply<AccessToken>::Pointer LocalAccountService::GetCachedToken() {
  auto reply = AccountReply<AccessToken>::Make();
  if (!_initialized) {
    reply->Fail({kFailed, "the account service has no valid client identifier"});
    return reply;
  }
  std::string token = _memoryToken;
  // With a folder the file alone counts. A missing or blank one leaves the token empty, which is
  // answered below as nobody signed in.
  if (!_dataFolder.empty()) {
    token = Trimmed(engine::DurableFile::Read(TokenPath()).value_or(""));
    // Someone widened the file's mode: the token is the player's alone.
    struct stat info {};
    // The mask keeps the group and other bits: 0644 leaves 0044 and is put right, 0600 leaves 0.
    // The token is handed out either way.
    if (!token.empty() && ::stat(TokenPath().c_str(), &info) == 0 && (info.st_mode & 0077) != 0) {
      ::chmod(TokenPath().c_str(), kPlayerOnly);
      engine::Log::Warning("#Login# " + TokenPath() + " was readable by others; it is the player's alone again");
    }
  }
  if (token.empty()) {
    reply->Fail({kNotSignedIn, "nobody is signed in on this device"});
  } else {
    reply->Succeed(AccessToken(token));
  }
  return reply;
}

AccountReply<AccessToken>::Pointer LocalAccountService::Login() {
  auto reply = AccountReply<AccessToken>::Make();
  if (!_initialized) {
    reply->Fail({kFailed, "the account service has no valid client identifier"});
    return reply;
  }
  if (!_dialog) {
    reply->Fail({kFailed, "no sign-in dialog is on screen"});
    return reply;
  }
  // The callback shares ownership of the reply, so it lasts until the player answers even if the
  // caller lets go of it. The service is held by a bare pointer and must still exist by then.
  _dialog->Ask([this, reply](const AccountDialog::Answer& answer) { SignIn(answer, reply); });
  return reply;
}

void LocalAccountService::SignIn(const AccountDialog::Answer& answer, const AccountReply<AccessToken>::Pointer& reply) {
  switch (answer.kind) {
    case AccountDialog::eAnswer::CANCEL: reply->Fail({kCancelled, "the player closed the sign-in"}); return;
    case AccountDialog::eAnswer::FAIL: reply->Fail({kFailed, "the sign-in did not go through; try again"}); return;
    case AccountDialog::eAnswer::PLAY: break;
  }
  Profile profile;
  AccountError readError;
  // A damaged profile file is made anew: the name and union id are the
  // player's only ids here, and a broken file cannot give them back.
  if (!ReadProfile(profile, readError) && readError.code != kNotSignedIn) {
    engine::Log::Warning("#Login# " + readError.message + "; a new profile is made");
  }
  // ReadProfile fills the profile only when it succeeds, so an empty id means a first sign-in or a
  // damaged file. A known player keeps the old id.
  if (profile.unionId.empty()) profile.unionId = RandomHex(32);
  const std::string name = Trimmed(answer.name);
  // A blank answer keeps the name already stored.
  if (!name.empty()) profile.name = name;
  std::string error;
  // The profile is written before the token: if it fails, no new token is stored, while the other
  // order could leave a token with no profile for FetchProfile to read.
  if (!WriteProfile(profile, error)) {
    reply->Fail({kFailed, error});
    return;
  }
  const std::string token = RandomHex(48);
  if (_dataFolder.empty()) {
    // The line end added here is trimmed off again by GetCachedToken.
    _memoryToken = token;
  } else if (!engine::DurableFile::Write(TokenPath(), token + "\n", &error, kPlayerOnly)) {
    reply->Fail({kFailed, error});
    return;
  }
  reply->Succeed(AccessToken(token));
}

AccountReply<AccountService::Profile>::Pointer LocalAccountService::FetchProfile() {
  auto reply = AccountReply<Profile>::Make();
  Profile profile;
  AccountError error;
  if (!_initialized) {
    reply->Fail({kFailed, "the account service has no valid client identifier"});
  } else if (ReadProfile(profile, error)) {
    reply->Succeed(profile);
  } else {
    reply->Fail(error);
  }
  return reply;
}

bool LocalAccountService::ReadProfile(Profile& profile, AccountError& error) const {
  // An empty memory text stands for no profile, just as a missing file does, so both end in
  // kNotSignedIn.
  const std::optional<std::string> text =
      _dataFolder.empty() ? (_memoryProfile.empty() ? std::nullopt : std::optional<std::string>(_memoryProfile))
                          : engine::DurableFile::Read(ProfilePath());
  if (!text) {
    error = {kNotSignedIn, "nobody has signed in on this device yet"};
    return false;
  }
  // With exceptions turned off, unreadable text parses to a discarded value. That is not an
  // object, so it takes the same kFailed path as a missing or empty id.
  const auto document = nlohmann::json::parse(*text, nullptr, false);
  if (!document.is_object() || !document.contains("unionId") || !document["unionId"].is_string() ||
      document["unionId"].get<std::string>().empty()) {
    error = {kFailed, ProfilePath() + " is damaged (it needs a text \"unionId\")"};
    return false;
  }
  profile.unionId = document["unionId"].get<std::string>();
  profile.name = document.value("name", std::string());
  return true;
}

bool LocalAccountService::WriteProfile(const Profile& profile, std::string& error) {
  const std::string text = nlohmann::json{{"unionId", profile.unionId}, {"name", profile.name}}.dump();
  if (_dataFolder.empty()) {
    _memoryProfile = text;
    return true;
  }
  return engine::DurableFile::Write(ProfilePath(), text, &error, kPlayerOnly);
}

std::string LocalAccountService::RandomHex(int digits) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  // One draw gives up to 16 digits, lowest four bits first, so a 32-digit id takes two draws and a
  // 48-digit token three. A draw of 0x2f gives "f2" and then fourteen zeros.
  while (static_cast<int>(text.size()) < digits) {
    uint64_t bits = _random();
    for (int i = 0; i < 16 && static_cast<int>(text.size()) < digits; ++i, bits >>= 4) text += kDigits[bits & 15];
  }
  return text;
}

}  // namespace services
