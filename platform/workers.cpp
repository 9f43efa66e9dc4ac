/*
 * Runs one function on several threads at once and keeps the helper threads asleep between calls.
 * The caller publishes the work under the mutex with a new round number, does its own share, then
 * waits until the helpers have counted busy_ down to zero.
 */
#include "platform/workers.h"

namespace platform {

Workers::~Workers() {
  {
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void Workers::run(unsigned threads, const std::function<void()>& work) {
  const unsigned others = threads > 0 ? threads - 1 : 0;
  if (others == 0) {
    work();
    return;
  }
  {
    std::unique_lock lock(mutex_);
    while (threads_.size() < others) {
      threads_.emplace_back([this, index = static_cast<unsigned>(threads_.size())] { serve(index); });
    }
    work_ = &work;
    wanted_ = others;
    busy_ = others;
    ++round_;
  }
  wake_.notify_all();
  work();
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return busy_ == 0; });
  work_ = nullptr;
}

void Workers::serve(unsigned index) {
  std::uint64_t seen = 0;
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stopping_ || round_ != seen; });
    if (stopping_) return;
    seen = round_;
    // With wanted_ at 2, helper 2 sits this round out and must not touch busy_.
    if (index >= wanted_) continue;
    const std::function<void()>& work = *work_;
    lock.unlock();
    work();
    lock.lock();
    if (--busy_ == 0) done_.notify_one();
  }
}

}  // namespace platform
