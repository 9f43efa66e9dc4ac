#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/locale.h"

namespace engine {

/// Plain data of any shape: what content tables, the save store and the field tables have in common.
/// Reading never fails. A missing key gives null, and a value of another type gives the fallback.
class Value {
 public:
  using List = std::vector<Value>;
  using Record = std::vector<std::pair<std::string, Value>>;  // in the order written

  Value() = default;
  Value(bool value) : data_(value) {}
  Value(int value) : data_(std::int64_t{value}) {}
  Value(std::int64_t value) : data_(value) {}
  Value(double value) : data_(value) {}
  Value(const char* value) : data_(std::string(value)) {}
  Value(std::string value) : data_(std::move(value)) {}
  Value(List value) : data_(std::move(value)) {}
  Value(Record value) : data_(std::move(value)) {}
  /// A number with the text that it was read from, where that differs from how `json::write` writes it ("1e300", a
  /// whole number beyond 64 bits), so that a value from a file can be quoted as the file wrote it. It reads, compares
  /// and is written as the number alone.
  static Value spelled(double value, std::string text);
  /// Where memory runs out midway, the copy throws std::bad_alloc and both values stay whole.
  Value(const Value& other);
  Value& operator=(const Value& other);
  Value(Value&&) noexcept = default;
  Value& operator=(Value&&) noexcept = default;
  ~Value() = default;

  bool isNull() const { return std::holds_alternative<std::monostate>(data_); }
  bool isBool() const { return std::holds_alternative<bool>(data_); }
  bool isInt() const { return std::holds_alternative<std::int64_t>(data_); }
  bool isNumber() const {
    return isInt() || std::holds_alternative<double>(data_) || std::holds_alternative<Spelled>(data_);
  }
  bool isString() const { return std::holds_alternative<std::string>(data_); }
  bool isList() const { return std::holds_alternative<List>(data_); }
  bool isRecord() const { return std::holds_alternative<Record>(data_); }

  bool asBool(bool fallback = false) const;
  int asInt(int fallback = 0) const;                      // saturates
  std::int64_t asInt64(std::int64_t fallback = 0) const;  // exact for a whole number, and saturates
  float asFloat(float fallback = 0) const;
  double asDouble(double fallback = 0) const;
  const std::string& asString() const;
  /// The text that a number was read from, where it was kept (see spelled); empty otherwise.
  std::string_view spelling() const;
  Words asWords() const;  // from {"ja": ..., "en": ...}, or from one string for both
  const List& asList() const;
  const Record& asRecord() const;

  bool has(std::string_view key) const;
  const Value& operator[](std::string_view key) const;
  /// Adds or replaces a key. Anything but a record becomes one first.
  void set(std::string_view key, Value value);
  /// Moves a key's value out, leaving null there; null when there is no such key.
  Value take(std::string_view key) noexcept;
  /// For changing a value in place: the list or record that it holds, or nullptr.
  List* listIf() { return std::get_if<List>(&data_); }
  Record* recordIf() { return std::get_if<Record>(&data_); }

  friend bool operator==(const Value&, const Value&);

 private:
  /// Shared, so that copying a value copies no text, and small, so that no value grows for it.
  struct Spelled {
    double value;
    std::shared_ptr<const std::string> text;
    friend bool operator==(const Spelled& a, const Spelled& b) { return a.value == b.value; }
  };
  using Data = std::variant<std::monostate, bool, std::int64_t, double, std::string, List, Record, Spelled>;
  static Data copied(const Data& data);

  Data data_;
};

}  // namespace engine
