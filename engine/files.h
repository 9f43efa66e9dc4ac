#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The file operations that saving is made of, one call each, so that a test can fail or cut off any of them.
/// They throw std::system_error.
class Files {
 public:
  static Files& real();
  /// Never waits for the disk: for test programs, which write thousands of saves that nobody will miss.
  static Files& unsynced();

  virtual ~Files() = default;

  /// Nothing when there is no such file.
  virtual std::optional<std::string> read(const std::string& path);
  virtual bool exists(const std::string& path);
  virtual void createFolder(const std::string& path);
  virtual void write(const std::string& path, std::string_view bytes);
  /// Waits until a file, or a folder's list of names, is on the disk.
  virtual void sync(const std::string& path);
  virtual void rename(const std::string& from, const std::string& to);
  /// A second name for a file that is never written again; a copy where the file system has no links.
  virtual void duplicate(const std::string& from, const std::string& to);
  virtual void remove(const std::string& path);
};

}  // namespace engine
