// Rules of thumb for what is not power.

#include "tools/autoplay/greedy/knowledge.h"
#include "スクリプト/盤面.h"

namespace autoplay::greedy {

namespace {

using game::含む;

// By rarity.
constexpr std::array<float, 4> firingWorth{9, 14, 21, 30};
constexpr std::array<float, 4> itemWorthPerTurn{2.5F, 4, 7, 11};

/// A factor, and words from the names that it applies to.
using Ratings = std::vector<std::pair<float, std::vector<std::string_view>>>;

/// Skills that are worth more or less than their rarity says.
const Ratings skillRatings{
    {3.0F, {"野グソ"}},
    {2.2F,
     {"アイテム製造", "執着心", "AED", "事業拡大", "生命奪取", "恩売り", "ボジョレーヌーボー", "狩猟本能", "透明化",
      "クサい唾", "ケムトレイル", "イカれた実験", "錬金術"}},
    {1.5F, {"祝福",           "マジックショー", "一攫千金",       "活性化",       "経験則",         "癒しの波動",
            "光の導き",       "魔力抽出",       "鶴の加護",       "スパークボム", "お披露目",       "開発",
            "大量設置",       "メテオボンバー", "プリントアウト", "偵察ドローン", "火炎弾",         "等価交換",
            "安定志向",       "飛び交う怒号",   "コネクション",   "出所祝い",     "死角からの刺客", "三者面談",
            "あやしいシノギ", "ガス爆発",       "でっち上げ",     "黒魔術",       "配当金",         "ドーピング",
            "焼畑",           "ヤバい唾",       "熱心な研究",     "不審な行動",   "分析",           "鳩の息吹",
            "聖なる雨"}},
    {0.5F, {"集中",           "魔力の柱",
            "瞑想",           "魔力の盾",
            "魔力の壁",       "ボルトウェーブ",
            "値切り",         "メック集合",
            "自動化",         "効率化",
            "エコロジーボム", "追い打ち",
            "洗脳教育",       "裏工作",
            "恐喝",           "チームワーク",
            "第3の目",        "逆恨み",
            "賭博黙示録",     "エージェント集結",
            "輸血",           "ネガティブウェーブ",
            "デスポーション", "文殊の知恵",
            "魔力共鳴",       "復習",
            "ゲーターレード", "レッドミスト"}},
    {0.0F,
     {"青魔術", "白魔術", "呪術", "ブラックミスト", "ワニワニ", "リフレクター", "エネルギー転送", "アブない実験",
      "マジックボックス", "オートファジー"}},
    {-0.5F,
     {"スパルタ教育", "-取引", "度胸試し", "儲け話", "プロパガンダ", "パープルレイン", "デスグラビティ", "禁術",
      "研究投資", "トロピカーナ"}},
};

/// The same for items.
const Ratings itemRatings{
    {2.5F, {"毒汁", "地獄の剣", "地獄の釜", "計画書", "ブーメラン", "頭蓋石", "奇跡の石", "天使の羽"}},
    {1.6F, {"ゴブレット", "小木槌", "きびだんご", "者の書", "豪傑な壺", "裁きの杖", "炎の槍"}},
    {0.5F, {"ジェム", "爆竹", "ハニートラップ", "タロットカード", "会員証"}},
    {0.1F, {"竜の玉", "タマタマレーダー", "スケスケメガネ", "団結の旗", "古の鏡", "ストーン"}},
    {-0.6F, {"呪われし"}},
    {0.0F, {"ゴミ"}},
};

float factorFor(std::string_view name, const Ratings& ratings) {
  for (const auto& [factor, words] : ratings) {
    if (std::ranges::any_of(words, [name](std::string_view word) { return 含む(name, word); })) return factor;
  }
  return 1;
}

float turnsToCome(const Situation& situation) { return static_cast<float>(situation.turnsLeft); }

}  // namespace

float worthOfLife(const Situation& situation) {
  return (situation.usualPower + 4) * (15 + 30 / static_cast<float>(std::max(1, situation.life)));
}

/// Trust makes every later card and event a little better, until it reaches its limit.
float worthOfTrust(const Situation& situation) { return situation.trust >= 300 ? 0 : 0.3F * turnsToCome(situation); }

float worthOfFiring(std::string_view skill) {
  return firingWorth.at(game::レアリティの番号(skill)) * factorFor(skill, skillRatings);
}

/// The slot shows five skills at a time, so once there are enough, a weak one only stands in the way of the others.
float worthOfSkill(float firing, const Situation& situation) {
  const auto owned = static_cast<float>(game::所持スキル().size());
  const float displaced = std::clamp(3 * (owned - 6), 0.0F, 15.0F);
  return 0.3F * (firing - displaced) * (turnsToCome(situation) + 1);
}

float worthOfSkillOfRarity(int rarity, const Situation& situation) {
  return worthOfSkill(firingWorth.at(rarity), situation);
}

float worthOfItem(std::string_view item, const Situation& situation) {
  return worthOfItemOfRarity(game::レアリティの番号(item), situation) * factorFor(item, itemRatings);
}

float worthOfItemOfRarity(int rarity, const Situation& situation) {
  return itemWorthPerTurn.at(rarity) * (turnsToCome(situation) + 1);
}

}  // namespace autoplay::greedy
