/*
 * Shows the player's skills in a panel copied from a template. The button's handler copies the
 * template into the game screen and has that copy hold 状態::_処理中, which also blocks a second
 * opening. 開く then splits the owned skills into used and unused by their parent, lays out a card
 * for each and writes the counts. Closing gives up the hold before the copy destroys itself.
 */
#include "スクリプト/スキル情報の生成.h"

#include "engine/table.h"
#include "スクリプト/スキルの生成.h"
#include "スクリプト/チュートリアル/チュートリアルマネジャー.h"
#include "スクリプト/対象.h"
#include "スクリプト/選択パネル.h"

namespace game {

COMPONENT_TABLE(スキル情報の生成) {
  MEMBERS(_未使用スキルリスト, _使用済みスキルリスト, _スキルリスト, _スキル情報表示, _閉じる);
  TRANSIENT(_スキル情報A, _スキル情報B, _スキル情報C, _スキル情報D);
}

void スキル情報の生成::onStart() {
  const bool テンプレート = !含む(name(), "Clone");
  if (テンプレート && !チュートリアルマネジャー::_チュートリアル中) {
    スキルの生成::リーダーのプールに絞る(プール());
  }
  パネル::onStart();
}

void スキル情報の生成::_スキル情報表示() {
  if (状態::_処理中) return;
  音(効果音::決定);
  状態::_処理中.押さえる(object().copy(盤面._ゲーム画面));
}

void スキル情報の生成::_閉じる() {
  音(効果音::決定);
  状態::_処理中.放す(object());
  object().destroy();
}

void スキル情報の生成::開く() {
  _スキルリスト = 所持スキル();
  for (const Object スキル : _スキルリスト) {
    (スキル.parent() == 盤面._使用済みスキル一覧 ? _使用済みスキルリスト : _未使用スキルリスト).push_back(スキル);
  }
  並べる(_未使用スキルリスト, "フレーム/使用可能パネル");
  並べる(_使用済みスキルリスト, "フレーム/使用済みパネル");
  数を書く();
}

void スキル情報の生成::並べる(const std::vector<Object>& スキルたち, std::string_view 印) const {
  const Object 置き場 = object().find("フレーム/Scroll View/Viewport/Content");
  for (const Object スキル : スキルたち) {
    if (const Ref<Image> 絵 = 画像(スキルを提示(スキル, 置き場), 印)) 絵->setEnabled(true);
  }
}

void スキル情報の生成::数を書く() const {
  const auto 書く = [枠 = object().find("フレーム")](const std::string& パス, auto 数) {
    テキスト(枠, パス)->setNumber(static_cast<int>(数));
  };
  書く("テキスト（習得スキル数）/テキスト（数）", _スキルリスト.size());
  書く("テキスト（使用可能）/テキスト（数）", _未使用スキルリスト.size());
  書く("テキスト（使用済み）/テキスト（数）", _使用済みスキルリスト.size());

  constexpr std::array 欄{"テキスト（コモンスキル数）", "テキスト（アンコモンスキル数）", "テキスト（レアスキル数）",
                          "テキスト（レジェンドスキル数）"};
  // A label's place in the array is the rarity number it counts, so the order must match レアリティの番号.
  for (int 番号 = 0; 番号 < std::ssize(欄); ++番号) {
    書く(欄.at(番号),
         std::ranges::count(_スキルリスト, 番号, [](Object スキル) { return レアリティの番号(スキル.name()); }));
  }
}

}  // namespace game
