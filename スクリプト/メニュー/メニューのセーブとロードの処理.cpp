#include "スクリプト/メニュー/メニューのセーブとロードの処理.h"

#include "engine/save_store.h"
#include "engine/table.h"
#include "スクリプト/カードのグレード.h"
#include "スクリプト/ゲームマネジャー.h"
#include "スクリプト/セーブとロードの処理.h"
#include "スクリプト/メニュー/カードのレベルアップ.h"
#include "スクリプト/メニュー/メニューマネジャー.h"

namespace game {

COMPONENT_TABLE(メニューのセーブとロードの処理) {
  MEMBERS(_カードのレベルアップ, _音量調整, _メニューのセーブ, _セーブして終了);
}

namespace {

using engine::saves;

/// Says what was wrong with the save, and goes on with a value that the game can be played with.
template <class T>
void 直す(const std::string& キー, T& 値, T 代わり) {
  saves().reportDamage("\"" + キー + "\" cannot be " + engine::showField(値));
  値 = std::move(代わり);
}

void 範囲を確かめる(const std::string& キー, int& 値, int 上限) {
  if (値 < 0 || 値 > 上限) 直す(キー, 値, 0);
}

void 言語を読み込む() {
  std::string& 言語 = メニューマネジャー::_現在の言語;
  const std::string 端末の言語 = engine::device().systemLanguage() == "ja" ? "ja" : "en";
  saves().read("現在の言語", 言語);
  if (言語.empty()) 言語 = 端末の言語;
  if (言語 != "ja" && 言語 != "en") 直す("現在の言語", 言語, 端末の言語);
  engine::selectLocale(言語);
}

/// Flag by flag, so that one damaged value costs no other card its level.
void カードのグレードを読み込む() {
  if (!saves().has("カードのグレード")) return;
  const engine::Value& 記録 = saves().get("カードのグレード");
  bool 無傷 = 記録.isRecord();
  for (const engine::Field& 項目 : カードのグレード::classType().fields) {
    if (項目.saved && 記録.has(項目.name) && !項目.write(nullptr, 記録[項目.name])) 無傷 = false;
  }
  if (!無傷) saves().reportDamage("\"カードのグレード\" holds a value of the wrong type");

  int& 数 = カードのグレード::_レベルアップしたカード数;
  const auto& カード = カードのグレード::対象のカード();
  if (数 < 0 || 数 > std::ssize(カード)) {
    直す("レベルアップしたカード数", 数,
         static_cast<int>(std::ranges::count_if(カード, カードのグレード::レベルアップ済み)));
  }
}

void 進行状況を読み込む() {
  using 進行 = メニューマネジャー;
  for (const engine::Field& 項目 : 進行::classType().fields) {
    const std::string キー = 項目.name.substr(1);
    if (項目.classWide && 項目.saved && saves().has(キー) && !項目.write(nullptr, saves().get(キー))) {
      saves().reportDamage("\"" + キー + "\" holds a value of the wrong type");
    }
  }
  saves().read("カードのアップグレード可能数", 状態::_カードのアップグレード可能数);
  saves().read("チュートリアル済み", 進行::_チュートリアル済み);
  saves().read("最終ターンパネル表示済み", 進行::_最終ターンパネル表示済み);

  if (!進行::_プレイモード.empty() && std::ranges::count(モードの種類, 進行::_プレイモード) == 0) {
    直す<std::string>("プレイモード", 進行::_プレイモード, "ノーマル");
  }
  範囲を確かめる("使用リーダー", 進行::_使用リーダー, 4);
  範囲を確かめる("進行度", 進行::_進行度, 2);
  範囲を確かめる("カードのアップグレード可能数", 状態::_カードのアップグレード可能数,
                 static_cast<int>(カードのグレード::対象のカード().size()));
}

}  // namespace

void メニューのセーブとロードの処理::onSceneCreated() {
  // On a later visit the fields are newer than the file.
  if (!メニューマネジャー::_タイトル表示しない) {
    セーブとロードの処理::_ロードする = false;
    saves().read("ロードする", セーブとロードの処理::_ロードする);
    言語を読み込む();
    カードのグレードを読み込む();
    進行状況を読み込む();
  }
  _カードのレベルアップ->_残りレベルアップ回数 = 状態::_カードのアップグレード可能数;
}

void メニューのセーブとロードの処理::_メニューのセーブ() {
  engine::device().log("セーブしてるよ");
  saves().set("現在の言語", メニューマネジャー::_現在の言語);
  保存する();
}

void メニューのセーブとロードの処理::_セーブして終了() {
  メニューマネジャー::_サウンド呼び出し(決定の音);
  run(_メニューのセーブ処理([] { engine::device().quit(); }));
}

Routine メニューのセーブとロードの処理::_メニューのセーブ処理(Action _終了) {
  co_await Wait{};
  保存する();
  co_await Wait{};
  _終了();
}

void メニューのセーブとロードの処理::保存する() {
  メニューマネジャー::進行状況を書き込む();
  _音量調整->設定を書き込む();
  saves().flush();
}

}  // namespace game
