#include "cli.h"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "commands.h"
#include "exit_status.h"
#include "output_error.h"
#include "scene_error.h"

namespace {

constexpr const char* kUsage =
    "usage: minihost classes MODULE\n"
    "       minihost run [SCENE.json] [--out DIR] [--module PATH] [--uv-channel N]\n"
    "       minihost load SCENEFILE [--module PATH]\n"
    "run builds the scene (the embedded default when none is given), saves it to DIR\n"
    "(default out/demo), loads it back, checks it and writes its nodes as OBJ.\n";

struct UsageError {
  std::string reason;
};

struct Arguments {
  std::vector<std::string> positional;
  std::string out;
  std::string module;
  std::string uvChannel;
};

Arguments SplitArguments(const std::vector<std::string>& args, bool takesOut) {
  Arguments a;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& s = args[i];
    if (s == "--module" || (takesOut && (s == "--out" || s == "--uv-channel"))) {
      if (i + 1 >= args.size()) throw UsageError{s + " needs a value"};
      (s == "--out" ? a.out : s == "--uv-channel" ? a.uvChannel : a.module) = args[++i];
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
  const bool digits = !text.empty() && text.size() <= 2 &&
                      text.find_first_not_of("0123456789") == std::string::npos;
  if (!digits)
    throw UsageError{"--uv-channel takes a map channel from 0 to 99, not \"" + text + "\""};
  return std::stoi(text);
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
    if (!a.out.empty()) options.outDir = a.out;
    if (!a.uvChannel.empty()) options.uvChannel = UvChannelArgument(a.uvChannel);
    options.modulePath = a.module.empty() ? DefaultModulePath() : std::filesystem::path(a.module);
    return RunCommand(options);
  }
  if (command == "load") {
    const Arguments a = SplitArguments(rest, false);
    if (a.positional.size() != 1) throw UsageError{"load takes one scene file"};
    return LoadCommand(a.positional[0],
                       a.module.empty() ? DefaultModulePath() : std::filesystem::path(a.module));
  }
  throw UsageError{"unknown command " + command};
}

}  // namespace

int MinihostMain(int argc, char** argv) {
  try {
    return Dispatch(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const UsageError& e) {
    std::fprintf(stderr, "minihost: %s\n%s", e.reason.c_str(), kUsage);
    return kExitBadInput;
  } catch (const SceneError& e) {
    std::fprintf(stderr, "minihost: %s\n", e.what());
    return kExitBadInput;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "minihost: %s\n", e.what());
    return kExitFailure;
  }
}
