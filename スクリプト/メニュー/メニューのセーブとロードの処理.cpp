#include "スクリプト/メニュー/メニューのセーブとロードの処理.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/quoting.h"
#include "engine/save_store.h"
#include "engine/table.h"
#include "スクリプト/カードのグレード.h"
#include "スクリプト/ゲームマネジャー.h"
#include "スクリプト/セーブとロードの処理.h"
#include "スクリプト/セーブの知らせ.h"
#include "スクリプト/メニュー/カードのレベルアップ.h"
#include "スクリプト/メニュー/メニューマネジャー.h"

namespace game {

COMPONENT_TABLE(メニューのセーブとロードの処理) {
  MEMBERS(_カードのレベルアップ, _音量調整, _メニューのセーブ, _セーブして終了);
}

namespace {

using engine::saves;

constexpr const char* 控えを使う = "; the backup's value is used";
/// Characters of a value from the file on stderr: enough to find it by, and never a line that floods the terminal.
constexpr std::size_t 書き出す最長 = 80;

/// The backup's value of the key in place of a rejected one, when it fits and passes the check.
template <class T, class 検査>
bool 控えから(const std::string& キー, T& 値, 検査 合う) {
  T 控え{};
  if (!saves().backupHas(キー) || !engine::FieldTraits<T>::fromValue(saves().backupGet(キー), 控え) || !合う(控え)) {
    return false;
  }
  値 = std::move(控え);
  return true;
}

/// The backup's value of the key, where it has one that was refused as well; nothing where its value is used.
const engine::Value* 断った控え(const std::string& キー, bool 控えの値) {
  return !控えの値 && saves().backupHas(キー) ? &saves().backupGet(キー) : nullptr;
}

/// What the file held, as it wrote it, where the field holds that; what the field holds otherwise.
template <class T>
engine::Value 元の値(const std::string& キー, const T& 値) {
  T 読んだ{};
  if (saves().has(キー) && engine::FieldTraits<T>::fromValue(saves().get(キー), 読んだ) && 読んだ == 値) {
    return saves().get(キー);
  }
  return engine::FieldTraits<T>::toValue(値);
}

/// Says what was wrong with the save, and goes on with the backup's value, or else with one that the game can be
/// played with.
template <class T, class 検査>
void 直す(const std::string& キー, T& 値, T 代わり, 検査 合う) {
  const engine::Value 前 = 元の値(キー, 値);
  const std::string 問題 = "\"" + キー + "\" cannot be " + engine::quoted(前, 書き出す最長);
  const bool 控えの値 = 控えから(キー, 値, 合う);
  if (!控えの値) 値 = std::move(代わり);
  saves().reportDamage(問題 + (控えの値 ? 控えを使う : ""), 控えの値, false,
                       戻った値(キー, 前, engine::FieldTraits<T>::toValue(値), 断った控え(キー, 控えの値)));
}

void 範囲を確かめる(const std::string& キー, int& 値, int 上限) {
  const auto 範囲内 = [上限](int 数) { return 数 >= 0 && 数 <= 上限; };
  if (!範囲内(値)) 直す(キー, 値, 0, 範囲内);
}

/// A value of the wrong type gives way to the backup's, where that is of the type and `合う` takes it. The saves keep
/// what is used: some keys (the tutorial's) are written only once, and the rejected value would otherwise go into every
/// save, and in time into the backup too.
template <class T, class 検査>
void 読む(const std::string& キー, T& 値, 検査 合う) {
  if (!saves().has(キー) || engine::FieldTraits<T>::fromValue(saves().get(キー), 値)) return;
  const bool 控えの値 = 控えから(キー, 値, 合う);
  saves().reportDamage(
      "\"" + キー + "\" holds a value of the wrong type" + (控えの値 ? 控えを使う : ""), 控えの値, false,
      戻った値(キー, saves().get(キー), engine::FieldTraits<T>::toValue(値), 断った控え(キー, 控えの値)));
  saves().set(キー, engine::FieldTraits<T>::toValue(値));
}

template <class T>
void 読む(const std::string& キー, T& 値) {
  読む(キー, 値, [](const T&) { return true; });
}

/// A count that no play makes (below 0, or above `上限`) is refused, in save.json and in the backup alike.
void 回数を読む(const std::string& キー, int& 値, int 上限 = std::numeric_limits<int>::max()) {
  const auto 範囲内 = [上限](int 数) { return 数 >= 0 && 数 <= 上限; };
  読む(キー, 値, 範囲内);
  if (!範囲内(値)) 直す(キー, 値, 0, 範囲内);
}

void 言語を読み込む() {
  std::string& 言語 = メニューマネジャー::_現在の言語;
  const std::string 端末の言語 = engine::device().systemLanguage() == "ja" ? "ja" : "en";
  読む("現在の言語", 言語);
  if (言語.empty()) 言語 = 端末の言語;
  const auto 使える = [](const std::string& 名前) { return 名前 == "ja" || 名前 == "en"; };
  if (!使える(言語)) 直す("現在の言語", 言語, 端末の言語, 使える);
  engine::selectLocale(言語);
}

/// Flag by flag, so that one damaged value costs no other card its level; a damaged flag takes the backup's.
void カードのグレードを読み込む() {
  if (!saves().has("カードのグレード")) return;
  const engine::Value& 記録 = saves().get("カードのグレード");
  const engine::Value& 控え = saves().backupGet("カードのグレード");
  bool 無傷 = true;
  bool 控えを使った = false;
  for (const engine::Field& 項目 : カードのグレード::classType().fields) {
    if (!項目.saved || (記録.isRecord() && !記録.has(項目.name))) continue;
    if (記録.has(項目.name) && 項目.write(nullptr, 記録[項目.name])) continue;
    無傷 = false;
    if (控え.has(項目.name) && 項目.write(nullptr, 控え[項目.name])) 控えを使った = true;
  }
  if (!無傷) {
    // Where some flags are the backup's, the notice names them apart from the rest of the save.
    saves().reportDamage(std::string("\"カードのグレード\" holds a value of the wrong type") +
                             (控えを使った ? "; the backup's flags are used where they fit" : ""),
                         控えを使った, false,
                         控えを使った ? engine::SaveNotice::Change{"カードのグレード"} : engine::SaveNotice::Change{});
  }

  int& 数 = カードのグレード::_レベルアップしたカード数;
  const auto& カード = カードのグレード::対象のカード();
  const auto 範囲内 = [&カード](int 値) { return 値 >= 0 && 値 <= std::ssize(カード); };
  if (!範囲内(数)) {
    直す("レベルアップしたカード数", 数,
         static_cast<int>(std::ranges::count_if(カード, カードのグレード::レベルアップ済み)), 範囲内);
  }
}

void 進行状況を読み込む() {
  using 進行 = メニューマネジャー;
  // The counts, read below, are checked for what no play makes too.
  const std::array 回数{"ノーマルモードクリア数", "トゥルーモードクリア数", "ハードモードクリア数"};
  for (const engine::Field& 項目 : 進行::classType().fields) {
    const std::string キー = 項目.name.substr(1);
    if (std::ranges::count(回数, キー) != 0) continue;
    if (項目.classWide && 項目.saved && saves().has(キー) && !項目.write(nullptr, saves().get(キー))) {
      const bool 控えの値 = saves().backupHas(キー) && 項目.write(nullptr, saves().backupGet(キー));
      saves().reportDamage("\"" + キー + "\" holds a value of the wrong type" + (控えの値 ? 控えを使う : ""), 控えの値,
                           false, 戻った値(キー, saves().get(キー), 項目.read(nullptr), 断った控え(キー, 控えの値)));
    }
  }
  回数を読む("ノーマルモードクリア数", 進行::_ノーマルモードクリア数);
  回数を読む("トゥルーモードクリア数", 進行::_トゥルーモードクリア数);
  回数を読む("ハードモードクリア数", 進行::_ハードモードクリア数);
  回数を読む("カードのアップグレード可能数", 状態::_カードのアップグレード可能数,
             static_cast<int>(カードのグレード::対象のカード().size()));
  読む("チュートリアル済み", 進行::_チュートリアル済み);
  読む("最終ターンパネル表示済み", 進行::_最終ターンパネル表示済み);

  const auto モードである = [](const std::string& 名前) {
    return 名前.empty() || std::ranges::count(モードの種類, 名前) != 0;
  };
  if (!モードである(進行::_プレイモード))
    直す<std::string>("プレイモード", 進行::_プレイモード, "ノーマル", モードである);
  範囲を確かめる("使用リーダー", 進行::_使用リーダー, 4);
  範囲を確かめる("進行度", 進行::_進行度, 2);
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
  run(_メニューのセーブ処理([] {
    if (!saves().lastSaveFailed()) return engine::device().quit();
    セーブの失敗の知らせ::終了をやめた();  // the game stays, and says so
  }));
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
