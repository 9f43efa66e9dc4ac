// The cards' effects as a player reckons with them. What is left to chance counts as its average, and what cannot be
// put in powers on the board as a plain gain. A card without a row here is taken for its power alone.

#include <cmath>
#include <unordered_map>

#include "tools/autoplay/greedy/knowledge.h"
#include "スクリプト/盤面.h"

namespace autoplay::greedy {

namespace {

// What an effect gets to work with. The methods are const yet change the board, since `board` is a
// reference. applyEffect fills the fields by position, so their order here must match it. The
// references hold just for the call; an effect must not keep them.
struct Play {
  Ally& self() const { return board.allies.at(row); }
  Enemy& facing() const { return board.enemies.at(row); }
  const Situation& situation() const { return *board.situation; }

  // Rows off the board or without an ally are passed over, which is why giveNeighbours may ask for
  // row -1 or rowCount.
  void give(int to, float power) const {
    if (to >= 0 && to < rowCount && board.allies.at(to)) board.allies.at(to).power += power;
  }
  void giveNeighbours(float power) const {
    give(row - 1, power);
    give(row + 1, power);
  }
  /// To those of one type, or of any.
  void giveOthers(float power, std::string_view type = {}) const {
    for (int other = 0; other < rowCount; ++other) {
      if (other != row && (type.empty() || board.allies.at(other).type == type)) give(other, power);
    }
  }
  void giveHand(float power) const {
    for (Card& held : board.hand) held.power += held ? power : 0;
  }
  void hurtAll(float damage) const {
    for (int other = 0; other < rowCount; ++other) board.hurtEnemy(other, damage);
  }
  // Board::play empties the slot before the effect runs, so the played card is not counted.
  float inHand(std::string_view type) const {
    return static_cast<float>(std::ranges::count(board.hand, type, &Card::type));
  }
  // The card must not count as its own company. Board::play has already put its type on the row,
  // so with one other ally of that type 2 > 1 holds, while alone 1 > 1 fails.
  bool besideType(std::string_view type) const {
    return std::ranges::count(board.allies, type, &Ally::type) > (self().type == type ? 1 : 0);
  }
  void gain(float worth) const { board.gains += worth; }

