// Runs sequences. Each is a queue of groups: an element and those joined to it.

#include <algorithm>
#include <cmath>
#include <list>
#include <numbers>
#include <optional>

#include "engine/phases.h"
#include "engine/tween.h"
#include "engine/world.h"

namespace engine {
namespace {

/// A tween; a wait, which is a tween without a target; or a call, which takes no time.
struct Element {
  Tween tween;
  std::function<void()> call;
  bool joined = false;
  Tween::Apply apply;  // set while the tween is under way

  bool endless() const { return tween.loops < 0; }
};

// Groups wait in `later` and move one at a time into `current`, where elements are erased as they
// end. A call may append to its own chain, since that touches only `later`.
struct Chain {
  std::uint64_t id = 0;
  std::optional<Object> owner;
  std::list<Element> current;  // what is left of the group under way
  std::list<Element> later;
  double elapsed = 0;      // since that group began
  double groupLength = 0;  // of its longest element that has ended
  bool paused = false;
  bool over = false;
  bool begun = false;  // it has advanced once
};

// Ids only grow and chains are added at the end, so liveChain() can search by halves. The pointers
// keep a Chain in place when one of its calls starts a sequence and the vector grows.
std::vector<std::unique_ptr<Chain>> chains;  // by id
std::uint64_t lastId = 0;
// While set, sweep() removes nothing, so that a call may kill sequences without shifting the
// indexes that tweens::advance() walks by.
bool advancing = false;

Chain* liveChain(std::uint64_t id) {
  const auto found = std::ranges::lower_bound(chains, id, {}, &Chain::id);
  return found != chains.end() && (*found)->id == id && !(*found)->over ? found->get() : nullptr;
}

// Elements added after the sequence has ended or been killed are dropped.
void append(std::uint64_t id, Element element) {
  if (Chain* chain = liveChain(id)) chain->later.push_back(std::move(element));
}

void sweep() {
  if (!advancing) std::erase_if(chains, [](const auto& chain) { return chain->over; });
}

float bounce(float t) {
  const auto arc = [t](float middle, float height) { return 7.5625F * (t - middle) * (t - middle) + height; };
  if (t < 4.0F / 11) return arc(0, 0);
  if (t < 8.0F / 11) return arc(6.0F / 11, 0.75F);
  if (t < 10.0F / 11) return arc(9.0F / 11, 0.9375F);
  return arc(21.0F / 22, 0.984375F);
}

float eased(Ease ease, float t) {
  constexpr float overshoot = 1.70158F;
  const float left = 1 - t;
  switch (ease) {
    case Ease::linear: return t;
    case Ease::inQuad: return t * t;
    case Ease::outQuad: return 1 - left * left;
    case Ease::inOutQuad: return t < 0.5F ? 2 * t * t : 1 - 2 * left * left;
    case Ease::inOutSine: return (1 - std::cos(std::numbers::pi_v<float> * t)) / 2;
    case Ease::outBack: return 1 + left * left * (overshoot - (overshoot + 1) * left);
    case Ease::outBounce: return bounce(t);
  }
  return t;
}

// For a tween of 2 seconds that goes back and forth, time 2.5 is 1.25 runs: the second run is the
// way back, so the easing gets 1 - 0.25 = 0.75.
float progressAt(const Tween& tween, double time) {
  if (tween.seconds <= 0) return 1;
  const double runs = std::max(0.0, time) / tween.seconds;
  const auto within = static_cast<float>(runs - std::floor(runs));
  const bool returning = tween.backAndForth && static_cast<std::int64_t>(runs) % 2 == 1;
  return eased(tween.ease, returning ? 1 - within : within);
}

void show(Element& element, float progress) {
  const Tween& tween = element.tween;
  if (!tween.target || !tween.begin) return;
  guarded("a tween", tween.target, [&] {
    // begin() waits for the first show, so it runs only once the earlier groups have ended and the
    // delay has passed.
    if (!element.apply) element.apply = tween.begin();
    element.apply(progress);
  });
}

/// Brings the element up to the chain's time, and tells whether it has ended.
bool update(Chain& chain, Element& element) {
  if (element.call) {
    // Once its owner tests false, a call is skipped but still counts as ended, so the chain goes
    // on.
    if (!chain.owner || *chain.owner) guarded("a sequence's call", chain.owner.value_or(Object()), element.call);
    return true;
  }
  const Tween& tween = element.tween;
  // A wait without end would hold the chain for good. It ends at once instead, and its group's
  // length becomes all the time elapsed, so that none of it carries over.
  if (element.endless() && !tween.target) {
    chain.groupLength = chain.elapsed;
    return true;
  }
  // The delay counts once, not per loop: delay 0.5, 1 second and 2 loops make 2.5.
  const double length = tween.delay + std::max<double>(0, tween.seconds) * tween.loops;
  if (!element.endless() && chain.elapsed + timeTolerance >= length) {
    // The last position is set without easing; an even number of runs back and forth ends where it
    // began.
    show(element, tween.backAndForth && tween.loops % 2 == 0 ? 0 : 1);
    chain.groupLength = std::max(chain.groupLength, length);
    return true;
  }
  if (chain.elapsed + timeTolerance >= tween.delay) show(element, progressAt(tween, chain.elapsed - tween.delay));
  return false;
}

void beginNextGroup(Chain& chain) {
  // After a group of 0.5 seconds that ended at 0.52, the next starts at 0.02, so step sizes add no
  // drift. A group of calls alone has length 0 and passes on all its time.
  chain.elapsed -= std::exchange(chain.groupLength, 0);  // the remainder carries over
  // The first waiting element is taken even when it is marked joined; `later` must not be empty.
  const auto end = std::ranges::find(std::next(chain.later.begin()), chain.later.end(), false, &Element::joined);
  chain.current.splice(chain.current.end(), chain.later, chain.later.begin(), end);
}

void advance(Chain& chain) {
  chain.begun = true;
  chain.elapsed += stepSeconds;
  // A group that ends makes room for the next within the same step. `later` is looked at only
  // after the calls have run, so a last call can still extend its chain.
  while (true) {
    for (auto element = chain.current.begin(); element != chain.current.end();) {
      if (chain.paused || chain.over) return;  // by the call before this element
      element = update(chain, *element) ? chain.current.erase(element) : std::next(element);
    }
    if (!chain.current.empty()) return;
    if (chain.later.empty()) break;
    beginNextGroup(chain);
  }
  chain.over = true;
}

}  // namespace

// An empty sequence is over at its first step, so elements have to be added before that.
Sequence Sequence::start() {
  chains.emplace_back(std::make_unique<Chain>())->id = ++lastId;
  return Sequence(lastId);
}

Sequence Sequence::start(Object owner) {
  const Sequence sequence = start();
  chains.back()->owner = owner;
  return sequence;
}

Sequence Sequence::then(Tween tween) const {
  append(id_, {.tween = std::move(tween)});
  return *this;
}

Sequence Sequence::wait(float seconds) const { return then({.seconds = seconds}); }

Sequence Sequence::call(std::function<void()> step) const {
  append(id_, {.call = std::move(step)});
  return *this;
}

Sequence Sequence::join(Tween tween) const {
  append(id_, {.tween = std::move(tween), .joined = true});
  return *this;
}

Sequence Sequence::joinCall(std::function<void()> step) const {
  append(id_, {.call = std::move(step), .joined = true});
  return *this;
}

bool Sequence::running() const { return liveChain(id_) != nullptr; }

// The tween stays where it stands, without its end being shown; during a step the chain is only
// marked.
void Sequence::kill() const {
  if (Chain* chain = liveChain(id_)) chain->over = true;
  sweep();
}

Sequence play(Tween tween) { return Sequence::start().then(std::move(tween)); }

void pauseAllTweens() {
  for (const auto& chain : chains) chain->paused = true;
}

void resumeAllTweens() {
  for (const auto& chain : chains) chain->paused = false;
}

void killAllTweens() {
  for (const auto& chain : chains) chain->over = true;
  sweep();
}

void hurryTweensOf(Object target) {
  for (const auto& chain : chains) {
    for (auto* elements : {&chain->current, &chain->later}) {
      for (Element& element : *elements) {
        // With no seconds left, the tween ends as soon as its delay is over; an endless one has no
        // end to jump to.
        if (element.tween.target == target && !element.endless()) element.tween.seconds = 0;
      }
    }
  }
}

void tweens::advance() {
  advancing = true;
  // Those that a call starts lie beyond `count`, and wait for the next step.
  for (std::size_t i = 0, count = chains.size(); i < count; ++i) {
    if (!chains[i]->paused && !chains[i]->over) engine::advance(*chains[i]);
  }
  advancing = false;
  sweep();
}

// An endless tween with a target, once under way, keeps its whole chain from counting, even beside
// joined elements that will end.
bool tweens::running() {
  const auto goesOnForever = [](const Element& element) { return element.endless() && element.tween.target; };
  return std::ranges::any_of(chains, [&](const auto& chain) {
    return !chain->paused && !chain->over && std::ranges::none_of(chain->current, goesOnForever);
  });
}

bool tweens::waitingForTheirFirstStep() {
  // Only a tween that has something to move changes the picture at once; a wait or a call does not, but the groups
  // after calls begin in the same step.
  const auto movesAtOnce = [](const Element& element) {
    // The first advance puts the chain's clock at one step, so a longer delay shows nothing then.
    return element.tween.target && element.tween.begin && element.tween.delay <= stepSeconds;
  };
  return std::ranges::any_of(chains, [&](const auto& chain) {
    if (chain->begun || chain->paused || chain->over) return false;
    for (auto group = chain->later.begin(); group != chain->later.end();) {
      const auto end = std::ranges::find(std::next(group), chain->later.end(), false, &Element::joined);
      if (std::any_of(group, end, movesAtOnce)) return true;
      if (std::any_of(group, end, [](const Element& element) { return !element.call; })) return false;
      group = end;
    }
    return false;
  });
}

}  // namespace engine
