#include "engine/json.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

namespace engine::json {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t maxDepth = 128;

/// Builds a Value straight from the parser's events, so that no second tree is made.
class Builder : public Json::json_sax_t {
 public:
  Value take() { return std::move(result_); }

  bool null() override { return add({}); }
  bool boolean(bool value) override { return add(value); }
  bool number_integer(std::int64_t value) override { return add(value); }
  bool number_unsigned(std::uint64_t value) override {
    return add(static_cast<std::int64_t>(std::min<std::uint64_t>(value, std::numeric_limits<std::int64_t>::max())));
  }
  bool number_float(double value, const std::string&) override { return add(value); }
  // The parser clears its buffer before it reads on, so what it hands over may be moved from.
  bool string(std::string& value) override { return add(std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return open(); }
  bool start_array(std::size_t) override { return open(); }
  bool end_object() override { return add(close().record); }
  bool end_array() override { return add(close().list); }
  bool key(std::string& name) override {
    open_.back().record.emplace_back(std::move(name), Value());
    return true;
  }
  bool parse_error(std::size_t position, const std::string&, const Json::exception&) override {
    throw Malformed(fmt::format("not valid JSON at byte {}", position));
  }

 private:
  struct Container {
    Value::List list;
    Value::Record record;  // its last key waits for a value
  };

  bool open() {
    if (open_.size() == maxDepth) throw Malformed("nested too deeply");
    open_.emplace_back();
    return true;
  }

  Container close() {
    Container closed = std::move(open_.back());
    open_.pop_back();
    return closed;
  }

  bool add(Value value) {
    if (open_.empty()) {
      result_ = std::move(value);
    } else if (open_.back().record.empty()) {
      open_.back().list.push_back(std::move(value));
    } else {
      open_.back().record.back().second = std::move(value);
    }
    return true;
  }

  std::vector<Container> open_;
  Value result_;
};

Json toJson(const Value& value) {
  if (value.isBool()) return value.asBool();
  if (value.isInt() && std::abs(value.asDouble()) < 0x1p63) return static_cast<std::int64_t>(value.asDouble());
  if (value.isNumber()) return value.asDouble();
  if (value.isString()) return value.asString();
  if (value.isList()) {
    Json::array_t array;
    array.reserve(value.asList().size());
    for (const Value& element : value.asList()) array.push_back(toJson(element));
    return array;
  }
  if (value.isRecord()) {
    Json::object_t object;
    object.reserve(value.asRecord().size());
    for (const auto& [key, element] : value.asRecord()) object.emplace_back(key, toJson(element));
    return object;
  }
  return nullptr;
}

}  // namespace

Value parse(std::string_view text) {
  Builder builder;
  Json::sax_parse(text, &builder);
  return builder.take();
}

std::string write(const Value& value) { return toJson(value).dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace engine::json
