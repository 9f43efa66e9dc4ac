#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace engine {

/// An exclusive lock on a save folder, held for the life of the object; see Files::lockFolder.
class FolderLock {
 public:
  /// However a kind of Files holds a lock, it lets go when this is destroyed.
  class Hold {
   public:
    virtual ~Hold() = default;
  };

  FolderLock() = default;  // holds nothing
  explicit FolderLock(std::unique_ptr<Hold> hold) : hold_(std::move(hold)) {}

 private:
  std::unique_ptr<Hold> hold_;
};

/// The file operations that saving is made of, one call each, so that a test can fail or cut off any of them.
/// They throw std::system_error. The platform has the real ones.
class Files {
 public:
  virtual ~Files() = default;

  /// Nothing when there is no such file. Only a regular file is read (a pipe or a device is refused without waiting
  /// on it), and one of more than `largest` bytes is refused with std::errc::file_too_large.
  virtual std::optional<std::string> read(const std::string& path,
                                          std::size_t largest = std::numeric_limits<std::size_t>::max()) = 0;
  virtual bool exists(const std::string& path) = 0;
  /// What a symbolic link points to, as it is written in it; nothing where the path is no link.
  virtual std::optional<std::string> linkTarget(const std::string& path) = 0;
  virtual void createFolder(const std::string& path) = 0;
  /// Why this process may neither make nor rename files in the folder (a read-only disk, or permissions), as the
  /// system says it; nothing where it may. Found out without making anything.
  virtual std::error_code writeRefusal(const std::string& folder) = 0;
  virtual void write(const std::string& path, std::string_view bytes) = 0;
  /// Writes a file that is not there yet, and never through a link: anything of that name fails with
  /// std::errc::file_exists.
  virtual void create(const std::string& path, std::string_view bytes) = 0;
  /// Waits until a file, or a folder's list of names, is on the disk.
  virtual void sync(const std::string& path) = 0;
  virtual void rename(const std::string& from, const std::string& to) = 0;
  /// Renames a file, link or anything else to a name that nothing has; std::errc::file_exists where something has.
  virtual void moveAside(const std::string& from, const std::string& to) = 0;
  /// A second name for a file that is never written again; a copy where the file system has no links.
  virtual void duplicate(const std::string& from, const std::string& to) = 0;
  virtual void remove(const std::string& path) = 0;
  /// The names in a folder that start with `prefix` and are regular files themselves, not links to one.
  virtual std::vector<std::string> regularFiles(const std::string& folder, std::string_view prefix) = 0;
  /// Nothing when another process holds the folder: a second copy of the game would save over the first one's
  /// progress. The folder is made when it is not there yet, and no file in it is made or touched. Where it can be
  /// neither made nor opened, the lock holds nothing, and the save store tells what it cannot do.
  virtual std::optional<FolderLock> lockFolder(const std::string& folder) = 0;
};

}  // namespace engine
