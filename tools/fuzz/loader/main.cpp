// The save loader alone under libFuzzer: the store reads an input as save.json, and the game restores the run in it
// and checks it, in a scene that is built once. No frame runs and no scene is built per input. A crash, an exception
// other than the loader's own, or a fault that the engine caught is a finding.

#include <fcntl.h>
#include <sanitizer/common_interface_defs.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/archive.h"
#include "engine/save_store.h"
#include "engine/world.h"
#include "tools/fuzz/common/mutation.h"
#include "tools/harness/arranging.h"
#include "スクリプト/セーブとロードの処理.h"

namespace {

/// A save folder that holds only the input, and keeps nothing that is written.
class InputOnly : public engine::Files {
 public:
  explicit InputOnly(std::string_view input) : input_(input) {}

  std::optional<std::string> read(const std::string& path, std::size_t largest) override {
    if (!path.ends_with("/save.json")) return std::nullopt;
    if (input_.size() > largest) throw std::system_error(std::make_error_code(std::errc::file_too_large), path);
    return std::string(input_);
  }
  bool exists(const std::string&) override { return false; }
  std::optional<std::string> linkTarget(const std::string&) override { return std::nullopt; }
  void createFolder(const std::string&) override {}
  std::error_code writeRefusal(const std::string&) override { return {}; }
  void write(const std::string&, std::string_view) override {}
  void create(const std::string&, std::string_view) override {}
  void sync(const std::string&) override {}
  void rename(const std::string&, const std::string&) override {}
  void moveAside(const std::string&, const std::string&) override {}
  void duplicate(const std::string&, const std::string&) override {}
  void remove(const std::string&) override {}
  std::vector<std::string> regularFiles(const std::string&, std::string_view) override { return {}; }
  std::optional<engine::FolderLock> lockFolder(const std::string&) override { return engine::FolderLock(); }

 private:
  std::string_view input_;
};

/// The store's lines on stderr, one for nearly every input, go nowhere; the sanitizers' reports still go to stderr.
class Quiet {
 public:
  Quiet() { ::dup2(nowhere, STDERR_FILENO); }
  Quiet(const Quiet&) = delete;
  Quiet& operator=(const Quiet&) = delete;
  ~Quiet() { ::dup2(stderrItself, STDERR_FILENO); }

  static void prepare() {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the sanitizers take the descriptor in a pointer
    __sanitizer_set_report_fd(reinterpret_cast<void*>(static_cast<std::intptr_t>(stderrItself)));
  }

 private:
  static inline const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  static inline const int stderrItself = ::dup(STDERR_FILENO);
};

[[noreturn]] void finding(std::string_view what) {
  fmt::print(stderr, "finding: {}\n", what);
  std::abort();
}

/// The store that the scene has between inputs, with nothing in it.
engine::SaveStore& idleStore() {
  static InputOnly nothing("");
  static engine::SaveStore store("/nowhere", nothing);
  return store;
}

/// The run scene, built once. Each input is restored over what the one before it left, half restored or not: restoring
/// makes every holder as stored from whatever is there. A finding is confirmed by running its file alone, on a freshly
/// built scene, as the game always restores into one.
harness::Program& runScene() {
  static harness::Program program;
  return program;
}

void provideStore(harness::Program& program, engine::SaveStore& store) {
  engine::provide({&program.device, &program.gameService, &program.mixer, &store});
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Quiet::prepare();
  harness::startRun(runScene());
  const Quiet quiet;  // the idle store finds its empty input damaged
  provideStore(runScene(), idleStore());
  return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
  return fuzz::mutate(data, size, maxSize, seed);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  harness::Program& program = runScene();
  InputOnly files({reinterpret_cast<const char*>(data), size});
  try {
    const Quiet quiet;
    engine::SaveStore store("/nowhere", files);
    provideStore(program, store);
    game::セーブとロードの処理::_初期化();
    try {
      game::セーブとロードの処理::ランだけを読み込む();
    } catch (const engine::archive::Damaged&) {  // NOLINT(bugprone-empty-catch): a save turned down is no finding
    }
  } catch (const std::exception& error) {
    finding(fmt::format("{} escaped the loader", error.what()));
  }
  provideStore(program, idleStore());
  if (const auto faults = engine::takeFaults(); !faults.empty()) finding(faults.front());
  return 0;
}
