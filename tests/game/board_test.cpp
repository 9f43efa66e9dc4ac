// How the board looks at rest, drawn as the player sees it.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/drawing.h"
#include "platform/renderer.h"
#include "platform/software_canvas.h"
#include "tools/harness/arranging.h"
#include "tools/harness/screen.h"

namespace harness {
namespace {

/// The screen at 1920 x 1080, one pixel to a design unit.
platform::Bitmap drawScreen() {
  engine::DrawList list;
  engine::collectDrawList(list);
  platform::SoftwareCanvas canvas;
  platform::Renderer(canvas).draw(list, 1920, 1080, true);
  return canvas.frame();
}

int brightness(platform::Pixel pixel) { return (pixel & 0xffU) + (pixel >> 8 & 0xffU) + (pixel >> 16 & 0xffU); }

// An empty skill slot shows what lies behind it. A line across it, such as the rail between board and hand, stands
// out as a band of rows brighter than those a little above and below it.
TEST(Board, ShowsNoLineThroughAnEmptySkillSlot) {
  Program program;
  startRun(program, {.leader = 4});
  ASSERT_EQ(findByPath("スキルスロット").childCount(), 0);
  const platform::Bitmap screen = drawScreen();
  constexpr int reach = 14;       // beyond a line's width
  constexpr float brighter = 24;  // of the three channels together, on average along the row
  for (const Object plate : findByPath("スキルの空き枠").children()) {
    const Vec2 middle = plate.worldPosition();
    const Vec2 size = plate.size();
    const int left = static_cast<int>(960 + middle.x - size.x / 2 + 24);
    const int right = static_cast<int>(960 + middle.x + size.x / 2 - 24);
    const int top = static_cast<int>(540 - middle.y - size.y / 2 + 24);
    const int bottom = static_cast<int>(540 - middle.y + size.y / 2 - 24);
    std::vector<float> rows;
    for (int y = top; y < bottom; ++y) {
      const platform::Pixel* row = screen.row(y);
      float sum = 0;
      for (int x = left; x < right; ++x) sum += static_cast<float>(brightness(row[x]));
      rows.push_back(sum / static_cast<float>(right - left));
    }
    float peak = 0;
    for (std::size_t i = reach; i + reach < rows.size(); ++i) {
      peak = std::max(peak, rows[i] - std::max(rows[i - reach], rows[i + reach]));
    }
    EXPECT_LT(peak, brighter) << plate.path() << " at " << middle.y;
  }
}

}  // namespace
}  // namespace harness
