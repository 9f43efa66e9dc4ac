#include "スクリプト/スキルの生成.h"

#include <ranges>

#include "engine/table.h"
#include "スクリプト/ゲームマネジャー.h"
#include "スクリプト/スキルの処理.h"
#include "スクリプト/メニュー/メニューマネジャー.h"
#include "スクリプト/盤面.h"

namespace game {

COMPONENT_TABLE(スキルの生成) { TRANSIENT(_スキルA, _スキルB, _スキルC, _スキルD); }

namespace {

/// The pool of the leader, or none for a leader who has them all.
int リーダーのプール番号() {
  const int リーダー = メニューマネジャー::_使用リーダー;
  return リーダー >= 0 && リーダー <= 3 ? リーダー : -1;
}

}  // namespace

void スキルの生成::onStart() { リーダーのプールに絞る(プール()); }

void スキルの生成::リーダーのプールに絞る(const 四つのプール& プール) {
  const int 番号 = リーダーのプール番号();
  if (番号 < 0) return;
  for (int i = 0; i < std::ssize(プール); ++i) {
    if (i == 番号) continue;
    for (const Object テンプレート : *プール.at(i)) テンプレート.destroy();
    プール.at(i)->clear();
  }
}

bool スキルの生成::無くてもよい(std::string_view 名前) const {
  const int 番号 = リーダーのプール番号();
  if (番号 < 0) return false;
  const std::array 一覧{&_スキルA, &_スキルB, &_スキルC, &_スキルD};
  const std::vector<Object>& 自分の = *一覧.at(番号);
  // A template of the leader's own that the save lacks leaves an empty handle, and then nothing may be missing.
  return std::ranges::all_of(自分の,
                             [名前](Object テンプレート) { return テンプレート && テンプレート.name() != 名前; });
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
