/*
 * Runs the save store on a real scratch folder and checks the values it gives, the notices it
 * keeps, what it says on stderr and the bytes left on disk, while something fails at a chosen
 * point. Failures come from file classes put between the store and the system, from a global
 * allocator with a countdown, and from real permissions in a forked child. Many tests first write
 * twice, so that save.json holds the newer state and save.backup.json the one before, then do the
 * damage and judge the result through a newly opened store, which knows only what is on disk.
 */
#include "engine/save_store.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <new>
#include <set>
#include <system_error>

#include "engine/json.h"
#include "engine/scratch_folder.h"
#include "platform/files.h"
#include "tests/doubles/forbidding_files.h"

namespace {

/// While armed, the allocation with this number fails, once, as one too large for the memory there is would.
std::atomic<long> allocationsToFailure{-1};

// Serves every form of operator new below. Armed with n, the counter lets n allocations pass and
// fails the next: from 2 it goes to 1, then 0, then throws and rests at -1, which is disarmed
// again. The plain forms pass an alignment of 0 and so take the malloc branch.
void* allocate(std::size_t size, std::size_t alignment) {
  // The load comes first so that a disarmed counter stays at -1 instead of counting down with each
  // allocation of the program.
  if (allocationsToFailure.load(std::memory_order_relaxed) >= 0 && allocationsToFailure.fetch_sub(1) == 0) {
    throw std::bad_alloc();
  }
  // malloc may return null for a size of 0, which would look like exhausted memory, so it is asked
  // for 1 byte. aligned_alloc gets a multiple of the alignment: 40 bytes at 32 become (40 + 31) &
  // ~31 = 64.
  void* memory = alignment <= alignof(std::max_align_t)
                     ? std::malloc(size == 0 ? 1 : size)
                     : std::aligned_alloc(alignment, (size + alignment - 1) & ~(alignment - 1));
  if (memory == nullptr) throw std::bad_alloc();
  return memory;
}

}  // namespace

// Every form, so that none of the library's own is linked beside these.
void* operator new(std::size_t size) { return allocate(size, 0); }
void* operator new[](std::size_t size) { return allocate(size, 0); }
void* operator new(std::size_t size, std::align_val_t alignment) { return allocate(size, std::size_t(alignment)); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return allocate(size, std::size_t(alignment)); }
// This form is noexcept, so an armed failure has to become a null pointer here; let through, it
// would end the program.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return allocate(size, 0);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& nothrow) noexcept { return operator new(size, nothrow); }
// Memory from malloc and from aligned_alloc both goes back through free, so all the delete forms
// can be alike.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

namespace engine {

// googletest finds this by the namespace of its argument, so it stands in engine itself and not in
// the unnamed namespace. With it a failed comparison shows the notices in readable form.
void PrintTo(const SaveNotice& notice, std::ostream* out) {
  *out << "{" << static_cast<int>(notice.kind) << ", \"" << notice.keptAs << "\"" << (notice.ofBackup ? ", backup" : "")
       << (notice.leftInPlace ? ", left in place" : "") << "}";
}

namespace {

using test_doubles::Forbidding;
using testing::HasSubstr;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

// Not derived from std::exception, so that a handler for those lets it pass up to the test, as if
// the program had stopped at that operation.
struct PowerCut {};

/// The operation with the given number goes wrong; a write does so halfway through.
class FailingFiles : public platform::SystemFiles {
 public:
  // With once, operations after the struck one work again; with fromThenOn they all fail too. Both
  // report a full disk as a system_error, while powerCut throws PowerCut instead.
  enum class How : std::uint8_t { once, fromThenOn, powerCut };

  // Operations are counted from this call on, starting at 0, so what a store did while loading
  // does not count if it was built before. struck is not cleared here.
  void arm(int operation, How how) {
    countdown_ = operation;
    how_ = how;
  }

  bool exists(const std::string& path) override { return pass().exists(path); }
  void createFolder(const std::string& path) override { pass().createFolder(path); }
  // The check comes before the countdown, so it also covers a rename that is about to fail. It
  // catches a save that would put a name on bytes that a power cut could still lose.
  void rename(const std::string& from, const std::string& to) override {
    EXPECT_FALSE(unsynced_.contains(from)) << "renamed before it was on the disk";
    pass().rename(from, to);
  }
  void duplicate(const std::string& from, const std::string& to) override { pass().duplicate(from, to); }
  void remove(const std::string& path) override { pass().remove(path); }
  // No real sync is done: the operation is only counted and the path noted as synced. If pass
  // throws, the path stays in unsynced_, and a later rename of it is reported.
  void sync(const std::string& path) override {
    pass();
    unsynced_.erase(path);
  }
  // Half of the bytes are written outside the count, then pass either throws, which leaves the
  // half file on disk, or the whole is written over it. Of 10 bytes, a failure leaves 5.
  void create(const std::string& path, std::string_view bytes) override {
    unsynced_.insert(path);
    SystemFiles::create(path, bytes.substr(0, bytes.size() / 2));
    pass().write(path, bytes);
  }

  // Tells a test whether the armed operation was reached at all, which is how a sweep over the
  // operations knows when to stop.
  bool struck = false;

 private:
  Files& pass() {
    // The decrement stands first so that it happens on each call. Armed with 1, the first call
    // passes and the second finds 0 and strikes; after that the counter is negative and only
    // fromThenOn keeps failing. The initial -1 does not meet 0 on its way down, so an unarmed
    // object lets calls through.
    if (countdown_-- != 0 && !(struck && how_ == How::fromThenOn)) return platform::SystemFiles::unsynced();
    struck = true;
    if (how_ == How::powerCut) throw PowerCut();
    throw std::system_error(std::make_error_code(std::errc::no_space_on_device));
  }

