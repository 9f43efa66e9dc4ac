// The tutorial's scene: a run's board with a fixed opening, on which nothing can be moved until the mayor asks for it.

#include "scenes/tutorial.h"

#include "engine/content.h"
#include "engine/table.h"
#include "scenes/menu/menu.h"
#include "scenes/motion.h"
#include "scenes/pieces.h"
#include "スクリプト/カードの交代.h"
#include "スクリプト/カードの処理.h"
#include "スクリプト/ゲームマネジャー.h"
#include "スクリプト/スキルの処理.h"
#include "スクリプト/チュートリアル/市長登場.h"
#include "スクリプト/ボススキルの処理.h"
#include "スクリプト/敵の処理.h"
#include "スクリプト/盤面.h"
#include "スクリプト/詳細表示・拡大スクリプト/カードの拡大.h"

namespace scenes {

using game::盤面;

constexpr std::string_view tutorialSkill = "Aコモン-馬の加護チュートリアル";

/// Lays out the tables "チュートリアルの盤面" and "チュートリアルのボススキル", once the templates are ready to be
/// copied. The mode changes none of it. The lesson's cards keep the powers of "チュートリアルのカード", which its
/// enemies are measured against.
class TutorialOpening : public engine::Script<TutorialOpening> {
  COMPONENT(TutorialOpening);

  void onSceneCreated() override;
};

COMPONENT_TABLE(TutorialOpening) {}

void TutorialOpening::onSceneCreated() {
  for (const Entry& entry : engine::content("チュートリアルのカード")) {
    const Object card = 盤面._カード一覧.find(entry["name"].asString());
    game::カードのパワーを(card, entry["power"].asInt());
    card.get<game::カードの処理>()->_パワー = entry["power"].asInt();
  }
  const auto skill = 盤面._スキル一覧.find(tutorialSkill).spawn(盤面._スキルスロット).get<game::スキルの処理>();
  int row = 0;
  for (const Entry& entry : engine::content("チュートリアルの盤面")) {
    ++row;
    if (entry.has("card")) game::チュートリアルマネジャー::控えに置く(row, entry["card"].asString());
    skill->_発動アイコン[row]->sprite = game::果物の画像(entry["fruit"].asString());

    const auto enemy = 盤面._敵一覧.find(entry["enemy"].asString()).spawn(盤面._敵配置場所[row]).get<game::敵の処理>();
    enemy->_敵のパワー = entry["power"].asInt();
    enemy->_トゥルーモード強化率 = enemy->_ハードモード強化率 = 1;
  }

  const Entry& lesson = engine::content("チュートリアルのボススキル").front();
  const auto bossSkill =
      盤面._ボススキル一覧.find(lesson["name"].asString()).spawn(盤面._ボススキル).get<game::ボススキルの処理>();
  bossSkill->_ボススキルダメージ = lesson["damage"].asInt();
  bossSkill->_モードによらない = true;
}

namespace {

void adaptBoard() {
  const Object screen = 盤面._ゲーム画面;
  盤面._ボス画像->sprite = "ボス/市長";
  盤面._リーダー画像->sprite = "リーダー/" + game::メニューマネジャー::リーダー名();
  screen.search("モードテキスト").get<Text>()->set(Words{"練習", "Practice"});

  // To the player it is simply the blessing that it stands in for.
  for (const Object holder : {盤面._スキル一覧, 盤面._スキル情報一覧}) {
    const auto title = holder.find(tutorialSkill).search("テキスト（スキル名）").get<Text>();
    title->set(displayName(engine::content("スキル", "Aコモン-馬の加護")));
  }

  for (const Object card : 盤面._カード一覧.children()) card.add<game::カードの拡大>();
  disabled(盤面._交代場所.get<game::カードの交代>());
  盤面._交代可能パネル.setScale(0);
  const auto endTurn = screen.search("ターン終了ボタン").get<engine::Button>();
  std::ranges::replace_if(
      endTurn->bindings, [](const Binding& binding) { return binding.matches("_ターン終了時の処理"); },
      Binding{盤面.係<game::ゲームマネジャー>(), "_チュートリアル時のターン終了"});
}

Object buildMayorEntrance(const game::チュートリアルマネジャー& manager) {
  const Object panel = hidden(group(盤面._ゲーム画面, "市長登場パネル"));
  const auto script = panel.add<game::市長登場>();
  blocker(panel);
  flourish(spotlight(panel, "市長画像", "ボス/市長", square(0, 130, 560)), {.scale = 0.6F});
  flourish(label(panel, "見出し", {"市長がやってきた！", "Here comes the Mayor!"}, {0, -250, 1400, 130},
                 style::title(88, palette::gold)),
           {.delay = 0.3F, .from = {0, -60}});
  // On a plate of its own, as it lies over the hand.
  const auto hint = picture(panel, "案内", "ui/plate", {0, -390, 620, 84});
  label(hint, "テキスト", {"画面を押して進む", "Press anywhere to go on"}, {0, 0, 580, 70}, style::title(42));
  flourish(hint, {.delay = 1.4F}, {.seconds = 1.6F, .scale = 0.04F});
  script->_クリックボタン = pictureButton(panel, "クリックボタン", "blank", wholeScreen, {script, "_クリック"});
  script->_セリフ0 = manager._セリフリスト.front();
  script->_クリック用パネル = manager._クリック用パネル;
  return panel;
}

}  // namespace

void buildTutorial() {
  adaptBoard();
  const auto manager = 盤面.係<game::チュートリアルマネジャー>();
  const Object layer = group(盤面._ゲーム画面, "チュートリアル");
  buildTutorialGuides(layer, *manager);
  manager->_クリック用パネル =
      hidden(pictureButton(layer, "クリック用パネル", "blank", wholeScreen, {manager, "_クリック"})).object();
  盤面.係<game::ゲームマネジャー>()->_市長登場パネル = buildMayorEntrance(*manager);
  manager->_ロード中パネル = hidden(loadingScreen(盤面._ゲーム画面, "ロード中パネル"));
  layer.add<TutorialOpening>();
}

}  // namespace scenes
