#include "engine/save_store.h"

#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <new>
#include <random>
#include <system_error>
#include <utility>

#include "engine/json.h"

namespace engine {
namespace {

using Kind = SaveNotice::Kind;

constexpr std::string_view temporaryPrefix = "save.json.new-";

/// One line on stderr. Never throws, so that it can be said where memory has run out.
template <class... Arguments>
void tell(fmt::format_string<Arguments...> message, Arguments&&... arguments) noexcept {
  try {
    std::fputs(fmt::format("five-rows: {}\n", fmt::format(message, std::forward<Arguments>(arguments)...)).c_str(),
               stderr);
  } catch (...) {
    std::fputs("five-rows: something about the save could not be said for want of memory\n", stderr);
  }
}

std::string nameOf(const std::string& path) { return std::filesystem::path(path).filename().string(); }

bool isPermission(const std::error_code& code) {
  return code == std::errc::permission_denied || code == std::errc::operation_not_permitted;
}

/// Six letters or digits that another process, or a link planted beforehand, cannot foresee.
std::string unforeseeable() {
  static constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device source;
  std::uniform_int_distribution<std::size_t> pick(0, letters.size() - 1);
  std::string name(6, ' ');
  for (char& letter : name) letter = letters[pick(source)];
  return name;
}

}  // namespace

SaveStore::SaveStore(std::string folder, Files& files) : folder_(std::move(folder)), files_(&files) {
  removeStaleTemporaries();
  try {
    if (load(path(), cache_) == Outcome::used) {
      // Only for readers that try the backup's copy of a part they reject; a backup of no use is rotated away as ever.
      load(backupPath(), backup_, /*quietly=*/true);
    } else {
      // Then the backup's values are the cache's, and a part rejected there has no other copy to try.
      load(backupPath(), cache_);
    }
  } catch (const std::bad_alloc&) {
    // Not even a file's name could be made: whatever is in the folder stays as it is.
    tell("the save could not be read for want of memory; nothing will be saved");
    if (mayWrite_) notify({Kind::notKept, ""});
    mayWrite_ = false;
  }
}

bool SaveStore::has(std::string_view key) const { return cache_.has(key); }

const Value& SaveStore::get(std::string_view key) const { return cache_[key]; }

bool SaveStore::backupHas(std::string_view key) const { return backup_.has(key); }

const Value& SaveStore::backupGet(std::string_view key) const { return backup_[key]; }

void SaveStore::set(std::string_view key, Value value) { cache_.set(key, std::move(value)); }

bool SaveStore::write(std::string_view key, Value value) {
  set(key, std::move(value));
  return flush();
}

bool SaveStore::flush() {
  if (!mayWrite_) {
    lastSaveFailed_ = true;  // told once already, as notKept
    return false;
  }
  std::string temporary;
  std::string_view problem;
  std::error_code code;
  try {
    const std::string bytes = fmt::format("{{\"format\":{},\"values\":{}}}\n", formatVersion, json::write(cache_));
    files_->createFolder(folder_);
    // A fresh name each time: whatever lies at an older one, a link or a folder, is neither followed nor in the way.
    for (int attempt = 1; temporary.empty(); ++attempt) {
      std::string fresh = fmt::format("{}/{}{}", folder_, temporaryPrefix, unforeseeable());
      try {
        files_->create(fresh, bytes);
        temporary = std::move(fresh);
      } catch (const std::system_error& error) {
        if (error.code() != std::errc::file_exists || attempt == 100) throw;
      }
    }
    files_->sync(temporary);
    keepBackup();
    files_->rename(temporary, path());
    temporary.clear();
    files_->sync(folder_);
    lastSaveFailed_ = false;
    return true;
  } catch (const std::system_error& error) {
    code = error.code();
  } catch (const std::bad_alloc&) {
    problem = "out of memory";
  }
  lastSaveFailed_ = true;
  try {
    tell("could not save to {}: {}; the last save is kept", path(),
         problem.empty() ? code.message() : std::string(problem));
    if (!temporary.empty()) files_->remove(temporary);
  } catch (const std::system_error&) {  // NOLINT(bugprone-empty-catch): the next start removes it
  } catch (const std::bad_alloc&) {
    tell("could not save, for want of memory; the last save is kept");
  }
  notify({Kind::saveFailed, ""});
  return false;
}

// The save keeps its name throughout, so there is no moment without one.
void SaveStore::keepBackup() {
  try {
    if (!files_->exists(path())) return;
    files_->remove(backupPath());
    files_->duplicate(path(), backupPath());
  } catch (const std::system_error& error) {
    tell("saving without a backup, as {} could not be made: {}", backupPath(), error.what());
  }
}

// Only a process killed while it saved leaves one; the names are ours, and a link or a folder is left alone.
void SaveStore::removeStaleTemporaries() {
  try {
    for (const std::string& name : files_->regularFiles(folder_, temporaryPrefix)) {
      if (name.size() == temporaryPrefix.size() + 6) files_->remove(folder_ + "/" + name);
    }
  } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): harmless where they stay
  }
}

