#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void fail(int error, const std::string& path) {
  throw std::system_error(error, std::generic_category(), path);
}

/// Repeats a system call that a signal interrupted, and throws when it fails.
template <class Call>
std::invoke_result_t<Call> checked(const std::string& path, Call call) {
  while (true) {
    if (const auto result = call(); result >= 0) return result;
    if (errno != EINTR) fail(errno, path);
  }
}

class OpenFile {
 public:
  OpenFile(std::string path, int flags)
      : path_(std::move(path)),
        descriptor_(checked(path_, [&] { return ::open(path_.c_str(), flags | O_CLOEXEC, 0644); })) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() { ::close(descriptor_); }

  /// Refuses anything but a regular file before a byte is read, so that a pipe or a device is never waited on.
  std::string readAll(std::size_t largest) const {
    struct stat status{};
    checked(path_, [&] { return ::fstat(descriptor_, &status); });
    if (!S_ISREG(status.st_mode))
      throw std::system_error(std::make_error_code(std::errc::invalid_argument), path_ + " is not a regular file");
    if (static_cast<std::uintmax_t>(status.st_size) > largest) tooLarge(largest);
    std::string bytes;
    std::array<char, 65536> block;
    while (const auto count = checked(path_, [&] { return ::read(descriptor_, block.data(), block.size()); })) {
      if (static_cast<std::size_t>(count) > largest - bytes.size()) tooLarge(largest);  // it grew meanwhile
      bytes.append(block.data(), count);
    }
    return bytes;
  }

  void writeAll(std::string_view bytes) const {
    while (!bytes.empty()) {
      bytes.remove_prefix(checked(path_, [&] { return ::write(descriptor_, bytes.data(), bytes.size()); }));
    }
  }

  void sync() const {
    checked(path_, [&] { return ::fsync(descriptor_); });
  }

 private:
  [[noreturn]] void tooLarge(std::size_t largest) const {
    throw std::system_error(std::make_error_code(std::errc::file_too_large),
                            path_ + " holds more than " + std::to_string(largest) + " bytes");
  }

  std::string path_;
  int descriptor_;
};

class UnsyncedFiles : public SystemFiles {
 public:
  void sync(const std::string&) override {}
};

/// The folder's own descriptor, which holds the lock until it is closed.
class OpenFolder : public engine::FolderLock::Hold {
 public:
  explicit OpenFolder(int descriptor) : descriptor_(descriptor) {}
  OpenFolder(const OpenFolder&) = delete;
  OpenFolder& operator=(const OpenFolder&) = delete;
  ~OpenFolder() override { ::close(descriptor_); }

 private:
  int descriptor_;
};

}  // namespace

SystemFiles& SystemFiles::real() {
  static SystemFiles files;
  return files;
}

SystemFiles& SystemFiles::unsynced() {
  static UnsyncedFiles files;
  return files;
}

std::optional<std::string> SystemFiles::read(const std::string& path, std::size_t largest) {
  try {
    // Not blocking matters only to a pipe, whose opening would wait for a writer; a regular file ignores it.
    return OpenFile(path, O_RDONLY | O_NONBLOCK | O_NOCTTY).readAll(largest);
  } catch (const std::system_error& error) {
    if (error.code() == std::errc::no_such_file_or_directory || error.code() == std::errc::not_a_directory) {
      return std::nullopt;
    }
    throw;
  }
}

bool SystemFiles::exists(const std::string& path) { return fs::exists(path); }

std::optional<std::string> SystemFiles::linkTarget(const std::string& path) {
  struct stat status{};
  if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return std::nullopt;
  std::string target(std::max<std::size_t>(status.st_size, 255) + 1, '\0');
  const auto length = ::readlink(path.c_str(), target.data(), target.size());
  if (length < 0) return std::nullopt;
  target.resize(std::min<std::size_t>(length, target.size()));
  return target;
}

void SystemFiles::createFolder(const std::string& path) { fs::create_directories(path); }

// Only a refusal counts: any other error is left to the save that meets it, which tells of it.
std::error_code SystemFiles::writeRefusal(const std::string& folder) {
  if (::access(folder.c_str(), W_OK | X_OK) == 0) return {};
  const int error = errno;
  if (error != EACCES && error != EPERM && error != EROFS) return {};
  return {error, std::system_category()};
}

void SystemFiles::write(const std::string& path, std::string_view bytes) {
  OpenFile(path, O_WRONLY | O_CREAT | O_TRUNC).writeAll(bytes);
}

void SystemFiles::create(const std::string& path, std::string_view bytes) {
  OpenFile(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW).writeAll(bytes);
}

void SystemFiles::sync(const std::string& path) { OpenFile(path, O_RDONLY).sync(); }

void SystemFiles::rename(const std::string& from, const std::string& to) { fs::rename(from, to); }

void SystemFiles::moveAside(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return;
  if (errno != EINVAL && errno != ENOSYS) fail(errno, from);
  // A file system that cannot rename without replacing can still make a name that nothing has.
  checked(to, [&] { return ::link(from.c_str(), to.c_str()); });
  checked(from, [&] { return ::unlink(from.c_str()); });
}

void SystemFiles::duplicate(const std::string& from, const std::string& to) {
  std::error_code noLinks;
  fs::create_hard_link(from, to, noLinks);
  if (noLinks) fs::copy_file(from, to);
}

void SystemFiles::remove(const std::string& path) { fs::remove(path); }

// In plain system calls: the library's forms that take an error code may not throw, and end the program where memory
// runs out.
std::vector<std::string> SystemFiles::regularFiles(const std::string& folder, std::string_view prefix) {
  std::vector<std::string> names;
  const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(folder.c_str()), &::closedir);
  if (!listing) return names;
  while (const dirent* entry = ::readdir(listing.get())) {
    struct stat status{};
    if (std::string_view(entry->d_name).starts_with(prefix) &&
        ::fstatat(::dirfd(listing.get()), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(status.st_mode)) {
      names.emplace_back(entry->d_name);
    }
  }
  return names;
}

std::optional<engine::FolderLock> SystemFiles::lockFolder(const std::string& folder) {
  try {
    fs::create_directories(folder);
  } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): then it cannot be opened either
  }
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return engine::FolderLock();
  if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) return engine::FolderLock(std::make_unique<OpenFolder>(descriptor));
  const int error = errno;
  ::close(descriptor);
  if (error == EWOULDBLOCK) return std::nullopt;
  return engine::FolderLock();
}

}  // namespace platform
