/*
 * Runs one job on several threads at once, the caller's included; workers wait on their semaphores
 * between runs.
 */
#include "platform/thread_team.h"

namespace platform {

ThreadTeam::~ThreadTeam() {
  stopping_ = true;
  for (const auto& worker : workers_) {
    worker->go.release();
    worker->thread.join();
  }
}

void ThreadTeam::run(unsigned threads, const std::function<void()>& work) {
  // For 4, three workers join the caller; 0 and 1 use the caller alone.
  const std::size_t others = threads > 0 ? threads - 1 : 0;
  while (workers_.size() < others) {
    Worker& worker = *workers_.emplace_back(std::make_unique<Worker>());
    worker.thread = std::thread([this, &worker] { serve(worker); });
  }
  work_ = &work;
  for (std::size_t i = 0; i < others; ++i) workers_[i]->go.release();
  work();
  // No worker may still be using `work_` on return, as it points to the caller's function.
  for (std::size_t i = 0; i < others; ++i) done_.acquire();
}

void ThreadTeam::serve(Worker& worker) {
  for (;;) {
    worker.go.acquire();
    if (stopping_) return;
    (*work_)();
    done_.release();
  }
}

}  // namespace platform
