#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/field.h"
#include "engine/files.h"
#include "engine/services.h"
#include "engine/value.h"

namespace engine {

/// Something about the save folder that the player is to be told.
struct SaveNotice {
  enum class Kind : std::uint8_t {
    setAside,         // a damaged file was kept aside as keptAs; the game went on from the backup or afresh
    newer,            // a file of a newer format was kept aside as keptAs, untouched; the game went on as usual
    unreadable,       // a file could not be read (permission); keptAs names it (left where it is, or moved aside)
    notKept,          // nothing can be saved in this folder: progress will not be kept
    saveFailed,       // the last save failed (full disk, read-only folder, ...); the old save is whole
    firstSaveFailed,  // the last save failed, and there is no earlier save
    partDamaged,      // a reader rejected a part of save.json, and went on without it; a copy is kept as keptAs,
                      // and one of the backup as backupKeptAs
    partFromBackup,   // likewise, and the backup's copy of that part alone is used
    linkReplaced,     // save.json was a link to keptAs; a save put a file of its own in its place
    missing,          // save.json is a link to keptAs, where there is nothing; it stays until a save replaces it
    missingReplaced,  // save.json was a link to keptAs, where there was nothing; a save put a file in its place
  };
  /// Of a rejected value that a reader names: what it held and what is used now, as a player can read them (either
  /// may be empty).
  struct Change {
    std::string part;  // its key
    std::string was;
    std::string now;
    std::string held;        // what the file held, shortened and safe to show, whatever it was
    std::string backupHeld;  // what the backup held, where its value was refused as well; empty where it had none

    friend bool operator==(const Change&, const Change&) = default;
  };
  Kind kind;
  std::string keptAs;        // a file name within the save folder, such as "save.damaged-1.json"; may be empty
  bool ofBackup = false;     // the file was save.backup.json, beside a save.json that is in use, set aside or missing
  bool leftInPlace = false;  // the file could not be moved aside, and keptAs is its own name
  bool ofRun = false;        // of a rejected part: it was the suspended run, which a hold() waits on
  Change change;             // of a rejected part: the value, where the reader tells it
  std::string backupKeptAs;  // of a rejected part of save.json: the copy of the backup that is kept, if one was made

  friend bool operator==(const SaveNotice&, const SaveNotice&) = default;
};

/// One file of typed values by key, behind a cache. The file is read once, when the store is made.
/// Wherever a write is cut off, the next start finds the old or the new values. A file that cannot be used is moved
/// aside under a fresh name with its bytes as they were, and the backup used; what could not be done is told.
class SaveStore {
 public:
  static constexpr int formatVersion = 1;
  /// A file larger than this is refused unread; a real save holds about 60 KiB.
  static constexpr std::size_t largestFile = std::size_t{4} << 20U;

  SaveStore(std::string folder, Files& files);
  SaveStore(const SaveStore&) = delete;
  SaveStore& operator=(const SaveStore&) = delete;
  ~SaveStore();

  std::string path() const { return folder_ + "/save.json"; }
  /// Which store this is, of all those made in this process: a new one may well take an old one's place in memory.
  std::uint64_t serial() const { return serial_; }

  bool has(std::string_view key) const;
  const Value& get(std::string_view key) const;
  /// Sets the field when the key is there and its value fits; a value that does not fit is reported.
  template <class T>
  bool read(std::string_view key, T& field) {
    if (!has(key)) return false;
    if (FieldTraits<T>::fromValue(get(key), field)) return true;
    reportDamage("\"" + std::string(key) + "\" holds a value of the wrong type");
    return false;
  }

  /// Into the cache.
  void set(std::string_view key, Value value);
  /// Stores the cache. A failure is reported on stderr and as a saveFailed notice, and leaves the old file whole.
  /// While held, it only marks the cache as waiting, and is true; while writes are deferred, it takes the cache down to
  /// be stored.
  bool flush();
  /// For the game's window: a flush only takes down the cache as it is, and writeDeferred() stores that once the frame
  /// of that moment is on its way, so that waiting for the disk holds no frame back. A hold, a release, a rejected
  /// value or a question of how the last save went stores what is due first, and so does the store's end.
  void deferWrites(bool yes);
  /// Stores the cache if a flush made it due. True when nothing failed.
  bool writeDeferred();
  /// For a part of save.json that its reader checks only later (the suspended run, when its scene is built): saves
  /// wait in the cache until release(), so that none writes that part back, or rotates the backup away, before the
  /// check has passed or the part has been replaced.
  void hold();
  /// Ends a hold, and stores what waits, or a cache that no longer holds a rejected part. True when nothing failed.
  bool release();
  /// Into the cache, and flushed.
  bool write(std::string_view key, Value value);

