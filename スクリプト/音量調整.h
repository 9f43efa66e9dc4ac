#pragma once

#include "engine/widgets.h"
#include "スクリプト/共通.h"

namespace game {

/// Joins the three volume sliders to the mixer. Volumes are in decibels.
class 音量調整 : public Script<音量調整> {
  COMPONENT(音量調整);

  /// At or below these a bus is silent.
  static constexpr float 無音の境 = -30;
  static constexpr float 効果音の無音の境 = -20;

  void onSceneCreated() override { _音量設定ロード(); }

  void _音量設定ロード();
  void _言語設定パネルの音量設定ロード();
  void _マスター音量設定(float 音量);
  void _BGM音量設定(float 音量);
  void _SE音量設定(float 音量);
  /// Puts the volumes and the two switches into the save's cache.
  void 設定を書き込む() const;

  static inline bool _環境音 = false;  // ambient sound instead of the music

  Ref<engine::Slider> _Masterスライダー, _BGMスライダー, _SEスライダー, _言語設定のスライダー;
  // Where the sliders stand, also when that means silence.
  float _マスター音量 = 0;
  float _BGM音量 = 0;
  float _SE音量 = 0;
};

}  // namespace game
