// Before the platform's loader maps a module, the host checks that the file is a whole
// shared library of this platform: the loader itself may crash on a truncated or foreign
// file (a truncated ELF file maps pages past its end and dies with SIGBUS on first touch).
#pragma once

#include <optional>
#include <span>
#include <string>

namespace zentavio::host {

// What is wrong with the bytes as an ELF shared library for this machine, or nothing.
std::optional<std::string> elf_library_problem(std::span<const unsigned char> file);

// What is wrong with the bytes as a PE dynamic-link library for this machine, or nothing.
std::optional<std::string> pe_library_problem(std::span<const unsigned char> file);

// Throws std::runtime_error("<path>: <what is wrong>") unless the file is a whole shared
// library of the platform this host runs on (ELF, or PE on Windows).
void check_library_file(const std::string& path);

}  // namespace zentavio::host
