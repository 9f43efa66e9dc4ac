#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/field.h"
#include "engine/files.h"
#include "engine/services.h"
#include "engine/value.h"

namespace engine {

/// One file of typed values by key, behind a cache. The file is read once, when the store is made.
/// Wherever a write is cut off, the next start finds the old or the new values. A damaged file is set aside and its
/// backup used; a file of a newer format is never touched.
class SaveStore {
 public:
  static constexpr int formatVersion = 1;

  explicit SaveStore(std::string folder, Files& files = Files::real());

  std::string path() const { return folder_ + "/save.json"; }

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
  /// Stores the cache. A failure is reported on stderr and leaves the old file whole.
  bool flush();
  /// Into the cache and the file at once.
  bool write(std::string_view key, Value value);

  /// For a reader that finds nonsense in a well-formed file: one line on stderr, and a copy of the file is kept.
  void reportDamage(std::string_view problem);

 private:
  std::string backupPath() const { return folder_ + "/save.backup.json"; }
  /// False when the file is missing or of no use, so that the backup is worth a try.
  bool load(const std::string& file);
  void setAside(const std::string& file, std::string_view problem);
  /// A name for a damaged file that no other file has, or that of an earlier copy of these very bytes.
  std::string damagedPath(const std::optional<std::string>& bytes) const;
  void keepBackup();

  std::string folder_;
  Files* files_;
  Value cache_ = Value::Record();
  bool mayWrite_ = true;  // false while writing would destroy a file that has to be kept
};

}  // namespace engine
