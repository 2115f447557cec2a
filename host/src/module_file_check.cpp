#include "module_file_check.h"

#include <elf.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

bool ReadAt(int fd, void* out, std::size_t size, std::uint64_t offset) {
  std::size_t got = 0;
  while (got < size) {
    const ssize_t n =
        ::pread(fd, static_cast<char*>(out) + got, size - got, static_cast<off_t>(offset + got));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    got += static_cast<std::size_t>(n);
  }
  return true;
}

// offset + length within size, without overflow.
bool Within(std::uint64_t offset, std::uint64_t length, std::uint64_t size) {
  return offset <= size && length <= size - offset;
}

std::string HeaderFault(const Elf64_Ehdr& h, std::uint64_t size) {
  if (std::memcmp(h.e_ident, ELFMAG, SELFMAG) != 0) return "it is not an ELF file";
  if (h.e_ident[EI_CLASS] != ELFCLASS64 || h.e_ident[EI_DATA] != ELFDATA2LSB)
    return "it is not a 64-bit little-endian ELF file";
  if (h.e_type != ET_DYN) return "it is not a shared object";
  if (h.e_phentsize != sizeof(Elf64_Phdr) || h.e_phnum == 0)
    return "its program header table is malformed";
  if (!Within(h.e_phoff, std::uint64_t(h.e_phnum) * sizeof(Elf64_Phdr), size))
    return "it is cut short: its program headers end past its " + std::to_string(size) + " bytes";
  return "";
}

}  // namespace

std::string ModuleFileFault(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return std::strerror(errno);
  if (S_ISDIR(st.st_mode)) return "it is a folder";
  if (!S_ISREG(st.st_mode)) return "it is not a regular file";
  const std::uint64_t size = static_cast<std::uint64_t>(st.st_size);
  Elf64_Ehdr header{};
  if (size < sizeof header || !ReadAt(fd, &header, sizeof header, 0))
    return "it is cut short: " + std::to_string(size) + " bytes hold no ELF header";
  if (std::string fault = HeaderFault(header, size); !fault.empty()) return fault;
  std::vector<Elf64_Phdr> segments(header.e_phnum);
  if (!ReadAt(fd, segments.data(), segments.size() * sizeof(Elf64_Phdr), header.e_phoff))
    return "its program headers cannot be read";
  for (std::size_t k = 0; k < segments.size(); ++k) {
    const Elf64_Phdr& s = segments[k];
    if (s.p_type != PT_LOAD) continue;
    if (s.p_filesz > s.p_memsz) return "loadable segment " + std::to_string(k) + " is malformed";
    if (!Within(s.p_offset, s.p_filesz, size)) {
      return "it is cut short: loadable segment " + std::to_string(k) + " ends past its " +
             std::to_string(size) + " bytes";
    }
  }
  return "";
}
