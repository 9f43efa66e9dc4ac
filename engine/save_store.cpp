#include "engine/save_store.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <new>
#include <random>
#include <system_error>
#include <utility>

#include "engine/json.h"
#include "engine/quoting.h"

namespace engine {
namespace {

using Kind = SaveNotice::Kind;

constexpr std::string_view temporaryPrefix = "save.json.new-";

/// Characters of a line on stderr: a value, a name or a link's target from the folder is cut short well before.
constexpr std::size_t longestLine = 1000;

/// One line on stderr, on which nothing from the folder can move the terminal: what came from it is escaped as on the
/// screen. Never throws, so that it can be said where memory has run out.
template <class... Arguments>
void tell(fmt::format_string<Arguments...> message, Arguments&&... arguments) noexcept {
  try {
    const std::string line = fmt::format(message, std::forward<Arguments>(arguments)...);
    std::fputs(fmt::format("five-rows: {}\n", safeToShow(line, longestLine)).c_str(), stderr);
  } catch (...) {
    std::fputs("five-rows: something about the save could not be said for want of memory\n", stderr);
  }
}

std::string nameOf(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// Where it cannot even be asked, there may be a file behind the link.
bool ledToNothing(Files& files, const std::string& link) {
  try {
    return !files.exists(link);
  } catch (const std::system_error&) {
    return false;
  }
}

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
  try {
    // A file or a dangling link in the folder's place: nothing could be read or saved, and the player is told so.
    files_->createFolder(folder_);
  } catch (const std::system_error& error) {
    tell("the save folder {} cannot be used ({}); nothing will be saved", folder_, error.code().message());
    notify({Kind::notKept, ""});
    mayWrite_ = false;
    return;
  } catch (const std::bad_alloc&) {  // NOLINT(bugprone-empty-catch): loading below tells of it
  }
  // Found out before the first save, which could only fail: the player is told at once, after what loading finds.
  if (const std::error_code refusal = files_->writeRefusal(folder_)) {
    tell("the save folder {} cannot be written ({}); nothing will be saved", folder_, refusal.message());
    mayWrite_ = false;
    shut_ = refusal;
    notKeptDue_ = true;
  } else {
    removeStaleTemporaries();
  }
  try {
    saveUsed_ = load(path(), cache_) == Outcome::used;
    // Beside a save in use, the backup is only for readers that try its copy of a part they reject; one of no use is
    // still set aside, since the first save would rotate it away. Otherwise its values are the cache's.
    load(backupPath(), saveUsed_ ? backup_ : cache_);
  } catch (const std::bad_alloc&) {
    // Not even a file's name could be made: whatever is in the folder stays as it is.
    tell("the save could not be read for want of memory; nothing will be saved");
    if (mayWrite_ || notKeptDue_) notify({Kind::notKept, ""});
    mayWrite_ = false;
    notKeptDue_ = false;
  }
  if (std::exchange(notKeptDue_, false)) notify({Kind::notKept, ""});
}

void SaveStore::refuseShut() const { throw std::system_error(shut_, "the save folder cannot be written"); }

bool SaveStore::has(std::string_view key) const { return cache_.has(key); }

const Value& SaveStore::get(std::string_view key) const { return cache_[key]; }

std::optional<std::string> SaveStore::bytesOf(const SaveNotice& notice) const noexcept {
  if (notice.keptAs.empty() || notice.keptAs.find('/') != std::string::npos) return std::nullopt;
  try {
    return files_->read(folder_ + "/" + notice.keptAs, largestFile);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

bool SaveStore::backupHas(std::string_view key) const { return backup_.has(key); }

const Value& SaveStore::backupGet(std::string_view key) const { return backup_[key]; }

SaveStore::~SaveStore() {
  try {
    writeDeferred();
  } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): told on stderr where it could be
  }
}

void SaveStore::set(std::string_view key, Value value) { cache_.set(key, std::move(value)); }

void SaveStore::deferWrites(bool yes) {
  deferring_ = yes;
  if (!yes) writeDeferred();
}

bool SaveStore::writeDeferred() {
  std::optional<std::string> bytes = std::exchange(due_, std::nullopt);
  return !bytes || store(std::move(bytes));
}

void SaveStore::hold() {
  writeDeferred();
  holding_ = true;
}

bool SaveStore::lastSaveFailed() {
  writeDeferred();
  return lastSaveFailed_;
}

bool SaveStore::write(std::string_view key, Value value) {
  set(key, std::move(value));
  return flush();
}

bool SaveStore::flush() {
  if (holding_) {
    waiting_ = true;
    return true;
  }
  if (deferring_) {
    try {
      due_ = bytes();  // what is set later waits for a flush of its own
      return true;
    } catch (const std::bad_alloc&) {  // NOLINT(bugprone-empty-catch): told as it is told below
    }
  }
  return store();
}

std::string SaveStore::bytes() const {
  return fmt::format("{{\"format\":{},\"values\":{}}}\n", formatVersion, json::write(cache_));
}

bool SaveStore::store(std::optional<std::string> flushed) {
  if (!mayWrite_) {
    lastSaveFailed_ = true;
    notify({Kind::notKept, ""});
    return false;
  }
  std::string temporary;
  std::string_view problem;
  std::error_code code;
  try {
    const std::string bytes = flushed ? std::move(*flushed) : this->bytes();
    files_->createFolder(folder_);
    // A fresh name each time: whatever lies at an older one, a link or a folder, is neither followed nor in the way.
    for (int attempt = 1; temporary.empty(); ++attempt) {
      std::string fresh = fmt::format("{}/{}{}", folder_, temporaryPrefix, unforeseeable());
      try {
        files_->create(fresh, bytes);
        temporary = std::move(fresh);
      } catch (const std::system_error& error) {
        if (error.code() != std::errc::file_exists) temporary = std::move(fresh);  // made, perhaps, and removed below
        if (error.code() != std::errc::file_exists || attempt == 100) throw;
      }
    }
    files_->sync(temporary);
    keepBackup();
    // The rename puts a file of the folder's own in the place of a link, and never writes through it.
    const std::optional<std::string> linkedTo = files_->linkTarget(path());
    // A link to nothing had no file that saves went to: the player is not told that one is no longer updated.
    const bool ledNowhere = linkedTo && ledToNothing(*files_, path());
    files_->rename(temporary, path());
    temporary.clear();
    files_->sync(folder_);
    if (linkedTo && ledNowhere) {
      tell("{} was a link to {}, where there was nothing; it is a file of its own from now on", path(), *linkedTo);
      notify({Kind::missingReplaced, *linkedTo});
    } else if (linkedTo) {
      tell("{} was a link to {}; it is a file of its own from now on, and {} is no longer saved to", path(), *linkedTo,
           *linkedTo);
      notify({Kind::linkReplaced, *linkedTo});
    }
    lastSaveFailed_ = false;
    rejected_ = false;
    saveCopy_.clear();
    backupCopy_.clear();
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
  // Only where there is an earlier save may the player be told that it is safe.
  bool earlier = true;
  try {
    earlier = files_->exists(path()) || files_->exists(backupPath());
  } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): then it may well be there
  }
  notify({earlier ? Kind::saveFailed : Kind::firstSaveFailed, ""});
  return false;
}

bool SaveStore::release() {
  writeDeferred();
  holding_ = false;
  if (!std::exchange(waiting_, false) && !rejected_) return true;
  return flush();
}

// The save keeps its name throughout, so there is no moment without one. A save.json whose part was rejected is
// never made the backup: the backup may hold the only good copy of that part.
void SaveStore::keepBackup() {
  try {
    if (rejected_ || !files_->exists(path())) return;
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
SaveStore::Outcome SaveStore::load(const std::string& file, Value& values) noexcept {
  const auto refuse = [&](Kind kind, std::string_view problem) {
    setAside(file, kind, problem);
    return Outcome::refused;
  };
  try {
    const auto bytes = files_->read(file, largestFile);
    if (!bytes) {
      // A link to nothing, such as into a synced folder that is not there yet: where it led is told. It is left as it
      // is, and the first save puts a file of the folder's own in its place, as it does over any link.
      if (file == path()) {
        if (auto target = files_->linkTarget(file)) {
          tell("{} is a link to {}, where there is nothing; {}", file, *target,
               files_->exists(backupPath()) ? "the game starts from the backup" : "the game starts afresh");
          notify({Kind::missing, std::move(*target)});
        }
      }
      return Outcome::missing;
    }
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
  const bool ofBackup = file == backupPath();
  try {
    if (shut_) refuseShut();
    const std::string_view next = ofBackup && saveUsed_                       ? "the save itself is used"
                                  : !ofBackup && files_->exists(backupPath()) ? "the game starts from the backup"
                                                                              : "the game starts afresh";
    const std::string aside =
        atFreeName(what, [&](const std::string& candidate) { files_->moveAside(file, candidate); });
    notify({kind, nameOf(aside), ofBackup});
    tell("{} {} ({}); it is kept as {}, and {}", file, said, problem, aside, next);
    return;
  } catch (const std::system_error& error) {
    tell("{} {} ({}) and could not be set aside ({}); nothing will be saved", file, said, problem, error.what());
  } catch (const std::bad_alloc&) {
    tell("a save file could not be set aside for want of memory; nothing will be saved");
  }
  // What the file is, as well as that nothing can be saved: the player is told both.
  try {
    notify({kind, nameOf(file), ofBackup, true});
  } catch (const std::bad_alloc&) {
    notify({kind, "", ofBackup, true});
  }
  if (mayWrite_ || notKeptDue_) notify({Kind::notKept, ""});
  mayWrite_ = false;
  notKeptDue_ = false;
}

// Only where memory runs out is the player not told; the store goes on as safely as before.
void SaveStore::notify(SaveNotice notice) noexcept {
  try {
    notices_.push_back(std::move(notice));
  } catch (const std::bad_alloc&) {
    tell("a notice about the save is lost for want of memory");
  }
}

// Tried upwards from past the highest number in the folder, or from where the last search ended: old copies are
// listed once, never read.
std::string SaveStore::atFreeName(std::string_view kind, const std::function<void(const std::string&)>& place) {
  auto next = nextNumber_.find(kind);
  if (next == nextNumber_.end()) {
    const std::string prefix = fmt::format("save.{}-", kind);
    int highest = 0;
    for (const std::string& name : files_->regularFiles(folder_, prefix)) {
      int number = 0;
      const auto [end, error] = std::from_chars(name.data() + prefix.size(), name.data() + name.size(), number);
      if (error == std::errc() && std::string_view(end, name.data() + name.size()) == ".json") {
        highest = std::max(highest, number);
      }
    }
    next = nextNumber_.emplace(std::string(kind), highest + 1).first;
  }
  for (;; ++next->second) {
    std::string candidate = fmt::format("{}/save.{}-{}.json", folder_, kind, next->second);
    try {
      place(candidate);
    } catch (const std::system_error& error) {
      if (error.code() == std::errc::file_exists) continue;
      throw;
    }
    ++next->second;
    return candidate;
  }
}

std::string SaveStore::keepCopy(const std::string& file) {
  if (shut_) refuseShut();
  return atFreeName("damaged", [&](const std::string& candidate) {
    try {
      files_->duplicate(file, candidate);
    } catch (const std::system_error& error) {
      // Where the name was free, whatever the failed copy made there is ours.
      if (error.code() != std::errc::file_exists) {
        try {
          files_->remove(candidate);
        } catch (const std::system_error&) {  // NOLINT(bugprone-empty-catch): the error above is the one told
        }
      }
      throw;
    }
  });
}

void SaveStore::reportDamage(std::string_view problem, bool backupUsed, bool ofRun,
                             const SaveNotice::Change& change) noexcept {
  // The cache as it was, before the part is rejected.
  try {
    writeDeferred();
  } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): told on stderr where it could be
  }
  rejected_ = true;
  try {
    std::string outcome;
    // The backup too: it may hold the only good copy of the rejected part, and later saves rotate it away. Each file
    // is copied once, however many of its parts are rejected.
    for (const auto& [file, copy] : {std::pair{path(), &saveCopy_}, std::pair{backupPath(), &backupCopy_}}) {
      try {
        if (copy->empty() && files_->exists(file)) {
          *copy = keepCopy(file);
          outcome += fmt::format("; a copy of {} is kept as {}", nameOf(file), *copy);
        }
      } catch (const std::system_error& error) {
        outcome += fmt::format("; no copy of {} could be kept: {}", nameOf(file), error.code().message());
      }
    }
    tell("part of {} is damaged and is skipped ({}){}", saveUsed_ ? path() : backupPath(), problem, outcome);
    // The player is told of the file that the values came from, and of its copy.
    const std::string& told = saveUsed_ ? saveCopy_ : backupCopy_;
    // Beside save.json in use, the backup is set aside too, and named apart from it.
    const std::string beside = saveUsed_ && !backupCopy_.empty() ? nameOf(backupCopy_) : "";
    notify({backupUsed ? Kind::partFromBackup : Kind::partDamaged, told.empty() ? "" : nameOf(told), !saveUsed_, false,
            ofRun, change, beside});
  } catch (const std::bad_alloc&) {
    tell("part of the save is damaged and is skipped; no copy could be kept for want of memory");
    notify({backupUsed ? Kind::partFromBackup : Kind::partDamaged, "", !saveUsed_, false, ofRun});
  }
}

}  // namespace engine
