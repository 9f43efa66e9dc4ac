#include "engine/save_store.h"

#include <fmt/format.h>

#include <cstdio>
#include <system_error>

#include "engine/json.h"

namespace engine {
namespace {

void tell(std::string_view message) { std::fputs(fmt::format("five-rows: {}\n", message).c_str(), stderr); }

}  // namespace

SaveStore::SaveStore(std::string folder, Files& files) : folder_(std::move(folder)), files_(&files) {
  if (!load(path())) load(backupPath());
}

bool SaveStore::has(std::string_view key) const { return cache_.has(key); }

const Value& SaveStore::get(std::string_view key) const { return cache_[key]; }

void SaveStore::set(std::string_view key, Value value) { cache_.set(key, std::move(value)); }

bool SaveStore::write(std::string_view key, Value value) {
  set(key, std::move(value));
  return flush();
}

bool SaveStore::flush() {
  if (!mayWrite_) return false;
  const std::string temporary = path() + ".new";
  try {
    files_->createFolder(folder_);
    files_->write(temporary, fmt::format("{{\"format\":{},\"values\":{}}}\n", formatVersion, json::write(cache_)));
    files_->sync(temporary);
    keepBackup();
    files_->rename(temporary, path());
    files_->sync(folder_);
    return true;
  } catch (const std::system_error& error) {
    tell(fmt::format("could not save to {}: {}", path(), error.code().message()));
    return false;
  }
}

// The save keeps its name throughout, so there is no moment without one.
void SaveStore::keepBackup() {
  try {
    if (!files_->exists(path())) return;
    files_->remove(backupPath());
    files_->duplicate(path(), backupPath());
  } catch (const std::system_error& error) {
    tell(fmt::format("saving without a backup, as {} could not be made: {}", backupPath(), error.code().message()));
  }
}

bool SaveStore::load(const std::string& file) {
  try {
    const auto bytes = files_->read(file);
    if (!bytes) return false;
    const Value stored = json::parse(*bytes);
    if (stored["format"].asInt() > formatVersion) {
      tell(fmt::format("{} is from a newer version of the game; it is left as it is, and nothing will be saved", file));
      mayWrite_ = false;
      return true;
    }
    if (stored["format"] != formatVersion || !stored["values"].isRecord()) throw json::Malformed("not a save file");
    cache_ = stored["values"];
    return true;
  } catch (const json::Malformed& error) {
    setAside(file, error.what());
  } catch (const std::system_error& error) {
    setAside(file, error.code().message());
  }
  return false;
}

void SaveStore::setAside(const std::string& file, std::string_view problem) {
  try {
    const std::string aside = damagedPath(std::nullopt);
    const bool hasBackup = file != backupPath() && files_->exists(backupPath());
    files_->rename(file, aside);
    tell(fmt::format("{} is damaged ({}); it is kept as {}, and the game starts {}", file, problem, aside,
                     hasBackup ? "from the backup" : "afresh"));
  } catch (const std::system_error& error) {
    tell(fmt::format("{} is damaged ({}) and could not be set aside ({}); nothing will be saved", file, problem,
                     error.code().message()));
    mayWrite_ = false;
  }
}

std::string SaveStore::damagedPath(const std::optional<std::string>& bytes) const {
  for (int number = 1;; ++number) {
    std::string candidate = fmt::format("{}/save.damaged-{}.json", folder_, number);
    if (!files_->exists(candidate) || (bytes && files_->read(candidate) == bytes)) return candidate;
  }
}

void SaveStore::reportDamage(std::string_view problem) {
  std::string outcome;
  try {
    auto bytes = files_->read(path());
    if (!bytes) bytes = files_->read(backupPath());
    if (bytes) {
      const std::string copy = damagedPath(bytes);
      if (!files_->exists(copy)) files_->write(copy, *bytes);
      outcome = "; a copy is kept as " + copy;
    }
  } catch (const std::system_error& error) {
    outcome = "; no copy could be kept: " + error.code().message();
  }
  tell(fmt::format("part of {} is damaged and is skipped ({}){}", path(), problem, outcome));
}

}  // namespace engine
