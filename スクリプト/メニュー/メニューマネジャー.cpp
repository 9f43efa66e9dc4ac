/*
 * Keeps the menu scene in step with the static progress fields and switches between its screens.
 * _メニュー画面の処理 does the whole redraw, at the start and whenever _メニュー画面を表示 brings the player back;
 * both set _処理中 around it so that re-selecting the stored mode and leader makes no sound.
 * Selections write straight into the static fields, and 進行状況を書き込む copies those marked as saved
 * into the save store. A change of scene shows its loading screen first and loads after a short
 * wait.
 */
#include "スクリプト/メニュー/メニューマネジャー.h"

#include <fmt/format.h>

#include "engine/archive.h"
#include "engine/content.h"
#include "engine/save_store.h"
#include "engine/table.h"
#include "engine/world.h"
#include "スクリプト/カードのグレード.h"
#include "スクリプト/カードの処理.h"
#include "スクリプト/ゲームマネジャー.h"
#include "スクリプト/メニュー/カードのレベルアップ.h"
#include "スクリプト/メニュー/メニューのセーブとロードの処理.h"

namespace game {

COMPONENT_TABLE(メニューマネジャー) {
  // The progress: each is saved under its name without the underscore.
  MEMBERS(_プレイモード, _使用リーダー, _進行度, _ノーマルモードクリア数, _トゥルーモードクリア数,
          _ハードモードクリア数, _マスターQ解禁, _トゥルーモード解禁, _ハードモード解禁, _マスターQ解禁パネル表示済み,
          _トゥルーモード解禁パネル表示済み, _ハードモード解禁パネル表示済み, _祝辞パネル表示済み,
          _カードのレベルアップ解除解禁パネル表示済み, _完全クリア);
  // The names are built from リーダーの呼び名, so changing a word there also changes save keys: index 0
  // gives "_ziraveでクリア済み". _クリア済み has only four places, so the fifth leader gets no such entry.
  for (int i = 0; i < std::ssize(リーダーの呼び名); ++i) {
    const std::string 名前 = std::string("_") + リーダーの呼び名.at(i);
    if (i < std::ssize(_クリア済み)) table.element<&_クリア済み, bool>(名前 + "でクリア済み", i);
    table.element<&_ハードモードクリア済み, bool>(名前 + "でハードモードクリア済み", i);
    table.element<&メニューマネジャー::_未選択時画像, Ref<Image>>(名前 + "未選択時画像", i);
    table.element<&メニューマネジャー::_クリア, Ref<Image>>(名前 + "クリア", i);
    table.element<&メニューマネジャー::_名前テキスト, Ref<Text>>(名前 + "テキスト", i);
    table.element<&メニューマネジャー::_説明テキスト, Ref<Text>>(名前 + "説明テキスト", i);
    FAMILY(名前 + "を選択", リーダーを選択, i, i);
  }
  // These are saved at moments of their own, or not at all.
  TRANSIENT(_現在の言語, _チュートリアル済み, _最終ターンパネル表示済み, _タイトル表示しない, _レビュー依頼ON,
            _振動オフ);

  for (int i = 0; i < std::ssize(モードの種類); ++i) {
    const std::string 名前 = std::string("_") + モードの種類.at(i);
    table.element<&メニューマネジャー::_選択テキスト, Ref<Text>>(名前 + "選択テキスト", i);
    table.element<&メニューマネジャー::_未選択テキスト, Ref<Text>>(名前 + "未選択テキスト", i);
    table.element<&メニューマネジャー::_モード説明テキスト, Ref<Text>>(名前 + "説明テキスト", i);
    FAMILY(名前 + "を選択", モードを選択, i, i);
  }
  MEMBERS(_メニュー画面, _オプション, _カード確認, _カードのレベルアップ, _スキル辞典, _マスターQ解禁パネル,
          _トゥルーモード解禁パネル, _ハードモード解禁パネル, _カードのレベルアップ解除解禁パネル, _祝辞パネル,
          _市長イベントパネル, _ロード画面, _チュートリアル時ロード画面, _マスターQ, _カードビュー, _トゥルーモード,
          _ハードモード, _今までクリアした回数テキスト, _レベルアップ済カード数テキスト,
          _メニューのセーブとロードの処理, _トゥルーモード解放, _処理中, _クリック済み);
  MEMBERS(_メニュー画面の処理, _メニュー画面を表示, _オプションを表示, _カード確認を表示, _スキル辞典を表示,
          _カードのレベルアップを表示, _レベルアップしてないカードを調べる, _メインゲームへ, _チュートリアルリトライ);
}

namespace {

/// A scene is built within one frame; this is the time to take in the loading screen.
constexpr float ロード画面の秒数 = 0.8F;

// The two pieces of music have paths of their own; any other number names its file, so 2 gives
// "sounds/menu/2".
std::string クリップ(int 番号) {
  if (番号 == メニューの曲) return "music/menu";
  if (番号 == 環境音の曲) return "music/menu-ambient";
  return "sounds/menu/" + std::to_string(番号);
}

/// Past the last mode when the name is none of them.
int モードの番号() {
  return static_cast<int>(std::ranges::find(モードの種類, メニューマネジャー::_プレイモード) - モードの種類.begin());
}

}  // namespace

void メニューマネジャー::onSceneCreated() {
  if (_トゥルーモード解放) _トゥルーモード解禁 = true;
}

void メニューマネジャー::onStart() {
  _処理中 = true;
  _メニュー画面の処理();
  if (_プレイモード.empty()) _プレイモード = "ノーマル";
  _処理中 = false;
  // The list is active at first only so that its cards look up their levels: unseen meanwhile.
  _カード確認.setOpacity(0);
  // The opacity returns only once the list is inactive, so it does not flash up, and a later
  // setActive is enough to show it.
  after(0, [this] {
    _カード確認.setActive(false);
    _カード確認.setOpacity(1);
  });
}

void メニューマネジャー::onFrame() {
  const std::array クリア数{_ノーマルモードクリア数, _トゥルーモードクリア数, _ハードモードクリア数};
  // An unknown or empty mode name gives index 3, for which there is no count, so the text stays as
  // it was.
  if (モードの番号() >= std::ssize(クリア数)) return;
  const int 数 = クリア数.at(モードの番号());
  _今までクリアした回数テキスト->set(
      Words{fmt::format("今までクリアした回数 {}", 数),
            fmt::format("You've already cleared this mode {}{}", 数, 数 == 1 ? " time." : " times.")});
}

void メニューマネジャー::_サウンド呼び出し(int _サウンド番号) { engine::mixer().play(クリップ(_サウンド番号)); }
void メニューマネジャー::_サウンド一時停止(int _サウンド番号) { engine::mixer().pause(クリップ(_サウンド番号)); }

// For sounds that a redraw must not make. Scene changes call _サウンド呼び出し directly and are heard
// regardless of _処理中.
void メニューマネジャー::鳴らす(メニューの音 音) const {
  if (!_処理中) _サウンド呼び出し(音);
}

void メニューマネジャー::_メニュー画面の処理() {
  _マスターQ.setActive(_マスターQ解禁);
  // 1 and 2 are positions in モードの種類; mode 0 has no lock.
  モードの錠を見せる(1, *_トゥルーモード, _トゥルーモード解禁, "TRUE");
  モードの錠を見せる(2, *_ハードモード, _ハードモード解禁, "HARD");
  // Selecting the stored mode again changes no progress but refreshes its texts. The range checks
  // here and below matter because the selections index with at(), which throws.
  if (モードの番号() < std::ssize(モードの種類)) モードを選択(モードの番号());
  if (_使用リーダー >= 0 && _使用リーダー < std::ssize(リーダーの呼び名)) リーダーを選択(_使用リーダー);

  if (_カードのレベルアップ.get<カードのレベルアップ>()->残っている()) _カードのレベルアップを表示();
  お知らせを開く();
  for (std::size_t i = 0; i < _クリア.size(); ++i) _クリア.at(i)->setEnabled(_ハードモードクリア済み.at(i));

  // Once this holds, the number comes from the level marks on the cards in _カードビュー instead of the
  // stored count, since levels can then be taken off again.
  if (カードのグレード::全て数えた()) {
    after(0.05F, [this] { _レベルアップしてないカードを調べる(); });
  } else {
    レベルアップ済の数を見せる(カードのグレード::_レベルアップしたカード数);
  }
}

void メニューマネジャー::モードの錠を見せる(int 番号, engine::Button& ボタン, bool 解禁, const char* 名前) {
  for (const auto& 文字 : {_選択テキスト.at(番号), _未選択テキスト.at(番号)}) 文字->set(解禁 ? 名前 : "???");
  ボタン.interactable = 解禁;
}

void メニューマネジャー::お知らせを開く() {
  const auto 一度だけ = [](bool 条件, bool& 表示済み, Object パネル) {
    // The flag is touched only when the condition holds: while a mode is locked it stays false,
    // the first call after the unlock sets it and opens the panel, and later calls do nothing.
    if (条件 && !std::exchange(表示済み, true)) パネル.setActive(true);
  };
  一度だけ(_マスターQ解禁, _マスターQ解禁パネル表示済み, _マスターQ解禁パネル);
  // The true mode is announced through the mayor's event, which opens _トゥルーモード解禁パネル itself on its
  // last page.
  一度だけ(_トゥルーモード解禁, _トゥルーモード解禁パネル表示済み, _市長イベントパネル);
  一度だけ(_ハードモード解禁, _ハードモード解禁パネル表示済み, _ハードモード解禁パネル);
  一度だけ(_完全クリア, _祝辞パネル表示済み, _祝辞パネル);
  // This one counts as seen only once it is closed.
  if (カードのグレード::全て数えた() && !_カードのレベルアップ解除解禁パネル表示済み)
    _カードのレベルアップ解除解禁パネル.setActive(true);
}

void メニューマネジャー::モードを選択(int 番号) {
  鳴らす(選択の音);
  _プレイモード = モードの種類.at(番号);
  // One mode is lit at a time: for 1, the selected text and description of 1 are on, and the
  // unselected texts of 0 and 2.
  for (int i = 0; i < std::ssize(モードの種類); ++i) {
    _選択テキスト.at(i)->setEnabled(i == 番号);
    _未選択テキスト.at(i)->setEnabled(i != 番号);
    _モード説明テキスト.at(i)->setEnabled(i == 番号);
  }
}

void メニューマネジャー::リーダーを選択(int 番号) {
  鳴らす(選択の音);
  _使用リーダー = 番号;
  for (int i = 0; i < std::ssize(リーダーの呼び名); ++i) {
    _未選択時画像.at(i)->setEnabled(i != 番号);
    _名前テキスト.at(i)->setEnabled(i == 番号);
    _説明テキスト.at(i)->setEnabled(i == 番号);
  }
}

void メニューマネジャー::_レベルアップしてないカードを調べる() {
  レベルアップ済の数を見せる(std::ranges::count_if(_カードビュー.children(), レベルの印がある));
}

void メニューマネジャー::レベルアップ済の数を見せる(std::ptrdiff_t 数) {
  _レベルアップ済カード数テキスト->set(fmt::format("{}/{}", 数, カードのグレード::対象のカード().size()));
}

void メニューマネジャー::_メニュー画面を表示() {
  鳴らす(決定の音);
  // Set only after the sound above, which 鳴らす would otherwise swallow.
  _処理中 = true;
  _メニューのセーブとロードの処理->_メニューのセーブ();
  _メニュー画面.setActive(true);
  for (const Object 画面 :
       {_オプション, _カード確認, _カードのレベルアップ, _スキル辞典, _カードのレベルアップ解除解禁パネル}) {
    画面.setActive(false);
  }
  // Must follow the loop that closes the other screens, because it may open the level-up screen or
  // the _カードのレベルアップ解除解禁パネル again.
  _メニュー画面の処理();
  _処理中 = false;
}

void メニューマネジャー::画面を開く(Object 画面) {
  鳴らす(決定の音);
  _メニュー画面.setActive(false);
  画面.setActive(true);
}

// Makes no sound, unlike 画面を開く, as the redraw also calls it on its own.
void メニューマネジャー::_カードのレベルアップを表示() {
  _メニュー画面.setActive(false);
  _カードのレベルアップ.setActive(true);
}

void メニューマネジャー::_メインゲームへ() {
  // The first click finds false and goes on; further clicks during the wait for the scene stop
  // here. _チュートリアルリトライ shares the flag, so only one of the two can start.
  if (std::exchange(_クリック済み, true)) return;
  _サウンド呼び出し(決定の音);
  _ロード画面.setOpacity(1);
  _ロード画面.setTakesInput(true);
  _メニューのセーブとロードの処理->_メニューのセーブ();
  ロード中("メインゲーム");
}

void メニューマネジャー::_チュートリアルリトライ() {
  if (!std::exchange(_クリック済み, true)) _チュートリアルへ();
}

void メニューマネジャー::_チュートリアルへ() {
  _サウンド呼び出し(決定の音);
  _チュートリアル時ロード画面.setActive(true);
  ロード中("チュートリアル");
}

void メニューマネジャー::ロード中(const char* シーン) {
  // The lambda keeps just the pointer, so the name must outlive the wait. Both callers pass string
  // literals.
  after(ロード画面の秒数, [シーン] { engine::loadScene(シーン); });
}

void メニューマネジャー::言語を決める(const std::string& 言語) {
  engine::selectLocale(言語);
  _現在の言語 = 言語;
  // _現在の言語 is transient in the table, so 進行状況を書き込む leaves it out and this write is what keeps the
  // choice.
  engine::saves().write("現在の言語", 言語);
}

std::string メニューマネジャー::リーダー名() {
  // Anything outside 0 to 3 falls to entry 4, so both 4 and -1 give the last leader.
  const int 番号 = _使用リーダー >= 0 && _使用リーダー <= 3 ? _使用リーダー : 4;
  return engine::content("リーダー").at(番号)["name"].asString();
}

void メニューマネジャー::進行状況を書き込む() {
  for (const engine::Field& 項目 : classType().fields) {
    // Static fields need no instance, hence the nullptr. substr(1) drops the underscore, so "_進行度"
    // is stored as "進行度"; a saved static field must therefore begin with one.
    if (項目.classWide && 項目.saved) engine::saves().set(項目.name.substr(1), 項目.read(nullptr));
  }
  engine::saves().set("カードのアップグレード可能数", 状態::_カードのアップグレード可能数);
  engine::saves().set("カードのグレード", engine::archive::storeFields(カードのグレード::classType()));
}

}  // namespace game
