#pragma once

#include "スクリプト/メニュー/メニューマネジャー.h"
#include "スクリプト/音量調整.h"

namespace game {

/// The first launch's choice of language, which leads into the tutorial.
class 言語の選択 : public Script<言語の選択> {
  COMPONENT(言語の選択);

  void onShown() override { _音量調整->_言語設定パネルの音量設定ロード(); }

  void _日本語を選択() { 選ぶ("ja"); }
  void _英語を選択() { 選ぶ("en"); }

  Ref<メニューマネジャー> _メニューマネジャー;
  Ref<音量調整> _音量調整;

 private:
  void 選ぶ(const std::string& 言語);
};

}  // namespace game
