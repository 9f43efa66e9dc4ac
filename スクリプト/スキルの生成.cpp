#include "スクリプト/スキルの生成.h"

#include <ranges>

#include "engine/table.h"
#include "スクリプト/ゲームマネジャー.h"
#include "スクリプト/スキルの処理.h"
#include "スクリプト/メニュー/メニューマネジャー.h"
#include "スクリプト/盤面.h"

namespace game {

COMPONENT_TABLE(スキルの生成) {}

void スキルの生成::onStart() { リーダーのスキルに絞る(盤面._スキル一覧); }

bool スキルの生成::リーダーのスキル(const std::string& 名前) {
  const int リーダー = メニューマネジャー::_使用リーダー;
  // The tutorial's own skill belongs to no pool.
  return リーダー < 0 || リーダー > 3 || 名前.front() == 'A' + リーダー || 含む(名前, "チュートリアル");
}

void スキルの生成::リーダーのスキルに絞る(Object 一覧) {
  for (const Object スキル : 一覧.children()) {
    if (!リーダーのスキル(スキル.name())) スキル.destroy();
  }
}

void スキルの生成::onFrame() {
  if (盤面._スキルスロット.childCount() >= 5 || 盤面._未使用スキル一覧.childCount() == 0 || 状態::_スキル発動中) return;
  const Object スキル = random().pick(盤面._未使用スキル一覧.children());
  状態::_処理中.押さえる(スキル);
  スキル.setParent(盤面._スキルスロット);
  スキル.get<スキルの処理>()->_果物の生成();
  フェードイン(スキル, 0.5F).call([スキル] { 状態::_処理中.放す(スキル); });
}

void スキルの生成::_スキル準備() {
  for (const Object スキル : 盤面._使用済みスキル一覧.children() | std::views::reverse)
    スキル.setParent(盤面._未使用スキル一覧);
}

}  // namespace game
