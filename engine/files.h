#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The file operations that saving is made of, one call each, so that a test can fail or cut off any of them.
/// They throw std::system_error.
class Files {
 public:
  static Files& real();
  /// Never waits for the disk: for test programs, which write thousands of saves that nobody will miss.
  static Files& unsynced();

  virtual ~Files() = default;

  /// Nothing when there is no such file. Only a regular file is read (a pipe or a device is refused without waiting
  /// on it), and one of more than `largest` bytes is refused with std::errc::file_too_large.
  virtual std::optional<std::string> read(const std::string& path,
                                          std::size_t largest = std::numeric_limits<std::size_t>::max());
  virtual bool exists(const std::string& path);
  virtual void createFolder(const std::string& path);
  virtual void write(const std::string& path, std::string_view bytes);
  /// Writes a file that is not there yet, and never through a link: anything of that name fails with
  /// std::errc::file_exists.
  virtual void create(const std::string& path, std::string_view bytes);
  /// Waits until a file, or a folder's list of names, is on the disk.
  virtual void sync(const std::string& path);
  virtual void rename(const std::string& from, const std::string& to);
  /// Renames a file, link or anything else to a name that nothing has; std::errc::file_exists where something has.
  virtual void moveAside(const std::string& from, const std::string& to);
  /// A second name for a file that is never written again; a copy where the file system has no links.
  virtual void duplicate(const std::string& from, const std::string& to);
  virtual void remove(const std::string& path);
  /// The names in a folder that start with `prefix` and are regular files themselves, not links to one.
  virtual std::vector<std::string> regularFiles(const std::string& folder, std::string_view prefix);
};

}  // namespace engine
