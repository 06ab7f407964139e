#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace services {

// What an account service raises when a request fails: the client
// library's numeric code and its message.
struct AccountError {
  int code = 0;
  std::string message;
};

// The answer to one account request, arriving later on the main thread:
// a routine waits for finished(), or a caller hands in what to do with
// it (Then), which runs once the answer is there, at once if it already is.
template <class T>
class AccountReply {
 public:
  using Pointer = std::shared_ptr<AccountReply<T>>;
  static Pointer Make() { return std::make_shared<AccountReply<T>>(); }

  bool finished() const { return _value.has_value() || _error.has_value(); }
  bool succeeded() const { return _value.has_value(); }
  const T& value() const { return *_value; }
  const AccountError& error() const { return *_error; }

  // The first answer counts; later ones are ignored.
  void Succeed(T value) {
    if (finished()) return;
    _value = std::move(value);
    Deliver();
  }
  void Fail(AccountError error) {
    if (finished()) return;
    _error = std::move(error);
    Deliver();
  }

  void Then(std::function<void(const T&)> onValue, std::function<void(const AccountError&)> onError) {
    _onValue = std::move(onValue);
    _onError = std::move(onError);
    if (finished()) Deliver();
  }

 private:
  void Deliver() {
    auto onValue = std::exchange(_onValue, nullptr);
    auto onError = std::exchange(_onError, nullptr);
    if (_value && onValue) onValue(*_value);
    if (_error && onError) onError(*_error);
  }

  std::optional<T> _value;
  std::optional<AccountError> _error;
  std::function<void(const T&)> _onValue;
  std::function<void(const AccountError&)> _onError;
};

}  // namespace services
