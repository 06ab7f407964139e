#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

// A routine that runs over several frames on the main thread:
//
//   engine::Routine Intro() {
//     co_await engine::Wait(0.1);
//     ShowMenu();
//     co_await engine::NextFrame();
//   }
//
// Hand it to RoutineRunner::Start, which runs it at once up to its first
// wait and resumes it on the frame the wait is over. A routine started for a
// scene object stops (without resuming) when the object is destroyed, so a
// member routine may use `this` safely. Lambdas that are coroutines must not
// capture: their captures die with the lambda; pass values as parameters.
class Routine {
 public:
  struct promise_type {
    enum class WaitKind { None, Seconds, Frame, Until };
    WaitKind waitKind = WaitKind::None;
    double secondsLeft = 0;
    std::function<bool()> condition;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : _handle(handle) {}
  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      _handle = std::exchange(other._handle, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool valid() const { return static_cast<bool>(_handle); }
  bool done() const { return !_handle || _handle.done(); }
  Handle handle() const { return _handle; }

 private:
  void Reset() {
    if (_handle) _handle.destroy();
    _handle = {};
  }
  Handle _handle;
};

// co_await Wait(seconds): resume on the first frame on which at least that
// much frame time has passed.
struct Wait {
  explicit Wait(double waitSeconds) : seconds(waitSeconds) {}
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const noexcept {
    handle.promise().waitKind = Routine::promise_type::WaitKind::Seconds;
    handle.promise().secondsLeft = seconds;
  }
  void await_resume() const noexcept {}
};

// co_await NextFrame(): resume on the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const noexcept {
    handle.promise().waitKind = Routine::promise_type::WaitKind::Frame;
  }
  void await_resume() const noexcept {}
};

// co_await WaitUntil(condition): resume on the first frame it holds.
// GCC 12 frees what the condition's lambda captured (a shared_ptr, say) a
// second time when the condition already holds at the co_await; Clang does
// not. Until that is behind us, poll instead:
//   while (!reply->finished()) co_await NextFrame();
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> test) : condition(std::move(test)) {}
  std::function<bool()> condition;
  bool await_ready() const { return condition && condition(); }
  void await_suspend(Routine::Handle handle) {
    handle.promise().waitKind = Routine::promise_type::WaitKind::Until;
    handle.promise().condition = std::move(condition);
  }
  void await_resume() const noexcept {}
};

}  // namespace engine
