#pragma once

#include <string>

#include "engine/services.h"

namespace platform {

/// Stands in for an online service: it always signs in, and keeps achievements in a file, one to a line.
class LocalGameService : public engine::GameService {
 public:
  explicit LocalGameService(std::string folder) : folder_(std::move(folder)) {}

  void signIn(Done done) override;
  bool signedIn() const override { return signedIn_; }
  void reportAchievement(const std::string& identifier, Done done) override;

 private:
  bool keep(const std::string& identifier) const;

  std::string folder_;
  bool signedIn_ = false;
};

}  // namespace platform
