/*
 * Decides when the hooks of components run. Changes to the tree are noted and then settled, which
 * compares whether a component is shown with what it was last told. Those newly shown wait for
 * runStartSteps, and started ones with a frame hook are listed for runFrameSteps. While a scene is
 * being built, notes and setEnabled cause no refresh; components are collected instead, and
 * finishBuilding refreshes them together.
 */
#include "engine/component.h"

#include <algorithm>
#include <stdexcept>

#include "engine/phases.h"
#include "engine/world.h"

namespace engine {
namespace {

/// A component in one of the lists below. It is there for as long as its object is.
struct Entry {
  // The handle is tested before the component's pointer is followed, as an entry does not keep its
  // object alive.
  Object object;
  Component* component;
  std::uint64_t order;
};

constexpr unsigned lifeHooks = hookBits({Hook::start, Hook::frame, Hook::shown, Hook::hidden, Hook::destroy});

// Handed out on adoption and again on starting, so components start in the order of their creation
// and step in the order of their starts.
std::uint64_t lastOrder = 0;
bool building = false;
std::vector<Entry> built;     // all that was added while the scene is being built
std::size_t created = 0;      // how many of those get a scene-created hook
std::vector<Entry> noted;     // a stack: hooks that change the tree settle their own notes first
std::size_t settling = 0;     // how many of those an outer call of settle() is working on
std::vector<Entry> starting;  // may hold a component twice
std::vector<Entry> framed;
std::vector<Entry> joining;  // `framed`, before the next frame steps
std::uint64_t started = 0;   // creation steps run, ever

void runHook(Component& component, void (Component::*hook)()) {
  guarded(Lifecycle::typeOf(component).name, component.object(), [&] { (component.*hook)(); });
}

void sortByOrder(std::vector<Entry>& entries) { std::ranges::sort(entries, {}, &Entry::order); }

bool inScene(Object object) {
  while (object.parent()) object = object.parent();
  return object == sceneRoot();
}

}  // namespace

void throwEmptyReference() { throw std::logic_error("an empty reference was used"); }

// Holds the object and a slot instead of a pointer. If the component is not among its object's,
// the reference keeps its defaults.
ComponentRef::ComponentRef(const Component& component) {
  const Object object = component.object();
  for (int slot = 0; slot < object.componentCount(); ++slot) {
    if (object.component(slot) == &component) *this = {object, slot};
  }
}

void Component::setEnabled(bool enabled) {
  enabled_ = enabled;
  if (object_ && !building) Lifecycle::refresh(*this);
}

// The component stays listed until the next frame steps find it resting, so waking it before then
// adds no second entry.
void Component::rest() { resting_ = true; }

void Component::wake() {
  resting_ = false;
  Lifecycle::listForFrames(*this);
}

void Lifecycle::adopt(Node& node, std::unique_ptr<Component> component) {
  component->object_ = Object(&node);
  component->type_ = &component->type();
  component->order_ = ++lastOrder;
  if (building && (component->type_->hooks & (lifeHooks | hookBits({Hook::sceneCreated}))) != 0) {
    built.push_back({component->object_, component.get(), component->order_});
  }
  node.components.push_back(std::move(component));
}

void Lifecycle::note(const Node& node) {
  if (building) return;
  for (const auto& component : node.components) {
    if ((component->type_->hooks & lifeHooks) != 0) noted.push_back({component->object_, component.get(), 0});
  }
}

void Lifecycle::settle() {
  // With three notes, an outer call works on 0 to 2 and sets settling to 3. If a hook then adds
  // two and settles, the inner call begins at 3, works on those two, cuts the list back to 3 and
  // restores settling, and the outer loop goes on where it was.
  const std::size_t first = std::exchange(settling, noted.size());
  for (std::size_t i = first; i < settling; ++i) {
    if (noted[i].object) refresh(*noted[i].component);
  }
  noted.resize(first);
  settling = first;
}

void Lifecycle::refresh(Component& component) {
  const Node& node = *component.object_.node();
  const bool active = node.activeInTree && !node.leaving;
  // Stays set once true, as takeLeave runs onDestroy just for components that have been active.
  component.wasActive_ |= active;
  const bool shown = active && component.enabled_;
  if (std::exchange(component.shown_, shown) == shown) return;

  if (shown && !component.started_ && (component.type_->hooks & hookBits({Hook::start, Hook::frame})) != 0) {
    starting.push_back({component.object_, &component, component.order_});
  }
  listForFrames(component);
  // The hook comes last because it may change the tree and refresh this component again.
  runHook(component, shown ? &Component::onShown : &Component::onHidden);
}

bool Lifecycle::wantsFrames(const Component& component) {
  return component.started_ && component.shown_ && !component.resting_;
}

void Lifecycle::listForFrames(Component& component) {
  if (component.listed_ || !wantsFrames(component) || !component.type_->has(Hook::frame)) return;
  component.listed_ = true;
  joining.push_back({component.object_, &component, component.order_});
}

void Lifecycle::startBuilding() {
  building = true;
  created = 0;
}

// Runs one hook at most and returns the index to go on from, or 0 when done. With five entries, a
// hook at index 1 returns 2, and one at index 4 returns 0.
std::size_t Lifecycle::runSceneCreatedHooks(std::size_t from) {
  // What the scene-created hooks make is listed too, but only to be shown.
  if (from == 0) created = built.size();
  for (std::size_t i = from; i < created; ++i) {
    // Copied, because the hook may add components and so move the list's storage.
    const Entry entry = built[i];
    if (!entry.object || !entry.component->type_->has(Hook::sceneCreated) || !inScene(entry.object)) continue;
    runHook(*entry.component, &Component::onSceneCreated);
    return i + 1 < created ? i + 1 : 0;
  }
  return 0;
}

void Lifecycle::finishBuilding() {
  building = false;
  for (const Entry& entry : std::exchange(built, {})) {
    if (entry.object) refresh(*entry.component);
  }
}

void Lifecycle::runStartSteps() {
  // A start hook may show further components; they start within the same call, in a batch of their
  // own.
  while (!starting.empty()) {
    std::vector<Entry> batch = std::exchange(starting, {});
    sortByOrder(batch);
    for (const auto& [object, component, order] : batch) {
      // One that is hidden by now is dropped here, and refresh lists it again when it is next
      // shown.
      if (!object || !component->shown_ || component->started_) continue;
      component->started_ = true;
      component->order_ = ++lastOrder;
      ++started;
      runHook(*component, &Component::onStart);
      listForFrames(*component);
    }
  }
}

void Lifecycle::runFrameSteps() {
  // Newcomers enter before the hooks run, so the list does not grow under the loop, and a
  // component woken by a hook waits for the next frame.
  if (!joining.empty()) {
    framed.insert(framed.end(), joining.begin(), joining.end());
    joining.clear();
    sortByOrder(framed);
  }
  std::size_t kept = 0;
  for (const Entry& entry : framed) {
    if (!entry.object) continue;
    entry.component->listed_ = wantsFrames(*entry.component);
    if (!entry.component->listed_) continue;
    runHook(*entry.component, &Component::onFrame);
    framed[kept++] = entry;
  }
  framed.resize(kept);
}

void Lifecycle::takeLeave(Object object) {
  for (int slot = 0; slot < object.componentCount(); ++slot) {
    Component& component = *object.component(slot);
    // A leaving node counts as inactive, so a component that was shown gets onHidden before
    // onDestroy.
    refresh(component);
    if (component.wasActive_) runHook(component, &Component::onDestroy);
  }
}

std::uint64_t Lifecycle::startsRun() { return started; }

bool Lifecycle::startsPending() {
  return std::ranges::any_of(starting, [](const Entry& entry) { return entry.object && entry.component->shown_; });
}

void Lifecycle::reset() {
  building = false;
  built.clear();
  starting.clear();
  framed.clear();
  joining.clear();
}

}  // namespace engine