  /// For a reader that finds nonsense in a well-formed file: one line on stderr, a notice, and a copy of the file, and
  /// of the backup, is kept, so that no later save replaces the only good copy of the rejected part. Until a save
  /// lands, save.json is not rotated into the backup. `backupUsed`: the reader went on with the backup's copy. `ofRun`:
  /// the part is the suspended run, so that the notice can say what the player loses; `change`, which value went back.
  void reportDamage(std::string_view problem, bool backupUsed = false, bool ofRun = false,
                    const SaveNotice::Change& change = {}) noexcept;

  /// What happened while loading, then every failed save, in order. The game shows them and calls
  /// clearNotices() once the player has seen them.
  const std::vector<SaveNotice>& notices() const { return notices_; }
  void clearNotices() { notices_.clear(); }
  /// True while the most recent flush failed (flush() also returns false and adds a saveFailed notice).
  bool lastSaveFailed();

  /// The backup's values as read at start (an empty record when there is none or it is of no use), so that a reader
  /// whose part of save.json was rejected can try the backup's copy of that part before giving it up.
  bool backupHas(std::string_view key) const;
  const Value& backupGet(std::string_view key) const;

  /// The bytes of a file that a notice names, read as it is, for what can still be made out of a damaged one; nothing
  /// where it cannot be read.
  std::optional<std::string> bytesOf(const SaveNotice& notice) const noexcept;

 private:
  /// What flush() does when it neither holds nor defers: stores the cache, or what it held when it was flushed.
  bool store(std::optional<std::string> flushed = std::nullopt);
  std::string bytes() const;
  enum class Outcome : std::uint8_t { missing, used, refused };

  std::string backupPath() const { return folder_ + "/save.backup.json"; }
  Outcome load(const std::string& file, Value& values) noexcept;
  /// Moves a file that cannot be used out of the way of later saves, keeping its bytes, and tells what was done.
  /// Where that cannot be done, nothing is saved from then on.
  void setAside(const std::string& file, SaveNotice::Kind kind, std::string_view problem) noexcept;
  void notify(SaveNotice notice) noexcept;
  /// Puts something at the first name of its kind that nothing has, such as save.damaged-3.json, and returns that
  /// path. `place` throws std::errc::file_exists where the name is taken; the old files are never read.
  std::string atFreeName(std::string_view kind, const std::function<void(const std::string&)>& place);
  /// A second name for a file whose part was rejected: a link where the file system allows, so that even a full disk
  /// keeps it. Nothing is left of a copy that fails.
  std::string keepCopy(const std::string& file);
  void keepBackup();
  /// In a folder that cannot be written, nothing is even tried: the system's reason is told as it was found.
  [[noreturn]] void refuseShut() const;
  void removeStaleTemporaries();

  static inline std::uint64_t madeSoFar_ = 0;
  std::uint64_t serial_ = ++madeSoFar_;
  std::string folder_;
  Files* files_;
  Value cache_ = Value::Record();
  Value backup_ = Value::Record();
  std::vector<SaveNotice> notices_;
  bool mayWrite_ = true;     // false while writing would destroy a file that has to be kept
  std::error_code shut_;     // why the folder cannot be written, if it cannot: nothing in it is moved aside
  bool notKeptDue_ = false;  // notKept is yet to be told, after what loading found
  bool lastSaveFailed_ = false;
  bool saveUsed_ = false;           // save.json's values are the cache's
  bool holding_ = false;            // see hold()
  bool deferring_ = false;          // see deferWrites()
  std::optional<std::string> due_;  // the cache as a deferred flush found it
  bool waiting_ = false;            // a save was asked for while held
  bool rejected_ = false;           // save.json holds a part that a reader rejected: it is no backup for later saves
  std::string saveCopy_;            // the copy aside of save.json as it is now, if one was made
  std::string backupCopy_;          // and of the backup
  std::map<std::string, int, std::less<>> nextNumber_;  // by kind: below it, every name was taken
};

}  // namespace engine
