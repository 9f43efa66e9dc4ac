/*
 * Turns the current scene into a flat list of quads and texts, from back to front. collect() takes
 * the placed nodes from collectStage(), skips what cannot be seen and appends what the images,
 * texts and Drawables show; on request it also gathers pictures and texts that may be needed soon.
 * A Curtain keeps such a list together with the motions of its drifting objects, and can then make
 * later frames without the scene. The stage buffers, the fit test, the foresee flag and the last
 * curtain are shared by all callers.
 */
#include "engine/drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/table.h"

namespace engine {

// Neither base has members to register, but as() and driftingOn() recognise components by the
// classType() of these classes.
COMPONENT_TABLE(Drawable) {}
COMPONENT_TABLE(Drifting) {}

namespace {

// Brightness scales the colour channels alone and opacity the alpha alone, so a dimmed object does
// not become see-through.
Colour tinted(Colour colour, const Placed& placed) {
  const float light = placed.brightness;
  return {colour.r * light, colour.g * light, colour.b * light, colour.a * placed.opacity};
}

// Boxes that merely touch do not overlap: one that ends at x = 10 and one that starts there share
// nothing to draw.
bool overlap(const Bounds& a, const Bounds& b) {
  return a.low.x < b.high.x && b.low.x < a.high.x && a.low.y < b.high.y && b.low.y < a.high.y;
}

/// Calls `visit(placed, component)` for the enabled components that can be seen, from back to front.
template <class Visit>
void forEachShown(const std::vector<Placed>& stage, const Visit& visit) {
  for (const Placed& placed : stage) {
    // A determinant of 0 means that the object is squeezed to a line or a point, so it covers no
    // area.
    if (placed.opacity <= 0 || placed.transform.determinant() == 0) continue;
    for (const auto& component : placed.node->components) {
      if (component->enabled()) visit(placed, *component);
    }
  }
}

template <class T>
const T* as(const Component& component) {
  return component.type().isA(T::classType()) ? static_cast<const T*>(&component) : nullptr;
}

/// The text as placed, with its colour opaque, or none where it is empty or falls outside the clip.
std::optional<TextRun> placedText(const Placed& placed, const Text& text) {
  // With a margin, for a text that spills over its box.
  const Vec2 reach = placed.node->size + Vec2{text.style.size, text.style.size} * 4;
  if (!overlap(boundsOf(placed.transform, reach), placed.clip)) return std::nullopt;
  TextRun run = textRunOf(text);
  // Tested after textRunOf(), since the words are only known then.
  if (run.text.empty()) return std::nullopt;
  run.transform = placed.transform;
  run.clip = placed.clip;
  // A fading text keeps one style, so that it is rasterised once.
  run.tint = tinted({.a = std::exchange(run.style.colour.a, 1.0F)}, placed);
  return run;
}

void addText(DrawList& list, const Placed& placed, const Text& text) {
  // A fully transparent text is dropped here and not in placedText(), because collect() also wants
  // foreseen texts that have not faded in yet.
  if (auto run = placedText(placed, text); run && run->tint.a > 0) list.emplace_back(std::move(*run));
}

}  // namespace

// Centre, size and angle are in the object's own units, and the object's transform is applied
// after them. At 90 degrees along is (0, 1) and the other axis (-1, 0), a plain turn without
// stretching. What falls wholly outside the clip is not listed.
void Painter::quad(const std::string& sprite, Vec2 centre, Vec2 size, float degrees, Colour colour, Blend blend) {
  if (colour.a <= 0 || size.x == 0 || size.y == 0 || sprite == "blank") return;
  const float angle = degrees * std::numbers::pi_v<float> / 180;
  const Vec2 along = degrees == 0 ? Vec2{1, 0} : Vec2{std::cos(angle), std::sin(angle)};
  const Transform transform = placed_.transform * Transform{along, {-along.y, along.x}, centre};
  if (!overlap(boundsOf(transform, size), placed_.clip)) return;
  list_.emplace_back(Quad{sprite, size, transform, tinted(colour, placed_), blend, placed_.clip});
}

// The result moves in doublings, so it stays the same over a range of zooms while a text grows.
// For a usual zoom of 1 and a zoom of 3, 3 / 1.25 = 2.4 lies between 2 and 4, so the text is
// lettered at 4; at 1.2 the quotient is below 1 and it stays at 1. The max keeps a shrinking text
// from going below the usual zoom.
float movingTextZoom(float zoom, float usualZoom) {
  return usualZoom * std::exp2(std::max(std::ceil(std::log2(zoom / usualZoom / 1.25F)), 0.0F));
}

namespace {

TextRun runOf(const Text& text, std::string words, bool japanese) {
  TextRun run{.text = std::move(words), .style = text.style, .size = text.object().size()};
  // Size, least size and outline shrink or grow together, so the English lettering keeps its
  // proportions.
  if (!japanese) {
    run.style.size *= run.style.englishScale;
    run.style.minSize *= run.style.englishScale;
    run.style.outline *= run.style.englishScale;
  }
  for (const Ref<Image>& image : text.inlays) {
    // An inlay that is gone, disabled or inactive leaves no gap in the list: those after it move
    // up by one.
    if (image && image->enabled() && image.object().active()) run.inlays.push_back({image->sprite, image->colour});
  }
  return run;
}

// Set before any code runs, so a provider that registers during static initialisation is not
// overwritten later.
constinit bool (*fitTest)(const TextRun&) = nullptr;

}  // namespace

TextRun textRunOf(const Text& text) { return runOf(text, text.get(), isJapanese()); }

bool fitsItsBox(const Text& text, std::string words, bool japanese) {
  return fitTest == nullptr || fitTest(runOf(text, std::move(words), japanese));
}

void provideFitTest(bool (*fits)(const TextRun& run)) { fitTest = fits; }

namespace {

/// `drawers`, when given, gets the node that drew each item.
void collect(DrawList& list, DrawList* ahead, bool withForeseen, DrawList* foreseenTexts,
             std::vector<const Node*>* drawers) {
  // As these buffers are shared between calls, a Drawable's draw() must not lead back into
  // collect(): that would refill the stage while it is being walked.
  static std::vector<Placed> stage;  // kept for their capacity
  static std::vector<Placed> foreseen;
  // Needed even when nothing foreseen is asked for: collectStage() then gets no list to fill, and
  // the loop at the end would walk the nodes of an earlier call.
  foreseen.clear();
  collectStage(stage, ahead != nullptr && withForeseen ? &foreseen : nullptr);

  // Images that stand inside a text are drawn as part of its run. They are gathered from the whole
  // stage beforehand, because an image may come before its text and would otherwise be drawn
  // twice.
  std::vector<const Image*> inlaid;
  for (const Placed& placed : stage) {
    for (const auto& component : placed.node->components) {
      if (const Text* text = as<Text>(*component)) {
        for (const Ref<Image>& image : text->inlays) inlaid.push_back(image.get());
      }
    }
  }

  std::ranges::sort(inlaid);  // to be looked up for every picture

  list.clear();
  if (drawers != nullptr) drawers->clear();
  forEachShown(stage, [&](const Placed& placed, const Component& component) {
    Painter painter(list, placed);
    if (const Image* image = as<Image>(component)) {
      if (!std::ranges::binary_search(inlaid, image))
        painter.quad(image->sprite, {}, placed.node->size, 0, image->colour);
    } else if (const Text* text = as<Text>(component)) {
      addText(list, placed, *text);
    } else if (const Drawable* drawable = as<Drawable>(component)) {
      drawable->draw(painter);
    }
    // Gives this node to the items that were just added: if the list grew from 3 to 5, entries 3
    // and 4 get it and the earlier ones keep theirs. A component that drew nothing changes
    // nothing.
    if (drawers != nullptr) drawers->resize(list.size(), placed.node);
  });

  if (ahead == nullptr) return;
  ahead->clear();
  // When the foreseen objects are not walked, the caller's texts from the last walk are left in
  // place.
  if (foreseenTexts != nullptr && withForeseen) foreseenTexts->clear();
  const auto want = [ahead](const Placed& placed) {
    for (const auto& component : placed.node->components) {
      const Image* image = as<Image>(*component);
      // Plain rectangles and blanks need no picture to be made ready.
      if (image == nullptr || !component->enabled() || image->sprite.empty() || image->sprite == "blank") continue;
      ahead->emplace_back(Quad{image->sprite, placed.node->size, placed.transform});
    }
  };
  // Of what is about to fade in, and of a screen that may come next, what its masks would show: of a long list, only
  // what the first look at it meets. The menu's card list stands unseen for a step as it is made, and all of its
  // cards, decoded then, came to 30 MiB at 1920x1080 beside the pictures of the scene before.
  const auto meets = [](const Placed& placed) {
    return placed.transform.determinant() != 0 && overlap(boundsOf(placed.transform, placed.node->size), placed.clip);
  };
  for (const Placed& placed : stage) {
    if (placed.opacity <= 0 && meets(placed)) want(placed);
  }
  for (const Placed& placed : foreseen) {
    if (meets(placed)) want(placed);
    // Texts are not held to meets(), as placedText() makes its own clip test with a margin; the
    // determinant has to be tested here.
    if (foreseenTexts == nullptr || placed.transform.determinant() == 0) continue;
    for (const auto& component : placed.node->components) {
      const Text* text = as<Text>(*component);
      if (text == nullptr || !component->enabled()) continue;
      if (auto run = placedText(placed, *text)) foreseenTexts->emplace_back(std::move(*run));
    }
  }
}

const Drifting* driftingOn(const Node& node) {
  for (const auto& component : node.components) {
    if (component->enabled() && component->type().isA(Drifting::classType())) {
      return static_cast<const Drifting*>(component.get());
    }
  }
  return nullptr;
}

Curtain lastCurtain;

}  // namespace

namespace {
bool foreseeingAnew = false;
}  // namespace

void foreseeAnew() { foreseeingAnew = true; }
// Asking also resets the flag, so several changes lead to one new look, and only the first to ask
// learns of them.
bool foreseenAnew() { return std::exchange(foreseeingAnew, false); }

void collectDrawList(DrawList& list, DrawList* ahead, bool foreseen, DrawList* foreseenTexts) {
  collect(list, ahead, foreseen, foreseenTexts, nullptr);
}

// Copies all that frameAfter() needs, so the curtain holds no pointer to a node and can outlast
// the scene. From the node that drew each item it climbs to the root and notes the drifting
// objects on the way; an object above many items is recorded once and shared by index.
void Curtain::capture() {
  std::vector<const Node*> drawers;
  collect(items_, nullptr, false, nullptr, &drawers);
  drifts_.clear();
  driftsOf_.assign(items_.size(), {});
  std::vector<std::pair<const Node*, std::size_t>> known;  // each drifting node and its drift
  for (std::size_t item = 0; item < items_.size(); ++item) {
    for (const Node* node = drawers[item]; node != nullptr; node = node->parent) {
      const Drifting* drifting = driftingOn(*node);
      if (drifting == nullptr) continue;
      auto found = std::ranges::find(known, node, &std::pair<const Node*, std::size_t>::first);
      if (found == known.end()) {
        std::function<Pose(double)> motion = drifting->drift();
        // A motion that cannot be told ahead leaves this object where it was captured, while the
        // climb goes on to its parents.
        if (!motion) continue;
        // The world of a node is that of its nearest drawn ancestor's placement times the rest: worked out afresh.
        Transform world = localTransform(*node);
        for (const Node* above = node->parent; above != nullptr; above = above->parent) {
          world = localTransform(*above) * world;
        }
        drifts_.push_back(
            {world, localTransform(*node), static_cast<const NodeState&>(*node), node->punch, std::move(motion)});
        found = known.insert(known.end(), {node, drifts_.size() - 1});
      }
      driftsOf_[item].push_back(found->second);
    }
  }
}

void Curtain::clear() {
  items_.clear();
  drifts_.clear();
  driftsOf_.clear();
}

void Curtain::frameAfter(double seconds, DrawList& list) const {
  struct Change {
    Transform transform;
    float fading = 1;
  };
  std::vector<Change> changes;
  changes.reserve(drifts_.size());
  for (const Drift& drift : drifts_) {
    const Pose pose = drift.motion(seconds);
    NodeState moved = drift.pose;
    moved.position = pose.position.value_or(moved.position);
    moved.scale = pose.scale.value_or(moved.scale);
    // The captured alpha already holds the captured opacity, so only the ratio is applied: from
    // 0.6 to 0.3 halves it. With a captured opacity of 0 there is no ratio, and the alpha is left
    // alone.
    const float fading = pose.opacity && drift.pose.opacity > 0 ? *pose.opacity / drift.pose.opacity : 1;
    // Read from right to left: out of the world into the object's own units, through its new local
    // transform, then through its parent's world, which is world * inverse(local). Under a parent
    // scaled by 2, a move of 4 units thus shifts the items by 8. Zero determinants were skipped
    // when the items were collected, which is what lets these be inverted.
    changes.push_back(
        {drift.world * inverse(drift.local) * localTransform(moved, drift.punch) * inverse(drift.world), fading});
  }
  // Starts from the captured items each time, so frames do not build on one another and may be
  // asked for in any order.
  list = items_;
  for (std::size_t item = 0; item < list.size(); ++item) {
    // The order matters: an inner change was worked out with its ancestors as captured, so it must
    // be applied before theirs.
    for (const std::size_t drift : driftsOf_[item]) {
      const Change& change = changes[drift];
      std::visit(
          [&change](auto& shape) {
            shape.transform = change.transform * shape.transform;
            if constexpr (std::is_same_v<std::decay_t<decltype(shape)>, Quad>) {
              shape.colour.a *= change.fading;
            } else {
              shape.tint.a *= change.fading;
            }
          },
          list[item]);
    }
  }
}

const Curtain& curtain() { return lastCurtain; }

void captureCurtain() { lastCurtain.capture(); }
void dropCurtain() { lastCurtain.clear(); }

std::string visibleText(Object object) {
  std::vector<Placed> stage;
  collectStage(stage);
  // Keeps the placements whose chain of parents reaches the object. If the object is gone, top is
  // null, everything is erased and the result is empty.
  std::erase_if(stage, [top = object.node()](const Placed& placed) {
    const Node* node = placed.node;
    while (node != nullptr && node != top) node = node->parent;
    return node == nullptr;
  });

  std::string all;
  forEachShown(stage, [&all](const Placed&, const Component& component) {
    const Text* text = as<Text>(component);
    // The text's own alpha is tested here, as forEachShown() looks only at the opacity of the
    // placement.
    if (text == nullptr || text->style.colour.a <= 0) return;
    const std::string words = text->get();
    if (!words.empty()) all += (all.empty() ? "" : "\n") + words;
  });
  return all;
}

}  // namespace engine
