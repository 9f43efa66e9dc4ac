/*
 * Checks that JSON text and values turn into each other without loss, that whole numbers and
 * doubles stay distinct, and that nesting has a limit when writing and when reading. The last test
 * carries the writing limit into SaveStore, where a value too deep must cost only its own save.
 */
#include "engine/json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/save_store.h"
#include "engine/scratch_folder.h"
#include "platform/files.h"

namespace engine {
namespace {

using Int = std::numeric_limits<std::int64_t>;

/// `count` lists, each the only element of the one around it.
Value nested(std::size_t count) {
  // The loop starts at 1 because this empty list is already the first level: a count of 3 gives
  // [[[]]], and 0 gives the same as 1.
  Value value = Value::List();
  for (std::size_t more = 1; more < count; ++more) value = Value::List{std::move(value)};
  return value;
}

TEST(Json, NumbersAreWrittenAndReadBackExactly) {
  struct Case {
    const char* what;
    Value written;
    const char* text;
    Value read;  // what parsing the text gives
  };
  // The first number is 2^53 + 1, which would become 9007199254740992 if it passed through a
  // double.
  const Case cases[] = {
      {"a whole number that no double holds", std::int64_t{9007199254740993}, "9007199254740993",
       std::int64_t{9007199254740993}},
      {"the largest whole number", Int::max(), "9223372036854775807", Int::max()},
      {"the smallest whole number", Int::min(), "-9223372036854775808", Int::min()},
      {"a whole number among others", Value::List{-1, 0, 7}, "[-1,0,7]", Value::List{-1, 0, 7}},
      {"a fraction", 0.1, "0.1", 0.1},
      {"a double that happens to be whole stays one", 2.0, "2.0", 2.0},
      {"a number that is not finite", std::nan(""), "null", Value()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string text = json::write(c.written);
    EXPECT_EQ(text, c.text);
    const Value read = json::parse(text);
    EXPECT_EQ(read, c.read);
    // The kind is checked besides the value, since 2.0 must not come back as the whole number 2.
    EXPECT_EQ(read.isInt(), c.read.isInt());
  }
}

TEST(Json, WholeNumbersBeyondSixtyFourBitsAreReadAsTheNearestDouble) {
  // Each lies one beyond a 64-bit limit. 18446744073709551615 is 2^64 - 1, which a double cannot
  // hold, so it rounds up to 2^64.
  const std::pair<const char*, double> cases[] = {
      {"9223372036854775808", 0x1p63},
      {"18446744073709551615", 0x1p64},
      {"-9223372036854775809", -0x1p63},
  };
  for (const auto& [text, nearest] : cases) {
    const Value read = json::parse(text);
    EXPECT_FALSE(read.isInt()) << text;
    EXPECT_EQ(read.asDouble(), nearest) << text;
  }
  EXPECT_EQ(json::parse("9223372036854775807").asInt64(), Int::max()) << "the largest is still whole";
}

// A number keeps its own text where writing it would give another, so that it can be quoted as the file wrote it;
// for everything else it is the number alone, and it is written as before.
TEST(Json, ANumberKeepsItsTextOnlyWhereWritingItWouldChangeIt) {
  const std::pair<const char*, const char*> cases[] = {
      {"1e300", "1e+300"},
      {"18446744073709551616", "1.8446744073709552e+19"},
      {"18446744073709551615", "1.8446744073709552e+19"},
      {"1.50", "1.5"},
      {"-1E-7", "-1e-07"},
      {"0.1", "0.1"},
      {"2.0", "2.0"},
      {"7", "7"},
  };
  for (const auto& [text, written] : cases) {
    SCOPED_TRACE(text);
    const Value read = json::parse(text);
    // An empty spelling means the written form already equals the text: "1.50" is written as 1.5
    // and keeps its spelling, while "0.1" keeps none.
    EXPECT_EQ(read.spelling(), std::string_view(text) == written ? "" : text);
    EXPECT_EQ(json::write(read), written);
    // Compared both ways round, because a kept spelling must not take part in equality.
    EXPECT_EQ(read, json::parse(written)) << "it is the same number";
    EXPECT_EQ(json::parse(written), read);
    EXPECT_EQ(read.asDouble(), std::strtod(text, nullptr));
  }
  const Value record = json::parse(R"({"a":[1e300]})");
  Value copy = record;
  copy.set("b", 1);
  EXPECT_EQ(copy["a"].asList().at(0).spelling(), "1e300") << "a copy keeps the text";
  EXPECT_NE(json::parse("1e300"), json::parse("1e299"));
  EXPECT_NE(json::parse("1e300"), Value(std::int64_t{1})) << "a number read as a fraction is no whole one";
}

TEST(Json, WhatIsWrittenCanBeReadBackWithinARecord) {
  const Value deepest = nested(json::deepestWritten);
  const std::string text = json::write(deepest);
  EXPECT_EQ(json::parse(text), deepest);
  // The record around the text adds a level, so reading has to go at least one deeper than
  // writing.
  EXPECT_EQ(json::parse("{\"values\":" + text + "}")["values"], deepest);

  EXPECT_THROW(json::write(nested(json::deepestWritten + 1)), json::Unwritable);
  // The record counts as a level too, so a list that could be written alone is too deep inside it.
  EXPECT_THROW(json::write(Value::Record{{"values", nested(json::deepestWritten)}}), json::Unwritable);
  EXPECT_THROW(json::parse(std::string(json::deepestRead + 1, '[') + std::string(json::deepestRead + 1, ']')),
               json::Malformed);
}

TEST(Json, AValueTooDeepToReadBackIsAFailedSaveThatKeepsTheLastOne) {
  const ScratchFolder folder;
  {
    SaveStore store(folder.path(), platform::SystemFiles::unsynced());
    ASSERT_TRUE(store.write("進行度", 3));
    testing::internal::CaptureStderr();
    // The previous test writes a value of just this depth by itself. It fails here because what
    // the store writes around it takes it past the limit.
    EXPECT_FALSE(store.write("盤面", nested(json::deepestWritten)));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("nested too deeply"), std::string::npos);
    EXPECT_TRUE(store.lastSaveFailed());
    const std::vector<SaveNotice> told{{SaveNotice::Kind::saveFailed, ""}};
    EXPECT_EQ(store.notices(), told);
  }
  // The first store is gone by now, so 3 can only come from the folder, and the failed save has
  // left no notice behind.
  SaveStore reopened(folder.path(), platform::SystemFiles::unsynced());
  EXPECT_TRUE(reopened.notices().empty());
  EXPECT_EQ(reopened.get("進行度"), 3);
  EXPECT_FALSE(reopened.has("盤面"));
}

}  // namespace
}  // namespace engine
