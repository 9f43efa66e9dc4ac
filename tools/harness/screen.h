#pragma once

// What a player sees, and can reach with the pointer.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/widgets.h"

namespace harness {

using engine::Object;
using engine::Ref;
using engine::Vec2;

/// The object and all below it in tree order, hidden ones and templates too.
void forEachObject(Object root, const std::function<void(Object)>& visit);
bool isWithin(Object object, Object ancestor);
/// Active, and under no holder of templates or piles.
bool isOnStage(Object object);

/// By its scene path or the tail of one. Among several, one that can be hit comes first, then one that is shown.
Object findByPath(std::string_view path);

/// The topmost open panel, or nothing.
Object topPanel();
/// Every text that shows at or below that object, one to a line; `asWrapped`, with a line break too wherever the
/// layout wrapped one.
std::string visibleText(Object root, bool asWrapped = false);
/// How high the text's font is drawn in screen units, once it has shrunk to fit and every scale above it is applied.
/// Punches and other passing effects do not count.
float drawnTextSize(const engine::Text& text);

/// Moves the scroll view that the object lies in, if any, so that it shows.
void scrollTo(Object object);
/// A point at which a click goes to that control, as near its middle as can be found.
std::optional<Vec2> reachablePoint(Object control);

/// The controls that are shown at or below that object, covered or not.
std::vector<Ref<engine::Control>> shownControls(Object root);
bool isBoundTo(const engine::Control& control, std::string_view handler);
/// The enabled controls that a click can reach, be it after scrolling, in tree order; or only those of one handler.
std::vector<Ref<engine::Control>> reachableControls(std::string_view handler = {});

Object endTurnButton();
/// Whether the player could act now: on the board, or on whatever covers it.
bool waitsForPlayer();

}  // namespace harness
