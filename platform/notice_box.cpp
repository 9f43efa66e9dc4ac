#include "platform/notice_box.h"

#include <array>

#include "platform/sdl.h"

namespace platform {

bool showNotice(const std::string& title, const std::string& text) {
  const std::array<SDL_MessageBoxButtonData, 1> buttons{{
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "OK"},
  }};
  const SDL_MessageBoxData box{.flags = SDL_MESSAGEBOX_INFORMATION,
                               .window = nullptr,
                               .title = title.c_str(),
                               .message = text.c_str(),
                               .numbuttons = static_cast<int>(buttons.size()),
                               .buttons = buttons.data(),
                               .colorScheme = nullptr};
  int pressed = -1;
  return SDL_ShowMessageBox(&box, &pressed) == 0;
}

}  // namespace platform
