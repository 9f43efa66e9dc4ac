#include "スクリプト/セーブとロードの処理.h"

#include <memory>

#include "engine/archive.h"
#include "engine/save_store.h"
#include "engine/table.h"
#include "engine/world.h"
#include "スクリプト/アイテムの処理.h"
#include "スクリプト/イベントスクリプト/特殊/ゲームオーバー.h"
#include "スクリプト/カードコントローラー.h"
#include "スクリプト/カードリスト.h"
#include "スクリプト/セーブの知らせ.h"
#include "スクリプト/チュートリアル/チュートリアルマネジャー.h"
#include "スクリプト/ボススキルの処理.h"
#include "スクリプト/メニュー/メニューマネジャー.h"
#include "スクリプト/ランの検査.h"
#include "スクリプト/対象.h"
#include "スクリプト/敵の処理.h"
#include "スクリプト/音量調整.h"

namespace game {

COMPONENT_TABLE(セーブとロードの処理) { TRANSIENT(_セーブ, _セーブして終了, _ロードする, _途中再開用セーブデータあり); }

namespace {

using engine::saves;

/// The classes whose static fields belong to the run. Each is saved under its own name.
std::array<const engine::ComponentType*, 5> 保存するクラス() {
  return {&ゲームマネジャー::classType(), &カードリスト::classType(), &敵の処理::classType(),
          &アイテムの処理::classType(), &ボススキルの処理::classType()};
}

/// The holders that are saved with all below them, by key.
std::vector<std::pair<std::string, Object>> 保存する入れ物() {
  std::vector<std::pair<std::string, Object>> 入れ物{{"アイテムスロット", 盤面._アイテムスロット}};
  for (const Object 物 :
       {盤面._カード一覧, 盤面._特殊カード一覧, 盤面._プレイ済みカード, 盤面._控え, 盤面._味方, 盤面._敵,
        盤面._スキルスロット, 盤面._未使用スキル一覧, 盤面._使用済みスキル一覧, 盤面._スキル一覧, 盤面._ボススキル}) {
    入れ物.emplace_back(物.name(), 物);
  }
  for (const Object 山 : 盤面._列ごとのプレイ済みカード) 入れ物.emplace_back(山.name(), 山);
  return 入れ物;
}

/// The counters that outlast a run, by key.
constexpr std::array<std::pair<const char*, int*>, 4> 持ち越す数{{
    {"カードのアップグレード可能数", &状態::_カードのアップグレード可能数},
    {"嫌われ者プレイ数", &状態::_嫌われ者プレイ数},
    {"ゴミ獲得数", &状態::_ゴミ獲得数},
    {"ギャンブル失敗数", &状態::_ギャンブル失敗数},
}};

void ランを書き込む() {
  セーブとロードの処理::_ロードする = true;
  セーブとロードの処理::報酬を計算();
  saves().set("ロードする", true);
  for (const auto* クラス : 保存するクラス()) saves().set(クラス->name, engine::archive::storeFields(*クラス));
  for (const auto& [キー, 入れ物] : 保存する入れ物()) saves().set(キー, engine::archive::store(入れ物));
  saves().set("プレイモード", メニューマネジャー::_プレイモード);
  saves().set("使用リーダー", メニューマネジャー::_使用リーダー);
  for (const auto& [キー, 数] : 持ち越す数) saves().set(キー, *数);
  saves().flush();
}

/// Every key that ランを書き込む writes. A run is taken from one file as a whole, never pieced together.
std::vector<std::string> ランのキー() {
  std::vector<std::string> キー{"ロードする", "プレイモード", "使用リーダー"};
  for (const auto* クラス : 保存するクラス()) キー.emplace_back(クラス->name);
  for (const auto& [名前, 入れ物] : 保存する入れ物()) キー.push_back(名前);
  for (const auto& [名前, 数] : 持ち越す数) キー.emplace_back(名前);
  return キー;
}

/// Puts the backup's run in the place of the rejected one, when the backup holds a whole run that differs from it.
bool 控えのランに替える() {
  const auto キー = ランのキー();
  const auto 控えにある = [](const std::string& 名前) { return saves().backupHas(名前); };
  const auto 同じ = [](const std::string& 名前) { return saves().backupGet(名前) == saves().get(名前); };
  if (!std::ranges::all_of(キー, 控えにある) || saves().backupGet("ロードする") != engine::Value(true) ||
      std::ranges::all_of(キー, 同じ)) {
    return false;
  }
  for (const std::string& 名前 : キー) saves().set(名前, saves().backupGet(名前));
  return true;
}

const engine::Value& 欠かせない値(const std::string& キー) {
  if (saves().get(キー).isNull()) throw engine::archive::Damaged("\"" + キー + "\" is missing");
  return saves().get(キー);
}

/// Reads the saved run into the scene a piece at a time, none of them long: its objects, then its counts, then its
/// check, a holder at a time. Each piece may throw engine::archive::Damaged.
class ランの読み込み {
 public:
  ランの読み込み() : _保存されたもの(保存されたものを集める()), _復元(_保存されたもの) {}

