#pragma once

#include "engine/files.h"

namespace platform {

/// The operations on this machine's own disk.
class SystemFiles : public engine::Files {
 public:
  static SystemFiles& real();
  /// Never waits for the disk: for test programs, which write thousands of saves that nobody will miss.
  static SystemFiles& unsynced();

  std::optional<std::string> read(const std::string& path,
                                  std::size_t largest = std::numeric_limits<std::size_t>::max()) override;
  bool exists(const std::string& path) override;
  std::optional<std::string> linkTarget(const std::string& path) override;
  void createFolder(const std::string& path) override;
  std::error_code writeRefusal(const std::string& folder) override;
  void write(const std::string& path, std::string_view bytes) override;
  void create(const std::string& path, std::string_view bytes) override;
  void sync(const std::string& path) override;
  void rename(const std::string& from, const std::string& to) override;
  void moveAside(const std::string& from, const std::string& to) override;
  void duplicate(const std::string& from, const std::string& to) override;
  void remove(const std::string& path) override;
  std::vector<std::string> regularFiles(const std::string& folder, std::string_view prefix) override;
  /// With flock on the folder itself, so that no file is made in it.
  std::optional<engine::FolderLock> lockFolder(const std::string& folder) override;
};

}  // namespace platform
