#include "スクリプト/カードプレイ時の処理.h"

#include "engine/content.h"
#include "engine/table.h"
#include "スクリプト/VibrationMng.h"
#include "スクリプト/アイテムの処理.h"
#include "スクリプト/カードの処理.h"
#include "スクリプト/カードコントローラー.h"
#include "スクリプト/カード効果/カード効果.h"
#include "スクリプト/チュートリアル/チュートリアルの効果.h"
#include "スクリプト/チュートリアル/チュートリアルマネジャー.h"
#include "スクリプト/ボススキルの処理.h"
#include "スクリプト/敵の処理.h"

namespace game {

COMPONENT_TABLE(カードプレイ時の処理) {
  MEMBERS(_味方のパワー, _味方のパワーテキスト, _最後にプレイしたカード, _ターン開始時ダウン);
  TRANSIENT(_対象カード名, _プレイするカードのパワー, _発動条件達成, _味方ロケーション);
  FAMILY("_果物#", _果物, 0);
}

namespace {

// An ally slot's children.
constexpr int プレイ可能のヒント = 2;
constexpr int プレイ不可能のヒント = 3;

/// The boss skills that the player can weaken or void by playing certain cards.
void ボススキルのために数える(Object カード) {
  const std::string& タイプ = カード.tag();
  if (ボススキルの処理::_メガトンパンチ && タイプ == "インテリ") ++状態::_このターンプレイしたインテリの数;
  if (ボススキルの処理::_ウインク && タイプ == "ヘンタイ") ++状態::_このターンプレイしたヘンタイの数;
  if (ボススキルの処理::_封印 && タイプ == "カリスマ") ++状態::_このターンプレイしたカリスマの数;
  if (ボススキルの処理::_最後の審判 && 含む(カード.name(), "レジェンド"))
    ++状態::_このターンプレイしたレジェンドカードの数;
}

bool 払える(Object カード) {
  const int 費用 = カードプレイ時の処理::費用(カード);
  return 費用 == 0 || 状態::_所持コイン >= 費用;
}

bool 果物が合う(Object カード, 対象 相手) {
  return std::ranges::any_of(見えている果物(カード), [相手](const std::string& 果物) { return 相手.果物を持つ(果物); });
}

/// Copies the card to a pile that keeps the newest two.
Object 写しを残す(Object カード, Object 山) {
  const Object 写し = カード.spawn(山);
  写し.get<カードコントローラー>()->控えの姿にする();
  写し.setOpacity(1);
  if (山.childCount() > 2) 山.child(0).destroy();
  return 写し;
}

}  // namespace

void カードプレイ時の処理::onSceneCreated() {
  _味方ロケーション = object().child(0);
  for (std::size_t i = 0; i < _果物.size(); ++i) _果物.at(i) = 画像(object(), "果物/" + std::to_string(i));
}

void カードプレイ時の処理::onFrame() {
  _味方のパワー = std::clamp(_味方のパワー, 0, パワーの上限);
  if (_味方ロケーション.childCount() != 1) return;
  if (_味方のパワー == 0) {
    _味方ロケーション.child(0).destroy();
    for (const Ref<Image>& アイコン : _果物) アイコン->sprite = "blank";
  }
  if (_味方のパワーテキスト) _味方のパワーテキスト->setNumber(_味方のパワー);
}

int カードプレイ時の処理::列() const { return 何列目(盤面._味方配置場所, object()); }

int カードプレイ時の処理::費用(Object カード) {
  // A card that is cheaper than the rest says so in its entry.
  return engine::content("カード", カード.name())["cost"].asInt(2);
}

bool カードプレイ時の処理::果物が見えている(std::string_view 絵) const {
  return std::ranges::any_of(
      _果物, [絵](const Ref<Image>& アイコン) { return アイコン->sprite == 絵 && アイコン.object().active(); });
}

bool カードプレイ時の処理::重ねられる(Object カード) const {
  return !味方(列()) || 万能のカード(カード) || !_果物[0].object().active() || 果物が合う(カード, 味方(列()));
}

/// What the hint says. For cheap cards it reckons a little differently from the drop.
bool カードプレイ時の処理::プレイできそう(Object カード) const {
  if (敵の処理::使用不可(カード.tag())) return false;
  if (状態::_所持コイン >= 2 && 重ねられる(カード)) return true;
  const bool 置ける = !味方(列()) || 果物が合う(カード, 味方(列()));
  if (費用(カード) == 0) return 置ける || !_果物[0].object().active() || _果物[0]->sprite == "blank";
  return 置ける && 払える(カード);
}

void カードプレイ時の処理::ヒントを出す(Object カード) const {
  const Ref<Image> 可能 = object().child(プレイ可能のヒント).get<Image>();
  const Ref<Image> 不可能 = object().child(プレイ不可能のヒント).get<Image>();
  if (可能->enabled() || 不可能->enabled() || 状態::_選択中) return;
  if (チュートリアルマネジャー::_チュートリアル中) {
    可能->setEnabled(チュートリアルマネジャー::指定の列(カード) == 列());
  } else {
    (プレイできそう(カード) ? 可能 : 不可能)->setEnabled(true);
  }
}

void カードプレイ時の処理::ヒントを消す() const {
  for (const int 子 : {プレイ可能のヒント, プレイ不可能のヒント}) object().child(子).get<Image>()->setEnabled(false);
}

void カードプレイ時の処理::onDrop(const PointerEvent& 入力) {
  const Object カード = 入力.dragged;
  const auto _プレイするカード = カード.get<カードコントローラー>();
  if (!_プレイするカード || 状態::_選択中 || 状態::_処理中) return;
  // The autosave is written a frame after it begins, and must not catch a card paid for but yet to act.
  if (盤面._セーブ中パネル.active()) return;
  if (!払える(カード) || 敵の処理::使用不可(カード.tag()) || チュートリアルマネジャー::断る(カード, 列())) {
    音(効果音::断る);
    return;
  }
  VibrationMng::短く振動();
  if (!重ねられる(カード)) {
    音(効果音::断る);
    return;
  }
  // A drag that began while the game was busy has not noted its place.
  カードコントローラー::_プレイするカードの列番号 = _プレイするカード->控えの列();
  プレイする(カード);
}

void カードプレイ時の処理::プレイする(Object カード) {
  状態::_処理中 = true;
  音(効果音::カードを置く);
  状態::_所持コイン -= 費用(カード);
  ボススキルのために数える(カード);
  ++状態::_このターンプレイしたカード数;
  状態::_最後にプレイした列 = object();

  _味方の変更(カード);
  _果物の取得と表示(カード);
  _プレイしたカードの処理(カード);
  _古いものを消す();
  状態::_ドラッグ中 = false;

  _対象カード名 = カード.name();
  _プレイするカードのパワー = カードのパワー(カード);
  if (アイテムの処理::_やまびこの剣 >= 1 && random().oneIn(3)) 状態::_カード効果2回発動成功 = true;
  _カード効果([自分 = self()] { 自分->効果の後(); });
}

void カードプレイ時の処理::_果物の取得と表示(Object カード) {
  if (万能のカード(カード)) {
    // The row keeps its icons. Where it has none, the new ally shows the card's sign, as the hand card did.
    if (_果物[0]->sprite == "blank") {
      const Object 新しい味方 = _味方ロケーション.child(_味方ロケーション.childCount() - 1);
      画像(新しい味方, "万能の果物")->sprite = 画像(カード, "果物/0")->sprite;
    }
    return;
  }
  for (const Ref<Image>& アイコン : _果物) {
    アイコン->sprite = 画像(カード.find("果物"), アイコン->name())->sprite;
    アイコン.object().setActive(アイコン->sprite != "blank");
  }
}

void カードプレイ時の処理::_プレイしたカードの処理(Object カード) {
  写しを残す(カード, 盤面._プレイ済みカード);
  _最後にプレイしたカード = 写しを残す(カード, 盤面._列ごとのプレイ済みカード[列()]);
  カード.destroy();
}

void カードプレイ時の処理::_古いものを消す() const {
  if (_味方ロケーション.childCount() > 1) _味方ロケーション.child(0).destroy();
}

void カードプレイ時の処理::_カード効果(Action _カード効果終了) {
  状態::_カードプレイ効果発動中 = true;
  const プレイ p{列()};
  手順 順(play(p.パンチ()), std::move(_カード効果終了));

  if (const auto 正面 = 敵(列()).敵の中身(); 正面 && 正面->威圧する()) {
    順.実行([自分 = 味方(列())] {
      音(効果音::博打に負ける);
      自分.エフェクト("サークル-黄");
    });
  } else if (const カード効果* 台本 = チュートリアルの効果(_対象カード名)) {
    台本->組み立てる(p, 順);
  } else if (const カード効果* 効果 = 効果表<カード効果>::探す(_対象カード名)) {
    効果->組み立てる(p, 順);
  }
  順.仕上げる();
}

void カードプレイ時の処理::効果の後() {
  if (!状態::カード効果が2回発動する() || _対象カード名 == "アンコ-ラムちゃん" || _味方のパワー <= 0) {
    プレイを終える();
    return;
  }
  _カード効果([自分 = self()] {
    状態::_次のカード効果2回発動 = false;
    状態::_カード効果2回発動成功 = false;
    自分->プレイを終える();
  });
}

void カードプレイ時の処理::プレイを終える() {
  for (const Ref<Image>& アイコン : _果物) アイコン.object().setActive(アイコン->sprite != "blank");
  _発動条件達成 = false;
  if (std::exchange(状態::_シンリュウ選択肢1, false)) 状態::_カード効果2回発動 = true;
  状態::_最後にプレイしたカード = _最後にプレイしたカード;
  if (const auto 正面 = 敵(列()).敵の中身()) 正面->_不意打ち効果();
  状態::_カードプレイ効果発動中 = false;
  状態::_処理中 = false;
}

}  // namespace game
