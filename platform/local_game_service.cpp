/*
 * Appends achievements to a text file, at once or, while writes are deferred, from a queue emptied
 * in the order of the reports. Either way keep() gives the answer passed to the callback.
 */
#include "platform/local_game_service.h"

#include <fmt/format.h>

#include <system_error>
#include <utility>

#include "platform/files.h"

namespace platform {

void LocalGameService::signIn(Done done) {
  signedIn_ = true;
  if (done) done(true);
}

void LocalGameService::reportAchievement(const std::string& identifier, Done done) {
  if (deferring_) {
    due_.emplace_back(identifier, std::move(done));
    return;
  }
  const bool kept = keep(identifier);
  if (done) done(kept);
}

void LocalGameService::deferWrites(bool yes) {
  deferring_ = yes;
  if (!yes) writeDeferred();
}

void LocalGameService::writeDeferred() {
  // The queue is emptied first, so a callback may report another achievement without disturbing
  // this loop.
  for (auto& [identifier, done] : std::exchange(due_, {})) {
    const bool kept = keep(identifier);
    if (done) done(kept);
  }
}

bool LocalGameService::keep(const std::string& identifier) const {
  engine::Files& files = platform::SystemFiles::real();
  const std::string path = folder_ + "/achievements.txt";
  const std::string draft = path + ".new";
  try {
    const std::string earned = files.read(path).value_or("");
    const std::string line = identifier + "\n";
    // Only a whole line counts: in "ab\nc\n", "b" is not found.
    if (earned.starts_with(line) || earned.find("\n" + line) != std::string::npos) return true;
    files.createFolder(folder_);
    // The old list stays in place until the longer one is written and synced.
    files.write(draft, earned + line);
    files.sync(draft);
    files.rename(draft, path);
    return true;
  } catch (const std::system_error& error) {
    fmt::print(stderr, "five-rows: cannot keep an achievement in {}: {}\n", path, error.what());
    return false;
  }
}

}  // namespace platform