// Whatever goes wrong in here, running out of memory too, ends with the file set aside.
SaveStore::Outcome SaveStore::load(const std::string& file, Value& values, bool quietly) noexcept {
  const auto refuse = [&](Kind kind, std::string_view problem) {
    if (!quietly) setAside(file, kind, problem);
    return Outcome::refused;
  };
  try {
    const auto bytes = files_->read(file, largestFile);
    if (!bytes) return Outcome::missing;
    Value stored = json::parse(*bytes);
    if (stored["format"].asInt() > formatVersion) return refuse(Kind::newer, "from a newer version of the game");
    if (stored["format"] != formatVersion || !stored["values"].isRecord()) {
      return refuse(Kind::setAside, "not a save file");
    }
    values = stored.take("values");
    return Outcome::used;
  } catch (const json::Malformed& error) {
    return refuse(Kind::setAside, error.what());
  } catch (const std::system_error& error) {
    return refuse(isPermission(error.code()) ? Kind::unreadable : Kind::setAside, error.what());
  } catch (const std::bad_alloc&) {
    return refuse(Kind::setAside, "too large for the memory there is");
  }
}

void SaveStore::setAside(const std::string& file, Kind kind, std::string_view problem) noexcept {
  const std::string_view what = kind == Kind::newer ? "newer" : kind == Kind::unreadable ? "unreadable" : "damaged";
  const std::string_view said = kind == Kind::unreadable ? "cannot be read"
                                : kind == Kind::newer    ? "cannot be used"
                                                         : "is damaged";
  try {
    const bool hasBackup = file != backupPath() && files_->exists(backupPath());
    for (int number = 1;; ++number) {
      const std::string aside = fmt::format("{}/save.{}-{}.json", folder_, what, number);
      if (files_->exists(aside)) continue;
      try {
        files_->moveAside(file, aside);
      } catch (const std::system_error& error) {
        if (error.code() == std::errc::file_exists) continue;
        throw;
      }
      notify({kind, nameOf(aside)});
      tell("{} {} ({}); it is kept as {}, and the game starts {}", file, said, problem, aside,
           hasBackup ? "from the backup" : "afresh");
      return;
    }
  } catch (const std::system_error& error) {
    tell("{} {} ({}) and could not be set aside ({}); nothing will be saved", file, said, problem, error.what());
  } catch (const std::bad_alloc&) {
    tell("a save file could not be set aside for want of memory; nothing will be saved");
  }
  if (kind == Kind::unreadable) {
    try {
      notify({kind, nameOf(file)});
    } catch (const std::bad_alloc&) {
      notify({kind, ""});
    }
  }
  if (mayWrite_) notify({Kind::notKept, ""});
  mayWrite_ = false;
}

// Only where memory runs out is the player not told; the store goes on as safely as before.
void SaveStore::notify(SaveNotice notice) noexcept {
  try {
    notices_.push_back(std::move(notice));
  } catch (const std::bad_alloc&) {
    tell("a notice about the save is lost for want of memory");
  }
}

std::string SaveStore::freshPath(std::string_view kind, const std::optional<std::string>& bytes) const {
  for (int number = 1;; ++number) {
    std::string candidate = fmt::format("{}/save.{}-{}.json", folder_, kind, number);
    if (!files_->exists(candidate) || (bytes && files_->read(candidate, largestFile) == bytes)) return candidate;
  }
}

void SaveStore::reportDamage(std::string_view problem) noexcept {
  try {
    std::string outcome;
    try {
      // The backup too: it may hold the only good copy of the rejected part, and later saves rotate it away.
      for (const std::string& file : {path(), backupPath()}) {
        const auto bytes = files_->read(file, largestFile);
        if (!bytes) continue;
        const std::string copy = freshPath("damaged", bytes);
        if (!files_->exists(copy)) files_->create(copy, *bytes);
        outcome += fmt::format("; a copy of {} is kept as {}", nameOf(file), copy);
      }
    } catch (const std::system_error& error) {
      outcome += "; no copy could be kept: " + error.code().message();
    }
    tell("part of {} is damaged and is skipped ({}){}", path(), problem, outcome);
  } catch (const std::bad_alloc&) {
    tell("part of the save is damaged and is skipped; no copy could be kept for want of memory");
  }
}

}  // namespace engine
