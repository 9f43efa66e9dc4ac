// The events that teach, trade or take away skills.

#include "scenes/events/event_sheet.h"
#include "scenes/events/events.h"
#include "スクリプト/イベントスクリプト/秘伝書を発見した.h"
#include "スクリプト/イベントスクリプト/秘伝書を盗むことにした.h"

namespace scenes {

namespace {

void foundBook(Ref<game::秘伝書を発見した> /*event*/, const EventSheet& sheet) {
  sheet.storyAbove();
  sheet.fourOffers("を習得", {});
  sheet.decline({"習得しない", "Learn nothing"}, "_習得しない");
}

void stolenBook(Ref<game::秘伝書を盗むことにした> event, const EventSheet& sheet) {
  sheet.storyAbove();
  sheet.fourOffers("を習得", {});
  sheet.decline({"盗まない", "Don't steal"}, "_盗まない", {trust(event->断った時の信用())});
}

}  // namespace

void buildSkillEvents(Object holder) {
  eventPanels(holder, foundBook);
  eventPanels(holder, stolenBook);
}

}  // namespace scenes
