#include "platform/phrases.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "engine/content.h"
#include "engine/json.h"
#include "platform/utf8.h"

namespace platform {

namespace {

/// The characters around a place, as the model sees them: a pair or three of them, from `from` characters before the
/// place, or one of them, `from` before the place (the character after it is at 0).
struct Feature {
  const char* name;
  int from;
  int length;
};
constexpr std::array features{
    Feature{"UW1", -3, 1}, Feature{"UW2", -2, 1}, Feature{"UW3", -1, 1}, Feature{"UW4", 0, 1}, Feature{"UW5", 1, 1},
    Feature{"UW6", 2, 1},  Feature{"BW1", -2, 2}, Feature{"BW2", -1, 2}, Feature{"BW3", 0, 2}, Feature{"TW1", -3, 3},
    Feature{"TW2", -2, 3}, Feature{"TW3", -1, 3}, Feature{"TW4", 0, 3},
};

/// Up to three characters in one number, 21 bits each.
std::uint64_t keyOf(std::u32string_view characters) {
  std::uint64_t key = 0;
  for (const char32_t c : characters) key = key << 21U | c;
  return key;
}

/// A phrase begins where the weights of what is around the place add up to more than half of all weights.
class Model {
 public:
  Model() {
    const std::string path = engine::assetFolder() + "/text/phrases.json";
    std::ostringstream source;
    source << std::ifstream(path, std::ios::binary).rdbuf();
    if (source.str().empty()) throw std::runtime_error("cannot read the phrase model " + path);
    const engine::Value model = engine::json::parse(source.str());
    for (std::size_t f = 0; f < features.size(); ++f) {
      if (!model.has(features[f].name)) continue;
      for (const auto& [key, weight] : model[features[f].name].asRecord()) {
        const std::u32string characters = decodeUtf8(key);
        if (characters.size() != static_cast<std::size_t>(features[f].length)) {
          throw std::runtime_error("the phrase model " + path + " has a wrong key in " + features[f].name);
        }
        weights_[f][keyOf(characters)] = weight.asInt();
        threshold_ += weight.asInt();
      }
    }
  }

  std::vector<bool> starts(std::u32string_view text) const {
    std::vector<bool> starts(text.size());
    const auto size = static_cast<int>(text.size());
    for (int place = 1; place < size; ++place) {
      long score = 0;
      for (std::size_t f = 0; f < features.size(); ++f) {
        const int from = place + features[f].from;
        if (from < 0 || from + features[f].length > size) continue;
        const auto& table = weights_[f];
        const auto found = table.find(keyOf(text.substr(from, features[f].length)));
        if (found != table.end()) score += found->second;
      }
      starts[place] = 2 * score > threshold_;
    }
    return starts;
  }

 private:
  std::array<std::unordered_map<std::uint64_t, int>, features.size()> weights_;
  long threshold_ = 0;
};

bool isHiragana(char32_t c) { return c >= U'ぁ' && c <= U'ゟ'; }
bool isKanji(char32_t c) { return (c >= U'\u3400' && c <= U'\u9fff') || c == U'々'; }

/// What the model learnt from prose, which parts a few words that a card's text leans on: a word that only qualifies
/// the next one ("この対戦中", "一番パワーの") belongs to that one's phrase, and "とき" or "時" after a verb or an
/// adjective ("忘却したとき") to that one's, ending it, as "中" ends a noun's ("対戦中パワーが").
void keepQualifiersWhole(std::u32string_view text, std::vector<bool>& starts) {
  const auto standsApart = [&](std::size_t i) {
    return i == 0 || starts[i] || !(isHiragana(text[i - 1]) || isKanji(text[i - 1]) || text[i - 1] == U'ー');
  };
  constexpr std::array<std::u32string_view, 5> qualifiers{U"この", U"その", U"あの", U"どの", U"一番"};
  constexpr std::array<std::u32string_view, 2> times{U"とき", U"時"};
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool katakana = text[i] >= U'ァ' && text[i] <= U'ヺ';
    if (i > 1 && katakana && text[i - 1] == U'中' && isKanji(text[i - 2])) starts[i] = true;
    for (const std::u32string_view qualifier : qualifiers) {
      const std::size_t end = i + qualifier.size();
      if (end < text.size() && text.substr(i, qualifier.size()) == qualifier && standsApart(i)) starts[end] = false;
    }
    for (const std::u32string_view time : times) {
      const std::size_t end = i + time.size();
      if (i == 0 || end > text.size() || text.substr(i, time.size()) != time) continue;
      if (std::u32string_view(U"ただいる").find(text[i - 1]) == std::u32string_view::npos) continue;
      if (end < text.size() && isKanji(text[end]) && time == U"時") continue;  // "時間"
      starts[i] = false;
      if (end < text.size() && !isHiragana(text[end])) starts[end] = true;
    }
  }
}

}  // namespace

std::vector<bool> phraseStarts(std::u32string_view text) {
  static const Model model;
  // A text is laid out again whenever its box or size changes, and tried at many sizes: it is segmented once.
  constexpr std::size_t kept = 4096;
  thread_local std::unordered_map<std::u32string, std::vector<bool>> segmented;
  if (const auto found = segmented.find(std::u32string(text)); found != segmented.end()) return found->second;
  if (segmented.size() >= kept) segmented.clear();
  std::vector<bool> starts = model.starts(text);
  keepQualifiersWhole(text, starts);
  return segmented.emplace(text, std::move(starts)).first->second;
}

}  // namespace platform
