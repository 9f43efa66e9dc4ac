#include "scenes/run_scene.h"

#include "engine/world.h"

#include "scenes/board.h"
#include "scenes/boss_skills.h"
#include "scenes/cards.h"
#include "scenes/effects.h"
#include "scenes/enemies.h"
#include "scenes/events/events.h"
#include "scenes/flow_panels.h"
#include "scenes/items.h"
#include "scenes/menu/options.h"
#include "scenes/popups.h"
#include "scenes/skill_list.h"
#include "scenes/skills.h"
#include "scenes/tutorial.h"
#include "スクリプト/イベントの生成.h"
#include "スクリプト/エフェクトの処理.h"
#include "スクリプト/カードリスト.h"
#include "スクリプト/ゲームマネジャー.h"
#include "スクリプト/スキルの生成.h"
#include "スクリプト/スキル情報の生成.h"
#include "スクリプト/セーブとロードの処理.h"
#include "スクリプト/ターンごとのアイテムの処理.h"
#include "スクリプト/チュートリアル/チュートリアルマネジャー.h"
#include "スクリプト/ボススキルの生成.h"
#include "スクリプト/敵の生成.h"
#include "スクリプト/盤面.h"
#include "スクリプト/設定と終了の処理.h"

namespace scenes {

namespace {

using game::盤面;

/// The holders of templates and piles. What lies in them lives, but is never seen.
void buildHolders(Object root) {
  const Object holders = group(root, "一覧");
  holders.setOffstage(true);
  for (const char* name : {"カード一覧", "特殊カード一覧", "敵一覧", "味方一覧", "スキル一覧", "未使用スキル一覧",
                           "使用済みスキル一覧", "スキル情報一覧", "アイテム一覧", "アイテム情報一覧", "ボススキル一覧",
                           "イベント一覧", "特殊イベント一覧", "進行パネル一覧", "プレイ済みカード"}) {
    group(holders, name);
  }
  for (const int row : game::全列) group(holders, "プレイ済みカード" + std::to_string(row - 1));
  hidden(group(holders, "エフェクト一覧"));
}

/// A family or a few at a time, each a part of the scene's building of its own: none takes long.
void buildTemplates(bool tutorial) {
  engine::buildNext([] {
    buildCardTemplates(盤面._カード一覧, 盤面._特殊カード一覧);
    buildAllyTemplate(盤面._味方一覧);
    buildEnemyTemplates(盤面._敵一覧);
  });
  engine::buildNext([tutorial] { buildSkillTemplates(盤面._スキル一覧, 盤面._スキル情報一覧, tutorial); });
  engine::buildNext([] { buildItemTemplates(盤面._アイテム一覧, 盤面._アイテム情報一覧); });
  engine::buildNext([] {
    buildItemLostNotice(盤面._特殊イベント一覧);
    buildEventTemplates(盤面._イベント一覧);
  });
  engine::buildNext([] {
    buildBossSkillTemplates(盤面._ボススキル一覧);
    buildChoicePanels(盤面._特殊イベント一覧);
    buildFirstSkillPanels(盤面._進行パネル一覧);
    buildStagePanels(盤面._進行パネル一覧);
    buildEndingPanels(盤面._進行パネル一覧);
    buildEndOfStageAhead(盤面._ゲーム画面, 盤面._進行パネル一覧);
    buildTurnAhead(盤面._ゲーム画面, {.enemies = 盤面._敵一覧,
                                      .bossSkills = 盤面._ボススキル一覧,
                                      .skills = 盤面._スキル一覧,
                                      .skillDisplays = 盤面._スキル情報一覧,
                                      .cards = 盤面._カード一覧,
                                      .panels = 盤面._進行パネル一覧});
  });
  engine::buildNext([] {
    for (const Object effect : buildEffects(盤面._エフェクト一覧)) effect.add<game::エフェクトの削除>();
  });
}

/// What comes after the templates, in this order.
void buildTheRest(Object root, Object managers, bool tutorial) {
  buildPopups(root.find("一覧"));
  buildSkillList(盤面._進行パネル一覧, 盤面._ゲーム画面.search("メニューボタン"));
  wireSkillPools(盤面._進行パネル一覧.find("スキル情報").get<game::スキル情報の生成>()->プール(), 盤面._スキル情報一覧);
  buildRunOptions(tutorial);

  // Components are set up in the order in which they were added. A saved run is restored by copying templates, so those
  // come first; the card pools depend on whether a run was restored.
  managers.add<game::セーブとロードの処理>();
  managers.add<game::カードリスト>();
  managers.add<game::敵の生成>();
  wireSkillPools(managers.add<game::スキルの生成>()->プール(), 盤面._スキル一覧);
  managers.add<game::ボススキルの生成>();
  managers.add<game::イベントの生成>();
  managers.add<game::ターンごとのアイテムの処理>();
  if (tutorial) buildTutorial();
  buildSaveFailureNotice(root);
}

}  // namespace

void buildRunScene(Object root, bool tutorial) {
  const Object managers = group(root, "ゲームマネジャー");
  game::チュートリアルマネジャー::_チュートリアル中 = false;  // however the last tutorial ended
  if (tutorial) managers.add<game::チュートリアルマネジャー>();
  managers.add<game::ゲームマネジャー>();
  managers.add<game::設定と終了の処理>();

  buildBoard(group(root, "ゲーム画面", wholeScreen), managers);
  buildHolders(root);
  盤面.結ぶ(root);
  buildTemplates(tutorial);
  engine::buildNext([root, managers, tutorial] { buildTheRest(root, managers, tutorial); });
}

}  // namespace scenes
