// Choosing on a panel. A button is worth the gains and costs printed on it, plus what the table below says of it.

#include "engine/table.h"
#include "tools/autoplay/greedy/knowledge.h"
#include "tools/autoplay/greedy/plan.h"
#include "tools/harness/screen.h"
#include "スクリプト/カードの処理.h"
#include "スクリプト/盤面.h"

namespace autoplay::greedy {

namespace {

using engine::Control;
using engine::Object;
using engine::Ref;
using game::含む;

constexpr float never = -1e9;

void forEachShown(Object root, const std::function<void(Object)>& visit) {
  if (!root.active() || root.opacity() == 0) return;
  visit(root);
  for (int i = 0; i < root.childCount(); ++i) forEachShown(root.child(i), visit);
}

/// Coins are dear when this turn's battle needs them.
float worthOfCoins(float amount, const Situation& situation) {
  Board board = lookAtBoard(situation);
  const float before = score(board);
  board.coins = std::max(0, board.coins + static_cast<int>(amount));
  const float usual = amount * situation.usualPower / coinsPerPlay;
  return amount < 0 ? std::min(usual, score(board) - before) : std::max(usual, score(board) - before);
}

/// The worth of each skill, item and card that lies face up there.
std::vector<float> offersIn(Object root, const Situation& situation) {
  std::vector<float> offers;
  forEachShown(root, [&](Object object) {
    if (object.find("テキスト（スキル効果）")) {
      offers.push_back(worthOfSkill(worthOfFiring(object.name()), situation));
    } else if (object.find("テキスト（アイテム効果）")) {
      offers.push_back(worthOfItem(object.name(), situation));
    } else if (object.get<game::カードの処理>()) {
      offers.push_back(worthInHand(lookAtCard(object, situation), situation));
    }
  });
  return offers;
}

/// The plates that show an icon, a sign and a number.
float changesIn(Object root, const Situation& situation) {
  float worth = 0;
  forEachShown(root, [&](Object plate) {
    const auto sign = game::画像(plate, "符号");
    if (!sign) return;
    const auto amount =
        static_cast<float>(game::テキスト(plate, "数")->number() * (sign->sprite == "ui/minus" ? -1 : 1));
    if (plate.name() == "coin") worth += worthOfCoins(amount, situation);
    if (plate.name() == "trust") worth += amount * worthOfTrust(situation);
    if (plate.name() == "heart") worth += amount * worthOfLife(situation) * (amount < 0 ? 1.5F : 1);
  });
  return worth;
}

struct Choice {
  /// The nth offer on the whole panel.
  float shown(std::size_t nth = 0) const {
    const std::vector<float> offers = offersIn(panel, situation);
    return nth < offers.size() ? offers[nth] : 0;
  }
  /// What lies on the button itself.
  float held() const {
    const std::vector<float> offers = offersIn(button, situation);
    return offers.empty() ? never : offers.front();
  }
  float terms() const { return changesIn(panel.search("条件"), situation); }
  float someItem() const { return worthOfItemOfRarity(game::レアリティの番号(panel.name()), situation); }
  float someSkill() const { return worthOfSkillOfRarity(game::レアリティの番号(panel.name()), situation); }

