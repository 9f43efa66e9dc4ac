// The libFuzzer target. An input is a save file: whatever it holds, the game must start and a turn must be playable.

#include <cstdlib>

#include "engine/drawing.h"
#include "engine/json.h"
#include "tools/fuzz/mutation.h"
#include "tools/harness/trial.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

/// Changed bytes seldom get past the JSON parser, so most changes are made to the parsed values.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) try {
  engine::Random dice(seed);
  if (dice.oneIn(16)) return LLVMFuzzerMutate(data, size, maxSize);
  engine::Value save = engine::json::parse({reinterpret_cast<const char*>(data), size});
  for (int changes = dice.range(1, 5); changes > 0; --changes) save = fuzz::mutated(save, dice);
  return engine::json::write(save).copy(reinterpret_cast<char*>(data), maxSize);
} catch (const engine::json::Malformed&) {
  return LLVMFuzzerMutate(data, size, maxSize);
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
