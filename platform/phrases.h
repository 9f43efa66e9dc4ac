#pragma once

#include <string_view>
#include <vector>

namespace platform {

/// Where the phrases of a Japanese text begin: a phrase is a word with the particles and endings that cling to it, as
/// a reader parts a line. For each character, whether one begins there; the first character never counts. It reads
/// its model from the assets the first time, and throws if it cannot.
std::vector<bool> phraseStarts(std::u32string_view text);

}  // namespace platform
