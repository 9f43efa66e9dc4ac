#pragma once

// An event is an entry of the table "イベント", named after its class, and a function that lays out one of its panels:
//
//   void inn(Ref<game::宿屋> event, const EventSheet& sheet) {
//     sheet.storyBeside();
//     sheet.offer(1, besideStory(1, 1), alone, "_アイテム");
//     event->_価格テキスト = sheet.accept({"泊まる", "Stay"}, "_泊まる", {coins(-event->_価格), life(+1)});
//     sheet.decline(noThanks, "_やめておく");
//   }
//   eventPanels(holder, inn);

#include <string>
#include <vector>

#include "scenes/panel_frame.h"
#include "scenes/pieces.h"
#include "スクリプト/イベントスクリプト/イベント.h"

namespace scenes {

/// What a choice gives or, when negative, costs.
struct Change {
  const char* icon;
  int amount;
};
constexpr Change coins(int amount) { return {"coin", amount}; }
constexpr Change trust(int amount) { return {"trust", amount}; }
constexpr Change life(int amount) { return {"heart", amount}; }

/// The scale of an offer place at rest, and under the pointer.
struct Zoom {
  float rest = 1;
  float hover = 1.075F;
};
inline constexpr Zoom labelled{0.9F, 1};
inline constexpr float labelledY = 12;
inline constexpr Zoom alone{1.15F, 1.25F};

/// Of the rarities 0 to 3.
Words rarityName(int rarity);

inline const Words noThanks{"やめておく", "No, thanks"};

/// What `storyBeside` leaves free of the window.
inline constexpr Box besideStoryBox{325, 45, 1050, 650};
/// Where the `number`th (from 1) of one or two display cards stands in that space.
Box besideStory(int number, int count);

/// The window of one event panel, while it is being built.
struct EventSheet {
  /// Builds the frame, the title and the rarity on the event's object, and sets its base price.
  EventSheet(Object root, const Entry& entry, const Entry& variant);

  /// A small picture and the story in a strip along the top, which ends at y = 255.
  void storyAbove() const;
  /// A large picture over the story, in the left third.
  void storyBeside() const;

  /// Four places side by side under `storyAbove`, bound to "_1つ目<verb>" and so on.
  void fourOffers(const std::string& verb, Zoom zoom, float y = -20) const;
  /// A place that is only looked at. It zooms by the handlers "<zoomName>ズームイン" and "<zoomName>ズームアウト".
  Object offer(int number, Box box, Zoom zoom, const std::string& zoomName) const;
  /// Two places beside the story, for what the player gives up and what they get for it.
  void trade(const std::string& oldZoomName, const std::string& newZoomName) const;
  /// A line of text under the `number`th of `fourOffers`, which must be `labelled` and stand at `labelledY`.
  Ref<Text> offerLabel(int number) const;
  /// Tells, beside the only button, what taking any of the offers costs or gives.
  void terms(Words words, Change change) const;

  /// The `index`th (from 0) of `count` buttons along the bottom, with up to two changes beside its caption.
  /// Returns the bare number of the first change, for a price that is only settled when the panel opens.
  Ref<Text> choice(int index, int count, Words caption, const std::string& handler, const std::vector<Change>& changes,
                   Tone tone) const;
  /// The left one of two buttons.
  Ref<Text> accept(Words caption, const std::string& handler, const std::vector<Change>& changes = {}) const;
  /// The right one after `accept`, or else the only one.
  void decline(Words caption, const std::string& handler,
               const std::vector<Change>& reward = {coins(game::イベント::断った時のコイン)}) const;
  /// The "no" as the `index`th of `count` choices: plain, and the way back that Escape takes.
  void declineAt(int index, int count, Words caption, const std::string& handler,
                 const std::vector<Change>& reward = {coins(game::イベント::断った時のコイン)}) const;

  Ref<game::イベント> event;
  Object window;
  const Entry& entry;
  const Entry& variant;  // this panel's row of the entry's "panels"
};

const Entry& eventEntry(const engine::ComponentType& type);

/// Builds every panel that the table lists for that class.
template <class Script>
void eventPanels(Object holder, void (*layOut)(Ref<Script>, const EventSheet&)) {
  const Entry& entry = eventEntry(Script::classType());
  for (const Entry& variant : entry["panels"].asList()) {
    const Object root = group(holder, variant["name"].asString());
    const Ref<Script> event = root.add<Script>();
    layOut(event, EventSheet(root, entry, variant));
  }
}

}  // namespace scenes
