#pragma once

namespace scenes {

/// Registers the three scenes and asks for the first.
void start();
/// Instead of `start`, when another copy of the game plays on the save folder: one scene that says so, and quits.
void startAlreadyRunning();

}  // namespace scenes
