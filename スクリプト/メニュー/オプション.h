#pragma once

#include "engine/widgets.h"
#include "スクリプト/パネル.h"
#include "スクリプト/音量調整.h"

namespace game {

/// The options, of the menu and of a run. Every change takes effect at once, and is saved on the way back.
class オプション : public Script<オプション, パネル> {
  COMPONENT(オプション);

  void onShown() override { 開く(); }
  /// Puts the controls in line with the settings.
  void 開く() override;

  void _ウインドウサイズ変更();
  void _フルスクリーン切り替え();
  void _言語切り替え();
  void _環境音切り替え();
  void _振動切り替え();

  void _コンタクトを表示() { ページを見せる(_コンタクト画面); }
  void _クレジットを表示() { ページを見せる(_クレジット画面); }
  void _閉じる() { ページを見せる(_オプション画面); }
  void _戻る();
  void _サントラを購入();

  Ref<engine::DropDown> _言語設定ドロップダウン;
  Ref<engine::Toggle> _環境音チェックボックス, _バイブオンチェックボックス;
  Object _コンタクト画面, _クレジット画面, _オプション画面;
  Ref<音量調整> _音量調整;
  bool _スタート中 = false;  // the controls are being set, not operated
  bool _切り替え中 = false;

 private:
  void 切り替えの音() const;
  void ページを見せる(Object ページ) const;
};

}  // namespace game
