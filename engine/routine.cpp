/*
 * Runs coroutines and delayed calls as tasks in one list, timed by frame number. Each run goes
 * through proceed, which sets current so that a Wait reached inside can note where and when to
 * resume. Tasks are erased only while none is executing, since erasing one destroys its coroutine
 * frame.
 */
#include "engine/routine.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/phases.h"
#include "engine/world.h"

namespace engine {
namespace {

/// After this many one-frame waits in a row, a routine is taken to be watching for something rather than running.
constexpr int watchingAfter = 3;

/// A started routine or a delayed call.
struct Task {
  std::uint64_t id = 0;
  Object owner;
  std::optional<Routine> routine;
  std::coroutine_handle<> waiting;  // the innermost of the routines that it awaits
  std::function<void()> call;
  std::int64_t dueFrame = 0;
  int shortWaits = 0;
  bool stopped = false;
  bool executing = false;
  bool finished = false;

  bool over() const { return finished || !owner; }
};

std::vector<std::unique_ptr<Task>> tasks;  // by id
std::uint64_t lastId = 0;
Task* current = nullptr;

Task& addTask(Object owner) {
  Task& task = *tasks.emplace_back(std::make_unique<Task>());
  task.id = ++lastId;
  task.owner = owner;
  return task;
}

Task* liveTask(std::uint64_t id) {
  // Ids only grow and tasks are appended, so the list stays sorted. Id 0 is never given out, so a
  // default handle counts as finished.
  const auto found = std::ranges::lower_bound(tasks, id, {}, &Task::id);
  return found != tasks.end() && (*found)->id == id && !(*found)->over() ? found->get() : nullptr;
}

std::int64_t framesFor(float seconds) {
  return std::max<std::int64_t>(1, std::llround(std::ceil((seconds - timeTolerance) / stepSeconds)));
}

void proceed(Task& task) {
  Task* const outer = std::exchange(current, &task);
  task.executing = true;
  if (task.routine) {
    // Resumes the innermost routine, but the outermost is asked whether it is done: an awaited
    // routine hands control back to its caller when it ends.
    task.waiting.resume();
    task.finished = task.routine->frame().done();
    guarded("a routine", task.owner, [&] { task.routine->await_resume(); });
  } else {
    task.finished = true;
    guarded("a delayed call", task.owner, task.call);
  }
  task.executing = false;
  current = outer;
}

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> waiting) const {
  const std::int64_t frames = framesFor(seconds);
  current->waiting = waiting;
  current->dueFrame = frameCount() + frames;
  // One-frame waits in a row count 1, 2, 3 and stay there; a longer wait starts again from 0.
  current->shortWaits = frames > 1 ? 0 : std::min(current->shortWaits + 1, watchingAfter);
}

void RoutineHandle::stop() const {
  if (Task* task = liveTask(id_)) task->stopped = true;
}

void RoutineHandle::restart() const {
  Task* task = liveTask(id_);
  // A routine that stops and restarts itself only has the mark cleared, as a coroutine that is not
  // suspended must not be resumed.
  if (task != nullptr && std::exchange(task->stopped, false) && !task->executing) proceed(*task);
}

bool RoutineHandle::finished() const { return liveTask(id_) == nullptr; }

RoutineHandle startRoutine(Object owner, Routine routine) {
  if (!owner) return {};
  Task& task = addTask(owner);
  task.waiting = task.routine.emplace(std::move(routine)).frame();
  proceed(task);
  return RoutineHandle(task.id);
}

void callAfter(Object owner, float seconds, std::function<void()> call) {
  Task& task = addTask(owner);
  task.call = std::move(call);
  task.dueFrame = frameCount() + framesFor(seconds);
}

namespace routines {

void advance() {
  // Goes by index up to the old count, since a task run here may append others and move the list's
  // storage.
  for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
    Task& task = *tasks[i];
    if (task.dueFrame <= frameCount() && !task.stopped && !task.over()) proceed(task);
  }
  sweep();
}

void sweep() {
  if (current == nullptr) std::erase_if(tasks, [](const auto& task) { return task->over(); });
}

bool running() {
  return std::ranges::any_of(
      tasks, [](const auto& task) { return !task->over() && !task->stopped && task->shortWaits < watchingAfter; });
}

}  // namespace routines
}  // namespace engine