  int countdown_ = -1;
  How how_ = How::once;
  // Paths that were created and not yet synced.
  std::set<std::string> unsynced_;
};

// Gives each test a scratch folder and short ways to look into it behind the store's back. bytesOf
// and put work on the real files, so that expectations do not depend on the store that is being
// tested.
class SaveStoreTest : public testing::Test {
 protected:
  // Each call builds a new store from the files, so a value read through it was on disk, not just
  // in another store's cache.
  SaveStore open() const { return SaveStore(folder.path(), platform::SystemFiles::unsynced()); }
  std::string bytesOf(const std::string& name) const {
    // An absent file reads as "missing", so one comparison can also check that a file is not
    // there.
    return platform::SystemFiles::real().read(pathOf(name)).value_or("missing");
  }
  void put(const std::string& name, std::string_view bytes) const {
    platform::SystemFiles::real().write(pathOf(name), bytes);
  }
  std::string pathOf(const std::string& name) const { return folder.path() + "/" + name; }

  ScratchFolder folder;
};

/// What lies at a name: the bytes of a regular file, or what else it is.
std::string whatIs(const std::string& path) {
  namespace fs = std::filesystem;
  // symlink_status does not follow links, so a link is reported as one, even to /dev/zero or to
  // nothing. The kinds are sorted out before any read, since opening a pipe without a writer would
  // wait.
  const fs::file_status status = fs::symlink_status(path);
  if (fs::is_symlink(status)) return "a link to " + fs::read_symlink(path).string();
  if (fs::is_fifo(status)) return "a pipe";
  if (fs::is_directory(status)) return "a folder";
  if (!fs::exists(status)) return "missing";
  return platform::SystemFiles::real().read(path).value_or("missing");
}

TEST_F(SaveStoreTest, ValuesKeepTheirTypesAndReachTheFileOnlyWhenFlushed) {
  const Value::Record values{{"音量", -12.0},     {"進行度", 2},     {"済み", true},
                             {"text", "\"a\"\n"}, {"none", Value()}, {"list", Value::List{1, Value::Record{}, 0.1F}}};
  SaveStore store(folder.path() + "/not/there/yet", platform::SystemFiles::real());
  // These values are only set, so a second store on the same folder must not see them. The write
  // of "cut" further down then takes all of them to disk together.
  for (const auto& [key, value] : values) store.set(key, value);
  EXPECT_FALSE(SaveStore(folder.path() + "/not/there/yet", platform::SystemFiles::real()).has("進行度"));

  // The character has 3 bytes in UTF-8 and only 2 are kept, so the string ends in a broken
  // character. The save must still succeed, and the file must still load.
  ASSERT_TRUE(store.write("cut", std::string("あ").substr(0, 2)));
  const SaveStore reopened(folder.path() + "/not/there/yet", platform::SystemFiles::real());
  // An absent key reads as null, so get alone could not tell the stored null of "none" from a
  // value that was lost.
  for (const auto& [key, value] : values) EXPECT_TRUE(reopened.has(key) && reopened.get(key) == value) << key;
}

// The game's window defers its saves until the frame of their moment is on its way; the file must still hold each
// flushed cache, as it was at the flush, before anything can ask how it went, and before the store ends.
TEST_F(SaveStoreTest, ADeferredSaveLandsAsItWasFlushed) {
  // Each entry is one thing that must bring a deferred save to disk. The last does nothing, which
  // leaves the work to the store's destructor.
  const std::vector<std::pair<std::string, std::function<void(SaveStore&)>>> touches{
      {"writeDeferred", [](SaveStore& store) { EXPECT_TRUE(store.writeDeferred()); }},
      {"lastSaveFailed", [](SaveStore& store) { EXPECT_FALSE(store.lastSaveFailed()); }},
      {"hold", [](SaveStore& store) { store.hold(); }},
      {"a rejected value",
       [](SaveStore& store) {
         int text = 0;
         CaptureStderr();
         // The file holds a string under "text", so reading it into an int is refused, and
         // reporting that must first land the deferred save.
         store.read("text", text);
         GetCapturedStderr();
       }},
      {"no longer deferring", [](SaveStore& store) { store.deferWrites(false); }},
      {"the store's end", [](SaveStore&) {}},
  };
  for (const auto& [touch, touching] : touches) {
    SCOPED_TRACE(touch);
    // Puts the file back to turn 1, so that each touch starts from the same state.
    put("save.json", R"({"format":1,"values":{"text":"a","turn":1}})");
    {
      SaveStore store = open();
      store.deferWrites(true);
      store.set("turn", 2);
      EXPECT_TRUE(store.flush());
      // Set after the flush and so not part of it: the deferred save must hold the values as they
      // were at the flush, not as they are when it lands.
      store.set("later", 1);
      EXPECT_EQ(open().get("turn"), 1) << "not yet";
      touching(store);
      // In the last row nothing has landed yet at this point; the check after the scope covers it,
      // once the store is gone.
      if (touch != "the store's end") EXPECT_EQ(open().get("turn"), 2);
    }
    EXPECT_EQ(open().get("turn"), 2);
    EXPECT_FALSE(open().has("later")) << "what was set after the flush was stored with it";
  }

  {
    SaveStore store = open();
    store.deferWrites(true);
    store.write("turn", 3);
    store.write("turn", 4);
    EXPECT_EQ(open().get("turn"), 2);
    EXPECT_TRUE(store.writeDeferred());
    EXPECT_EQ(open().get("turn"), 4) << "the later flush replaces the earlier";
  }

  // Save & Quit asks how the save went before it quits: a save that fails keeps the game open.
  FailingFiles files;
  SaveStore store(folder.path(), files);
  store.deferWrites(true);
  store.set("turn", 3);
  store.flush();
  // Armed only after the flush, so the failure strikes when lastSaveFailed has to carry out the
  // deferred save before it can answer.
  files.arm(0, FailingFiles::How::fromThenOn);
  CaptureStderr();
  EXPECT_TRUE(store.lastSaveFailed());
  EXPECT_THAT(GetCapturedStderr(), HasSubstr("could not save"));
  ASSERT_FALSE(store.notices().empty());
  EXPECT_EQ(store.notices().back().kind, SaveNotice::Kind::saveFailed);
}

// Breaks the same save at operation 0, 1, 2 and so on, in each of the three ways, until a save
// runs through without reaching the armed operation. After each round a new store must find a
// whole save.
TEST_F(SaveStoreTest, WhereverAWriteGoesWrongTheNextStartHasTheOldOrTheNewSave) {
  using How = FailingFiles::How;
  for (const How how : {How::once, How::fromThenOn, How::powerCut}) {
    for (int operation = 0;; ++operation) {
      SCOPED_TRACE(testing::Message() << "way " << static_cast<int>(how) << ", operation " << operation);
      // Two saves bring back the same start whatever the round before left: turn 2 in the save and
      // turn 1 in the backup.
      open().write("turn", 1);
      open().write("turn", 2);
      FailingFiles files;
      SaveStore store(folder.path(), files);
      // Armed after the store has loaded, so operation 0 is the first one of the save itself.
      files.arm(operation, how);
      bool stored = false;
      CaptureStderr();
      try {
        stored = store.write("turn", 3);
      } catch (const PowerCut&) {
        // The store has no chance to report a power cut, so the test writes something itself. The
        // check below can then ask in all three ways that stderr has text exactly when something
        // was struck.
        std::fputs("cut off", stderr);
      }
      EXPECT_EQ(GetCapturedStderr().empty(), !files.struck);

      const int turn = open().get("turn").asInt();
      // The new value may be there even if the save was reported as failed, but the old one is
      // wrong after a reported success. Turn 1 would mean that a whole save was lost and only the
      // backup was left.
      EXPECT_TRUE(turn == 3 || (turn == 2 && !stored)) << turn;
      // After a power cut nobody is left to clean up, so only the ordinary failures must have
      // removed their new file.
      if (how != How::powerCut) {
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
          EXPECT_FALSE(entry.path().filename().string().starts_with("save.json.new-")) << "a failed save left it";
        }
      }
      if (!files.struck) {
        // The first number that is not reached equals the count of operations in a save. Asking
        // for more than 5 makes sure that the sweep really went through the steps of a save and
        // did not end at once.
        EXPECT_GT(operation, 5);
        break;
      }
    }
  }
}

TEST_F(SaveStoreTest, ADamagedFileIsSetAsideUnderAFreshNameAndTheBackupUsed) {
  // In turn: an empty file, JSON cut short, bytes that are no JSON, a list instead of a record,
  // values that are no record, and lists opened 100,000 deep, which a recursive parser without a
  // limit would pay for with its stack.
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
    // The damaged file was moved away by the first start, so this one finds no save.json and must
    // still go to the backup.
    EXPECT_EQ(open().get("turn"), 1) << "also on the start after that";
  }
  // One file for each round, numbered in order, shows that no damaged file was written over by a
  // later one.
  for (std::size_t i = 0; i < damaged.size(); ++i) {
    EXPECT_EQ(bytesOf("save.damaged-" + std::to_string(i + 1) + ".json"), damaged[i]);
  }
}

