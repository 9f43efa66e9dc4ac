#include "engine/save_store.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <system_error>

#include "engine/json.h"
#include "engine/scratch_folder.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

struct PowerCut {};

/// The operation with the given number goes wrong; a write does so halfway through.
class FailingFiles : public Files {
 public:
  enum class How : std::uint8_t { once, fromThenOn, powerCut };

  void arm(int operation, How how) {
    countdown_ = operation;
    how_ = how;
  }

  bool exists(const std::string& path) override { return pass().exists(path); }
  void createFolder(const std::string& path) override { pass().createFolder(path); }
  void rename(const std::string& from, const std::string& to) override {
    EXPECT_FALSE(unsynced_.contains(from)) << "renamed before it was on the disk";
    pass().rename(from, to);
  }
  void duplicate(const std::string& from, const std::string& to) override { pass().duplicate(from, to); }
  void remove(const std::string& path) override { pass().remove(path); }
  void sync(const std::string& path) override {
    pass();
    unsynced_.erase(path);
  }
  void create(const std::string& path, std::string_view bytes) override {
    unsynced_.insert(path);
    Files::create(path, bytes.substr(0, bytes.size() / 2));
    pass().write(path, bytes);
  }

  bool struck = false;

 private:
  Files& pass() {
    if (countdown_-- != 0 && !(struck && how_ == How::fromThenOn)) return Files::unsynced();
    struck = true;
    if (how_ == How::powerCut) throw PowerCut();
    throw std::system_error(std::make_error_code(std::errc::no_space_on_device));
  }

  int countdown_ = -1;
  How how_ = How::once;
  std::set<std::string> unsynced_;
};

class SaveStoreTest : public testing::Test {
 protected:
  SaveStore open() const { return SaveStore(folder.path(), Files::unsynced()); }
  std::string bytesOf(const std::string& name) const { return Files::real().read(pathOf(name)).value_or("missing"); }
  void put(const std::string& name, std::string_view bytes) const { Files::real().write(pathOf(name), bytes); }
  std::string pathOf(const std::string& name) const { return folder.path() + "/" + name; }

  ScratchFolder folder;
};

TEST_F(SaveStoreTest, ValuesKeepTheirTypesAndReachTheFileOnlyWhenFlushed) {
  const Value::Record values{{"音量", -12.0},     {"進行度", 2},     {"済み", true},
                             {"text", "\"a\"\n"}, {"none", Value()}, {"list", Value::List{1, Value::Record{}, 0.1F}}};
  SaveStore store(folder.path() + "/not/there/yet");
  for (const auto& [key, value] : values) store.set(key, value);
  EXPECT_FALSE(SaveStore(folder.path() + "/not/there/yet").has("進行度"));

  ASSERT_TRUE(store.write("cut", std::string("あ").substr(0, 2)));
  const SaveStore reopened(folder.path() + "/not/there/yet");
  for (const auto& [key, value] : values) EXPECT_TRUE(reopened.has(key) && reopened.get(key) == value) << key;
}

TEST_F(SaveStoreTest, WhereverAWriteGoesWrongTheNextStartHasTheOldOrTheNewSave) {
  using How = FailingFiles::How;
  for (const How how : {How::once, How::fromThenOn, How::powerCut}) {
    for (int operation = 0;; ++operation) {
      SCOPED_TRACE(testing::Message() << "way " << static_cast<int>(how) << ", operation " << operation);
      open().write("turn", 1);
      open().write("turn", 2);
      FailingFiles files;
      SaveStore store(folder.path(), files);
      files.arm(operation, how);
      bool stored = false;
      CaptureStderr();
      try {
        stored = store.write("turn", 3);
      } catch (const PowerCut&) {
        std::fputs("cut off", stderr);
      }
      EXPECT_EQ(GetCapturedStderr().empty(), !files.struck);

      const int turn = open().get("turn").asInt();
      EXPECT_TRUE(turn == 3 || (turn == 2 && !stored)) << turn;
      if (!files.struck) {
        EXPECT_GT(operation, 5);
        break;
      }
    }
  }
}

TEST_F(SaveStoreTest, ADamagedFileIsSetAsideUnderAFreshNameAndTheBackupUsed) {
  const std::vector<std::string> damaged{"",      R"({"format":1,"values":{"tu)", "\x89PNG",
                                         "[1,2]", R"({"format":1,"values":7})",   std::string(100'000, '[')};
  for (const std::string& bytes : damaged) {
    open().write("turn", 1);
    open().write("turn", 2);
    put("save.json", bytes);
    CaptureStderr();
    EXPECT_EQ(open().get("turn"), 1);
    const std::string said = GetCapturedStderr();
    EXPECT_THAT(said, HasSubstr("damaged"));
    EXPECT_EQ(std::ranges::count(said, '\n'), 1);
    EXPECT_EQ(open().get("turn"), 1) << "also on the start after that";
  }
  for (std::size_t i = 0; i < damaged.size(); ++i) {
    EXPECT_EQ(bytesOf("save.damaged-" + std::to_string(i + 1) + ".json"), damaged[i]);
  }
}

TEST_F(SaveStoreTest, AFileThatCannotBeSetAsideOrIsOfANewerFormatIsNeverWrittenOver) {
  for (const char* bytes : {"rubbish", R"({"format":2,"values":{"turn":9}})"}) {
    put("save.json", bytes);
    FailingFiles files;
    files.arm(0, FailingFiles::How::once);
    CaptureStderr();
    SaveStore store(folder.path(), files);
    EXPECT_THAT(GetCapturedStderr(), HasSubstr("nothing will be saved"));
    files.arm(-1, FailingFiles::How::once);
    EXPECT_FALSE(store.write("turn", 1));
    EXPECT_EQ(store.get("turn"), 1);
    EXPECT_EQ(bytesOf("save.json"), bytes);
  }
}

TEST_F(SaveStoreTest, AValueOfTheWrongTypeIsSkippedAndTheFileCopiedOnce) {
  open().write("turn", "three");
  const std::string bytes = bytesOf("save.json");
  SaveStore store = open();
  int turn = 1;
  CaptureStderr();
  EXPECT_FALSE(store.read("turn", turn));
  EXPECT_FALSE(store.read("turn", turn));
  EXPECT_THAT(GetCapturedStderr(), HasSubstr("\"turn\""));
  EXPECT_EQ(turn, 1);
  store.write("turn", 2);
  EXPECT_EQ(bytesOf("save.damaged-1.json"), bytes);
  EXPECT_EQ(bytesOf("save.damaged-2.json"), "missing");
}

}  // namespace
}  // namespace engine
