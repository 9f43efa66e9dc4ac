/*
 * Runs scenario files and reports how many cases passed. The parent process loads the content,
 * parses each file and forks a child per case; the child sends each command to the first word
 * table that knows it and gives its verdict as an exit code. Problems inside a case are printed by
 * the child, and the parent adds those the child could not report, such as a crash. The program
 * ends with 0 when all passed, 1 when something failed and 2 for wrong usage or an error outside
 * the cases.
 */
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <span>

#include "engine/content.h"
#include "platform/files.h"
#include "tools/scenario/script.h"
#include "tools/scenario/words.h"

namespace scenario {

namespace {

constexpr int failedExit = 3;          // not 1, with which a sanitizer ends a process
constexpr unsigned hangSeconds = 300;  // real ones: a frame that never ends

// Set in main before the first fork, so that the children inherit it.
bool verbose = false;

void report(const std::string& file, int line, const Case& test, std::string_view problem) {
  fmt::print("{}:{}: case \"{}\": {}\n", file, line, test.title, problem);
}

void perform(Context& context, const Command& command) {
  // A mistake found while parsing surfaces here, so it fails its own case and not the whole file.
  // The first word below exists because the parser drops commands without words.
  if (!command.mistake.empty()) harness::fail("{}", command.mistake);
  const std::string& name = command.words.front();
  for (const Words* words : {&setUpWords(), &actionWords(), &waitingWords(), &checkingWords()}) {
    if (!words->contains(name)) continue;
    const bool isAction = words == &actionWords();
    Arguments arguments({command.words.begin() + 1, command.words.end()});
    if (isAction && name != "shot") context.beginAction();  // a picture hides nothing from later checks
    words->at(name)(context, arguments);
    // Checked after the word has run, since only its handler knows which words it takes; by then
    // the command has had its effect.
    arguments.requireAllUsed();
    harness::checkFaults();
    // A command ending in "&" does not settle, so the next one meets the program while it is still
    // moving.
    if (isAction && command.settles) context.program.settle();
    return;
  }
  harness::fail("unknown word \"{}\"", name);
}

bool passes(const std::string& file, const Case& test) {
  Context context;
  bool passed = true;
  for (const Command& command : test.commands) {
    if (verbose) fmt::print("  {}\n", command.source);
    try {
      perform(context, command);
    } catch (const Unmet& unmet) {
      // An unmet expectation spoils the case but lets it go on, so one run can show several. Other
      // errors end it, as later commands may build on the one that failed.
      report(file, command.line, test, unmet.what());
      passed = false;
    } catch (const std::exception& error) {
      report(file, command.line, test, fmt::format("{}: {}", command.source, error.what()));
      return false;
    }
  }
  return passed;
}

/// In a process of its own a case really starts afresh, and a crash fails only that case.
bool passesAlone(const std::string& file, const Case& test) {
  if (verbose) fmt::print("case {}\n", test.title);
  const pid_t child = fork();
  if (child == 0) {
    // The alarm's signal ends a hung child, and the parent then reports it like a crash.
    alarm(hangSeconds);
    // _exit skips the exit handlers and static destructors the child inherited from the parent.
    _exit(passes(file, test) ? 0 : failedExit);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) < 0) {
    report(file, test.line, test, fmt::format("could not be run: {}", std::strerror(errno)));
    return false;
  }
  if (WIFSIGNALED(status)) {
    report(file, test.line, test, fmt::format("the program died: {}", strsignal(WTERMSIG(status))));
  } else if (WEXITSTATUS(status) != 0 && WEXITSTATUS(status) != failedExit) {
    report(file, test.line, test, fmt::format("the program ended with code {}", WEXITSTATUS(status)));
  }
  // The raw status is 0 just for a normal exit with code 0, so death by a signal counts as failure
  // too.
  return status == 0;
}

/// Once here instead of once in every case.
void loadContent() {
  for (const auto& entry : std::filesystem::directory_iterator(engine::assetFolder() + "/content")) {
    if (entry.path().extension() == ".json") engine::content(entry.path().stem().string());
  }
}

std::vector<Case> casesIn(const std::string& file) {
  try {
    const auto text = platform::SystemFiles::real().read(file);
    if (!text) harness::fail("there is no such file");
    std::vector<Case> cases = parse(*text);
    if (cases.empty()) harness::fail("it holds no case");
    return cases;
  } catch (const std::exception& error) {
    // The empty result tells runFiles to count the file as one failure, and the other files still
    // run.
    fmt::print("{}: {}\n", file, error.what());
    return {};
  }
}

int runFiles(const std::vector<std::string>& files) {
  loadContent();
  int passed = 0;
  int failed = 0;
  for (const std::string& file : files) {
    const std::vector<Case> cases = casesIn(file);
    if (cases.empty()) ++failed;
    // The conditional picks the counter itself, which is then incremented.
    for (const Case& test : cases) ++(passesAlone(file, test) ? passed : failed);
  }
  fmt::print("{} passed, {} failed\n", passed, failed);
  return failed == 0 ? 0 : 1;
}

}  // namespace

}  // namespace scenario

int main(int argc, char** argv) try {
  // Nothing may wait in a buffer when the process forks or dies.
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  std::vector<std::string> files(argv + 1, argv + argc);
  // The flag may stand anywhere among the files and is removed; another word beginning with "--"
  // leads to the usage text.
  scenario::verbose = std::erase(files, "--verbose") > 0;
  if (files.empty() || std::ranges::any_of(files, [](const std::string& file) { return file.starts_with("--"); })) {
    std::fputs("usage: scenario [--verbose] FILE...\n", stderr);
    return 2;
  }
  return scenario::runFiles(files);
} catch (const std::exception& error) {
  std::fprintf(stderr, "scenario: %s\n", error.what());
  return 2;
}
