/*
 * Shows or hides the label once, at the start, according to the menu manager's _完全クリア.
 */
#include "スクリプト/メニュー/COMPLETEDの表示.h"

#include "engine/table.h"
#include "スクリプト/メニュー/メニューマネジャー.h"

namespace game {

COMPONENT_TABLE(COMPLETEDの表示) { MEMBERS(_COMPLETED); }

void COMPLETEDの表示::onStart() { _COMPLETED->setEnabled(メニューマネジャー::_完全クリア); }

}  // namespace game
