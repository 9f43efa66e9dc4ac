#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

/// Threads that stay between frames, for work that a frame shares out: starting threads anew for each frame costs
/// more than a millisecond at a dozen of them.
class Workers {
 public:
  Workers() = default;
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;
  ~Workers();

  /// Has `work` called on that many threads at once, this one among them, and returns once every call has.
  void run(unsigned threads, const std::function<void()>& work);

 private:
  void serve(unsigned index);

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  const std::function<void()>* work_ = nullptr;
  unsigned wanted_ = 0;  // of the threads below, those with a lower index take part
  unsigned busy_ = 0;
  std::uint64_t round_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;  // as many as a call has wanted so far
};

}  // namespace platform
