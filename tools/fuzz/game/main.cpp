// The whole game under libFuzzer. An input is a save file: whatever it holds, the game must start and a turn must be
// playable.

#include <cstdlib>

#include "engine/drawing.h"
#include "tools/fuzz/common/mutation.h"
#include "tools/harness/trial.h"

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
  return fuzz::mutate(data, size, maxSize, seed);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) try {
  harness::Program program;
  harness::plantSave(program, {reinterpret_cast<const char*>(data), size});
  if (!harness::enterRun(program)) return 0;
  engine::DrawList picture;
  engine::collectDrawList(picture);
  harness::playOneTurn(program);
  return 0;
} catch (const harness::Failure& failure) {
  fmt::print(stderr, "finding: {}\n", failure.what());
  std::abort();
}
