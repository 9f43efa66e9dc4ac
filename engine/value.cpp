#include "engine/value.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {
namespace {

template <class T, class Variant>
const T& heldOrEmpty(const Variant& data) {
  static const T empty;
  const T* held = std::get_if<T>(&data);
  return held != nullptr ? *held : empty;
}

template <class Number>
Number saturate(double value) {
  using Limits = std::numeric_limits<Number>;
  return std::isnan(value) ? 0 : static_cast<Number>(std::clamp<double>(value, Limits::lowest(), Limits::max()));
}

template <class Record>
auto findKey(Record& record, std::string_view key) {
  return std::ranges::find_if(record, [key](const auto& entry) { return entry.first == key; });
}

}  // namespace

Value::Value(const Value& other) : data_(copied(other.data_)) {}

Value& Value::operator=(const Value& other) {
  if (this != &other) data_ = copied(other.data_);
  return *this;
}

// The library's variant, when it copies, builds the alternative in storage that it destroys as a valueless variant if
// that copy throws; as none of these alternatives can otherwise leave it valueless, it takes that for impossible and
// the program's behaviour is undefined. Building each alternative in place throws before any storage is there.
Value::Data Value::copied(const Data& data) {
  return std::visit([](const auto& held) { return Data(std::in_place_type<std::decay_t<decltype(held)>>, held); },
                    data);
}

Value Value::spelled(double value, std::string text) {
  Value number;
  number.data_ = Spelled{value, std::make_shared<const std::string>(std::move(text))};
  return number;
}

bool Value::asBool(bool fallback) const { return isBool() ? std::get<bool>(data_) : fallback; }

int Value::asInt(int fallback) const { return saturate<int>(asDouble(fallback)); }

std::int64_t Value::asInt64(std::int64_t fallback) const {
  if (isInt()) return std::get<std::int64_t>(data_);
  if (!isNumber()) return fallback;
  // The largest of these is no double, and a double of 2^63 converts to no integer at all.
  const double value = asDouble();
  if (std::isnan(value)) return 0;
  if (value >= 0x1p63) return std::numeric_limits<std::int64_t>::max();
  return value < -0x1p63 ? std::numeric_limits<std::int64_t>::min() : static_cast<std::int64_t>(value);
}

float Value::asFloat(float fallback) const { return saturate<float>(asDouble(fallback)); }

double Value::asDouble(double fallback) const {
  if (isInt()) return static_cast<double>(std::get<std::int64_t>(data_));
  if (const auto* spelled = std::get_if<Spelled>(&data_)) return spelled->value;
  return isNumber() ? std::get<double>(data_) : fallback;
}

std::string_view Value::spelling() const {
  const auto* spelled = std::get_if<Spelled>(&data_);
  return spelled != nullptr ? std::string_view(*spelled->text) : std::string_view();
}

const std::string& Value::asString() const { return heldOrEmpty<std::string>(data_); }

Words Value::asWords() const {
  if (isString()) return {asString(), asString()};
  return {(*this)["ja"].asString(), (*this)["en"].asString()};
}

const Value::List& Value::asList() const { return heldOrEmpty<List>(data_); }

const Value::Record& Value::asRecord() const { return heldOrEmpty<Record>(data_); }

bool Value::has(std::string_view key) const { return findKey(asRecord(), key) != asRecord().end(); }

const Value& Value::operator[](std::string_view key) const {
  static const Value null;
  const auto entry = findKey(asRecord(), key);
  return entry != asRecord().end() ? entry->second : null;
}

void Value::set(std::string_view key, Value value) {
  if (!isRecord()) data_ = Record();
  auto& record = std::get<Record>(data_);
  if (const auto entry = findKey(record, key); entry != record.end()) {
    entry->second = std::move(value);
  } else {
    record.emplace_back(key, std::move(value));
  }
}

Value Value::take(std::string_view key) noexcept {
  auto* record = std::get_if<Record>(&data_);
  if (record == nullptr) return {};
  const auto entry = findKey(*record, key);
  return entry != record->end() ? std::exchange(entry->second, Value()) : Value();
}

bool operator==(const Value& a, const Value& b) {
  // A spelled number is the double that it holds.
  const bool aSpelled = std::holds_alternative<Value::Spelled>(a.data_);
  const bool bSpelled = std::holds_alternative<Value::Spelled>(b.data_);
  if (!aSpelled && !bSpelled) return a.data_ == b.data_;
  const auto isDouble = [](const Value& v) { return v.isNumber() && !v.isInt(); };
  return isDouble(a) && isDouble(b) && a.asDouble() == b.asDouble();
}

}  // namespace engine
