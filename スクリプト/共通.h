#pragma once

// What every script is written with: the engine's everyday names, the five rows, and the game's fixed word lists.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/graphics.h"
#include "engine/locale.h"
#include "engine/random.h"
#include "engine/value.h"
#include "スクリプト/効果音.h"

namespace game {

using engine::Image;
using engine::Object;
using engine::PointerEvent;
using engine::random;
using engine::Ref;
using engine::Routine;
using engine::Script;
using engine::Sequence;
using engine::Text;
using engine::Wait;
using engine::Words;

using Action = std::function<void()>;

/// Rows count from 1, left to right. Row 0 stands for "no row".
inline constexpr std::array 全列{1, 2, 3, 4, 5};

constexpr bool 列である(int 列) { return 列 >= 1 && 列 <= 5; }

/// One value for each row, indexed by the row's number.
template <class T>
struct 列ごと : std::array<T, 5> {
  T& operator[](int 列) { return this->at(static_cast<std::size_t>(列 - 1)); }
  const T& operator[](int 列) const { return this->at(static_cast<std::size_t>(列 - 1)); }
};

/// A screen is ten world units high.
inline constexpr float ワールド単位 = engine::screenSize.y / 10;

inline constexpr std::array<const char*, 7> 果物の種類{"いちご", "ぶどう", "もも",  "りんご",
                                                       "キウイ", "スイカ", "バナナ"};
/// The types that enemies and bosses can single out.
inline constexpr std::array<const char*, 8> タイプの種類{"ノウキン", "インテリ", "オタク",   "メンヘラ",
                                                         "カリスマ", "ハンシャ", "ヘンタイ", "ロボット"};
inline constexpr std::array<const char*, 4> レアリティの種類{"コモン", "アンコ", "レア", "レジェンド"};

/// 0 to 3, by the first rarity word that the name contains; 3 when it has none.
int レアリティの番号(std::string_view 名前);
/// The English name of a type; "God" for one that has none.
std::string タイプの英語名(std::string_view タイプ);
/// The sprite of a fruit.
std::string 果物の画像(std::string_view 果物);
/// "st", "nd", "rd" or "th", for the numbers of rows.
const char* 序数の語尾(int 数);

constexpr bool 含む(std::string_view 名前, std::string_view 語) { return 名前.find(語) != std::string_view::npos; }
/// The text with every occurrence of one string replaced by another.
std::string 置換(std::string 文, std::string_view 前, std::string_view 後);
Words 置換(Words 文, std::string_view 前, std::string_view 後);

/// The name that the player reads of a content entry: "Aコモン-ボルト" is ボルト, or Bolt. An entry that goes by
/// another name on the screen than in the tables gives it as "ja".
Words 表示名(const engine::Value& 項目);
/// The number that a content entry states once: its "amount", or for a card that levels up the first of its
/// "levelText" (the second when levelled). The row's effect and the entry's text both read it.
int 項目の量(const engine::Value& 項目, bool レベルアップ = false);
/// The entry's text (or another field of words) with its "amount" in place of {量}, its "amount2" in place of {量2},
/// and so on up to {量4}.
/// An offer's preview numbers fill {coin}, {trust} and {heart} without their sign: the text says which way they go.
Words 項目の文(const engine::Value& 項目, std::string_view 欄 = "text");

// Powers can double without bound, so their arithmetic stops at the limits of an int instead of wrapping around.
constexpr int 飽和(std::int64_t 値) {
  return static_cast<int>(
      std::clamp<std::int64_t>(値, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
constexpr int 和(int a, int b) { return 飽和(std::int64_t{a} + b); }
constexpr int 差(int a, int b) { return 飽和(std::int64_t{a} - b); }
constexpr int 積(int a, int b) { return 飽和(std::int64_t{a} * b); }
constexpr int 足す(int& 値, int 量) { return 値 = 和(値, 量); }
/// The product in single precision, rounded up.
inline int 切り上げ(int 値, float 倍率) {
  return 飽和(static_cast<std::int64_t>(std::ceil(static_cast<float>(値) * 倍率)));
}

/// Up to `数` different elements, in the order drawn from `乱数`.
template <class T>
std::vector<T> 重複なしで選ぶ(std::vector<T> 候補, int 数, engine::Random& 乱数) {
  std::vector<T> 選んだもの;
  while (std::ssize(選んだもの) < 数 && !候補.empty()) {
    const auto 位置 = 候補.begin() + 乱数.below(std::ssize(候補));
    選んだもの.push_back(std::move(*位置));
    候補.erase(位置);
  }
  return 選んだもの;
}

/// Up to `数` different elements, in the order drawn.
template <class T>
std::vector<T> 重複なしで選ぶ(std::vector<T> 候補, int 数) {
  return 重複なしで選ぶ(std::move(候補), 数, random());
}

/// The children whose names contain the word, such as all the templates of one rarity.
std::vector<Object> 名前で絞る(Object 親, std::string_view 語);

inline Ref<Text> テキスト(Object 親, std::string_view パス) { return 親.find(パス).get<Text>(); }
inline Ref<Image> 画像(Object 親, std::string_view パス) { return 親.find(パス).get<Image>(); }

/// Whether the localiser of that text still fills it.
bool 翻訳が書いている(Ref<Text> 文字);
/// Switches the localiser of that text off, so that from then on only the code writes it. The text keeps its font
/// size and style.
void 翻訳から引き継ぐ(Ref<Text> 文字);

/// Switches the glossary beside a card on or off, if it has one. Either way it is left transparent.
void 用語説明を切り替える(Object 説明, bool 見せる);

/// Makes it transparent and fades it in.
Sequence フェードイン(Object 物, float 秒);

}  // namespace game
