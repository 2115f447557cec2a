// Runs the real minihost program in a scratch folder and keeps what it printed.
#pragma once

#include <filesystem>
#include <string>

struct ProgramRun {
  int status = -1;  // exit status, or -1 when it did not exit normally
  std::string out;
  std::string err;
};

// A fresh empty folder under the system's temporary folder, removed by the destructor.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }
  // Writes text to name inside the folder and answers its path.
  std::filesystem::path Write(const std::string& name, const std::string& text) const;

 private:
  std::filesystem::path path_;
};

// Runs minihost with args (already shell-quoted where needed) with the folder as working folder.
ProgramRun RunMinihost(const ScratchFolder& folder, const std::string& args);

std::string Quote(const std::filesystem::path& p);
std::string ReadText(const std::filesystem::path& p);
