// Runs are played by worker processes, each taking one run after another, so that a crash costs only the run it hit.

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "engine/json.h"
#include "tools/autoplay/summary.h"

namespace autoplay {

namespace {

constexpr unsigned hangSeconds = 900;  // real ones, for one run: a frame that never ends
constexpr int noRun = -1;

/// Memory that the workers share with this process. It lasts until the program ends.
template <class T>
std::span<T> shared(std::size_t count) {
  void* memory = mmap(nullptr, count * sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) throw std::system_error(errno, std::generic_category(), "mmap");
  std::uninitialized_value_construct_n(static_cast<T*>(memory), count);
  return {static_cast<T*>(memory), count};
}

class Workers {
 public:
  explicit Workers(const Options& options)
      : options_(options),
        outcomes_(shared<Outcome>(options.runs)),
        nextRun_(shared<std::atomic<int>>(1).front()),
        currentRun_(shared<int>(options.jobs)) {}

  std::span<const Outcome> playAll() {
    for (int worker = 0; worker < options_.jobs; ++worker) start(worker);
    while (!running_.empty()) {
      int status = 0;
      const auto ended = running_.extract(wait(&status));
      if (ended.empty() || status == 0) continue;
      const int worker = ended.mapped();
      const std::string how =
          WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : fmt::format("exit code {}", WEXITSTATUS(status));
      if (currentRun_[worker] == noRun) throw std::runtime_error("a worker died outside any run: " + how);
      reportFault(currentRun_[worker], "the program died: " + how);
      start(worker);
    }
    return outcomes_;
  }

 private:
  void start(int worker) {
    currentRun_[worker] = noRun;
    const pid_t process = fork();
    if (process < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (process == 0) work(worker);
    running_[process] = worker;
  }

  [[noreturn]] void work(int worker) {
    for (int run = nextRun_++; run < options_.runs; run = nextRun_++) {
      currentRun_[worker] = run;
      alarm(hangSeconds);
      try {
        playRun(options_.setupOf(run), outcomes_[run]);
      } catch (const std::exception& error) {
        reportFault(run, error.what());
      }
    }
    currentRun_[worker] = noRun;
    std::exit(0);  // NOLINT(concurrency-mt-unsafe): unlike _exit, it lets a sanitizer look for leaks
  }

  void reportFault(int run, std::string_view problem) {
    Outcome& outcome = outcomes_[run];
    outcome.ending = Ending::fault;
    fmt::print("fault at stage {}, turn {}, frame {}: {}\n  repeat with: autoplay {}\n", outcome.stage, outcome.turn,
               outcome.frames, problem, options_.setupOf(run).arguments());
  }

  const Options& options_;
  std::span<Outcome> outcomes_;
  std::atomic<int>& nextRun_;
  std::span<int> currentRun_;  // by worker
  std::map<pid_t, int> running_;
};

int playAndReport(const Options& options) {
  const auto began = std::chrono::steady_clock::now();
  const std::span<const Outcome> outcomes = Workers(options).playAll();
  const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - began;
  const engine::Value summary = summarise(options, outcomes, taken.count());
  fmt::print("{}\n", engine::json::write(summary));
  return summary["faults"].asInt() == 0 ? 0 : 1;
}

}  // namespace

}  // namespace autoplay

int main(int argc, char** argv) try {
  // Nothing may wait in a buffer when the process forks or dies.
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  return autoplay::playAndReport(autoplay::Options::parse({argv + 1, argv + argc}));
} catch (const std::invalid_argument& error) {
  std::fprintf(stderr, "autoplay: %s\n%s", error.what(), autoplay::Options::usage());
  return 2;
} catch (const std::exception& error) {
  std::fprintf(stderr, "autoplay: %s\n", error.what());
  return 2;
}
