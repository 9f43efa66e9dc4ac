/*
 * Keeps the selected locale code in one string, "ja" at first, which all three functions share.
 */
#include "engine/locale.h"

namespace engine {
namespace {

std::string& selected() {
  static std::string code = "ja";
  return code;
}

}  // namespace

const std::string& locale() { return selected(); }
void selectLocale(std::string_view code) { selected() = code; }
bool isJapanese() { return selected() == std::string_view("ja"); }

}  // namespace engine
