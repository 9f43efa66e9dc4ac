#include "tools/autoplay/snapshot.h"

#include <fmt/format.h>

#include <set>

#include "engine/json.h"
#include "engine/table.h"
#include "スクリプト/カードコントローラー.h"
#include "スクリプト/盤面.h"
#include "スクリプト/詳細表示・拡大スクリプト/長押し表示.h"
#include "スクリプト/音量調整.h"

namespace autoplay {

namespace {

using engine::Component;
using engine::Object;
using game::盤面;
using Facts = std::map<std::string, std::string>;

/// What belongs to a sequence, a gesture or this launch of the program, and rightly ends with it.
const std::set<std::string_view> passingFields{// The locks.
                                               "_処理中", "_アイテム消去処理中", "_スタート処理中", "_スキル発動中",
                                               "_このスキル発動中", "_途中再開用セーブデータあり",
                                               // The card under the pointer, and the play or battle that is over.
                                               "_拡大中", "_ドラッグ中", "_対象カード名", "_プレイするカードのパワー",
                                               "_削ったライフの数", "_博打成功",
                                               // Rolled as a skill starts to fire. After a restart it starts again.
                                               "_スキル2回発動成功",
                                               // Options are saved as their panel closes, not with the run.
                                               "_振動オフ",
                                               // Set afresh before each use.
                                               "_現在のイベント割合リスト", "_生成されたボススキル"};

/// The parts of a hand card, ally slot or skill that only answer to the pointer.
const std::set<std::string_view> pointerParts{"用語説明", "用語説明左", "用語説明右"};

bool followsThePointer(const engine::ComponentType& type) {
  return type.isA(game::カードコントローラー::classType()) || type.isA(game::長押し表示::classType());
}

void noteFields(Facts& facts, const std::string& owner, const engine::ComponentType& type, Component* component) {
  // The volumes are options too.
  if (followsThePointer(type) || &type == &game::音量調整::classType()) return;
  for (const engine::Field& field : type.fields) {
    if (field.classWide != (component == nullptr) || passingFields.contains(field.name)) continue;
    const void* place = field.in(component);
    std::string value = field.type->forEachHandle != nullptr ? field.type->show(place)
                                                             : engine::json::write(field.type->toValue(place));
    // A reference to something that is gone is as good as none.
    if (!value.empty() && value != "-") facts[fmt::format("{} {}.{}", owner, type.name, field.name)] = std::move(value);
  }
}

void noteTree(Facts& facts, const std::string& path, Object object) {
  if (pointerParts.contains(object.name())) return;
  std::string looks = fmt::format("{} tag={}", object.active() ? "active" : "inactive", object.tag());
  for (int slot = 0; slot < object.componentCount(); ++slot) {
    Component* const component = object.component(slot);
    if (const auto* text = dynamic_cast<const engine::Text*>(component)) {
      const engine::Words words = text->words();
      if (text->enabled() && object.activeInTree()) looks += fmt::format(" text={} / {}", words.ja, words.en);
    } else if (const auto* image = dynamic_cast<const engine::Image*>(component)) {
      if (image->enabled()) looks += " picture=" + image->sprite;
    } else {
      noteFields(facts, path, component->type(), component);
    }
  }
  facts[path] = std::move(looks);
  for (int i = 0; i < object.childCount(); ++i) {
    noteTree(facts, fmt::format("{}/{}:{}", path, i, object.child(i).name()), object.child(i));
  }
}

std::vector<Object> holdersOfTheRun() {
  std::vector<Object> holders{盤面._ゲームマネジャー,
                              盤面._敵,
                              盤面._味方,
                              盤面._控え,
                              盤面._設置物,
                              盤面._スキルスロット,
                              盤面._アイテムスロット,
                              盤面._ボススキル,
                              盤面._背景.object(),
                              盤面._リーダー画像.object(),
                              盤面._ボス画像.object(),
                              盤面._ラスボス演出パネル};
  // Panels and board effects are only ever copied, never changed.
  const std::array constant{盤面._イベント一覧, 盤面._特殊イベント一覧, 盤面._進行パネル一覧, 盤面._エフェクト一覧};
  for (const Object holder : 盤面._カード一覧.parent().children()) {
    if (holder.name().ends_with("一覧") || holder.name().starts_with("プレイ済み")) {
      if (std::ranges::count(constant, holder) == 0) holders.push_back(holder);
    }
  }
  return holders;
}

}  // namespace

Snapshot Snapshot::take() {
  Snapshot snapshot;
  for (const engine::ComponentType* type : engine::componentTypes())
    noteFields(snapshot.facts_, "class", *type, nullptr);
  for (const Object holder : holdersOfTheRun()) noteTree(snapshot.facts_, holder.name(), holder);
  return snapshot;
}

std::string Snapshot::differencesTo(const Snapshot& later) const {
  if (facts_ == later.facts_) return {};
  constexpr int mostShown = 6;
  int count = 0;
  std::string lines;
  const auto report = [&](const std::string& key, std::string_view was, std::string_view is) {
    if (++count <= mostShown) lines += fmt::format("\n    {}: {:.200} -> {:.200}", key, was, is);
  };
  for (const auto& [key, was] : facts_) {
    const auto is = later.facts_.find(key);
    if (is == later.facts_.end()) {
      report(key, was, "(nothing)");
    } else if (is->second != was) {
      report(key, was, is->second);
    }
  }
  for (const auto& [key, is] : later.facts_) {
    if (!facts_.contains(key)) report(key, "(nothing)", is);
  }
  if (count > mostShown) lines += fmt::format("\n    and {} more", count - mostShown);
  return lines;
}

}  // namespace autoplay
