/*
 * Locates Terrafold.dlm beside the running executable, or by its bare name when /proc/self/exe
 * cannot be read.
 */
#include <unistd.h>

#include <climits>

#include "commands.h"

std::filesystem::path DefaultModulePath() {
  char buf[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return "Terrafold.dlm";
  return std::filesystem::path(std::string(buf, static_cast<std::size_t>(n))).parent_path() /
         "Terrafold.dlm";
}
