/*
 * Builds an enemy's detail card at the press: 紹介する makes the copy, then the text is filled with
 * the enemy's current values, and last the stamps for cancelled abilities are set. Everything is
 * written to 写し, so the enemy itself is not changed.
 */
#include "スクリプト/詳細表示・拡大スクリプト/敵詳細表示.h"

#include <fmt/format.h>

#include "engine/table.h"
#include "スクリプト/アイテムの処理.h"
#include "スクリプト/対象.h"
#include "スクリプト/敵の処理.h"

namespace game {

COMPONENT_TABLE(敵詳細表示) { table.member<&敵詳細表示::写し>("_instance化された敵詳細", false); }

namespace {

using 所持 = アイテムの処理;

struct 効くジェム {
  std::vector<std::string_view> 敵たち;
  // Points at the held count itself, so the table, built once, still gives the number held at the
  // moment of the press. Null means that no gem applies.
  const int* 一つ目の効果に = nullptr;
  const int* 二つ目の効果に = nullptr;
};

const std::array<効くジェム, 8> ジェムの表{{
    {{"いたずらっ子", "ターミネーサン", "チュパチュパカブラ"}, &所持::_決意のジェム},
    {{"イヌジーニー", "ウーパーリーパー", "ハリマンボン"}, &所持::_命のジェム},
    {{"スケル豚", "テカリビト", "死人ケーン"}, &所持::_魔除けのジェム},
    {{"スナーデン", "地雷也", "小悪魔", "池メン"}, &所持::_集中のジェム},
    {{"テラノサウルス", "ドドド大王", "メデューさん"}, &所持::_勇気のジェム},
    {{"デス・ロウ", "パシリスク", "腐乱犬"}, &所持::_守りのジェム},
    {{"ハチ公"}, &所持::_魔除けのジェム, &所持::_守りのジェム},
    {{"扇風機おじさん"}, &所持::_命のジェム, &所持::_勇気のジェム},
}};

効くジェム ジェムを調べる(std::string_view 敵の名前) {
  for (const 効くジェム& 行 : ジェムの表) {
    if (std::ranges::count(行.敵たち, 敵の名前) > 0) return 行;
  }
  // An enemy outside the table gets two null pointers, which count as no gem held.
  return {};
}

Words 残りの回数() {
  // With 1 skill activated this turn, 4 - 1 leaves 3 and the text reads "（あと3回）". From the fourth
  // activation on the rest is below 1, and the text says that it goes off.
  const int 残り = 4 - 状態::_このターン発動したスキル数;
  if (残り < 1 || 残り > 4) return {"（発動！）", "（Activate!）"};
  return {fmt::format("（あと{}回）", 残り), fmt::format("（{} more）", 残り)};
}

/// Fills the braces that the texts of content/敵.json may have.
Words 値を入れる(Words 文, const 敵の処理& 者) {
  const auto 入れる = [&文](std::string_view 印, const Words& 値) {
    文 = {置換(文.ja, 印, 値.ja), 置換(文.en, 印, 値.en)};
  };
  文 = 置換(文, "{damage}", std::to_string(者.ダメージ()));
  文 = 置換(文, "{buff}", std::to_string(者.バフ()));
  文 = 置換(文, "{drain}", std::to_string(敵の処理::控えから吸う量()));
  const std::string 列 = std::to_string(者._ランダムな列);
  入れる("{row}", {列, 列 + 序数の語尾(者._ランダムな列)});
  const std::string& タイプ = 者._ランダムなタイプ;
  // A value that is not among the known types has no English name to look up, so the English text
  // gets the plain word "タイプ".
  入れる("{type}", {タイプ, std::ranges::count(タイプの種類, タイプ) > 0 ? タイプの英語名(タイプ) : "タイプ"});
  入れる("{left}", 残りの回数());
  return 文;
}

}  // namespace

void 敵詳細表示::写しを作る() {
  constexpr 列ごと<float> 指を避けた位置{{180, 290, -400, -290, -180}};
  const int 列 = 何列目(盤面._敵配置場所, object().parent());
  // The card moves sideways away from the finger: row 1 shifts it by 180, row 3 by -400. An enemy
  // outside the five places uses row 5's shift.
  紹介する("敵", name(), {指を避けた位置[列である(列) ? 列 : 5], -160}, 1.2F);
  if (!写し) return;
  _テキストアップデート();
  _効果無効表示();
}

void 敵詳細表示::_テキストアップデート() const {
  const 敵の処理& 者 = *object().get<敵の処理>();
  // This is the power it was created with, not what it has now.
  テキスト(写し, "テキスト（パワー）")->setNumber(者._生成時のパワー);
  if (!者._ランダムな果物.empty()) 画像(写し, "果物")->sprite = 果物の画像(者._ランダムな果物);

  const Ref<Text> 効果 = テキスト(写し, "テキスト（効果）");
  const Words 文 = 効果->words();
  // A text without braces comes back equal and stays with its localiser.
  if (const Words 値入り = 値を入れる(文, 者); 値入り != 文) {
    // The size must be taken over before the new words are set.
    if (翻訳が書いている(効果)) _文字の大きさ修正();
    効果->set(値入り);
  }
  // Without an ability the text is only a remark, and must not be taken for a rule.
  const bool 効果なし = !object().find("効果あり").active();
  写し.find("効果なし").setActive(効果なし);
  if (効果なし) 効果->style.colour.a = 0.62F;
  // Abilities are told from the enemy's side, where "the enemy" is the player's ally.
  写し.find("注").setActive(!効果なし && 含む(効果->words().en, "enem"));
}

void 敵詳細表示::_文字の大きさ修正() const { 翻訳から引き継ぐ(テキスト(写し, "テキスト（効果）")); }

void 敵詳細表示::_効果無効表示() const {
  const auto 持っている = [](const int* 所持数) { return 所持数 != nullptr && *所持数 > 0; };
  const 効くジェム ジェム = ジェムを調べる(name());
  const bool 封印 = object().get<敵の処理>()->_戦闘前効果あり && 所持::_封印のジェム > 0;
  // The first stamp has two causes: the enemy's own gem, or a held 封印のジェム when the effect comes
  // before battle.
  画像(写し, "効果無効")->setEnabled(持っている(ジェム.一つ目の効果に) || 封印);
  画像(写し, "効果無効2")->setEnabled(持っている(ジェム.二つ目の効果に));
}

}  // namespace game
