#pragma once

// The screens of the events that go on after the choice. Each fills the event's window.

#include "scenes/events/event_sheet.h"

namespace scenes {

/// Makes the `_選択時画面` of a `結果を見せるイベント`, and gives a sheet that builds on it.
EventSheet choiceScreen(const EventSheet& sheet);

/// Where a result screen has its prize or picture.
inline constexpr Box prizeBox = square(0, -16, 420);
inline constexpr Box headlineBox{0, 318, 1600, 120};

/// A transparent screen that takes no input, with rays and sparkles around the prize, in its child "後光".
Object rewardScreen(const EventSheet& sheet, std::string name);
Ref<Text> headline(Object screen, Words words);
/// The place for a display card, which is shown at that scale.
Object prizePlace(Object screen, float scale = 1);
/// A transparent screen with bad news, a picture of "イベントの絵" and a word of comfort.
Object letdownScreen(const EventSheet& sheet, std::string name, Words news, const std::string& art, Words comfort);
/// The learn-or-refuse screen of a `スキルに出会うイベント`.
void learnScreen(const EventSheet& sheet, Words news, float cardScale = 1);

}  // namespace scenes
