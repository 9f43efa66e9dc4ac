#pragma once

#include <string>
#include <string_view>

#include "engine/field.h"
#include "engine/services.h"
#include "engine/value.h"

namespace engine {

/// One file of typed values by key, behind a cache. The file is read once, when the store is made.
class SaveStore {
 public:
  explicit SaveStore(std::string folder);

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
  std::string folder_;
  Value cache_;
};

}  // namespace engine
