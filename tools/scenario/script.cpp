/*
 * Parses the text of a scenario file into cases, each with its commands. Lines are split first,
 * then each line is read command by command up to a ";" or a "#", with quotes and escapes resolved
 * as the words are built. Mistakes are noted in the command and not thrown, so they come up when
 * that command is performed and the other cases can still run.
 */
#include "tools/scenario/script.h"

#include <algorithm>

namespace scenario {

namespace {

// The "\r" lets files with Windows line ends read the same.
constexpr std::string_view blanks = " \t\r";

bool endsWord(char c) { return blanks.find(c) != std::string_view::npos || c == ';' || c == '#'; }

// find_first_not_of gives npos when nothing but blanks is left; min turns that into the whole
// text.
void skipBlanks(std::string_view& text) { text.remove_prefix(std::min(text.size(), text.find_first_not_of(blanks))); }

char take(std::string_view& text) {
  const char first = text.front();
  text.remove_prefix(1);
  return first;
}

/// From just after an opening quote mark. False when the line ends before the closing one.
bool readQuoted(std::string_view& rest, std::string& word) {
  while (!rest.empty()) {
    const char c = take(rest);
    if (c == '"') return true;
    // A backslash before another character stays as it is.
    if (c == '\\' && (rest.starts_with('n') || rest.starts_with('"') || rest.starts_with('\\'))) {
      const char escaped = take(rest);
      word += escaped == 'n' ? '\n' : escaped;
    } else {
      word += c;
    }
  }
  return false;
}

/// Reads up to a ";", a "#" or the end of the line.
Command readCommand(std::string_view& rest, int line) {
  Command command{.line = line};
  skipBlanks(rest);
  const std::string_view start = rest;
  while (!rest.empty() && !endsWord(rest.front())) {
    // The word is added before it is read, so "" counts as an empty word. A quote may also open
    // midway: a="b c" is the one word a=b c.
    std::string& word = command.words.emplace_back();
    while (!rest.empty() && !endsWord(rest.front())) {
      if (const char c = take(rest); c != '"') {
        word += c;
      } else if (!readQuoted(rest, word)) {
        command.mistake = "a quote is not closed";
      }
    }
    // Updated after each word, so trailing blanks and comments stay out.
    command.source = start.substr(0, start.size() - rest.size());
    skipBlanks(rest);
  }
  // Looks at the source and not the word, so a quoted "&" is no mark. In "press x &" the mark is a
  // word of its own, which is left empty and removed.
  if (command.source.size() > 1 && command.source.ends_with('&')) {
    command.settles = false;
    command.words.back().pop_back();
    if (command.words.back().empty()) command.words.pop_back();
  }
  return command;
}

void add(std::vector<Case>& cases, Command command) {
  if (command.words.empty()) return;
  if (command.words.front() == "case") {
    // Cut from the source, so the title keeps its quotes and inner blanks.
    std::string_view title = std::string_view(command.source).substr(4);
    skipBlanks(title);
    cases.push_back({std::string(title), command.line});
    return;
  }
  if (cases.empty()) {
    cases.push_back({"(no case)", command.line});
    command.mistake = "a file begins with \"case TITLE\"";
  }
  cases.back().commands.push_back(std::move(command));
}

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  // An empty text gives no pieces, but "a," gives "a" and an empty one.
  for (std::size_t from = 0; !text.empty() && from <= text.size();) {
    const std::size_t end = std::min(text.size(), text.find(separator, from));
    pieces.emplace_back(text.substr(from, end - from));
    from = end + 1;
  }
  return pieces;
}

}  // namespace

std::vector<Case> parse(std::string_view text) {
  constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
  // Left in place, the mark would stick to the first word, and "case" would not be recognized.
  if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());

  std::vector<Case> cases;
  int number = 0;
  for (const std::string& line : split(text, '\n')) {
    ++number;
    std::string_view rest = line;
    do {
      add(cases, readCommand(rest, number));
    } while (!rest.empty() && take(rest) == ';');
  }
  return cases;
}

std::vector<std::string> splitList(std::string_view text) { return split(text, ','); }

}  // namespace scenario
