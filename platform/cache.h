#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

/// Entries by name within a memory budget. An `Entry` starts out default-made and tells its size in `bytes`.
template <class Entry>
class Cache {
 public:
  explicit Cache(std::size_t budget) : budget_(budget) {}

  /// The reference holds until the next `trim`.
  Entry& operator[](const std::string& key) {
    Slot& slot = slots_[key];
    slot.lastUse = round_;
    return slot.entry;
  }

  /// Drops what has gone unused for longest until the rest fits, but nothing that was used since the last call.
  void trim() {
    std::size_t total = 0;
    for (const auto& [key, slot] : slots_) total += slot.entry.bytes;
    if (total > budget_) {
      std::vector<decltype(slots_.begin())> unused;
      for (auto slot = slots_.begin(); slot != slots_.end(); ++slot) {
        if (slot->second.lastUse != round_) unused.push_back(slot);
      }
      std::ranges::sort(unused, {}, [](auto slot) { return slot->second.lastUse; });
      for (auto slot : unused) {
        if (total <= budget_) break;
        total -= slot->second.entry.bytes;
        slots_.erase(slot);
      }
    }
    ++round_;
  }

 private:
  struct Slot {
    Entry entry;
    std::uint64_t lastUse = 0;
  };

  std::unordered_map<std::string, Slot> slots_;
  std::size_t budget_;
  std::uint64_t round_ = 0;
};

}  // namespace platform
