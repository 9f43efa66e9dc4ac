#pragma once

#include "scenes/kit.h"
#include "スクリプト/音量調整.h"

namespace scenes {

/// The options with their contact and credits pages. The back button also calls `onBack`, unless that is empty.
Object buildOptions(Object parent, Ref<game::音量調整> volume, Binding onBack);

/// The run screen's options, and the buttons for them, for suspending and for giving up. The tutorial cannot be left
/// halfway, so it gets only the first.
void buildRunOptions(bool tutorial);

}  // namespace scenes
