/*
 * Works out what is shown and what a click would reach, from the scene tree and the pointer's own
 * hit test, and keeps no state between calls. The template shown lists components in tree order,
 * clickReceiver tells which object gets a click at a point, and reachablePoint tries points on a
 * control until one leads back to it. On these rests waitsForPlayer, which adds the game's state
 * flags and decides when Program::settle may stop.
 */
#include "tools/harness/screen.h"

#include <algorithm>
#include <cmath>

#include "engine/drawing.h"
#include "engine/pointer.h"
#include "engine/stage.h"
#include "engine/table.h"
#include "engine/world.h"
#include "platform/text_layout.h"
#include "tools/harness/failure.h"
#include "スクリプト/ゲームマネジャー.h"
#include "スクリプト/パネル.h"

namespace harness {

namespace {

using engine::Control;

std::vector<engine::Placed> stage() {
  std::vector<engine::Placed> placed;
  engine::collectStage(placed);
  return placed;
}

/// Like the stage, but in tree order throughout.
template <class T>
void collectShown(Object root, std::vector<Ref<T>>& found) {
  // Cuts off the whole branch, so nothing below a hidden object or a holder of templates is
  // listed.
  if (!root.active() || root.offstage()) return;
  if (const auto component = root.get<T>()) found.push_back(component);
  for (int i = 0; i < root.childCount(); ++i) collectShown(root.child(i), found);
}

template <class T>
std::vector<Ref<T>> shown(Object root = engine::sceneRoot()) {
  std::vector<Ref<T>> found;
  collectShown(root, found);
  return found;
}

// The search begins at the object itself, so callers who want what surrounds it pass its parent.
template <class T>
Ref<T> nearest(Object object) {
  while (object && !object.get<T>()) object = object.parent();
  return object.get<T>();
}

/// A click rises from what it hits to the nearest object that handles clicks or is a control.
Object clickReceiver(Vec2 point) {
  for (Object object = engine::pointer::hitTest(point); object; object = object.parent()) {
    for (int slot = 0; slot < object.componentCount(); ++slot) {
      // A disabled component lets the click rise further, but a control that is merely not
      // interactable still stops it.
      const engine::Component& component = *object.component(slot);
      const engine::ComponentType& type = component.type();
      if (component.enabled() && (type.has(engine::Hook::click) || type.isA(Control::classType()))) return object;
    }
  }
  return {};
}

// Scrolls the control into view for the test and puts the content back afterwards, so that asking
// leaves the view where it was.
bool canBeReached(Object control) {
  const auto view = nearest<engine::ScrollView>(control.parent());
  if (!view) return reachablePoint(control).has_value();
  const Vec2 scrolled = view->content.position();
  view->reveal(control);
  const bool reached = reachablePoint(control).has_value();
  view->content.setPosition(scrolled);
  return reached;
}

bool isEnabled(const Control& control) { return control.enabled() && control.interactable; }

/// The options do not count: they are no way on.
bool anyControlIsReachable() {
  const auto controls = shown<Control>();
  // Goes backwards since what comes later in the tree tends to lie on top, which finds a reachable
  // control sooner; the answer does not depend on it. The hit tests come last as the costly part.
  return std::any_of(controls.rbegin(), controls.rend(), [](const auto& control) {
    return isEnabled(*control) && !isBoundTo(*control, "_オプション表示") && canBeReached(control.object());
  });
}

// Compares whole names from the end upwards. For "Panel/Button" the object has to be named
// "Button", which leaves "Panel/", and its parent "Panel". The tail "nel/Button" fails at that
// parent, since "nel" does not end with "Panel".
bool pathEndsWith(Object object, std::string_view tail) {
  for (; object && tail.ends_with(object.name()); object = object.parent()) {
    tail.remove_suffix(object.name().size());
    if (tail.empty() || tail == "/") return true;
    if (!tail.ends_with('/')) return false;
    tail.remove_suffix(1);
  }
  return false;
}

}  // namespace

void forEachObject(Object root, const std::function<void(Object)>& visit) {
  if (!root) return;
  visit(root);
  for (int i = 0; i < root.childCount(); ++i) forEachObject(root.child(i), visit);
}

// An object is within itself, and nothing is within an empty ancestor.
bool isWithin(Object object, Object ancestor) {
  while (object && object != ancestor) object = object.parent();
  return static_cast<bool>(object);
}

bool isOnStage(Object object) {
  for (Object above = object; above; above = above.parent()) {
    if (above.offstage()) return false;
  }
  return object.activeInTree();
}

Object findByPath(std::string_view path) {
  Object best;
  int bestRank = -1;
  forEachObject(engine::sceneRoot(), [&](Object object) {
    if (!pathEndsWith(object, path)) return;
    int rank = 0;
    if (isOnStage(object)) {
      const Vec2 centre = object.worldPosition();
      // Rank 2 also goes to a label on a button, as a click on its centre is received by the
      // button that holds it. Rank 1 is shown but covered, rank 0 hidden. Among equals the first
      // in tree order stays, because only a higher rank replaces it.
      rank = isWithin(engine::pointer::hitTest(centre), object) || isWithin(object, clickReceiver(centre)) ? 2 : 1;
    }
    if (rank > bestRank) std::tie(best, bestRank) = std::pair(object, rank);
  });
  if (!best) fail("there is no object \"{}\"", path);
  return best;
}

Object topPanel() {
  const auto panels = shown<game::パネル>();
  return panels.empty() ? Object() : panels.back().object();
}

// The lines come in the order of the stage, which is not tree order throughout.
std::string visibleText(Object root, bool asWrapped) {
  std::string lines;
  for (const engine::Placed& placed : stage()) {
    const Object object(placed.node);
    const auto text = object.get<engine::Text>();
    if (!text || !text->enabled() || !isWithin(object, root)) continue;
    // Skips text that is on the stage but faded out entirely or scaled to nothing.
    if (placed.opacity * text->style.colour.a <= 0 || placed.transform.determinant() == 0) continue;
    std::string line = text->get();
    if (asWrapped && !line.empty()) {
      const platform::TextLayout layout = platform::layOut(engine::textRunOf(*text));
      line.clear();
      for (const std::string& part : layout.lines) line += (line.empty() ? "" : "\n") + part;
    }
    if (!line.empty()) lines += (lines.empty() ? "" : "\n") + line;
  }
  return lines;
}

float drawnTextSize(const engine::Text& text) {
  const engine::Transform transform = engine::restingTransform(*text.object().node());
  // The length of the y axis is the vertical scale whatever the rotation: size 20 under an axis of
  // (0, 1.5) or (1.5, 0) gives 30 both times.
  return platform::layOut(engine::textRunOf(text)).size * std::hypot(transform.yAxis.x, transform.yAxis.y);
}

void scrollTo(Object object) {
  const auto view = nearest<engine::ScrollView>(object.parent());
  // Parts of the view outside its content do not move with it, so there is nothing to reveal for
  // them.
  if (view && isWithin(object.parent(), view->content)) view->reveal(object);
}

std::optional<Vec2> reachablePoint(Object control) {
  const engine::Transform transform = engine::restingTransform(*control.node());
  // Shares of the control's size, tried from the middle outwards: a control 200 wide is tested at
  // x offsets 0, -50, 50, -90 and 90 on each of five heights.
  constexpr std::array fractions{0.0F, -0.25F, 0.25F, -0.45F, 0.45F};
  for (const float y : fractions) {
    for (const float x : fractions) {
      const Vec2 point = transform.apply({control.size().x * x, control.size().y * y});
      if (engine::screenBounds.contains(point) && clickReceiver(point) == control) return point;
    }
  }
  return std::nullopt;
}

std::vector<Ref<Control>> shownControls(Object root) { return shown<Control>(root); }

bool isBoundTo(const Control& control, std::string_view handler) {
  return std::ranges::any_of(control.bindings, [&](const auto& binding) { return binding.matches(handler); });
}

std::vector<Ref<Control>> reachableControls(std::string_view handler) {
  auto controls = shown<Control>();
  std::erase_if(controls, [&](const Ref<Control>& control) {
    return !isEnabled(*control) || (!handler.empty() && !isBoundTo(*control, handler)) ||
           !canBeReached(control.object());
  });
  return controls;
}

// Finds the button even when it is covered or disabled; waitsForPlayer needs that to notice that
// something lies over the board. Empty where neither handler's button is shown.
Object endTurnButton() {
  for (const auto& control : shown<Control>()) {
    if (isBoundTo(*control, "_ターン終了時の処理") || isBoundTo(*control, "_チュートリアル時のターン終了"))
      return control.object();
  }
  return {};
}

bool waitsForPlayer() {
  // The menu and the tutorial have no state in which nothing runs and yet it is not the player's move.
  if (engine::sceneName() != "メインゲーム") return true;
  // An open panel decides alone, whatever the state flags say.
  if (topPanel()) return anyControlIsReachable();
  if (!game::状態::_処理中 && !game::状態::_選択中) return true;
  const Object board = endTurnButton();
  // The flags say busy, yet something that is no panel may cover the board and wait for an answer.
  // That is so when the end-turn button is shown but cannot be hit, while another control can.
  return board && !reachablePoint(board) && anyControlIsReachable();
}

}  // namespace harness
