// The widgets that place other objects.

#include <algorithm>
#include <cmath>

#include "engine/stage.h"
#include "engine/table.h"
#include "engine/widgets.h"

namespace engine {
namespace {

constexpr float unitsPerNotch = 120;
constexpr float shortestThumb = 60;
constexpr float thumbReach = 16;  // a finger may miss the thin thumb by this much

int activeChildren(Object object) {
  return static_cast<int>(std::ranges::count_if(object.node()->children, &Node::active));
}

float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

}  // namespace

COMPONENT_TABLE(Layout) {}

// Fills cells row by row from the top left, around the object's own centre. With `centred`, a
// short last row is centred by its own width: with 3 columns, 5 active children and cells 100
// wide, the second row is 200 wide, so its two children stand at x -50 and 50.
void Layout::arrange() const {
  const int count = activeChildren(object());
  // Zero when no child is active, but then the loop skips them all and never divides by it.
  const int perRow = columns > 0 ? columns : count;
  const Vec2 box = centred ? extent() : object().size();
  int index = 0;
  for (Node* child : object().node()->children) {
    if (!child->active) continue;
    const int row = index / perRow;
    const int column = index++ % perRow;
    // Skipped after `index` has moved on, so a lifted child keeps its cell free and the others do
    // not close up.
    if (child->lifted) continue;
    const float width = centred ? static_cast<float>(std::min(perRow, count - row * perRow)) * cell.x : box.x;
    child->position = {(static_cast<float>(column) + 0.5F) * cell.x - width / 2,
                       box.y / 2 - (static_cast<float>(row) + 0.5F) * cell.y};
  }
}

Vec2 Layout::extent() const {
  const int count = activeChildren(object());
  if (count == 0) return {};
  const int perRow = columns > 0 ? std::min(columns, count) : count;
  // Rounds up: 5 children at 3 per row give (5 + 2) / 3 = 2 rows.
  const int rows = (count + perRow - 1) / perRow;
  return {static_cast<float>(perRow) * cell.x, static_cast<float>(rows) * cell.y};
}

COMPONENT_TABLE(ScrollView) { TRANSIENT(content, thumb); }

// The way the content travels as `scrolled` grows: left for a single row, up for anything else.
Vec2 ScrollView::direction() const {
  const Ref<Layout> layout = content.get<Layout>();
  return layout && layout->columns == 0 ? Vec2{-1, 0} : Vec2{0, 1};
}

float ScrollView::length(Vec2 size) const { return std::abs(dot(size, direction())); }
float ScrollView::scrolled() const { return dot(content.position(), direction()); }

float ScrollView::range() const {
  const Ref<Layout> layout = content.get<Layout>();
  return layout ? std::max(0.0F, length(layout->extent()) - length(object().size())) : 0;
}

// Moves the content along `direction` alone and leaves its other coordinate as it was.
void ScrollView::scrollTo(float distance) {
  const Vec2 along = direction();
  const float most = range();
  distance = std::clamp(distance, 0.0F, most);
  content.setPosition(content.position() + along * (distance - scrolled()));

  thumb.setActive(most > 0);
  // Also keeps the division by `most` below from meeting zero.
  if (!thumb.active()) return;
  const float view = length(object().size());
  const float track = length(thumb.parent().size());
  const float span = std::min(track, std::max(shortestThumb, track * view / (view + most)));
  // With a track of 400, a view of 500 and 500 to scroll, the thumb is 200 long and its middle
  // runs from 100 at the start to -100 at the end.
  const float middle = (track - span) * (0.5F - distance / most);
  thumb.setSize(along.x == 0 ? Vec2{thumb.size().x, span} : Vec2{span, thumb.size().y});
  thumb.setPosition(thumb.position() + along * (middle - dot(thumb.position(), along)));
}

// The content may have grown or shrunk.
void ScrollView::onFrame() { scrollTo(scrolled()); }

void ScrollView::onDragBegin(const PointerEvent& event) {
  const Vec2 grip = thumb.size() + Vec2{thumbReach, thumbReach} * 2;
  // The first drag event's delta counts from the press, so this tests the point where the pointer
  // went down.
  thumbHeld_ = thumb.active() && boundsOf(restingTransform(*thumb.node()), grip).contains(event.position - event.delta);
}

void ScrollView::onDrag(const PointerEvent& event) {
  const Transform view = restingTransform(*object().node());
  float moved = dot(view.undo(view.origin + event.delta), direction());
  // The thumb runs against the content, and its shorter way stands for the whole range: 500 over a
  // free track of 200 makes 2.5 units for each one dragged.
  if (thumbHeld_) moved *= -range() / std::max(1.0F, length(thumb.parent().size() - thumb.size()));
  scrollTo(scrolled() + moved);
}

void ScrollView::onWheel(const PointerEvent& event) { scrollTo(scrolled() - event.delta.y * unitsPerNotch); }

void ScrollView::reveal(Object object) {
  if (!object) return;
  const Vec2 inView = restingTransform(*this->object().node()).undo(object.worldPosition());
  const float ahead = -dot(inView, direction());
  const float room = std::max(0.0F, (length(this->object().size()) - length(object.size() * object.scale())) / 2);
  // Scrolls no further than needed: in a view of 500, an object 100 long has 200 of room either
  // side, so at 250 ahead it scrolls by 50, and at 150 not at all. One longer than the view is
  // centred.
  scrollTo(scrolled() + ahead - std::clamp(ahead, -room, room));
}

}  // namespace engine
