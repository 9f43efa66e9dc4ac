#pragma once

#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "スクリプト/共通.h"

namespace game {

/// The effects of one kind by name. Each themed file adds its rows by defining a table of its own:
///   const 効果表<カード効果> 表{{"コモン-謎の少年", コインを得る(1)}, ...};
/// Two tables of the same type of effect tell themselves apart by their `種類`.
template <class 効果, class 種類 = 効果>
class 効果表 {
 public:
  効果表(std::initializer_list<std::pair<std::string_view, 効果>> 行たち) {
    for (const auto& 行 : 行たち) {
      if (!全行().insert(行).second) throw std::logic_error("two effects are named " + std::string(行.first));
    }
  }

  /// Null for a name without a row.
  static const 効果* 探す(std::string_view 名前) {
    const auto 行 = 全行().find(名前);
    return 行 == 全行().end() ? nullptr : &行->second;
  }

  /// Every name with a row, in no set order: for the checks against the content.
  static std::vector<std::string> 名前() {
    std::vector<std::string> 全部;
    for (const auto& 行 : 全行()) 全部.emplace_back(行.first);
    return 全部;
  }

 private:
  static std::unordered_map<std::string_view, 効果>& 全行() {
    static std::unordered_map<std::string_view, 効果> 表;
    return 表;
  }
};

}  // namespace game
