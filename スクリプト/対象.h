#pragma once

// The vocabulary of effects: who is hit, what happens, how it looks.
//
//   敵().最強().ダメージ(12, {.音 = 効果音::毒のお守り, .エフェクト = "ハート-紫"});
//   味方().タイプ("ノウキン").以外(列).強化(2, {効果音::小さな強化, "バフ-赤"});
//   控え(3).倍({効果音::小さな強化, "魔法-ピンク"});
//
// An action on someone who is not there does nothing and shows nothing, so effects need no tests for empty places.

#include <initializer_list>

#include "スクリプト/エフェクトの処理.h"
#include "スクリプト/ゲームマネジャー.h"
#include "スクリプト/共通.h"
#include "スクリプト/盤面.h"

namespace game {

class 敵の処理;

inline constexpr int 無音 = -1;

/// The sound and the board effect that go with an action, once for each target.
struct 演出 {
  int 音 = 無音;
  std::string_view エフェクト;
};

/// Plays a sound of the run scene, unless it is 無音.
void 音(int 番号);

enum class 陣 : std::uint8_t { 味方, 敵, 控え };

/// The actions that one target and a group of targets have in common.
template <class Self>
class 対象への作用 {
 public:
  void 強化(int 量, 演出 見た目 = {}) const {
    変える([量](int 元) { return 和(元, 量); }, 見た目);
  }
  void ダメージ(int 量, 演出 見た目 = {}) const {
    変える([量](int 元) { return 差(元, 量); }, 見た目);
  }
  /// Damage that leaves at least 1, as hand cards usually take it.
  void 弱化(int 量, 演出 見た目 = {}) const {
    変える([量](int 元) { return std::max(1, 差(元, 量)); }, 見た目);
  }
  void パワーを(int 値, 演出 見た目 = {}) const {
    変える([値](int) { return 値; }, 見た目);
  }
  void 倍(演出 見た目 = {}) const {
    変える([](int 元) { return 積(元, 2); }, 見た目);
  }
  /// Rounds up.
  void 半減(演出 見た目 = {}) const {
    変える([](int 元) { return 切り上げ(元, 0.5F); }, 見た目);
  }
  void 切り捨てで半減(演出 見た目 = {}) const {
    変える([](int 元) { return 元 / 2; }, 見た目);
  }
  void 見せる(演出 見た目) const {
    変える([](int 元) { return 元; }, 見た目);
  }

 private:
  void 変える(const std::function<int(int)>& 式, 演出 見た目) const {
    static_cast<const Self*>(this)->パワーを変える(式, 見た目);
  }
};

/// Whoever is in one place of the board at the moment it is asked.
class 対象 : public 対象への作用<対象> {
 public:
  対象() = default;
  対象(陣 側, int 列) : 側(側), 列(列) {}

  bool いる() const { return static_cast<bool>(物()); }
  explicit operator bool() const { return いる(); }
  /// The ally slot, enemy place or hand place.
  Object 場所() const;
  /// The ally, enemy or card. In the frame of a stacked play this is still the previous ally.
  Object 物() const;
  const std::string& 名前() const { return 物().name(); }
  const std::string& タイプ() const { return 物().tag(); }
  /// 0 for an empty place.
  int パワー() const;
  /// The fruits that an ally or a hand card shows, without the blanks.
  std::vector<std::string> 果物() const;
  bool 果物を持つ(std::string_view 名前) const;
  /// Empty unless this is an enemy.
  Ref<敵の処理> 敵の中身() const;

  void パワーを変える(const std::function<int(int)>& 式, 演出 見た目 = {}) const;
  /// An enemy in awe takes no life.
  void 畏怖させる(演出 見た目 = {}) const;
  /// Shows a board effect on the place, even when it is empty.
  void エフェクト(std::string_view 名前) const;
  /// The same, with a sound.
  void 場所に見せる(演出 見た目) const;

  friend bool operator==(const 対象& a, const 対象& b) { return a.側 == b.側 && a.列 == b.列; }

  陣 側 = 陣::味方;
  int 列 = 0;
};

/// Targets in row order. Each filter gives a new group.
class 対象たち : public 対象への作用<対象たち> {
 public:
  対象たち() = default;
  explicit 対象たち(std::vector<対象> 全員) : 全員_(std::move(全員)) {}

  auto begin() const { return 全員_.begin(); }
  auto end() const { return 全員_.end(); }
  bool empty() const { return 全員_.empty(); }
  int 数() const { return static_cast<int>(全員_.size()); }
  int 合計パワー() const;
  /// Rounded up; 0 for an empty group.
  int 平均パワー() const;

  対象たち 条件(const std::function<bool(対象)>& 当てはまる) const;
  対象たち 列(std::initializer_list<int> 列番号) const;
  対象たち 以外(int 列番号) const;
  対象たち タイプ(std::string_view 名前) const;
  対象たち 果物(std::string_view 名前) const;
  対象たち 奇数() const;
  対象たち 偶数() const;
  /// All who share the highest, or the lowest, power.
  対象たち 最強たち() const;
  対象たち 最弱たち() const;
  /// Up to that many different ones, in the order drawn.
  対象たち ランダム(int 人数) const { return 対象たち(重複なしで選ぶ(全員_, 人数)); }

  // One of them, drawn among equals; nobody when the group is empty.
  対象 ランダム() const { return random().pick(全員_); }
  対象 最強() const { return 最強たち().ランダム(); }
  対象 最弱() const { return 最弱たち().ランダム(); }

  /// Plays one sound for the whole group, unless it is empty.
  const 対象たち& 一度鳴らす(int 番号) const;
  void パワーを変える(const std::function<int(int)>& 式, 演出 見た目 = {}) const;

  friend 対象たち operator+(対象たち a, const 対象たち& b);

 private:
  std::vector<対象> 全員_;
};

// One place. A row outside 1 to 5, such as the left neighbour of row 1, is simply empty.
inline 対象 味方(int 列) { return {陣::味方, 列}; }
inline 対象 敵(int 列) { return {陣::敵, 列}; }
inline 対象 控え(int 列) { return {陣::控え, 列}; }

// All who are there now.
対象たち 味方();
対象たち 敵();
対象たち 控え();

/// The ally on the row that took the last card.
対象 最後にプレイした味方();

// Each plays the sound and shows the effect there.
void リーダーに見せる(演出 見た目);
void ボスに見せる(演出 見た目);
void アイテム欄に見せる(演出 見た目);
void 画面に見せる(演出 見た目);
/// One wide effect over the middle row, which covers all five enemies.
void 敵陣に見せる(演出 見た目);

/// Takes down every enemy, the protected ones too.
void 敵を全滅させる(演出 見た目 = {});

// The game manager holds these three to their ranges on its next frame.
void コインを足す(int 量, 演出 見た目 = {効果音::コイン獲得, "コインゲット"});
void 信用を足す(int 量, 演出 見た目 = {効果音::信用獲得, "キラキラ"});
void ライフを足す(int 量, 演出 見た目 = {効果音::ライフ回復, "ハート"});
void 信用を奪う(int 量, 演出 見た目 = {});
/// Changes the coins that the next turn brings.
void 次のコインを足す(int 量, 演出 見た目 = {});
/// Changes the coins that every turn brings.
void 毎ターンのコインを足す(int 量, 演出 見た目 = {効果音::取引成立, "コインゲット"});

}  // namespace game
