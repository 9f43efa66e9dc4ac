#include "engine/json.h"

#include <fmt/format.h>

#include <limits>
#include <nlohmann/json.hpp>

namespace engine::json {
namespace {

using Json = nlohmann::ordered_json;

/// Builds a Value straight from the parser's events, so that no second tree is made.
class Builder : public Json::json_sax_t {
 public:
  Value take() { return std::move(result_); }

  bool null() override { return add({}); }
  bool boolean(bool value) override { return add(value); }
  bool number_integer(std::int64_t value) override { return add(value); }
  bool number_unsigned(std::uint64_t value) override {
    if (value > std::numeric_limits<std::int64_t>::max()) {
      return add(Value::spelled(static_cast<double>(value), fmt::format("{}", value)));
    }
    return add(static_cast<std::int64_t>(value));
  }
  // The text is kept only where writing the number would not give it back, which is rare in the game's own files.
  bool number_float(double value, const std::string& text) override {
    if (Json(value).dump() == text) return add(value);
    return add(Value::spelled(value, text));
  }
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
    if (open_.size() == deepestRead) throw Malformed("nested too deeply");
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

/// A value that holds no others, so that making and dropping it never allocates in a destructor: the library's trees
/// do, which ends the program where memory runs out.
Json scalar(const Value& value) {
  if (value.isBool()) return value.asBool();
  if (value.isInt()) return value.asInt64();
  if (value.isNumber()) return value.asDouble();
  if (value.isString()) return value.asString();
  return nullptr;
}

void append(std::string& text, const Json& plain) {
  text += plain.dump(-1, ' ', false, Json::error_handler_t::replace);
}

class Category : public std::error_category {
 public:
  const char* name() const noexcept override { return "json"; }
  std::string message(int) const override { return "nested too deeply to be read back"; }
};

const std::error_category& category() {
  static const Category instance;
  return instance;
}

/// As the library writes a tree on one line, piece by piece. `depth` counts the lists and records around `value`.
void writeInto(std::string& text, const Value& value, std::size_t depth) {
  if ((value.isList() || value.isRecord()) && depth == deepestWritten) {
    throw Unwritable(fmt::format("more than {} lists and records stand one in another", deepestWritten));
  }
  if (value.isList()) {
    text += '[';
    for (const Value& element : value.asList()) {
      if (&element != value.asList().data()) text += ',';
      writeInto(text, element, depth + 1);
    }
    text += ']';
  } else if (value.isRecord()) {
    text += '{';
    for (const auto& entry : value.asRecord()) {
      if (&entry != value.asRecord().data()) text += ',';
      append(text, entry.first);
      text += ':';
      writeInto(text, entry.second, depth + 1);
    }
    text += '}';
  } else {
    append(text, scalar(value));
  }
}

}  // namespace

Unwritable::Unwritable(const std::string& what) : std::system_error(1, category(), what) {}

Value parse(std::string_view text) {
  Builder builder;
  Json::sax_parse(text, &builder);
  return builder.take();
}

std::string write(const Value& value) {
  std::string text;
  writeInto(text, value, 0);
  return text;
}

}  // namespace engine::json
