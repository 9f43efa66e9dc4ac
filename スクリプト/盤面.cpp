/*
 * Binds the shared 盤面 to the objects of the run scene and offers small helpers that copy templates
 * into it. 結ぶ has to run first, since the helpers for panels, skills and items take both their
 * templates and their destinations from 盤面. Templates are found by name in the list holders, and
 * the spawned copy is what the caller gets back.
 */
#include "スクリプト/盤面.h"

#include <stdexcept>

#include "スクリプト/カードプレイ時の処理.h"
#include "スクリプト/対象.h"

namespace game {

盤面の参照 盤面;

namespace {

// A missing object stops the binding at once, with its name and its parent's in the message,
// instead of leaving an empty reference to fail later.
Object 必ず探す(Object 親, const std::string& 名前) {
  const Object 物 = 親.search(名前);
  if (!物) throw std::logic_error("the run scene lacks \"" + 名前 + "\" under \"" + 親.name() + "\"");
  return 物;
}

列ごと<Object> 列の場所(Object 親, const std::string& 名前) {
  列ごと<Object> 場所;
  // Rows count from 1 but the scene's names count from 0, so row 1 of the enemies is "敵配置場所0" and
  // row 5 is "敵配置場所4".
  for (const int 列 : 全列) 場所[列] = 必ず探す(親, 名前 + std::to_string(列 - 1));
  return 場所;
}

}  // namespace

void 盤面の参照::結ぶ(Object ルート) {
  _ゲームマネジャー = 必ず探す(ルート, "ゲームマネジャー");
  _ゲーム画面 = 必ず探す(ルート, "ゲーム画面");
  // Reads _ゲーム画面 at each call, so that member must be set before the first use.
  const auto 画面の = [this](const char* 名前) { return 必ず探す(_ゲーム画面, 名前); };
  const auto 一覧の = [一覧 = 必ず探す(ルート, "一覧")](const char* 名前) { return 必ず探す(一覧, 名前); };

  _敵 = 画面の("敵");
  _味方 = 画面の("味方");
  _控え = 画面の("控え");
  _設置物 = 画面の("設置物");
  _敵配置場所 = 列の場所(_敵, "敵配置場所");
  _味方配置場所 = 列の場所(_味方, "味方配置場所");
  _控え場所 = 列の場所(_控え, "控え場所");
  _設置場所 = 列の場所(_設置物, "設置場所");
  // Needs the ally places bound above.
  for (const int 列 : 全列) _味方の列[列] = _味方配置場所[列].get<カードプレイ時の処理>();

  _スキルスロット = 画面の("スキルスロット");
  _未使用スキル一覧 = 一覧の("未使用スキル一覧");
  _使用済みスキル一覧 = 一覧の("使用済みスキル一覧");
  _アイテムスロット = 必ず探す(画面の("アイテムスロット"), "Content");
  _ボススキル = 画面の("ボススキル");
  _プレイ済みカード = 一覧の("プレイ済みカード");
  _列ごとのプレイ済みカード = 列の場所(_プレイ済みカード.parent(), "プレイ済みカード");

  _カード一覧 = 一覧の("カード一覧");
  _特殊カード一覧 = 一覧の("特殊カード一覧");
  _敵一覧 = 一覧の("敵一覧");
  _味方一覧 = 一覧の("味方一覧");
  _ボススキル一覧 = 一覧の("ボススキル一覧");
  _エフェクト一覧 = 一覧の("エフェクト一覧");
  _スキル一覧 = 一覧の("スキル一覧");
  _スキル情報一覧 = 一覧の("スキル情報一覧");
  _アイテム一覧 = 一覧の("アイテム一覧");
  _アイテム情報一覧 = 一覧の("アイテム情報一覧");
  _イベント一覧 = 一覧の("イベント一覧");
  _特殊イベント一覧 = 一覧の("特殊イベント一覧");
  _進行パネル一覧 = 一覧の("進行パネル一覧");

  _交代場所 = 画面の("交代場所");
  _交代可能パネル = 画面の("交代可能パネル");
  _交代不可パネル = 画面の("交代不可パネル");
  _背景 = 画面の("背景").get<Image>();
  _リーダー画像 = 画面の("リーダー画像").get<Image>();
  _ボス画像 = 画面の("ボス画像").get<Image>();
  _ボスのセリフ = 画面の("ボスのセリフ");
  _ラスボス演出パネル = 画面の("ラスボス演出パネル");
  _セーブ中パネル = 画面の("セーブ中パネル");
  _エフェクト = 画面の("エフェクト");
}

int 何列目(const 列ごと<Object>& 場所たち, Object 場所) {
  for (const int 列 : 全列) {
    // An empty place is ruled out first, or it could match an entry that is itself still empty and
    // pass for a real row.
    if (場所 && 場所たち[列] == 場所) return 列;
  }
  return 0;
}

Object パネルを出す(Object テンプレート) {
  const Object パネル = テンプレート.spawn(盤面._ゲーム画面);
  パネル.setPosition({});
  return パネル;
}

Object 進行パネルを出す(std::string_view 名前) { return パネルを出す(盤面._進行パネル一覧.find(名前)); }

std::vector<Object> 所持スキル() {
  std::vector<Object> スキル;
  for (const Object 山 : {盤面._スキルスロット, 盤面._未使用スキル一覧, 盤面._使用済みスキル一覧}) {
    std::ranges::copy(山.children(), std::back_inserter(スキル));
  }
  return スキル;
}

Object スキルを習得(std::string_view 名前) { return 盤面._スキル一覧.find(名前).spawn(盤面._未使用スキル一覧); }

Object アイテムを獲得(std::string_view 名前) {
  const Object アイテム = 盤面._アイテム一覧.find(名前).spawn(盤面._アイテムスロット);
  // Keeps the slot's order of newest first.
  アイテム.setSiblingIndex(0);
  return アイテム;
}

std::string ランダムなアイテム名(std::string_view 除く語) {
  std::vector<Object> 候補 = 盤面._アイテム一覧.children();
  std::erase_if(候補, [除く語](Object アイテム) { return 含む(アイテム.name(), 除く語); });
  return random().pick(候補).name();
}

void 呪いアイテムを渡す() {
  音(効果音::禁断の儀式);
  エフェクトの処理::_アイテムエフェクト("魔術-紫");
  const std::vector<Object> _呪いアイテムリスト = 名前で絞る(盤面._アイテム一覧, "呪われし");
  アイテムを獲得(random().pick(_呪いアイテムリスト).name());
}

}  // namespace game
