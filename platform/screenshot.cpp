/*
 * Renders one still frame of the scene in memory and saves it.
 */
#include "platform/screenshot.h"

#include "platform/renderer.h"
#include "platform/software_canvas.h"

namespace platform {

void screenshot(const std::string& path, int width, int height) {
  engine::DrawList list;
  engine::collectDrawList(list);
  SoftwareCanvas canvas;
  Renderer(canvas).draw(list, width, height, true);
  // `frame` does the painting, after the temporary renderer is gone: the noted strokes share
  // ownership of their bitmaps.
  savePng(canvas.frame(), path);
}

}  // namespace platform
