#pragma once

// The frame that choice panels and events share:
//
//   auto [panel, sheet] = choicePanel<game::特殊1>(holder, "特殊1", {"スキルを選ぼう", "Choose a skill"});
//   for (int n = 1; n <= 4; ++n) offerPlace(panel, sheet, n, offerBox(n, 4), "_選択" + std::to_string(n));
//   footerButton(sheet, 0, 1, {"やめておく", "Skip"}, {panel, "_やめておく"}, Tone::plain);

#include <string>

#include "scenes/kit.h"
#include "スクリプト/選択パネル.h"

namespace scenes {

/// The window. Its heading ends at y = 380 and its footer begins at y = -290.
inline constexpr Box sheetBox{0, 44, 1780, 880};

/// Builds the blocker, the window, the purse and the minimise button on the panel's object. Returns the window.
Object frameChoicePanel(Object root, Words heading);

template <class Script>
struct ChoicePanel {
  Ref<Script> panel;
  Object sheet;
};

template <class Script>
ChoicePanel<Script> choicePanel(Object holder, std::string name, Words heading) {
  const Object root = group(holder, std::move(name));
  const Ref<Script> panel = root.add<Script>();
  return {panel, frameChoicePanel(root, std::move(heading))};
}

/// Where the `number`th (from 1) of `count` display cards stands in the window.
Box offerBox(int number, int count);
/// Makes `_選択肢[number]`, at the panel's `普段の倍率`: a place that grows under the pointer and, unless `handler` is
/// empty, is a button. The box is its size before that scale.
Object offerPlace(const engine::ComponentRef& panel, Parent parent, int number, Box box, const std::string& handler);

/// The `index`th (from 0) of `count` buttons along the bottom of the window.
Ref<engine::Button> footerButton(Parent sheet, int index, int count, Words caption, Binding action,
                                 Tone tone = Tone::gold);

}  // namespace scenes
