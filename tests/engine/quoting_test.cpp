/*
 * Checks the two functions that make text from outside fit to print: one quotes a parsed JSON
 * value, the other escapes a raw line, and both cut at a number of characters with an ellipsis
 * that counts as one of them.
 */
#include "engine/quoting.h"

#include <gtest/gtest.h>

#include "engine/json.h"

namespace engine {
namespace {

TEST(Quoting, AValueIsShownAsTheFileWroteItCutByItsOwnCharacters) {
  struct Case {
    const char* what;
    const char* file;  // the value as JSON in the file
    std::size_t longest;
    const char* shown;
  };
  // The quotes count towards the limit: 18 letters make 20, while 19 make 21 and are cut to a
  // quote, 18 letters and the ellipsis.
  const Case cases[] = {
      {"twenty characters are not cut", R"("abcdefghijklmnopqr")", 20, R"("abcdefghijklmnopqr")"},
      {"twenty-one are, the last an ellipsis", R"("abcdefghijklmnopqrs")", 20, R"("abcdefghijklmnopqr…)"},
      {"an escape counts as its one character, and no cut parts it", R"("\u0001\u0001\u0001")", 3, R"("\u0001…)"},
      {"the file's own escapes of controls", R"("\r\t\n\b\u007f")", 20, R"("\u000d\u0009\u000a\u0008\u007f")"},
      {"quotes and backslashes as the file has them", R"("a\"b\\c")", 20, R"("a\"b\\c")"},
      {"a character beyond the first 65,536 that hides, as two halves", R"("\udb40\udc41")", 20, R"("\udb40\udc41")"},
      {"one that shows stays as it is", R"("\ud83d\ude00五")", 20, R"("😀五")"},
      {"a number in its own text", "[1E5,-0.50,12]", 20, "[1E5,-0.50,12]"},
      {"a record, cut within it", R"({"a":[1,2,3],"b":"\u202e"})", 12, R"({"a":[1,2,3…)"},
      {"nothing shown", R"("x")", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(quoted(json::parse(c.file), c.longest), c.shown);
  }
}

TEST(Quoting, ALineFromOutsideKeepsNoByteThatATerminalOrALayoutWouldActOn) {
  // The literal is split because a hex escape takes every hex digit after it, and would swallow
  // the 2.
  EXPECT_EQ(safeToShow("a\x1b]0;x\x07 b\xc2\x9b"
                       "2J",
                       100),
            R"(a\u001b]0;x\u0007 b\u009b2J)");
  EXPECT_EQ(safeToShow("\xe2\x80\xae\xe2\x81\xa6\xe2\x80\x8b\xef\xbb\xbf\xc2\xad", 100),
            R"(\u202e\u2066\u200b\ufeff\u00ad)");
  EXPECT_EQ(safeToShow("\xff\xc0\x80\xed\xa0\x80x", 100), "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFDx")
      << "each byte that is no UTF-8, an overlong form and a lone half among them, stands for itself";
  // The limit holds however long the input is.
  EXPECT_EQ(safeToShow(std::string(1 << 20, '\x1b'), 3), R"(\u001b\u001b…)");
}

}  // namespace
}  // namespace engine
