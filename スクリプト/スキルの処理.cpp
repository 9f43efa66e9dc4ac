/*
 * Drives a skill object from its texts to its end. Objects in the slot compare their icons with
 * the allies of each row every frame, and once no row is unmatched the skill fires, destroying
 * itself when the activation reports back. Elsewhere the component does no matching: catalogue
 * templates draw the turn's target row, and discarded copies carry the bonuses and target of the
 * skill that fired. The shared flags in 状態 keep a skill from firing while another activation, a
 * selection or other processing is going on.
 */
#include "スクリプト/スキルの処理.h"

#include "engine/table.h"
#include "スクリプト/イベントスクリプト/特殊/ゲームオーバー.h"
#include "スクリプト/カードコントローラー.h"
#include "スクリプト/カードプレイ時の処理.h"
#include "スクリプト/カードリスト.h"
#include "スクリプト/スキル効果/スキル効果.h"
#include "スクリプト/セーブとロードの処理.h"

namespace game {

COMPONENT_TABLE(スキルの処理) {
  MEMBERS(_元のチャージポイント, _チャージポイント, _このターンの対象列, _このスキルの追加パワー,
          _このスキルの追加ダメージ, _具体的な数値のある強化スキル, _スキル効果テキスト, _チャージポイントテキスト);
  TRANSIENT(_このスキル発動中, _果物で発動する, _拡大率, _tween時間, _振動数);
  FAMILY("_#列目果物判定", _果物判定, 1);
  FAMILY("_発動アイコン#", _発動アイコン, 0);
  FAMILY("_#列目ランプ", _ランプ, 1);
  FAMILY("_パネル#列目", _パネル, 1);
}

namespace {

// Each name must equal the object's name exactly; a skill missing here, and from the check below,
// never gets a target drawn.
constexpr std::array<std::string_view, 8> 列が入れ替わるスキル{
    "Aコモン-馬の加護",   "Aコモン-魔力共鳴", "Aコモン-鹿の加護", "Aコモン-魔力の糸",
    "Aレア-溢れ出す闘志", "Aレア-光の導き",   "Bレア-電磁パルス", "Dレア-アブない実験"};

bool 高低が入れ替わる(std::string_view 名前) { return 名前 == "Aアンコ-兎の加護" || 名前 == "Aアンコ-亀の加護"; }

// Climbs from the text to the nearest parent that carries the skill component; a skill without a
// table row yields empty words.
Words 現在の文(Object 文字) {
  Object 持ち主 = 文字;
  while (持ち主 && !持ち主.get<スキルの処理>()) 持ち主 = 持ち主.parent();
  const std::string 名前(持ち主.originalName());
  const スキル効果* 行 = 効果表<スキル効果>::探す(名前);
  return 行 == nullptr ? Words{} : 行->文.書く(発動の中身(持ち主.get<スキルの処理>(), 名前));
}

}  // namespace

void スキルの処理::onSceneCreated() {
  _スキル効果テキスト = テキスト(object(), "フレーム/テキスト（スキル効果）");
  _チャージポイントテキスト = テキスト(object(), "フレーム/テキスト（チャージポイント）");
  const スキル効果* 行 = 効果表<スキル効果>::探す(name());
  if (行 == nullptr || !行->文) return;
  // The sermon writes its text over the localiser, which it leaves on.
  if (name() != "Cコモン-説教" && 翻訳が書いている(_スキル効果テキスト)) _文字の大きさ修正();
  _スキル効果テキスト->follow(現在の文);
}

void スキルの処理::_文字の大きさ修正() { 翻訳から引き継ぐ(_スキル効果テキスト); }

void スキルの処理::onStart() {
  const Object 山 = object().parent();
  if (山 == 盤面._スキル一覧) rest();
  if (セーブとロードの処理::_途中再開用セーブデータあり) return;

  // A discarded copy receives only the words of the charge text, so its counter is read back from
  // them here.
  if (山 != 盤面._スキル一覧 && チャージスキルである()) _チャージポイント = _チャージポイントテキスト->number();
  if (山 == 盤面._スキル一覧) _ターン開始時テキストアップデート();
}

void スキルの処理::onFrame() {
  if (object().parent() != 盤面._スキルスロット || セーブとロードの処理::_途中再開用セーブデータあり) return;
  果物を照らし合わせる();

  // Matching has already run above, so lamps still light up while firing is held back.
  if (状態::_スキル発動中 || 状態::_選択中 || 状態::_処理中 || ゲームオーバー::_終了中 || !_果物で発動する) return;
  // 発動させる raises 処理中 at once, so of two skills completed in the same frame the second waits for
  // the first.
  if (std::ranges::count(_果物判定, false) == 0 && object().siblingIndex() < 5) 発動させる();
}

void スキルの処理::発動させる() {
  状態::_処理中 = true;
  // The callback keeps a handle instead of this, since the object may be gone by the time it runs.
  _スキル発動([スキル = object()] {
    状態::_処理中 = false;
    スキル.destroy();
  });
}

void スキルの処理::果物を照らし合わせる() {
  for (const int 列 : 全列) {
    const Image& アイコン = *_発動アイコン[列];
    // A matched row is not asked again, so it stays matched when the ally that showed the fruit
    // leaves. A blank icon never matches here.
    if (!_果物判定[列] && アイコン.sprite != "blank")
      _果物判定[列] = 盤面._味方の列[列]->果物が見えている(アイコン.sprite);
    if (_果物判定[列]) _ランプ[列].setActive(true);

    const auto& 持っている果物 = カードコントローラー::_プレイする果物の名前;
    _パネル[列]->setEnabled(!持っている果物[0].empty() &&
                            std::ranges::count(持っている果物, アイコン.spriteName()) > 0);
  }
}

void スキルの処理::_果物の生成() {
  for (const Ref<Image>& アイコン : _発動アイコン) アイコン->sprite = 果物の画像(random().pick(果物の種類));
}

void スキルの処理::_ターン開始時テキストアップデート() {
  if (高低が入れ替わる(name())) {
    _このターンの対象列 = random().range(0, 2);
  } else if (std::ranges::count(列が入れ替わるスキル, name()) > 0) {
    _このターンの対象列 = random().pick(全列);
  }
}

void スキルの処理::チャージを(int ポイント) {
  _チャージポイント = ポイント;
  if (ポイント > 0) {
    _チャージポイントテキスト->setNumber(ポイント);
  } else {
    _チャージポイントテキスト->set(Words{"済", "OK"});
  }
}

void スキルの処理::使用済みの写しを作る() const {
  // Spawned from the template, not from this object, so the matched rows are not carried over.
  const auto 写し = 盤面._スキル一覧.find(name()).spawn(盤面._使用済みスキル一覧).get<スキルの処理>();
  if (!写し) return;  // another leader's skill, which only a damaged save can hold
  写し->_このスキルの追加パワー = _このスキルの追加パワー;
  写し->_このスキルの追加ダメージ = _このスキルの追加ダメージ;
  写し->_チャージポイントテキスト->set(_チャージポイントテキスト->words());
  写し->_このターンの対象列 = _このターンの対象列;
}

void スキルの処理::_忘却() {
  sequence().then(fadeTo(object(), 0, 0.5F)).call([this] {
    if (object().doomed()) return;  // forgotten twice over
    // These two skills act on being forgotten; both effects come before destroy() because they
    // still need the name or the component.
    if (name() == "Dコモン-配当金") コインを足す(発動の中身(self(), name()).量(2));
    if (name() == "Dレジェンド-デスポーション") 敵().パワーを(0, {効果音::消滅, "幽霊-緑"});
    object().destroy();
  });
}

void スキルの処理::_エージェント追加(float _パーセンテージ) { カードリスト::エージェントを増やす(_パーセンテージ); }

}  // namespace game
