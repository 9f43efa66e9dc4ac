#pragma once

#include "スクリプト/共通.h"

namespace game {

class カードプレイ時の処理;

/// The places and holders of the run scene, shared by every script. All are empty in the menu.
struct 盤面の参照 {
  /// Finds everything by name, once the scene is built. Throws when something is missing.
  void 結ぶ(Object ルート);

  /// The one component of that class on the object "ゲームマネジャー".
  template <class T>
  Ref<T> 係() const {
    return _ゲームマネジャー.get<T>();
  }

  Object _ゲームマネジャー;
  Object _ゲーム画面;  // the parent of every panel

  Object _敵, _味方, _控え, _設置物;
  列ごと<Object> _敵配置場所, _味方配置場所, _控え場所, _設置場所;
  列ごと<Ref<カードプレイ時の処理>> _味方の列;

  Object _スキルスロット, _未使用スキル一覧, _使用済みスキル一覧;
  Object _アイテムスロット;  // newest first
  Object _ボススキル;
  Object _プレイ済みカード;
  列ごと<Object> _列ごとのプレイ済みカード;

  // Holders of templates. The "情報" ones hold display cards, which only show a skill or an item.
  Object _カード一覧, _特殊カード一覧, _敵一覧, _味方一覧, _ボススキル一覧, _エフェクト一覧;
  Object _スキル一覧, _スキル情報一覧, _アイテム一覧, _アイテム情報一覧;
  Object _イベント一覧, _特殊イベント一覧, _進行パネル一覧;

  Object _交代場所, _交代可能パネル, _交代不可パネル;
  Ref<Image> _背景, _リーダー画像, _ボス画像;
  Object _ボスのセリフ, _ラスボス演出パネル, _セーブ中パネル;
  Object _エフェクト;
};

extern 盤面の参照 盤面;

/// The row of a place among five, or 0.
int 何列目(const 列ごと<Object>& 場所たち, Object 場所);

/// Copies a panel template to the middle of the game screen, where it starts by itself.
Object パネルを出す(Object テンプレート);
/// The same for a panel of the run's flow, by name.
Object 進行パネルを出す(std::string_view 名前);

/// The slot, then the draw pile, then the discard pile.
std::vector<Object> 所持スキル();
/// Puts a copy of that skill at the end of the draw pile.
Object スキルを習得(std::string_view 名前);
/// Puts a copy of that item first in the item slot, where it takes effect by itself.
Object アイテムを獲得(std::string_view 名前);
/// Any item but those whose names contain the word: by default, any ordinary one.
std::string ランダムなアイテム名(std::string_view 除く語 = "特殊-");
/// Hands the player a random curse item, with its sound and effect.
void 呪いアイテムを渡す();

}  // namespace game
