/*
 * Builds a live text in both languages: first the side of each bracket is chosen, then the
 * numbers, types and English endings replace their marks.
 */
#include "スクリプト/ボススキル/ボススキル効果.h"

#include <fmt/format.h>

namespace game {

namespace {

/// Keeps one side of every [a|b].
std::string 場合を選ぶ(std::string 文, bool 前の方) {
  // "[あと{現在}回|効果無効！]" keeps its first side at 2 and its second at 0. The search resumes at the
  // same place, as the text has shrunk there. Each bracket needs its bar and its end.
  for (auto 開き = 文.find('['); 開き != std::string::npos; 開き = 文.find('[', 開き)) {
    const auto 区切り = 文.find('|', 開き);
    const auto 閉じ = 文.find(']', 区切り);
    const auto 残す = 前の方 ? 文.substr(開き + 1, 区切り - 開き - 1) : 文.substr(区切り + 1, 閉じ - 区切り - 1);
    文.replace(開き, 閉じ + 1 - 開き, 残す);
  }
  return 文;
}

}  // namespace

Words 技の文::書く(const 技& s) const {
  Words 文{場合を選ぶ(ja, s.現在 > 0), 場合を選ぶ(en, s.現在 > 0)};
  for (const auto& [印, 数] : {std::pair{"{ダメージ}", s.ダメージ},
                               {"{バフ}", s.バフ},
                               {"{軽減前}", s.軽減前},
                               {"{量}", s.量},
                               {"{量2}", s.量2},
                               {"{現在}", s.現在},
                               {"{列}", s.列},
                               {"{列2}", s.列2}}) {
    文 = 置換(std::move(文), 印, std::to_string(数));
  }
  if (含む(ja, "{タイプ")) {
    for (int 番号 = 1; const std::string& タイプ : s.タイプ) {
      const std::string 印 = fmt::format("{{タイプ{}}}", 番号++);
      const bool 狙える = std::ranges::count(タイプの種類, タイプ) > 0;
      文 = {置換(文.ja, 印, タイプ), 置換(文.en, 印, 狙える ? タイプの英語名(タイプ) : "???")};
    }
  }
  // English says "twice", and breaks a longer count onto the next line.
  文.en = 置換(文.en, "{量回}", s.量 == 2 ? "twice " : std::to_string(s.量) + " times\n");
  return 置換(std::move(文), "{th}", 序数の語尾(s.列));
}

}  // namespace game
