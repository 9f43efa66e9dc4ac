#include "スクリプト/メニュー/メニューのセーブとロードの処理.h"

#include <functional>
#include <limits>
#include <map>
#include <utility>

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

/// The backup's value of the key, where it has one that was refused as well; nothing where its value is used.
const engine::Value* 断った控え(const std::string& キー, bool 控えの値) {
  return !控えの値 && saves().backupHas(キー) ? &saves().backupGet(キー) : nullptr;
}

/// How a value of the progress is written into its field, and read back as the save writes it.
struct 値の口 {
  std::function<bool(const engine::Value&)> 書く;  // false where the value is not of the field's type
  std::function<engine::Value()> 読む;
};

template <class T>
値の口 口(T& 値) {
  return {[&値](const engine::Value& 元) { return engine::FieldTraits<T>::fromValue(元, 値); },
          [&値] { return engine::FieldTraits<T>::toValue(値); }};
}

値の口 口(const engine::Field& 項目) {
  return {[&項目](const engine::Value& 元) { return 項目.write(nullptr, 元); }, [&項目] { return 項目.read(nullptr); }};
}

/// One value of the progress: save.json's where it is of its field's type and passes the check, or else the
/// backup's where that does, or else one that the game can be played with. Whichever way it failed, the key is refused
/// once, with what each file held. The saves keep what is used: some keys (the tutorial's) are written only once, and
/// the rejected value would otherwise go into every save, and in time into the backup too.
void 確かめて読む(const std::string& キー, const 値の口& 値, const std::function<bool()>& 合う,
                  const std::function<void()>& 代わりにする) {
  const engine::Value 元の値 = 値.読む();
  const bool ある = saves().has(キー);
  const bool 型どおり = !ある || 値.書く(saves().get(キー));
  if (型どおり && 合う()) return;
  // What save.json held, as the file wrote it; where it had none, what the field held.
  const engine::Value 前 = ある ? saves().get(キー) : 値.読む();
  const bool 控えの値 = saves().backupHas(キー) && 値.書く(saves().backupGet(キー)) && 合う();
  // A value of the wrong type, with none in the backup, leaves the field as it was.
  const bool そのまま = !型どおり && !saves().backupHas(キー) && 値.書く(元の値) && 合う();
  if (!控えの値 && !そのまま) 代わりにする();
  // As much as the title's line tells, which may give way on its plate to a count of the lines listed here.
  std::string 問題 =
      "\"" + キー + "\" cannot be " + engine::quoted(前, 書き出す最長) + (型どおり ? "" : " (of the wrong type)");
  const engine::Value* 控え = 断った控え(キー, 控えの値);
  if (控え != nullptr) 問題 += ", nor can the backup's " + engine::quoted(*控え, 書き出す最長);
  問題 += 控えの値 ? std::string(控えを使う) : "; it is " + engine::quoted(値.読む(), 書き出す最長) + " now";
  saves().reportDamage(問題, 控えの値, false, 戻った値(キー, 前, 値.読む(), 控え));
  if (ある) saves().set(キー, 値.読む());
}

/// Of the wrong type, a value gives way to the backup's, or else to what the field held.
template <class T>
void 読む(const std::string& キー, T& 値) {
  確かめて読む(キー, 口(値), [] { return true; }, [] {});
}

/// A count from 0 to `上限`, or 0.
void 範囲で読む(const std::string& キー, int& 値, int 上限) {
  確かめて読む(キー, 口(値), [&] { return 値 >= 0 && 値 <= 上限; }, [&] { 値 = 0; });
}

void 言語を読み込む() {
  std::string& 言語 = メニューマネジャー::_現在の言語;
  const std::string 端末の言語 = engine::device().systemLanguage() == "ja" ? "ja" : "en";
  // None yet is the device's.
  if (saves().has("現在の言語") && saves().get("現在の言語") != engine::Value("")) {
    確かめて読む("現在の言語", 口(言語), [&] { return 言語 == "ja" || 言語 == "en"; }, [&] { 言語 = 端末の言語; });
  }
  if (言語.empty()) 言語 = 端末の言語;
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
  確かめて読む(
      "レベルアップしたカード数", 口(数), [&] { return 数 >= 0 && 数 <= std::ssize(カード); },
      [&] { 数 = static_cast<int>(std::ranges::count_if(カード, カードのグレード::レベルアップ済み)); });
}

void 進行状況を読み込む() {
  using 進行 = メニューマネジャー;
  const auto 範囲 = [](int& 値, int 上限) {
    return std::pair<std::function<bool()>, std::function<void()>>{[&値, 上限] { return 値 >= 0 && 値 <= 上限; },
                                                                   [&値] { 値 = 0; }};
  };
  // The values that a type alone does not make usable, with what takes the place of one that is not.
  const std::map<std::string, std::pair<std::function<bool()>, std::function<void()>>, std::less<>> 検査{
      {"プレイモード",
       {[] { return 進行::_プレイモード.empty() || std::ranges::count(モードの種類, 進行::_プレイモード) != 0; },
        [] { 進行::_プレイモード = "ノーマル"; }}},
      {"使用リーダー", 範囲(進行::_使用リーダー, 4)},
      {"進行度", 範囲(進行::_進行度, 2)},
      // No play makes a count below 0.
      {"ノーマルモードクリア数", 範囲(進行::_ノーマルモードクリア数, std::numeric_limits<int>::max())},
      {"トゥルーモードクリア数", 範囲(進行::_トゥルーモードクリア数, std::numeric_limits<int>::max())},
      {"ハードモードクリア数", 範囲(進行::_ハードモードクリア数, std::numeric_limits<int>::max())},
  };
  for (const engine::Field& 項目 : 進行::classType().fields) {
    if (!項目.classWide || !項目.saved) continue;
    const std::string キー = 項目.name.substr(1);
    if (const auto 他 = 検査.find(キー); 他 != 検査.end()) {
      確かめて読む(キー, 口(項目), 他->second.first, 他->second.second);
    } else {
      確かめて読む(キー, 口(項目), [] { return true; }, [] {});
    }
  }
  範囲で読む("カードのアップグレード可能数", 状態::_カードのアップグレード可能数,
             static_cast<int>(カードのグレード::対象のカード().size()));
  読む("チュートリアル済み", 進行::_チュートリアル済み);
  読む("最終ターンパネル表示済み", 進行::_最終ターンパネル表示済み);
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
