#include "スクリプト/メニュー/メニューマネジャー.h"

#include "engine/archive.h"
#include "engine/content.h"
#include "engine/save_store.h"
#include "engine/table.h"
#include "スクリプト/カードのグレード.h"
#include "スクリプト/ゲームマネジャー.h"

namespace game {

COMPONENT_TABLE(メニューマネジャー) {
  // The progress: each is saved under its name without the underscore.
  MEMBERS(_プレイモード, _使用リーダー, _進行度, _ノーマルモードクリア数, _トゥルーモードクリア数, _ハードモードクリア数,
          _マスターQ解禁, _トゥルーモード解禁, _ハードモード解禁, _マスターQ解禁パネル表示済み,
          _トゥルーモード解禁パネル表示済み, _ハードモード解禁パネル表示済み, _祝辞パネル表示済み,
          _カードのレベルアップ解除解禁パネル表示済み, _完全クリア);
  const std::array<std::string, 5> リーダー{"_zirave", "_チェンチーラ", "_ウォルター", "_ワニマネー", "_マスターQ"};
  for (std::size_t i = 0; i < リーダー.size(); ++i) {
    if (i < _クリア済み.size()) table.element<&_クリア済み, bool>(リーダー.at(i) + "でクリア済み", i);
    table.element<&_ハードモードクリア済み, bool>(リーダー.at(i) + "でハードモードクリア済み", i);
  }
  // These are saved at moments of their own, or not at all.
  TRANSIENT(_現在の言語, _チュートリアル済み, _最終ターンパネル表示済み, _タイトル表示しない, _レビュー依頼ON, _振動オフ);
}

std::string メニューマネジャー::リーダー名() {
  const int 番号 = _使用リーダー >= 0 && _使用リーダー <= 3 ? _使用リーダー : 4;
  return engine::content("リーダー").at(番号)["name"].asString();
}

void メニューマネジャー::進行状況を書き込む() {
  for (const engine::Field& 項目 : classType().fields) {
    if (項目.classWide && 項目.saved) engine::saves().set(項目.name.substr(1), 項目.read(nullptr));
  }
  engine::saves().set("カードのアップグレード可能数", 状態::_カードのアップグレード可能数);
  engine::saves().set("カードのグレード", engine::archive::storeFields(カードのグレード::classType()));
}

}  // namespace game
