/*
 * Answers at once from fields in memory, calling any given Done before returning.
 */
#include "engine/recording.h"

namespace engine {

void RecordingGameService::signIn(Done done) {
  signedIn_ = reachable;
  if (done) done(reachable);
}

void RecordingGameService::reportAchievement(const std::string& identifier, Done done) {
  // Noted even when unreachable: the list holds what was asked, not what succeeded.
  achievements.push_back(identifier);
  if (done) done(reachable);
}

void RecordingMixer::play(const std::string& clip) {
  if (clip.starts_with("music/")) {
    music.insert(clip);
  } else {
    sounds.push_back(clip);
  }
}

}  // namespace engine
