#pragma once

#include <string>

#include "engine/services.h"

namespace platform {

/// Where saves and achievements are kept: five-rows in $XDG_DATA_HOME, or else in ~/.local/share.
std::string dataFolder();

class Desktop : public engine::Device {
 public:
  engine::Platform platform() const override { return engine::Platform::desktop; }
  std::string systemLanguage() const override;
  bool canVibrate() const override { return false; }
  void vibrate(int /*milliseconds*/) override {}
  void openLink(const std::string& address) override;
  void toggleFullScreen() override;
  void quit() override;
  /// To stderr, when FIVE_ROWS_DEBUG is set.
  void log(std::string_view line) override;
};

}  // namespace platform
