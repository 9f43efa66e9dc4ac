/*
 * Fills one holder with the event panels by running the five group builders one after another.
 */
#include "scenes/events/events.h"

namespace scenes {

void buildEventTemplates(Object holder) {
  buildSkillEvents(holder);
  buildItemEvents(holder);
  buildLuckEvents(holder);
  buildFindEvents(holder);
  buildBargainEvents(holder);
}

}  // namespace scenes
