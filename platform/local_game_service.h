#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/services.h"

namespace platform {

/// Stands in for an online service: it always signs in, and keeps achievements in a file, one to a line.
class LocalGameService : public engine::GameService {
 public:
  explicit LocalGameService(std::string folder) : folder_(std::move(folder)) {}

  void signIn(Done done) override;
  bool signedIn() const override { return signedIn_; }
  void reportAchievement(const std::string& identifier, Done done) override;

  /// For the game's window, as the saves are: an achievement is kept, and its answer given, by writeDeferred(), once
  /// the frame of that moment is on its way; the last of them when writes are no longer deferred.
  void deferWrites(bool yes);
  void writeDeferred();

 private:
  bool keep(const std::string& identifier) const;

  std::string folder_;
  bool signedIn_ = false;
  bool deferring_ = false;
  std::vector<std::pair<std::string, Done>> due_;
};

}  // namespace platform