// Each odd shape of the save folder: the game starts at once, the player is told, the odd thing stays on disk, and what
// is played afterwards is saved wherever that is possible at all.
TEST_F(SaveStoreTest, AnOddSaveFolderIsToldKeptAsItWasAndSavedIntoAfterwards) {
  using Kind = SaveNotice::Kind;
  // Format 2 is above the format 1 of the other saves here, so it must be kept for a newer game
  // and not treated as damaged.
  const std::string newer = R"({"format":2,"values":{"turn":9}})";
  // The digits alone are as many as the largest file allowed, so with the text around them the
  // file is over the limit.
  const std::string huge =
      R"({"format":1,"values":{"turn":7,"list":[)" + std::string(SaveStore::largestFile, '0') + "]}}";
  // Lies beside the scratch folder, not in it, so clearing the folder does not touch it; each
  // round and the end of the test remove it separately.
  const std::string outside = folder.path() + "-outside";
  // One odd folder and what must follow from it. plant runs on a folder with two good saves; told
  // is what the store says on opening, kept whether the save after that succeeds.
  struct Case {
    const char* what;
    std::function<void(Forbidding&)> plant;
    std::vector<SaveNotice> told;
    int turn;  // where the game starts: 2 from the save, 1 from the backup, 0 afresh
    // Names with what must lie there after that save, in the words of whatIs. "turn 2" and "turn
    // 1" stand for the bytes that save.json and the backup had before plant ran; a name that
    // starts with a slash is a full path.
    std::vector<std::pair<std::string, std::string>> onDisk;
    bool kept = true;
    std::vector<SaveNotice> toldBySave;  // by the save after the start
  };
  const auto link = [&](const char* name, const std::string& to) {
    std::filesystem::remove(pathOf(name));
    std::filesystem::create_symlink(to, pathOf(name));
  };
  // A pipe that nobody writes to blocks whoever opens it to read, so the store has to notice what
  // it is before opening it.
  const auto pipe = [&](const char* name) {
    std::filesystem::remove(pathOf(name));
    ASSERT_EQ(mkfifo(pathOf(name).c_str(), 0600), 0);
  };
  const std::vector<Case> cases{
      {"a newer save",
       [&](Forbidding&) { put("save.json", newer); },
       {{Kind::newer, "save.newer-1.json"}},
       1,
       {{"save.newer-1.json", newer}}},
      {"a damaged save",
       [&](Forbidding&) { put("save.json", "rubbish"); },
       {{Kind::setAside, "save.damaged-1.json"}},
       1,
       {{"save.damaged-1.json", "rubbish"}}},
      {"a damaged save in a shut folder",
       [&](Forbidding& files) {
         put("save.json", "rubbish");
         // In a shut folder the bad save cannot be renamed, so its notice names save.json itself
         // as left in place. A second notice says that nothing will be kept.
         files.shut = true;
       },
       {{Kind::setAside, "save.json", false, true}, {Kind::notKept, ""}},
       1,
       {{"save.json", "rubbish"}},
       false},
      {"a newer save in a shut folder",
       [&](Forbidding& files) {
         put("save.json", newer);
         files.shut = true;
       },
       {{Kind::newer, "save.json", false, true}, {Kind::notKept, ""}},
       1,
       {{"save.json", newer}},
       false},
      // Told at the start, not first by a save that fails; nothing in the folder is moved or removed.
      {"a good save in a shut folder",
       [&](Forbidding& files) {
         put("save.json.new-k1ll3d", "half");
         // The half file stays here, whereas the last case, in an open folder, expects such a file
         // to be removed.
         files.shut = true;
       },
       {{Kind::notKept, ""}},
       2,
       {{"save.json", "turn 2"}, {"save.backup.json", "turn 1"}, {"save.json.new-k1ll3d", "half"}},
       false},
      // The link stays until the first save, which puts a file in its place and leaves the backup: it holds the run.
      // No file was ever saved to where it led, so none is said to be no longer updated.
      {"a link to nothing as the save",
       [&](Forbidding&) { link("save.json", outside); },
       {{Kind::missing, outside}},
       1,
       {{outside, "missing"}, {"save.backup.json", "turn 1"}},
       true,
       {{Kind::missingReplaced, outside}}},
      {"an unreadable save",
       [&](Forbidding& files) { files.unreadable = {"save.json"}; },
       {{Kind::unreadable, "save.unreadable-1.json"}},
       1,
       {{"save.unreadable-1.json", "turn 2"}}},
      {"an unreadable save in a shut folder",
       [&](Forbidding& files) {
         files.unreadable = {"save.json"};
         // The backup is still readable, so the game starts from turn 1 although the save can be
         // neither read nor moved.
         files.shut = true;
       },
       {{Kind::unreadable, "save.json", false, true}, {Kind::notKept, ""}},
       1,
       {{"save.json", "turn 2"}},
       false},
      {"a pipe as the save",
       [&](Forbidding&) { pipe("save.json"); },
       {{Kind::setAside, "save.damaged-1.json"}},
       1,
       {{"save.damaged-1.json", "a pipe"}}},
      {"a pipe as the backup of a damaged save",
       [&](Forbidding&) {
         put("save.json", "");
         // With neither file of use the game starts afresh. Both are set aside with the next free
         // number, and the second notice is marked as the backup's.
         pipe("save.backup.json");
       },
       {{Kind::setAside, "save.damaged-1.json"}, {Kind::setAside, "save.damaged-2.json", true}},
       0,
       {{"save.damaged-1.json", ""}, {"save.damaged-2.json", "a pipe"}}},
      // Beside a good save, a backup of no use is set aside too: the first save would rotate it away unseen.
      {"a pipe as the backup of a good save",
       [&](Forbidding&) { pipe("save.backup.json"); },
       {{Kind::setAside, "save.damaged-1.json", true}},
       2,
       {{"save.damaged-1.json", "a pipe"}}},
      {"a cut backup of a good save",
       [&](Forbidding&) { put("save.backup.json", R"({"format":1,"val)"); },
       {{Kind::setAside, "save.damaged-1.json", true}},
       2,
       {{"save.damaged-1.json", R"({"format":1,"val)"}}},
      {"a newer backup of a good save",
       [&](Forbidding&) { put("save.backup.json", newer); },
       {{Kind::newer, "save.newer-1.json", true}},
       2,
       {{"save.newer-1.json", newer}}},
      {"an unreadable backup of a good save",
       [&](Forbidding& files) { files.unreadable = {"save.backup.json"}; },
       {{Kind::unreadable, "save.unreadable-1.json", true}},
       2,
       {{"save.unreadable-1.json", "turn 1"}}},
      {"a folder with a file in it as the backup of a good save",
       [&](Forbidding&) {
         std::filesystem::remove(pathOf("save.backup.json"));
         std::filesystem::create_directory(pathOf("save.backup.json"));
         // With a file inside, the folder can neither be taken away by a plain remove nor be
         // replaced by renaming a file over it. It must be moved aside whole, with its contents.
         put("save.backup.json/theirs", "theirs");
       },
       {{Kind::setAside, "save.damaged-1.json", true}},
       2,
       {{"save.damaged-1.json/theirs", "theirs"}}},
      {"a link to an endless device",
       [&](Forbidding&) { link("save.json", "/dev/zero"); },
       {{Kind::setAside, "save.damaged-1.json"}},
       1,
       {{"save.damaged-1.json", "a link to /dev/zero"}}},
      // The rename puts a file of the folder's own in the link's place: the file elsewhere stays as it was.
      {"a link to a save elsewhere",
       [&](Forbidding&) {
         platform::SystemFiles::real().write(outside, bytesOf("save.json"));
         // Loading follows the link, so the game starts at turn 2 without a notice. The first save
         // then makes the link itself the backup and tells where it led.
         link("save.json", outside);
       },
       {},
       2,
       {{outside, "turn 2"}, {"save.backup.json", "a link to " + outside}},
       true,
       {{Kind::linkReplaced, outside}}},
      {"a huge valid save",
       [&](Forbidding&) { put("save.json", huge); },
       {{Kind::setAside, "save.damaged-1.json"}},
       1,
       {{"save.damaged-1.json", huge}}},
      {"a link in the way of the new file",
       [&](Forbidding&) {
         platform::SystemFiles::real().write(outside, "theirs");
         // New files get a suffix after "save.json.new", so something at the bare name is not in
         // the way. The link must survive, and the file it leads to must not be written through
         // it.
         link("save.json.new", outside);
       },
       {},
       2,
       {{"save.json.new", "a link to " + outside}, {outside, "theirs"}}},
      {"a folder in the way of the new file",
       [&](Forbidding&) { std::filesystem::create_directory(pathOf("save.json.new")); },
       {},
       2,
       {{"save.json.new", "a folder"}}},
      {"new files left by a killed save",
       [&](Forbidding&) {
         put("save.json.new-k1ll3d", "half");
         // Only the plain file that matches the pattern is cleared away; a link under such a name
         // is left alone.
         link("save.json.new-l1nk3d", outside);
       },
       {},
       2,
       {{"save.json.new-k1ll3d", "missing"}, {"save.json.new-l1nk3d", "a link to " + outside}}},
  };
  alarm(60);  // a pipe that is waited on ends the test program rather than hanging it
  for (const Case& row : cases) {
    SCOPED_TRACE(row.what);
    // Each case starts from an empty folder, so the numbers of files set aside begin at 1 again.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) std::filesystem::remove_all(entry);
    std::filesystem::remove(outside);
    open().write("turn", 1);
    open().write("turn", 2);
    // Taken before plant changes the folder: the second write has made the first save the backup,
    // so first holds turn 1 and second turn 2.
    const std::string first = bytesOf("save.backup.json");
    const std::string second = bytesOf("save.json");
    Forbidding files;
    row.plant(files);
    CaptureStderr();
    SaveStore store(folder.path(), files);
    // A start that has something to tell says it on stderr too, and one without notices stays
    // silent.
    EXPECT_EQ(GetCapturedStderr().empty(), row.told.empty());
    EXPECT_EQ(store.notices(), row.told);
    // A 0 in the table stands for no value at all, so it is compared with null and not with the
    // number 0.
    EXPECT_EQ(store.get("turn"), row.turn == 0 ? Value() : Value(row.turn));

    CaptureStderr();
    EXPECT_EQ(store.write("turn", 3), row.kept);
    EXPECT_EQ(store.lastSaveFailed(), !row.kept);
    GetCapturedStderr();
    // The notices add up over the store's life: those of the start remain, followed by one for a
    // save that was not kept, or by what the table expects of the save.
    std::vector<SaveNotice> toldThen = row.told;
    if (!row.kept) toldThen.push_back({Kind::notKept, ""});
    std::ranges::copy(row.toldBySave, std::back_inserter(toldThen));
    EXPECT_EQ(store.notices(), toldThen) << "and each save that cannot be kept, as notKept";
    for (const auto& [name, held] : row.onDisk) {
      EXPECT_EQ(whatIs(name.starts_with('/') ? name : pathOf(name)), held == "turn 2"   ? second
                                                                     : held == "turn 1" ? first
                                                                                        : held)
          << name;
    }
    files.open();
    CaptureStderr();
    // Read by a new store after files.open(): turn 3 must be there exactly when the save claimed
    // to be kept.
    EXPECT_EQ(SaveStore(folder.path(), files).get("turn") == 3, row.kept);
    GetCapturedStderr();
  }
  std::filesystem::remove(outside);
  // Cancels the alarm, which would otherwise end the program during some later test.
  alarm(0);
}

// Memory that runs out at any one allocation ends as a damaged file or a failed save does: the store goes on, no good
// bytes leave the disk, and what is saved afterwards is kept.
TEST_F(SaveStoreTest, MemoryRunningOutWhileLoadingOrSavingEndsAsADamagedFileOrAFailedSave) {
  // Nested lists and records and a string of 40 characters, too long to be stored inside the
  // string object, make copying take many allocations at different depths.
  const Value second = Value::List{"two", Value::Record{{"deep", Value::List{2, "二"}}}, std::string(40, 'x')};
  // Runs the work with one allocation failing and returns whether it got that far. The counter
  // goes below 0 only by striking, so a value of 0 or more means the work needed fewer
  // allocations. It is then disarmed, or the rest of the count would strike in the test's own
  // code. The work is already a std::function by then, so making that is not counted.
  const auto failAt = [](long allocation, const std::function<void()>& work) {
    allocationsToFailure = allocation;
    work();
    const bool struck = allocationsToFailure < 0;
    allocationsToFailure = -1;
    return struck;
  };
  bool copying = true;
  // Fails the first allocation, then the second and so on, and ends with the first round in which
  // nothing was struck, when the copy went through undisturbed.
  for (long allocation = 0; copying; ++allocation) {
    const Value before = Value::Record{{"turn", 1}, {"text", std::string(40, 'y')}};
    Value copy = before;
    copying = failAt(allocation, [&] {
      try {
        copy = second;
      } catch (const std::bad_alloc&) {
        // Copying goes through the whole value, so a half-assigned one would show here or in the
        // comparison below, which allows the old value or the new one and nothing between.
        copy = Value(copy);  // still whole
      }
    });
    EXPECT_TRUE(copy == second || copy == before) << allocation;
  }
  bool loading = true;
  for (long allocation = 0; loading; ++allocation) {
    SCOPED_TRACE(testing::Message() << "loading, allocation " << allocation);
    // A failed load may have set the save aside, so each round rebuilds the folder. Otherwise
    // save.damaged-1.json could come from an earlier round.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) std::filesystem::remove_all(entry);
    open().write("turn", 1);
    open().write("turn", second);
    const std::string bytes = bytesOf("save.json");
    std::optional<SaveStore> store;
    CaptureStderr();
    // The path is copied before the countdown starts and moved in, so the counted allocations are
    // those of the store and not of its argument.
    std::string where = folder.path();
    // The constructor must not throw even here: the store is used right after, whichever
    // allocation failed.
    loading = failAt(allocation, [&] { store.emplace(std::move(where), platform::SystemFiles::unsynced()); });
    GetCapturedStderr();
    const auto& told = store->notices();
    // Without a notKept notice the store has promised to save, and the write and the reopening
    // below hold it to that.
    const bool kept =
        std::ranges::none_of(told, [](const SaveNotice& notice) { return notice.kind == SaveNotice::Kind::notKept; });
    // A start without notices must have the full value: a loss of any kind has to be told.
    if (told.empty()) EXPECT_EQ(store->get("turn"), second);
    // The good save was not damaged, only memory was short, so its bytes must still exist, either
    // in place or under the name it was set aside with.
    EXPECT_TRUE(bytesOf("save.json") == bytes || bytesOf("save.damaged-1.json") == bytes);
    CaptureStderr();
    EXPECT_EQ(store->write("turn", 3), kept);
    GetCapturedStderr();
    EXPECT_EQ(open().get("turn") == 3, kept);
  }
  bool saving = true;
  for (long allocation = 0; saving; ++allocation) {
    SCOPED_TRACE(testing::Message() << "saving, allocation " << allocation);
    open().write("turn", second);
    // Opened before the countdown starts, so only allocations of the write can fail.
    SaveStore store = open();
    bool stored = false;
    CaptureStderr();
    saving = failAt(allocation, [&] { stored = store.write("turn", 3); });
    GetCapturedStderr();
    EXPECT_EQ(store.lastSaveFailed(), !stored);
    const std::vector<SaveNotice> failed{{SaveNotice::Kind::saveFailed, ""}};
    EXPECT_EQ(store.notices(), stored ? std::vector<SaveNotice>() : failed);
    // A failed write must leave the earlier save readable, and a successful one must have replaced
    // it.
    EXPECT_EQ(open().get("turn"), stored ? Value(3) : second);
  }
}

// A reader that rejects a part tries the backup's copy, and that copy outlasts the saves that rotate the backup away.
TEST_F(SaveStoreTest, ARejectedPartKeepsTheBackupsGoodCopy) {
  open().write("progress", 4);
  // The store takes any type under a key, so the save now holds a string where the reader wants a
  // number, while the backup still has 4.
  open().write("progress", "four");
  const std::string backup = bytesOf("save.backup.json");
  SaveStore store = open();
  EXPECT_EQ(store.backupGet("progress"), 4);
  EXPECT_FALSE(store.backupHas("nothing"));
  int progress = 0;
  CaptureStderr();
  // The refusal makes the store copy both files at once, since the saves that follow would rotate
  // the good backup away.
  EXPECT_FALSE(store.read("progress", progress));
  EXPECT_THAT(GetCapturedStderr(), HasSubstr("save.backup.json is kept as"));
  store.write("turn", 1);
  store.write("turn", 2);
  EXPECT_NE(bytesOf("save.backup.json"), backup);
  // Number 1 went to the copy of save.json, so the backup's copy is number 2.
  EXPECT_EQ(bytesOf("save.damaged-2.json"), backup);

  put("save.json", "rubbish");
  CaptureStderr();
  const SaveStore fromBackup = open();
  GetCapturedStderr();
  // The last two writes left turn 1 in the backup, which is what a start with a ruined save.json
  // falls back on.
  EXPECT_EQ(fromBackup.get("turn"), 1);
  EXPECT_FALSE(fromBackup.backupHas("turn")) << "the cache holds the backup's values: there is no other copy to try";
}

// The suspended run is checked only once its scene is built: a save asked for before that waits, and a rejected part
// never becomes the backup, so that the good backup outlasts every save until one of checked values has landed.
TEST_F(SaveStoreTest, ARejectedPartNeverReplacesTheGoodBackup) {
  // A good run goes to the backup and a bad one to the save. To the store both are valid, since
  // only the game can judge what a run contains.
  open().write("run", "good");
  open().write("run", "bad");
  const std::string good = bytesOf("save.backup.json");
  const std::string bad = bytesOf("save.json");
  {
    SaveStore store = open();
    // While held, a write returns true although nothing reaches the disk yet. Closing the store
    // without a release drops it, so that neither file changes before the check.
    store.hold();
    EXPECT_TRUE(store.write("volume", 3));
    EXPECT_EQ(bytesOf("save.json"), bad) << "held";
  }
  EXPECT_EQ(bytesOf("save.backup.json"), good) << "closed before the check: both files as they were";

  SaveStore store = open();
  store.hold();
  store.write("volume", 3);
  CaptureStderr();
  // Two reports about one load give two notices, but the files are copied only once, and both
  // notices name the same two copies.
  store.reportDamage("the run is bad", true);
  store.reportDamage("and so is another part of it", true);
  GetCapturedStderr();
  EXPECT_EQ(bytesOf("save.damaged-1.json"), bad);
  EXPECT_EQ(bytesOf("save.damaged-2.json"), good);
  EXPECT_EQ(bytesOf("save.damaged-3.json"), "missing") << "each file is copied once";
  // Each names both copies, the backup's apart from save.json's.
  const SaveNotice copied{
      SaveNotice::Kind::partFromBackup, "save.damaged-1.json", false, false, false, {}, "save.damaged-2.json"};
  const std::vector<SaveNotice> told{copied, copied};
  EXPECT_EQ(store.notices(), told);

  // The game takes the good part from the backup into the cache before the release, so that what
  // waited is saved together with a checked run.
  store.set("run", store.backupGet("run"));
  EXPECT_TRUE(store.release()) << "what waited is saved";
  EXPECT_EQ(open().get("run"), "good");
  EXPECT_EQ(open().get("volume"), 3);
  // An ordinary save would have made the old save.json the backup. Here that file was rejected, so
  // the good backup stays for one more save.
  EXPECT_EQ(bytesOf("save.backup.json"), good) << "the rejected file is no backup";
  // The save made by the release holds checked values, so this one may rotate it into the backup
  // as usual.
  store.write("turn", 1);
  EXPECT_EQ(open().backupGet("run"), "good") << "the checked save is";
  EXPECT_TRUE(store.release()) << "nothing waits";
}

TEST_F(SaveStoreTest, ACopyThatFailsLeavesNothingBehindAndNoOldCopyIsRead) {
  // A file system without links, whose disk fills halfway through a copy; and a count of the files read.
  class Full : public platform::SystemFiles {
   public:
    std::optional<std::string> read(const std::string& path, std::size_t largest) override {
      ++reads;
      return SystemFiles::read(path, largest);
    }
    // While full is set this leaves a half-written copy and then throws, so the store has to
    // remove it for the name to be free again.
    void duplicate(const std::string& from, const std::string& to) override {
      if (!full) return SystemFiles::duplicate(from, to);
      SystemFiles::create(to, "half");
      throw std::system_error(std::make_error_code(std::errc::no_space_on_device), to);
    }
    bool full = true;
    int reads = 0;
  };
  open().write("turn", "three");
  // With 300 copies from before, the next free number is 301. The store has to find it by name and
  // without reading the old files, which is what reads is there to show.
  for (int number = 1; number <= 300; ++number) put(fmt::format("save.damaged-{}.json", number), "old");
  Full files;
  SaveStore store(folder.path(), files);
  CaptureStderr();
  // Opening the store has read files already, so the count starts again here.
  files.reads = 0;
  store.reportDamage("\"turn\" holds a value of the wrong type");
  EXPECT_THAT(GetCapturedStderr(), HasSubstr("no copy of save.json could be kept"));
  EXPECT_EQ(bytesOf("save.damaged-301.json"), "missing");
  const std::vector<SaveNotice> told{{SaveNotice::Kind::partDamaged, ""}};
  EXPECT_EQ(store.notices(), told) << "which names no copy";

  files.full = false;
  CaptureStderr();
  // The first report ended without a copy, so the same damage reported again must try once more,
  // now that there is room.
  store.reportDamage("\"turn\" holds a value of the wrong type");
  GetCapturedStderr();
  EXPECT_EQ(bytesOf("save.damaged-301.json"), bytesOf("save.json"));
  // Covers both reports: neither the failed copy nor the successful one read a file through this
  // object.
  EXPECT_EQ(files.reads, 0);
}

TEST_F(SaveStoreTest, AFolderThatCannotBeOneIsToldAndNoSaveIsCalledSafe) {
  using Kind = SaveNotice::Kind;
  // Two things that cannot serve as the save folder: a plain file, and a link that leads to
  // nothing.
  put("file", "theirs");
  std::filesystem::create_symlink(pathOf("nowhere"), pathOf("dangling"));
  for (const char* name : {"file", "dangling"}) {
    SCOPED_TRACE(name);
    CaptureStderr();
    SaveStore store(pathOf(name), platform::SystemFiles::unsynced());
    EXPECT_THAT(GetCapturedStderr(), HasSubstr("cannot be used"));
    EXPECT_FALSE(store.write("turn", 1));
    // One notice comes from opening the store and one from the write that could not be kept.
    const std::vector<SaveNotice> told{{Kind::notKept, ""}, {Kind::notKept, ""}};
    EXPECT_EQ(store.notices(), told);
  }
  EXPECT_EQ(bytesOf("file"), "theirs");
  // The link must not be followed to make a folder where it leads.
  EXPECT_FALSE(std::filesystem::exists(pathOf("nowhere")));

  // A first save that fails has no earlier one to speak of; a later one has.
  FailingFiles files;
  SaveStore store(folder.path(), files);
  // Strikes the first operation of the first save. The failure happens once, so the same write
  // right after it goes through and gives the third write an earlier save to speak of.
  files.arm(0, FailingFiles::How::once);
  CaptureStderr();
  EXPECT_FALSE(store.write("turn", 1));
  EXPECT_TRUE(store.write("turn", 1));
  files.arm(0, FailingFiles::How::once);
  EXPECT_FALSE(store.write("turn", 2));
  GetCapturedStderr();
  // The successful write in between adds no notice.
  const std::vector<SaveNotice> told{{Kind::firstSaveFailed, ""}, {Kind::saveFailed, ""}};
  EXPECT_EQ(store.notices(), told);
}

// With the real permissions, as an ordinary user: the store says at once that nothing will be kept, with the system's
// reason (permissions, not a read-only disk), reads the save, and leaves every file where it was, a new file left by a
// killed save too.
TEST_F(SaveStoreTest, AFolderThatCannotBeWrittenIsToldAtOnceAndLeftAsItWas) {
  using Kind = SaveNotice::Kind;
  open().write("turn", 1);
  put("save.json.new-k1ll3d", "half");
  const std::string saved = bytesOf("save.json");
  ASSERT_FALSE(platform::SystemFiles::real().writeRefusal(folder.path()));
  // The folder may be read and entered but not written, so the save loads while no file can be
  // made, renamed or removed in it.
  ASSERT_EQ(chmod(folder.path().c_str(), 0555), 0);
  std::array<int, 2> said{};
  // Carries the child's stderr to this process, where it can be checked.
  ASSERT_EQ(pipe(said.data()), 0);
  const pid_t child = fork();
  // A failed expectation in the child would not reach this process, so each step has its own exit
  // code. _exit skips the exit handlers and the flushing of buffers that were copied from the
  // parent. The group is changed before the user, because after setuid the right to do so is gone.
  if (child == 0) {
    // The superuser may write anywhere, so the child becomes nobody.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
    if (dup2(said[1], STDERR_FILENO) < 0) _exit(3);
    close(said[0]);
    if (platform::SystemFiles::real().writeRefusal(folder.path()) != std::errc::permission_denied) _exit(4);
    SaveStore store(folder.path(), platform::SystemFiles::unsynced());
    if (store.notices() != std::vector<SaveNotice>{{Kind::notKept, ""}}) _exit(5);
    if (store.get("turn") != Value(1)) _exit(6);
    if (store.write("turn", 2) || store.notices().size() != 2 || store.notices()[1].kind != Kind::notKept) _exit(7);
    _exit(0);
  }
  // The read below ends only when no write end is open any more, so this process must close its
  // own.
  close(said[1]);
  std::string stderrOfChild;
  std::array<char, 512> chunk{};
  // Emptied before waitpid: a child that filled the pipe would otherwise wait for a reader while
  // this process waited for the child.
  for (ssize_t got = 0; (got = read(said[0], chunk.data(), chunk.size())) > 0;) stderrOfChild.append(chunk.data(), got);
  close(said[0]);
  int status = 0;
  waitpid(child, &status, 0);
  // Made writable again before the expectations, so that the folder can be emptied whatever they
  // find.
  ASSERT_EQ(chmod(folder.path().c_str(), 0700), 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child's step " << WEXITSTATUS(status);
  // The message must give the refused permission as the reason, and not a read-only file system.
  EXPECT_THAT(stderrOfChild, HasSubstr(std::system_category().message(EACCES)));
  EXPECT_THAT(stderrOfChild, testing::Not(HasSubstr(std::system_category().message(EROFS))));
  EXPECT_EQ(bytesOf("save.json"), saved);
  EXPECT_EQ(bytesOf("save.json.new-k1ll3d"), "half");
  EXPECT_FALSE(platform::SystemFiles::real().writeRefusal(folder.path() + "/not/there")) << "only a refusal counts";
}

// The lock is on the folder's own entry, so that a second copy of the game can be turned away before it reads a byte.
TEST_F(SaveStoreTest, OneCopyOfTheGameAtATimeHoldsTheFolder) {
  // No part of this path exists, so taking the lock also has to make the folders.
  const std::string inner = folder.path() + "/not/there/yet";
  std::optional<FolderLock> first = platform::SystemFiles::real().lockFolder(inner);
  ASSERT_TRUE(first.has_value());
  // Refused even within one process, so the lock belongs to the object that took it and not to the
  // process as a whole.
  EXPECT_FALSE(platform::SystemFiles::real().lockFolder(inner).has_value());
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(inner), {}), 0) << "nothing is made in it";
  const pid_t child = fork();
  // The child turns the answer into its exit code: 0 if it was refused, as it should be, and 1 if
  // it got the lock.
  if (child == 0) _exit(platform::SystemFiles::real().lockFolder(inner).has_value() ? 1 : 0);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "another process is turned away too";
  // The exchange moves the lock out and destroys what was left in first, which must not release
  // the folder.
  std::optional<FolderLock> moved = std::exchange(first, std::nullopt);
  EXPECT_FALSE(platform::SystemFiles::real().lockFolder(inner).has_value()) << "a moved lock still holds";
  // Destroying the one that holds the lock frees the folder, so the next attempt gets it.
  moved.reset();
  EXPECT_TRUE(platform::SystemFiles::real().lockFolder(inner).has_value());
}

TEST_F(SaveStoreTest, AValueOfTheWrongTypeIsSkippedAndTheFileCopiedOnce) {
  open().write("turn", "three");
  const std::string bytes = bytesOf("save.json");
  SaveStore store = open();
  int turn = 1;
  CaptureStderr();
  // Refused twice, yet the file is copied once, and the variable keeps the value it had before.
  EXPECT_FALSE(store.read("turn", turn));
  EXPECT_FALSE(store.read("turn", turn));
  EXPECT_THAT(GetCapturedStderr(), HasSubstr("\"turn\""));
  EXPECT_EQ(turn, 1);
  // Replaces the wrong value in save.json; the copy must still hold the bytes from before.
  store.write("turn", 2);
  EXPECT_EQ(bytesOf("save.damaged-1.json"), bytes);
  EXPECT_EQ(bytesOf("save.damaged-2.json"), "missing");
}

}  // namespace
}  // namespace engine