  Object panel;
  Object button;
  const Situation& situation;
};

float takesShown(const Choice& c) { return c.shown(); }
float givesUpShown(const Choice& c) { return -c.shown(); }
float trades(const Choice& c) { return c.shown(1) - c.shown(0); }
float takesHeld(const Choice& c) { return c.held() + c.terms(); }
float forgetsHeld(const Choice& c) { return c.held() == never ? never : c.terms() - c.held(); }
float notNow(const Choice&) { return never; }

float buys(const Choice& c) {
  const std::string number = c.button.name().substr(c.button.name().size() - 1);
  const float price = firstNumber(game::テキスト(c.button.parent(), "札" + number)->words().ja);
  const bool affordable = c.button.lastChild().opacity() == 1;
  return affordable ? c.held() + worthOfCoins(-price, c.situation) : never;
}

/// The lasting gifts are worth their price while there are turns left to use them.
float devilsDeal(const Choice& c) {
  const bool lasts =
      std::ranges::any_of(std::array{"18", "20", "22", "23"}, [&](const char* n) { return 含む(c.panel.name(), n); });
  return lasts && c.situation.turnsLeft > 8 ? worthOfLife(c.situation) * 2 : 0;
}

struct Preference {
  std::string_view panelClass;  // empty for any
  std::string_view handlerEnd;
  float (*worth)(const Choice&);
};

/// The first row that fits counts. A button without one declines, or only moves the story on.
constexpr Preference preferences[]{
    {"", "_イベント非表示", notNow},
    {"", "_オプション表示", notNow},
    {"ギブアップ", "_ギブアップする", notNow},
    {"中断", "_終了", notNow},
    {"オプション", "_戻る", [](const Choice&) { return 1.0F; }},
    {"オプション", "_閉じる", [](const Choice&) { return 1.0F; }},

    {"", "つ目を習得", takesHeld},
    {"", "つ目を獲得", takesHeld},
    {"", "つ目選択", takesHeld},
    {"", "つ目を購入", buys},
    {"", "つ目を忘却", forgetsHeld},
    {"", "_習得する", takesShown},
    {"修行の成果が出てきた", "_アップグレード", trades},
    {"アイテムマニアが現れた", "_交換する", trades},
    {"控えの仲間が友達を連れてきた", "_入れ替える", [](const Choice& c) { return trades(c) / 0.6F; }},
    {"ハゲタカファンドが現れた", "_売却する", givesUpShown},
    {"除霊師が現れた", "_除去する", givesUpShown},
    {"商店の鍵が開いていた", "_盗む", takesShown},
    {"吸血コウモリが現れた", "_吸わせる", takesShown},
    {"ボルモットが現れた", "_獲得する", takesShown},
    {"ブラック企業からオファーが来た", "_獲得", [](const Choice& c) { return c.shown() - 3 * c.situation.usualPower; }},
    {"エンジニアに協力をお願いされた", "_入れ替える",
     [](const Choice& c) { return c.someItem() - 4 * c.situation.usualPower; }},

    // What these bring is hidden, so they count as an average find.
    {"はぐれ魔導師が現れた", "_獲得", [](const Choice& c) { return worthOfSkillOfRarity(2, c.situation); }},
    {"ガチャガチャを発見", "_獲得", [](const Choice& c) { return c.someItem(); }},
    {"宝箱を発見した", "つ目を開ける", [](const Choice& c) { return c.someItem(); }},
    {"一人旅に出ることにした", "_修行に出る", [](const Choice& c) { return c.someSkill(); }},
    {"一人旅に出ることにした", "_探索に出る", [](const Choice& c) { return 0.6F * c.someItem(); }},
    {"スロットマシーンを発見", "コインを入れる", notNow},
    {"", "_獲得", takesShown},

    // The surest wish, skills that fire twice, and the angel unless the devil offers more.
    {"流れ星を発見した", "_1つ目を選択", [](const Choice& c) { return c.someItem(); }},
    {"特殊5", "_2つ目を選択", [](const Choice&) { return 1.0F; }},
    {"天使と悪魔が現れた", "_天使の提案を受ける", [](const Choice& c) { return worthOfCoins(3, c.situation); }},
    {"天使と悪魔が現れた", "_悪魔の提案を受ける", devilsDeal},
};

float worthOfPressing(const Control& control, Object panel, const Situation& situation) {
  if (control.bindings.empty()) return never;
  const engine::Binding& binding = control.bindings.front();
  const auto row = std::ranges::find_if(preferences, [&](const Preference& preference) {
    return binding.handler().ends_with(preference.handlerEnd) &&
           (preference.panelClass.empty() || preference.panelClass == binding.target().get()->type().name);
  });
  const float printed = changesIn(control.object(), situation);
  return row == std::end(preferences) ? printed : printed + row->worth({panel, control.object(), situation});
}

}  // namespace

Ref<Control> chooseOnPanel(Object panel) {
  const Situation situation = lookAtSituation();
  Ref<Control> best;
  float bestWorth = 0;
  for (const Ref<Control>& control : harness::shownControls(panel)) {
    if (!control->enabled() || !control->interactable || control->bindings.empty()) continue;
    // A minimised panel is brought back first.
    const bool restores = harness::isBoundTo(*control, "_イベント非表示") && panel.find("背景").scale() < 1;
    const float worth = restores ? -never : worthOfPressing(*control, panel, situation);
    if ((!best || worth > bestWorth) && harness::reachablePoint(control.object()))
      std::tie(best, bestWorth) = std::pair(control, worth);
  }
  return best;
}

}  // namespace autoplay::greedy
