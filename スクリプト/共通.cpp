/*
 * Holds the helpers that scripts share for names, texts and small display changes. Most of it
 * turns content entries into words: 項目の量 settles the number, and 項目の文 puts it into the text
 * through 置換.
 */
#include "スクリプト/共通.h"

#include <fmt/format.h>

#include "engine/content.h"
#include "engine/field.h"

namespace game {

int レアリティの番号(std::string_view 名前) {
  int 番号 = 0;
  while (番号 < 3 && !含む(名前, レアリティの種類.at(番号))) ++番号;
  return 番号;
}

std::string タイプの英語名(std::string_view タイプ) {
  const engine::Value& 項目 = engine::content("タイプ", タイプ);
  return 項目.isNull() ? "God" : 項目["en"].asString();
}

std::string 果物の画像(std::string_view 果物) { return 果物 == "blank" ? "blank" : "果物/" + std::string(果物); }

const char* 序数の語尾(int 数) {
  switch (数) {
    case 1: return "st";
    case 2: return "nd";
    case 3: return "rd";
    default: return "th";
  }
}

bool 翻訳が書いている(Ref<Text> 文字) {
  const Ref<engine::Localiser> 翻訳 = 文字.object().get<engine::Localiser>();
  return 翻訳 && 翻訳->enabled();
}

// Only for a text that has a Localiser.
void 翻訳から引き継ぐ(Ref<Text> 文字) { 文字.object().get<engine::Localiser>()->setEnabled(false); }

std::string 置換(std::string 文, std::string_view 前, std::string_view 後) {
  // An empty search string would match everywhere and the loop would not end.
  if (前.empty()) return 文;
  // Goes on behind the inserted text, so replacing "a" with "aa" does not find its own result
  // again.
  for (auto 位置 = 文.find(前); 位置 != std::string::npos; 位置 = 文.find(前, 位置 + 後.size())) {
    文.replace(位置, 前.size(), 後);
  }
  return 文;
}

Words 置換(Words 文, std::string_view 前, std::string_view 後) {
  return {置換(std::move(文.ja), 前, 後), 置換(std::move(文.en), 前, 後)};
}

int 項目の量(const engine::Value& 項目, bool レベルアップ) {
  if (const engine::Value::List& 数 = 項目["levelText"].asList(); !数.empty()) {
    // With a levelText of 3 and 5, a plain card gives 3 and a levelled one 5.
    return std::stoi(engine::showValue(数.at(レベルアップ ? 1 : 0)));
  }
  // An item that tells of a card's number, such as the pearls that the seahorse needs, reads it from the card.
  if (項目.has("amountOf")) return 項目の量(engine::content("カード", 項目["amountOf"].asString()));
  return 項目["amount"].asInt();
}

Words 表示名(const engine::Value& 項目) {
  const std::string& 名前 = 項目[項目.has("ja") ? "ja" : "name"].asString();
  const std::size_t ハイフン = 名前.find('-');
  return {ハイフン == std::string::npos ? 名前 : 名前.substr(ハイフン + 1), 項目["en"].asString()};
}

Words 項目の文(const engine::Value& 項目, std::string_view 欄) {
  Words 文 = 項目[欄].asWords();
  if (!含む(文.ja, "{") && !含む(文.en, "{")) return 文;
  // A percentage may have a fraction.
  const engine::Value& 量 = 項目["amount"];
  const int 整数の量 = 項目の量(項目);
  // An amount of 2.5 is shown as it stands; a whole or absent one goes through 項目の量, so that
  // levelText and amountOf count too.
  文 = 置換(std::move(文), "{量}", 量.isInt() || !量.isNumber() ? std::to_string(整数の量) : engine::showValue(量));
  for (const char* 番号 : {"2", "3", "4"}) {
    // Doubled braces stand for single ones in fmt, so "2" looks for {量2}.
    文 =
        置換(std::move(文), fmt::format("{{量{}}}", 番号), std::to_string(項目[fmt::format("amount{}", 番号)].asInt()));
  }
  文 = 置換(置換(std::move(文), "{th}", 序数の語尾(整数の量)), "{コスト}", std::to_string(項目["cost"].asInt()));
  for (const char* 見込み : {"coin", "trust", "heart"}) {
    文 = 置換(std::move(文), fmt::format("{{{}}}", 見込み), std::to_string(std::abs(項目[見込み].asInt())));
  }
  return 文;
}

std::vector<Object> 名前で絞る(Object 親, std::string_view 語) {
  std::vector<Object> 子 = 親.children();
  std::erase_if(子, [語](Object 物) { return !含む(物.name(), 語); });
  return 子;
}

void 用語説明を切り替える(Object 説明, bool 見せる) {
  // Comes before the check, so that an inactive glossary is left transparent as well.
  説明.setOpacity(0);
  if (!説明.active()) return;
  説明.get<Image>()->setEnabled(見せる);
  説明.child(0).get<Text>()->setEnabled(見せる);
  説明.child(1).setActive(見せる);
}

Sequence フェードイン(Object 物, float 秒) {
  物.setOpacity(0);
  return play(fadeTo(物, 1, 秒));
}

}  // namespace game
