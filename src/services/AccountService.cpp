/*
 * Checks a client identifier's shape by length and plain character ranges, so the locale plays no
 * part in it.
 */
#include "services/AccountService.h"

#include <algorithm>

namespace services {

bool AccountService::IsClientId(const std::string& clientId) {
  return clientId.size() == 18 && std::all_of(clientId.begin(), clientId.end(),
                                              [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
}

}  // namespace services
