#pragma once

#include "スクリプト/共通.h"

namespace game {

/// Shows board effects by name. Nobody waits for one, and a name without a template shows nothing.
struct エフェクトの処理 {
  static void _敵エフェクト(int 列, std::string_view _エフェクト名);
  static void _味方エフェクト(int 列, std::string_view _エフェクト名);
  static void _控えエフェクト(int 列, std::string_view _エフェクト名);
  static void _リーダーエフェクト(std::string_view _エフェクト名);
  static void _ボスエフェクト(std::string_view _エフェクト名);
  static void _アイテムエフェクト(std::string_view _エフェクト名);
  static void _画面全体エフェクト(std::string_view _エフェクト名);

  /// Told of every effect that is asked for.
  static inline std::function<void(std::string_view)> 見張り;
};

/// On every effect template: its copies remove themselves.
class エフェクトの削除 : public Script<エフェクトの削除> {
  COMPONENT(エフェクトの削除);

  void onStart() override;
  void _削除();
};

}  // namespace game
