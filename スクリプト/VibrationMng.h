#pragma once

namespace game {

/// Haptic feedback. A device without a vibrator ignores all of it.
struct VibrationMng {
  static void ShortVibration();
  static void Vibrate(int milliseconds);

  // These two respect the player's option.
  static void 短く振動();
  static void 長く振動();
};

}  // namespace game
