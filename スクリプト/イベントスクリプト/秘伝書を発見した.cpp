/*
 * Lists the refusal handler by name; the offer comes from the base class.
 */
#include "スクリプト/イベントスクリプト/秘伝書を発見した.h"

#include "engine/table.h"

namespace game {

COMPONENT_TABLE(秘伝書を発見した) { MEMBERS(_習得しない); }

}  // namespace game
