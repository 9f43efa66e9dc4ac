/*
 * Carries out file operations through POSIX calls and std::filesystem. Contents pass through
 * OpenFile, which holds a descriptor for one operation and turns failed calls into
 * std::system_error. Writing does not wait for the disk; a caller that needs that calls sync
 * afterwards.
 */
#include "engine/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

class OpenFile {
 public:
  OpenFile(std::string path, int flags)
      : path_(std::move(path)), descriptor_(checked([&] { return ::open(path_.c_str(), flags | O_CLOEXEC, 0644); })) {}
  // A copy would close the same descriptor a second time.
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() { ::close(descriptor_); }

  std::string readAll() const {
    std::string bytes;
    std::array<char, 65536> block;
    // A count of 0 is the end of the file and ends the loop; a short read is simply added.
    while (const auto count = checked([&] { return ::read(descriptor_, block.data(), block.size()); })) {
      bytes.append(block.data(), count);
    }
    return bytes;
  }

  void writeAll(std::string_view bytes) const {
    while (!bytes.empty()) {
      // The system may take only part: if it takes 6 of 10 bytes, the next round offers the other
      // 4.
      bytes.remove_prefix(checked([&] { return ::write(descriptor_, bytes.data(), bytes.size()); }));
    }
  }

  void sync() const {
    checked([&] { return ::fsync(descriptor_); });
  }

 private:
  /// Repeats a system call that a signal interrupted, and throws when it fails.
  template <class Call>
  std::invoke_result_t<Call> checked(Call call) const {
    while (true) {
      if (const auto result = call(); result >= 0) return result;
      if (errno != EINTR) throw std::system_error(errno, std::generic_category(), path_);
    }
  }

  // Must stay before descriptor_: members are initialised in this order, and opening the file uses
  // the path.
  std::string path_;
  int descriptor_;
};

class UnsyncedFiles : public Files {
 public:
  void sync(const std::string&) override {}
};

}  // namespace

Files& Files::real() {
  static Files files;
  return files;
}

Files& Files::unsynced() {
  static UnsyncedFiles files;
  return files;
}

std::optional<std::string> Files::read(const std::string& path) {
  if (!fs::exists(path)) return std::nullopt;
  return OpenFile(path, O_RDONLY).readAll();
}

bool Files::exists(const std::string& path) { return fs::exists(path); }

void Files::createFolder(const std::string& path) { fs::create_directories(path); }

void Files::write(const std::string& path, std::string_view bytes) {
  OpenFile(path, O_WRONLY | O_CREAT | O_TRUNC).writeAll(bytes);
}

// Opened for reading because a folder cannot be opened for writing, and folders are synced too.
void Files::sync(const std::string& path) { OpenFile(path, O_RDONLY).sync(); }

void Files::rename(const std::string& from, const std::string& to) { fs::rename(from, to); }

void Files::duplicate(const std::string& from, const std::string& to) {
  // Both names of a hard link share their bytes, so writing to one in place would change the
  // other. When linking fails for whatever reason, a copy is tried, which throws if `to` already
  // exists.
  std::error_code noLinks;
  fs::create_hard_link(from, to, noLinks);
  if (noLinks) fs::copy_file(from, to);
}

void Files::remove(const std::string& path) { fs::remove(path); }

}  // namespace engine
