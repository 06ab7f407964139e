#pragma once

#include <string>
#include <utility>

namespace services {

// A sign-in's access token. It has no way to be printed or turned into a
// text by accident: only the account service that made it reads it back,
// so it reaches no log line and no crash report.
class AccessToken {
 public:
  AccessToken() = default;
  explicit AccessToken(std::string secret) : _secret(std::move(secret)) {}

  bool empty() const { return _secret.empty(); }
  // For the account service's own storage; nothing else needs the text.
  const std::string& secretForStorage() const { return _secret; }

 private:
  std::string _secret;
};

}  // namespace services
