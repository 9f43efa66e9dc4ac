#include "tools/fuzz/common/mutation.h"

#include <array>
#include <limits>

#include "engine/json.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace fuzz {

namespace {

using engine::Random;
using engine::Value;

/// A key with its value, from any depth. Only what is picked is copied: the fuzzer calls this thousands of times a
/// second.
std::pair<std::string, Value> anyEntry(const Value& from, Random& dice) {
  static const std::string none;
  const std::string* key = &none;
  const Value* value = &from;
  do {
    if (const Value::Record& record = value->asRecord(); !record.empty()) {
      const auto& entry = record[dice.below(std::ssize(record))];
      key = &entry.first;
      value = &entry.second;
    } else if (const Value::List& list = value->asList(); !list.empty()) {
      value = &list[dice.below(std::ssize(list))];
    } else {
      break;
    }
  } while (!dice.oneIn(5));
  return {*key, *value};
}

class Mutation {
 public:
  Mutation(const Value& values, Random& dice) : values_(values), dice_(dice) {}

  /// Goes down into the tree, and changes the value at which it stops. In place, as copies of a whole save would cost
  /// more than the input's run.
  void within(Value& value, const std::string& key) {
    const bool stops = key != "values" && dice_.oneIn(6);
    if (Value::Record* record = value.recordIf(); record != nullptr && !record->empty() && !stops) {
      // Of two entries the one with more in it, or the many plain flags would get most of the attention.
      auto* entry = &(*record)[dice_.below(std::ssize(*record))];
      if (entry->second.isBool() || entry->second.asRecord().empty()) {
        entry = &(*record)[dice_.below(std::ssize(*record))];
      }
      within(entry->second, entry->first);
      return;
    }
    if (Value::List* list = value.listIf(); list != nullptr && !list->empty() && !stops) {
      within((*list)[dice_.below(std::ssize(*list))], key);
      return;
    }
    value = changed(value, key);
  }

 private:
  Value changed(const Value& value, const std::string& key) {
    if (dice_.oneIn(8)) return dice_.pick(Value::List{Value(), 1, 0.5, "?", true, Value::List{}, Value::Record{}});
    if (value.isBool()) return !value.asBool();
    if (value.isNumber()) return number();
    if (value.isString() && dice_.oneIn(2)) return dice_.pick(Value::List{"", "?", "-1", "2147483647"});
    if (value.isList() && dice_.oneIn(2)) return resized(value.asList());
    if (value.isRecord() && !dice_.oneIn(4)) return dice_.oneIn(3) ? Value(resized(value.asRecord())) : grown(value);
    return namesake(key);
  }

  Value number() {
    using Limits = std::numeric_limits<int>;
    return dice_.oneIn(2) ? dice_.range(-2, 12)
                          : dice_.pick(std::array{Limits::min(), -1000, 301, 999, 100'000, Limits::max()});
  }

  template <class List>
  List resized(List list) {
    if (list.empty()) return list;
    const auto at = list.begin() + dice_.below(std::ssize(list));
    if (dice_.oneIn(2)) {
      list.erase(at);
    } else {
      list.insert(list.end(), dice_.range(1, 7), typename List::value_type(*at));
    }
    return list;
  }

  /// With one more key: one from elsewhere, or one that the format knows and real saves seldom use.
  Value grown(Value record) {
    const auto [key, value] = anyEntry(values_, dice_);
    const std::string child = dice_.pick(record["changed"].asRecord()).first;
    switch (dice_.range(0, 7)) {
      case 0: record.set("active", false); break;
      case 1: record.set("enabled", false); break;
      case 2: record.set(dice_.oneIn(2) ? "name" : "tag", key); break;
      case 3: record.set(dice_.oneIn(2) ? "gone" : "order", Value::List{child}); break;
      case 4: record.set("added", namesake("added")); break;
      default: record.set(key, value);
    }
    return record;
  }

  /// What the same key holds somewhere else, such as a card where an enemy belongs.
  Value namesake(const std::string& key) {
    auto entry = anyEntry(values_, dice_);
    for (int tries = 0; tries < 50 && entry.first != key; ++tries) entry = anyEntry(values_, dice_);
    return entry.second;
  }

  const Value& values_;
  Random& dice_;
};

}  // namespace

void change(Value& save, Random& dice) {
  Value values = save.take("values");
  if (Value::Record* record = values.recordIf(); record != nullptr && !record->empty() && dice.oneIn(20)) {
    record->erase(record->begin() + dice.below(std::ssize(*record)));
  } else {
    Mutation(values, dice).within(values, "values");
  }
  save.set("values", std::move(values));
}

std::size_t mutate(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed) try {
  engine::Random dice(seed);
  if (dice.oneIn(16)) return LLVMFuzzerMutate(data, size, maxSize);
  Value save = engine::json::parse({reinterpret_cast<const char*>(data), size});
  for (int changes = dice.range(1, 5); changes > 0; --changes) change(save, dice);
  return engine::json::write(save).copy(reinterpret_cast<char*>(data), maxSize);
} catch (const engine::json::Malformed&) {
  return LLVMFuzzerMutate(data, size, maxSize);
} catch (const engine::json::Unwritable&) {  // nested more deeply than a save can be
  return LLVMFuzzerMutate(data, size, maxSize);
}

}  // namespace fuzz
