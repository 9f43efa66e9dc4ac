#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <semaphore>
#include <thread>
#include <vector>

namespace platform {

/// Threads that stay between frames and take up one piece of work together, as a frame's painting: starting threads
/// anew for each frame costs more than a millisecond at a dozen of them. Only those that a call wants are woken.
class ThreadTeam {
 public:
  ThreadTeam() = default;
  ThreadTeam(const ThreadTeam&) = delete;
  ThreadTeam& operator=(const ThreadTeam&) = delete;
  ~ThreadTeam();

  /// Has `work` called on that many threads at once, this one among them, and returns once every call has.
  void run(unsigned threads, const std::function<void()>& work);

 private:
  struct Worker {
    std::binary_semaphore go{0};
    std::thread thread;
  };

  void serve(Worker& worker);

  std::vector<std::unique_ptr<Worker>> workers_;  // as many as a call has wanted so far
  std::counting_semaphore<> done_{0};
  const std::function<void()>* work_ = nullptr;
  std::atomic<bool> stopping_ = false;
};

}  // namespace platform
