/*
 * Turns the command line into a call of one command and its outcome into an exit status. Dispatch
 * picks the command, SplitArguments separates positional arguments from options, and small readers
 * check each option's text before it is used. A bad argument throws UsageError from wherever it is
 * found, and MinihostMain alone catches it and prints the usage.
 */
#include "cli.h"

#include <cstdint>
#include <cstdio>
#include <exception>
#include <map>
#include <string>
#include <vector>

#include "commands.h"
#include "exit_status.h"
#include "host/memory_budget.h"
#include "interrupt_cleanup.h"
#include "output_error.h"
#include "scene_error.h"

namespace {

constexpr const char* kUsage =
    "usage: minihost classes MODULE\n"
    "       minihost run [SCENE.json] [--out DIR] [--module PATH] [--uv-channel N]\n"
    "                    [--memory-budget BYTES]\n"
    "       minihost load SCENEFILE [--module PATH]\n"
    "run builds the scene (the embedded default when none is given), saves it to DIR\n"
    "(default out/demo), loads it back, checks it and writes its nodes as OBJ.\n";

// Not derived from std::exception, so only its own handler in MinihostMain catches it.
struct UsageError {
  std::string reason;
};

struct Arguments {
  std::vector<std::string> positional;
  std::map<std::string, std::string> options;  // by name: "--out" and so on

  // Null means the option was not given, which callers tell apart from an empty value. The pointer
  // is valid only as long as this Arguments object.
  const std::string* Option(const std::string& name) const {
    const auto it = options.find(name);
    return it == options.end() ? nullptr : &it->second;
  }
};

bool TakesValue(const std::string& s, bool runOptions) {
  // With runOptions false, "--out" and the other run options are not recognised here, so
  // SplitArguments reports them as unknown for load.
  return s == "--module" ||
         (runOptions && (s == "--out" || s == "--uv-channel" || s == "--memory-budget"));
}

Arguments SplitArguments(const std::vector<std::string>& args, bool takesOut) {
  Arguments a;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& s = args[i];
    if (TakesValue(s, takesOut)) {
      if (i + 1 >= args.size()) throw UsageError{s + " needs a value"};
      // The next argument is taken whatever it looks like: "--out --module x" sets --out to
      // "--module" and leaves x positional. A repeated option keeps its last value.
      a.options[s] = args[++i];
    } else if (s.rfind("--", 0) == 0) {
      throw UsageError{"unknown option " + s};
    } else {
      a.positional.push_back(s);
    }
  }
  return a;
}

// A map channel from 0 to 99, written as plain digits.
int UvChannelArgument(const std::string& text) {
  // The limit of two digits sets the upper bound of 99 and keeps stoi in range. "07" is read as 7,
  // while "100", "-1" and an empty text are refused.
  const bool digits = !text.empty() && text.size() <= 2 &&
                      text.find_first_not_of("0123456789") == std::string::npos;
  if (!digits)
    throw UsageError{"--uv-channel takes a map channel from 0 to 99, not \"" + text + "\""};
  return std::stoi(text);
}

// A budget in bytes, written as plain digits; 0 would mean none.
std::uint64_t MemoryBudgetArgument(const std::string& text) {
  // Nineteen digits reach at most 9999999999999999999, below the 64-bit limit of
  // 18446744073709551615, so stoull cannot overflow.
  const bool digits = !text.empty() && text.size() <= 19 &&
                      text.find_first_not_of("0123456789") == std::string::npos;
  // Malformed text becomes 0 and so shares the refusal of a real 0.
  const std::uint64_t bytes = digits ? std::stoull(text) : 0;
  if (bytes == 0)
    throw UsageError{"--memory-budget takes a number of bytes from 1, not \"" + text + "\""};
  return bytes;
}

std::filesystem::path ModuleArgument(const Arguments& a) {
  const std::string* module = a.Option("--module");
  if (module == nullptr) return DefaultModulePath();
  if (module->empty()) throw UsageError{"--module needs a path, not an empty name"};
  return *module;
}

int Dispatch(const std::vector<std::string>& args) {
  if (args.empty()) throw UsageError{"no command given"};
  const std::string& command = args[0];
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  if (command == "help" || command == "--help") {
    std::fputs(kUsage, stdout);
    return kExitOk;
  }
  if (command == "classes") {
    if (rest.size() != 1) throw UsageError{"classes takes one module"};
    return ClassesCommand(rest[0]);
  }
  if (command == "run") {
    const Arguments a = SplitArguments(rest, true);
    if (a.positional.size() > 1) throw UsageError{"run takes at most one scene description"};
    RunOptions options;
    if (!a.positional.empty()) options.sceneFile = a.positional[0];
    if (const std::string* out = a.Option("--out")) {
      if (out->empty()) throw UsageError{"--out needs a folder, not an empty name"};
      options.outDir = *out;
    }
    if (const std::string* channel = a.Option("--uv-channel"))
      options.uvChannel = UvChannelArgument(*channel);
    // The budget is set for the whole process and not carried in RunOptions, so it must be in
    // place before RunCommand starts.
    if (const std::string* budget = a.Option("--memory-budget"))
      SetMemoryBudgetBytes(MemoryBudgetArgument(*budget));
    options.modulePath = ModuleArgument(a);
    return RunCommand(options);
  }
  if (command == "load") {
    const Arguments a = SplitArguments(rest, false);
    if (a.positional.size() != 1) throw UsageError{"load takes one scene file"};
    return LoadCommand(a.positional[0], ModuleArgument(a));
  }
  throw UsageError{"unknown command " + command};
}

}  // namespace

int MinihostMain(int argc, char** argv) {
  // Installed before any command runs, so that an interrupt is covered from the start.
  CleanUpOnInterrupt();
  try {
    return Dispatch(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const UsageError& e) {
    std::fprintf(stderr, "minihost: %s\n%s", e.reason.c_str(), kUsage);
    return kExitBadInput;
  } catch (const SceneError& e) {
    // Handled apart from the general handler below, so that bad scene input ends with
    // kExitBadInput and not kExitFailure.
    std::fprintf(stderr, "minihost: %s\n", e.what());
    return kExitBadInput;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "minihost: %s\n", e.what());
    return kExitFailure;
  }
}
