/*
 * Creates a folder whose six X's mkdtemp replaces within path_ itself, and deletes it at
 * destruction, where an error is dropped rather than thrown.
 */
#include "engine/scratch_folder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {

ScratchFolder::ScratchFolder() : path_(std::filesystem::temp_directory_path() / "five-rows-XXXXXX") {
  if (::mkdtemp(path_.data()) == nullptr) throw std::system_error(errno, std::generic_category(), path_);
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace engine