  /// Reads or checks the next piece, and says whether more are left.
  bool 次へ() {
    if (_復元.next()) return true;
    if (!_数を読んだ) {
      // These refer to objects, so they come second.
      for (const auto* クラス : 保存するクラス()) engine::archive::restoreFields(欠かせない値(クラス->name), *クラス);
      saves().read("プレイモード", メニューマネジャー::_プレイモード);
      saves().read("使用リーダー", メニューマネジャー::_使用リーダー);
      for (const auto& [キー, 数] : 持ち越す数) saves().read(キー, *数);
      進み具合を検査();
      _数を読んだ = true;
      return true;
    }
    if (_検査した入れ物 < _保存されたもの.size()) {
      入れ物を検査(_保存されたもの.at(_検査した入れ物++).holder);
      return true;
    }
    for (const auto* クラス : 保存するクラス()) 数を検査(*クラス);
    割合を検査();
    return false;
  }

 private:
  static std::vector<engine::archive::Stored> 保存されたものを集める() {
    std::vector<engine::archive::Stored> 保存されたもの;
    for (const auto& [キー, 入れ物] : 保存する入れ物()) 保存されたもの.push_back({入れ物, &欠かせない値(キー)});
    return 保存されたもの;
  }

  std::vector<engine::archive::Stored> _保存されたもの;
  engine::archive::Restoration _復元;
  bool _数を読んだ = false;
  std::size_t _検査した入れ物 = 0;
};

void ランを読み込む() {
  ランの読み込み 読み込み;
  while (読み込み.次へ()) {
  }
}

/// The scene may be half restored, so the backup's run, or else a new run, starts in a fresh one.
/// Only the run is lost; the next save keeps the backup's run when that is the one that goes on.
void ロードをやめる(const engine::archive::Damaged& 損傷) {
  const bool 控えで続ける = 控えのランに替える();
  saves().reportDamage(std::string("the suspended run cannot be resumed: ") + 損傷.what() +
                           (控えで続ける ? "; it goes on from the backup" : ""),
                       控えで続ける, true);
  if (!控えで続ける) {
    セーブとロードの処理::_ロードする = false;
    saves().write("ロードする", false);
  }
  engine::loadScene(engine::sceneName());
}

void ロードを終える() {
  // The autosave comes just as the hand is refilled, before the new cards can be pressed.
  for (const 対象 カード : 控え()) {
    if (const auto 操作 = カード.物().get<カードコントローラー>()) 操作->setEnabled(true);
  }
  // The run has passed its check: what waited is saved, and a run taken from the backup reaches save.json at once.
  saves().release();
}

/// Each piece of the reading is a part of the scene's building of its own; the first that finds damage ends it.
void 読み込みを続ける(std::shared_ptr<ランの読み込み> 読み込み) {
  try {
    if (!読み込み) 読み込み = std::make_shared<ランの読み込み>();
    if (読み込み->次へ()) {
      engine::buildNext([読み込み] { 読み込みを続ける(読み込み); });
      return;
    }
  } catch (const engine::archive::Damaged& 損傷) {
    ロードをやめる(損傷);
    return;
  }
  ロードを終える();
}

}  // namespace

void セーブとロードの処理::onSceneCreated() {
  // Each piece is a part of the scene's building of its own, so that none holds a frame up for long.
  for (const auto& [キー, 入れ物] : 保存する入れ物()) {
    engine::buildNext([入れ物] { engine::archive::remember(入れ物); });
  }
  engine::buildNext([] {
    for (const Object 一覧 : {盤面._敵一覧, 盤面._味方一覧, 盤面._アイテム一覧, 盤面._ボススキル一覧})
      engine::archive::remember(一覧);
  });
  engine::buildNext([] {
    _初期化();
    _終了のセーブ中 = false;
    if (_ロードする && !チュートリアルマネジャー::_チュートリアル中) {
      _ロード();
    } else {
      saves().release();
    }
  });
  engine::buildNext([] {
    saves().read("現在の言語", メニューマネジャー::_現在の言語);
    if (!メニューマネジャー::_現在の言語.empty()) engine::selectLocale(メニューマネジャー::_現在の言語);
    ゲームオーバー::_終了中 = false;
  });
}

void セーブとロードの処理::_初期化() {
  _途中再開用セーブデータあり = false;
  std::array<int, 持ち越す数.size()> 持ち越し{};
  for (std::size_t i = 0; i < 持ち越し.size(); ++i) 持ち越し.at(i) = *持ち越す数.at(i).second;
  for (const auto* クラス : 保存するクラス()) engine::resetStaticFields(*クラス);
  engine::resetStaticFields(カードコントローラー::classType());
  for (std::size_t i = 0; i < 持ち越し.size(); ++i) *持ち越す数.at(i).second = 持ち越し.at(i);
  ゲームマネジャー::_組長補充カウント = ゲームマネジャー::組長補充カウントの初め();
}

void セーブとロードの処理::_ロード() {
  _途中再開用セーブデータあり = true;
  読み込みを続ける(nullptr);
}

void セーブとロードの処理::_セーブ() {
  盤面._セーブ中パネル.setActive(true);
  run(_セーブ処理([] { 盤面._セーブ中パネル.setActive(false); }));
}

void セーブとロードの処理::_セーブして終了() {
  _終了のセーブ中 = true;
  run(_セーブ処理([] {
    // Quitting now would lose the run: the game stays, and says so.
    if (!saves().lastSaveFailed()) return engine::device().quit();
    _終了のセーブ中 = false;
    セーブの失敗の知らせ::終了をやめた();
  }));
}

Routine セーブとロードの処理::_セーブ処理(Action _終了) {
  co_await Wait{};
  // An event can take the last life, and the game over must not be undone by the save that it had begun.
  if (!ゲームオーバー::_終了中) ランを書き込む();
  co_await Wait{};
  _終了();
}

void セーブとロードの処理::報酬を計算() {
  const int ステージ = 状態::_ステージ番号;
  const int 報酬 = std::min(10, 2 * (ステージ - 1) + (状態::_ターン数 >= 4 ? 1 : 0));
  if (ステージ <= 6 && 報酬 > 0) 状態::_カードのアップグレード可能数 = 報酬;
}

void セーブとロードの処理::_ゲームオーバー時セーブ() {
  _ロードする = false;
  saves().set("ロードする", false);
  メニューマネジャー::進行状況を書き込む();
  saves().flush();
}

void セーブとロードの処理::_オプションのセーブ() {
  盤面.係<音量調整>()->設定を書き込む();
  saves().flush();
}

void セーブとロードの処理::_最終ターンパネルのセーブ() {
  saves().write("最終ターンパネル表示済み", メニューマネジャー::_最終ターンパネル表示済み);
}

void セーブとロードの処理::ランだけを読み込む() { ランを読み込む(); }

}  // namespace game
