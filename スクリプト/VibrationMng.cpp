/*
 * Vibrates for 3 or 400 milliseconds; only the last two methods look at the player's option, while
 * Vibrate itself asks the device.
 */
#include "スクリプト/VibrationMng.h"

#include "engine/services.h"
#include "スクリプト/メニュー/メニューマネジャー.h"

namespace game {

void VibrationMng::ShortVibration() { Vibrate(3); }

void VibrationMng::Vibrate(int milliseconds) {
  if (engine::device().canVibrate()) engine::device().vibrate(milliseconds);
}

void VibrationMng::短く振動() {
  if (!メニューマネジャー::_振動オフ) ShortVibration();
}

void VibrationMng::長く振動() {
  if (!メニューマネジャー::_振動オフ) Vibrate(400);
}

}  // namespace game
