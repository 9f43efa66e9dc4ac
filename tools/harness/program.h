#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/recording.h"
#include "engine/save_store.h"
#include "engine/scratch_folder.h"
#include "platform/files.h"
#include "tools/harness/failure.h"

/// Drives the real game without a window, on a simulated clock. Whatever goes wrong is thrown as a Failure.
namespace harness {

/// No wait for the player is longer than this, in simulated seconds.
inline constexpr int patience = 300;

/// Takes notes like its base, and calls a sound or a tune that was not baked a fault.
class CheckedMixer : public engine::RecordingMixer {
 public:
  void play(const std::string& clip) override;
  void playOneShot(const std::string& clip) override;
};

/// The program as freshly started, before its first scene: an empty save folder, seed 1, a desktop that speaks
/// Japanese, and services that only take notes. There is one at a time. Like the game, it holds the save folder's lock
/// through its Files, and where that is refused it neither reads the folder nor shows the title, but tells the player.
class Program {
 public:
  explicit Program(engine::Files& files = platform::SystemFiles::unsynced());
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program();

  /// Starts at the first scene, as a player would, and settles.
  void launch();
  /// Drops everything in memory, keeps the save folder, and launches.
  void restart();

  /// Runs frames until the game waits for the player with nothing running, and still does a frame later.
  void settle();

  void forgetRecordings();
  /// The values in the save file on disk, as opposed to the store's cache.
  engine::Value savedValues() const;
  std::string savePath() const { return folder_.path() + "/save.json"; }
  /// False where the folder's lock was refused, as it is while another copy of the game plays on it.
  bool holdsFolder() const { return lock_.has_value(); }

  engine::RecordingDevice device;
  engine::RecordingGameService gameService;
  CheckedMixer mixer;
  std::vector<std::string> effects;

  /// Set by a test that has locked the board itself, which is then no reason to go on waiting.
  bool lockedOnPurpose = false;

 private:
  void boot();

  engine::Files& files_;
  engine::ScratchFolder folder_;
  std::optional<engine::FolderLock> lock_;
  std::optional<engine::SaveStore> saves_;
};

/// Called around every frame, also those within a gesture. They may throw.
inline std::function<void()> beforeEveryStep, afterEveryStep;

/// One frame. Any fault that the engine caught in it is a Failure.
void step();
void wait(double seconds);
void checkFaults();

}  // namespace harness
