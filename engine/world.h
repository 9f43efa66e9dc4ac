#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"

namespace engine {

inline constexpr double stepSeconds = 1.0 / 60;

/// One frame: input, pending start steps, frame steps, routines and delayed calls, pending start steps again,
/// tweens, removals, and a scene change if one was asked for. While a scene is built in parts, one part instead.
void step();
std::int64_t frameCount();
/// Simulated seconds since the last reset.
double now();

/// Whether a sequence, routine or delayed call is on its way to an end. Paused, stopped, endless and
/// frame-by-frame ones do not count; a pending start step, scene change or pointer input does.
bool anythingRunning();

using SceneBuilder = std::function<void(Object root)>;
void registerScene(std::string name, SceneBuilder build);
/// At the end of this frame: kills all tweens, destroys the current scene, builds the new one. A scene that asks for
/// this while it is being built is dropped before any start, frame or destroy step of its own has run.
void loadScene(std::string_view name);
const std::string& sceneName();
Object sceneRoot();

/// A scene is built in parts: its builder, each scene-created hook, and what these queue with `buildNext`, in that
/// order. Built in parts, a scene takes as many calls of `step` as it has parts, and no frame passes meanwhile, so
/// that a window can go on answering while it shows the scene before. Otherwise, as at first, the step that changes
/// the scene builds the new one whole.
void buildScenesInParts(bool inParts);
/// Whether the next `step` builds a part of the scene, rather than running a frame.
bool buildingScene();
/// For a part of the scene's building: runs `part` right after this one, and before those queued earlier.
void buildNext(std::function<void()> part);

/// Whether the scene as it stands is a picture of its moment: built, with everything that the last step made already
/// in its first pose. What a sequence's call spawns has its creation step in the next step, and a sequence that such a
/// call starts first moves then too; until that step, they stand as they were made, whole. So a window runs that step
/// before it draws, or goes on showing the frame before.
bool inItsFirstPose();
/// How many creation steps have run so far. What a frame step, a routine, a delayed call or a tap makes has its
/// creation step, and its sequences their first step, in the step that made it: it is in its first pose at once, and
/// a rise of this count is how a window tells that it has just come.
std::uint64_t creationStepsRun();

/// The program as freshly started, without any destroy step: no scene, tween or gesture, the clock at 0, and every
/// static field of a component table back at its first value. Scenes stay registered and the seed is left alone.
void reset();

// For tools that arrange a scene between frames.
void runPendingStartSteps();
void runPendingRemovals();

/// A bug that the game survived: an exception that left a hook, a call or a routine. Goes to stderr as well.
void reportFault(std::string description);
std::vector<std::string> takeFaults();

}  // namespace engine
