#pragma once

#include <string_view>

#include "tools/harness/program.h"

namespace harness {

/// Empties the save folder, and puts these bytes in as the save file.
void plantSave(const Program& program, std::string_view bytes);

/// Starts the program again and goes from the title into the run, resumed or new. False when the way leads into the
/// tutorial instead.
bool enterRun(Program& program);
/// The same from the title that is up.
bool tapIntoRun(Program& program);

/// Plays some cards, ends the turn and answers all panels, until the next turn begins or the run is over.
void playOneTurn(Program& program);

}  // namespace harness
