#pragma once

#include <string>

namespace engine {

/// A new, empty folder among the temporary files, removed again with all in it: a save folder for tests.
class ScratchFolder {
 public:
  ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder();

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace engine