  const Card& card;
  int row;
  Board& board;
  float n;  // the number in the card's text
};

using Effect = std::function<void(const Play&)>;

Effect worth(float power) {
  return [power](const Play& p) { p.gain(power); };
}
// The floor of 0 keeps a skill of negative worth from counting against the card.
Effect teaches(int rarity) {
  return [rarity](const Play& p) { p.gain(std::max(0.0F, worthOfSkillOfRarity(rarity, p.situation()))); };
}
Effect findsItem(int rarity, float share = 1) {
  return [=](const Play& p) { p.gain(share * worthOfItemOfRarity(rarity, p.situation())); };
}
Effect perTurnLeft(float power) {
  return [power](const Play& p) { p.gain(power * static_cast<float>(p.situation().turnsLeft)); };
}

void coins(const Play& p) { p.board.coins += static_cast<int>(p.n); }
void cheersOwnType(const Play& p) { p.giveOthers(p.n, p.card.type); }
void gainsAsStated(const Play& p) { p.gain(0.7F * p.n); }

// Both sides lose the smaller of the two powers: 7 against 4 leaves 3 and 0. The row's power
// already includes the played card and whatever it was stacked on. A shield makes the clash 0, so
// neither side loses.
void fightsAtOnce(const Play& p) {
  const float clash = p.facing().shielded ? 0 : std::min(p.self().power, p.facing().power);
  p.facing().power -= clash;
  p.self().power -= clash;
}

void levelsEnemies(const Play& p) {
  float sum = 0;
  float count = 0;
  for (const Enemy& enemy : p.board.enemies) {
    sum += enemy.power;
    count += enemy ? 1 : 0;
  }
  // The mean of the enemies that stand, rounded up: 5 and 8 make 6.5, so both end at 7. With none
  // standing the count is 0, but then the division is not reached. Power is set directly, so a
  // shield does not matter.
  for (Enemy& enemy : p.board.enemies) enemy.power = enemy ? std::ceil(sum / count) : 0;
}

// Among equals max_element gives the first, so the lowest row is hit. If that enemy is shielded,
// hurtEnemy drops the damage and it does not pass to another.
void hitsStrongest(const Play& p) {
  const auto& enemies = p.board.enemies;
  p.board.hurtEnemy(static_cast<int>(std::ranges::max_element(enemies, {}, &Enemy::power) - enemies.begin()), p.n);
}

/// By the card's name without its rarity.
const std::unordered_map<std::string_view, Effect> effects{
    {"謎の少年", coins},
    {"謎の少女", coins},
    {"謎の青年", coins},
    {"謎の老人", coins},
    {"ポケットラクーン", [](const Play& p) { p.board.coins += static_cast<int>(p.inHand("インテリ")); }},
    {"金づる", [](const Play& p) { p.board.coins += p.situation().life == 1 ? static_cast<int>(p.n) : 0; }},
    {"ハード鯨", [](const Play& p) { p.board.coins = static_cast<int>(p.n); }},
    {"お邪魔ロボB", [](const Play& p) { p.board.coins = 0; }},
    {"ウィザードリザード", [](const Play& p) { p.board.trustGained += p.n; }},
    {"トブネズミ", [](const Play& p) { p.board.trustGained += p.besideType("カリスマ") ? p.n : 0; }},

    {"落第生", teaches(0)},
    {"トレーニングボットX", teaches(0)},
    {"見習い講師", teaches(1)},
    {"トレーニングボットY", teaches(1)},
    {"ベテラン講師", teaches(2)},
    {"トレーニングボットZ", teaches(2)},
    {"マスター講師", teaches(3)},
    {"タマちゃん", findsItem(0)},
    {"アーニャン", findsItem(1)},
    {"ダンガム", findsItem(1)},
    {"ボルモット", findsItem(0, 0.2F)},
    {"スカン君", perTurnLeft(1)},
    {"ウシジマ", perTurnLeft(1.5F)},
    {"組長", perTurnLeft(4)},
    {"ツル太郎", perTurnLeft(10)},
    {"シンリュウ", perTurnLeft(30)},

    {"バッターフォックス", cheersOwnType},
    {"ガリ勉", cheersOwnType},
    {"銀だこ", cheersOwnType},
    {"客寄せパンダ", cheersOwnType},
    {"バンビーノ", cheersOwnType},
    {"シマウマニア", cheersOwnType},
    {"盗撮魔", cheersOwnType},
    {"G-3PO", cheersOwnType},
    {"ひろし", [](const Play& p) { p.gain(p.besideType("ノウキン") ? p.n : 0); }},
    {"寅さん", [](const Play& p) { p.give(p.row - 1, p.card.power); }},
    {"モコギャング", [](const Play& p) { p.giveNeighbours(p.card.power); }},
    {"聞きジョーズ", [](const Play& p) { p.giveNeighbours(static_cast<float>(p.board.cardsPlayed)); }},
    {"ドクバリネズミ", [](const Play& p) { p.giveNeighbours(-p.n); }},
    {"エグアナ", [](const Play& p) { p.giveOthers(p.card.power); }},
    {"お邪魔ロボA", [](const Play& p) { p.giveOthers(-p.n); }},
    {"怖コアラ", [](const Play& p) { p.give(p.row + 1, p.n - p.board.allies.at((p.row + 1) % rowCount).power); }},
    {"R4-D4",
     [](const Play& p) {
       // At either edge one neighbour is missing, and at() would throw for it.
       if (p.row == 0 || p.row == rowCount - 1) return;
       Ally& left = p.board.allies.at(p.row - 1);
       Ally& right = p.board.allies.at(p.row + 1);
       // Just the powers change places; types and fruits stay on their rows.
       if (left && right) std::swap(left.power, right.power);
     }},

    {"ナルシスト", [](const Play& p) { p.self().power += p.row == 2 ? p.n : 0; }},
    {"コミュ障",
     [](const Play& p) { p.self().power += static_cast<float>(std::ranges::count(p.board.allies, 0, &Ally::power)); }},
    {"チンピラチンチラ", [](const Play& p) { p.self().power += static_cast<float>(p.board.cardsPlayed); }},
    {"冷ラッコ", [](const Play& p) { p.self().power -= p.self().power > p.card.power ? p.n : 0; }},
    {"マジン・プゥ", [](const Play& p) { p.self().power *= 2; }},
    {"鳥貴族", [](const Play& p) { p.self().power += static_cast<float>(game::盤面._アイテムスロット.childCount()); }},
    {"ブラックパンサー", [](const Play& p) { p.self().power += static_cast<float>(game::所持スキル().size()); }},
    {"レッドブル", [](const Play& p) { p.self().power += p.situation().usualPower; }},

    {"よっちゃん", [](const Play& p) { p.board.hurtEnemy(p.row, p.n); }},
    {"ヒマンチカン", [](const Play& p) { p.board.hurtEnemy(p.row, p.card.power); }},
    {"テツモンキ", [](const Play& p) { p.board.hurtEnemy(p.row, std::floor(p.facing().power / 2)); }},
    {"トリッピー", [](const Play& p) { p.hurtAll(p.inHand("メンヘラ")); }},
    {"不審者", [](const Play& p) { p.hurtAll(p.besideType("ヘンタイ") ? p.n : 0); }},
    {"ステラおばさん", [](const Play& p) { p.hurtAll(-p.n); }},
    {"お邪魔ロボC", [](const Play& p) { p.hurtAll(-p.n); }},
    {"魔改ゾウ", hitsStrongest},
    {"力石", fightsAtOnce},
    {"ネズミ先輩", levelsEnemies},
    {"魔王象", [](const Play& p) { p.facing().lifeAtStake = 0; }},
    {"ダンブルドア", [](const Play& p) { p.facing() = {.power = p.facing().power, .lifeAtStake = 1}; }},

    {"海猿", [](const Play& p) { p.giveHand(p.n); }},
    {"イルカ先生", [](const Play& p) { p.giveHand(p.card.power); }},
    {"モモ太郎", [](const Play& p) { p.giveHand(p.n / 2); }},
    {"首長族", [](const Play& p) { p.giveHand(p.n / 2); }},
    {"ガチオタ",
     [](const Play& p) {
       for (Card& held : p.board.hand) held.power *= held.type == "オタク" ? 2 : 1;
     }},
    {"伝承鳩", [](const Play& p) { p.gain(0.7F * p.card.power); }},
    {"アルチュウ", gainsAsStated},
    {"モグリ", gainsAsStated},
    {"アイポ", gainsAsStated},

    {"フェネックス", [](const Play& p) { p.gain(p.situation().life == 1 ? worthOfLife(p.situation()) : 0); }},
    {"爆睡バク", [](const Play& p) { p.gain(p.row == 1 ? -20 : 0); }},
    {"トラエモン", worth(1)},
    {"ベッパー", worth(3)},
    {"ラムちゃん", worth(3)},
    {"ファーピー", worth(3)},
    {"ワルウサギ", worth(10)},
    {"サイヤさん", worth(10)},
    {"ミリオタ", worth(10)},
    {"マシンカーZ", worth(14)},
    {"無能エンジニア", worth(-8)},
};

}  // namespace

void applyEffect(const Card& card, int row, Board& board) {
  // The key is what follows the first hyphen. Without one, find gives npos and npos + 1 wraps to
  // 0, so the whole name is looked up. A name with a hyphen of its own, such as G-3PO, needs a
  // prefix before it to be found.
  const auto effect = effects.find(card.name.substr(card.name.find('-') + 1));
  if (effect != effects.end()) effect->second({card, row, board, card.amount});
}

// Runs the effect on a made-up board and adds up the changes in powers, coins and gains. The
// card's own power is not put there, so the result is what the effect alone brings: one that gives
// 3 to its own type reaches row 0 and comes out as 3.
float usualWorthOfEffect(const Card& card, const Situation& situation) {
  // Tried in the middle of an even board.
  const float usual = 2 * situation.usualPower;
  // The 6 coins must match the 6 taken off below. Starting above 0 lets an effect that empties the
  // purse show as a loss.
  Board board{.situation = &situation, .coins = 6, .cardsPlayed = 4};
  board.allies.fill({.power = usual});
  board.allies[0].type = card.type;
  board.enemies.fill({.power = usual});
  board.hand.fill({.name = "?", .power = usual});
  applyEffect(card, 2, board);
  float gained = 1.2F * board.gains + static_cast<float>(board.coins - 6) * situation.usualPower / coinsPerPlay;
  for (int row = 0; row < rowCount; ++row) {
    // Both sides start level, so the difference is the net swing on the row: halving an enemy of
    // 10 adds 5, and fightsAtOnce, which takes the same from both, adds 0.
    gained += board.allies.at(row).power - board.enemies.at(row).power + 0.7F * (board.hand.at(row).power - usual);
  }
  return gained;
}

}  // namespace autoplay::greedy
