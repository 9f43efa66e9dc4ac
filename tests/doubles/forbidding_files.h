#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/files.h"

namespace test_doubles {

/// What permissions do to anyone but the superuser, who runs tests often enough: the chosen files cannot be
/// read, and in a shut folder nothing can be made, renamed, linked or removed. It waits for the disk as `syncs` does.
class Forbidding : public platform::SystemFiles {
 public:
  explicit Forbidding(engine::Files& syncs = platform::SystemFiles::unsynced()) : syncs_(&syncs) {}

  std::optional<std::string> read(const std::string& path, std::size_t largest) override {
    if (unreadable.contains(std::filesystem::path(path).filename())) deny(path);
    return SystemFiles::read(path, largest);
  }
  std::error_code writeRefusal(const std::string& folder) override {
    return shut ? std::make_error_code(std::errc::permission_denied) : SystemFiles::writeRefusal(folder);
  }
  void create(const std::string& path, std::string_view bytes) override {
    if (shut) deny(path);
    SystemFiles::create(path, bytes);
  }
  void rename(const std::string& from, const std::string& to) override {
    if (shut) deny(from);
    SystemFiles::rename(from, to);
  }
  void moveAside(const std::string& from, const std::string& to) override {
    if (shut) deny(from);
    SystemFiles::moveAside(from, to);
  }
  void duplicate(const std::string& from, const std::string& to) override {
    if (shut) deny(to);
    SystemFiles::duplicate(from, to);
  }
  void remove(const std::string& path) override {
    if (shut) deny(path);
    SystemFiles::remove(path);
  }
  void sync(const std::string& path) override { syncs_->sync(path); }

  /// Everything allowed again.
  void open() {
    unreadable.clear();
    shut = false;
  }

  std::set<std::string> unreadable;
  bool shut = false;

 private:
  [[noreturn]] static void deny(const std::string& path) {
    throw std::system_error(std::make_error_code(std::errc::permission_denied), path);
  }

  engine::Files* syncs_;
};

}  // namespace test_doubles
