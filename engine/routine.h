#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/object.h"

namespace engine {

/// A coroutine that waits in seconds: `co_await Wait{0.25F};`. It may also `co_await` another Routine.
/// Pausing or killing tweens does not touch it.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    std::coroutine_handle<> caller;  // the routine that awaits this one
    std::exception_ptr error;

    struct ReturnToCaller {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
        return self.promise().caller ? self.promise().caller : std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const noexcept { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) noexcept {
    frame_.promise().caller = caller;
    return frame_;
  }
  void await_resume() const {
    if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
  }

  std::coroutine_handle<promise_type> frame() const { return frame_; }

 private:
  explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

  std::coroutine_handle<promise_type> frame_;
};

/// Any wait lasts at least until the next frame, after this frame's removals. `Wait{}` is just that.
struct Wait {
  float seconds = 0;

  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> waiting) const;
  void await_resume() const noexcept {}
};

/// A checked handle to a started routine.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::uint64_t id) : id_(id) {}

  /// It stands still at the wait that it is in, or, called from within, at the next one that it comes to.
  void stop() const;
  /// A stopped routine goes on at once from where it stood, without the rest of that wait.
  void restart() const;
  bool finished() const;

 private:
  std::uint64_t id_ = 0;
};

/// Runs it at once up to its first wait. It ends with its owner.
RoutineHandle startRoutine(Object owner, Routine routine);
/// Calls it later, unless the owner is gone by then.
void callAfter(Object owner, float seconds, std::function<void()> call);

}  // namespace engine
