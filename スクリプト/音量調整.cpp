#include "スクリプト/音量調整.h"

#include "engine/save_store.h"
#include "engine/table.h"
#include "スクリプト/メニュー/メニューマネジャー.h"

namespace game {

COMPONENT_TABLE(音量調整) {
  MEMBERS(_環境音, _Masterスライダー, _BGMスライダー, _SEスライダー, _言語設定のスライダー, _マスター音量, _BGM音量,
          _SE音量);
  MEMBERS(_音量設定ロード, _言語設定パネルの音量設定ロード, _マスター音量設定, _BGM音量設定, _SE音量設定);
}

namespace {

using engine::Bus;
using engine::saves;

constexpr float 無音 = -80;

float ミキサーに渡す(Bus バス, float 音量, float 境) {
  engine::mixer().setVolume(バス, 音量 <= 境 ? 無音 : 音量);
  return 音量;
}

/// Moves the slider to the stored volume, or else to the mixer's, and gives where it came to stand.
float スライダーを合わせる(engine::Slider& スライダー, std::string_view キー, Bus バス) {
  float 音量 = engine::mixer().volume(バス);
  saves().read(キー, 音量);
  スライダー.set(音量);
  return スライダー.value();
}

}  // namespace

void 音量調整::_音量設定ロード() {
  // A slider that already stands there tells nobody, so the handlers are called here.
  _マスター音量設定(スライダーを合わせる(*_Masterスライダー, "マスター音量", Bus::master));
  _BGM音量設定(スライダーを合わせる(*_BGMスライダー, "BGM音量", Bus::bgm));
  _SE音量設定(スライダーを合わせる(*_SEスライダー, "SE音量", Bus::se));
  saves().read("環境音", _環境音);
}

void 音量調整::_言語設定パネルの音量設定ロード() {
  _マスター音量設定(スライダーを合わせる(*_言語設定のスライダー, "マスター音量", Bus::master));
}

void 音量調整::_マスター音量設定(float 音量) { _マスター音量 = ミキサーに渡す(Bus::master, 音量, 無音の境); }
void 音量調整::_BGM音量設定(float 音量) { _BGM音量 = ミキサーに渡す(Bus::bgm, 音量, 無音の境); }
void 音量調整::_SE音量設定(float 音量) { _SE音量 = ミキサーに渡す(Bus::se, 音量, 効果音の無音の境); }

void 音量調整::設定を書き込む() const {
  saves().set("マスター音量", _マスター音量);
  saves().set("BGM音量", _BGM音量);
  saves().set("SE音量", _SE音量);
  saves().set("環境音", _環境音);
  saves().set("バイブオン", メニューマネジャー::_振動オフ);  // true means off, despite the name
}

}  // namespace game
