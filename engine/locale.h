#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The selected locale code. Every code but "ja" reads as English.
const std::string& locale();
void selectLocale(std::string_view code);
bool isJapanese();

/// One text in both languages.
struct Words {
  std::string ja;
  std::string en;

  const std::string& current() const { return isJapanese() ? ja : en; }
  friend bool operator==(const Words&, const Words&) = default;
};

}  // namespace engine
