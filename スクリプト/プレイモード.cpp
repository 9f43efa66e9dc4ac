/*
 * Reads the play modes from content once and answers lookups by name with references into that
 * table. The table is static, so those references stay valid after the call.
 */
#include "スクリプト/プレイモード.h"

#include <map>
#include <stdexcept>

#include "engine/content.h"
#include "スクリプト/メニュー/メニューマネジャー.h"

namespace game {

namespace {

強化の種類 種類(const std::string& 名前) {
  if (名前 == "true") return 強化の種類::トゥルー;
  if (名前 == "hard") return 強化の種類::ハード;
  // An unknown "rates" word also ends here, without an error.
  return 強化の種類::そのまま;
}

const std::map<std::string, プレイモード, std::less<>>& 全モード() {
  static const auto 表 = [] {
    std::map<std::string, プレイモード, std::less<>> 表;
    for (const engine::Value& 行 : engine::content("モード")) {
      const std::string& 名前 = 行["name"].asString();
      // If a name occurs twice in the content, the later row replaces the earlier.
      表[名前] = {.名前 = 名前,
                  .最後のステージ = 行["lastStage"].asInt(),
                  .ボススキルの強化率 = 行["bossRate"].asFloat(),
                  .強化 = 種類(行["rates"].asString()),
                  .控えから吸う量 = 行["handDrain"].asInt(),
                  .ボス撃退でライフ = 行["lifeAfterBoss"].asBool(),
                  .黒幕を知っている = 行["knowsTheMayor"].asBool(),
                  .最終ターンを告げる = 行["finalTurnNotice"].asBool()};
    }
    return 表;
  }();
  return 表;
}

}  // namespace

const プレイモード& モード(std::string_view 名前) {
  const auto 行 = 全モード().find(名前);
  if (行 == 全モード().end()) throw std::out_of_range("there is no play mode " + std::string(名前));
  return 行->second;
}

const プレイモード& 今のモード() {
  const std::string& 名前 = メニューマネジャー::_プレイモード;
  // The lookup finishes before a temporary name dies, and its result refers to the table, not to
  // that name.
  return モード(名前.empty() ? "ノーマル" : 名前);
}

}  // namespace game
