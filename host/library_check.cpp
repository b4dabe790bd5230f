/*
 * Vets a module's bytes as a shared library for the build's own machine before any loader sees
 * them. check_library_file reads the whole file into memory and passes it to the ELF checker, or
 * to the PE checker on Windows. Each checker reads header fields only through Bytes, whose reads
 * are bounds-checked, so a short file gives a message rather than an out-of-range read. Each
 * checker tests the magic, class or machine, and library type, then tests that every table and
 * every segment or section it names lies inside the file. The first problem found comes back as
 * text, and check_library_file throws it with the path.
 */
#include "host/library_check.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace zentavio::host {

namespace {

// The machine this host is built for, as each format names it.
#if defined(__x86_64__) || defined(_M_X64)
constexpr uint16_t elf_machine = 62;
constexpr uint16_t pe_machine = 0x8664;
#elif defined(__i386__) || defined(_M_IX86)
constexpr uint16_t elf_machine = 3;
constexpr uint16_t pe_machine = 0x014C;
#elif defined(__aarch64__) || defined(_M_ARM64)
constexpr uint16_t elf_machine = 183;
constexpr uint16_t pe_machine = 0xAA64;
#else
#error "unknown machine: add its ELF and PE machine numbers"
#endif
// The host's pointer width chooses which ELF class and field layout the file must have.
constexpr bool wide_addresses = sizeof(void*) == 8;

// Little-endian fields read by offset; a field past the end reads as absent.
class Bytes {
public:
    explicit Bytes(std::span<const unsigned char> file) : file_(file) {}

    uint64_t size() const { return file_.size(); }
    bool holds(uint64_t offset, uint64_t length) const {
        // Written as a subtraction so that offset + length cannot wrap. With 100 bytes, offset 90
        // and length 20 fails, because 20 > 100 - 90.
        return offset <= file_.size() && length <= file_.size() - offset;
    }
    std::optional<uint64_t> field(uint64_t offset, unsigned width) const {
        if (!holds(offset, width)) return std::nullopt;
        uint64_t value = 0;
        // Bytes are assembled lowest first, as little-endian. The calls here use widths of 2, 4
        // and 8.
        for (unsigned i = 0; i < width; ++i) value |= static_cast<uint64_t>(file_[offset + i]) << (8 * i);
        return value;
    }

private:
    std::span<const unsigned char> file_;
};

// A table of `count` entries of `entry` bytes at `offset`, all within the file.
bool table_within(const Bytes& b, uint64_t offset, uint64_t count, uint64_t entry) {
    // Dividing first keeps count * entry from overflowing before holds sees it. A table with zero
    // entries passes wherever it points.
    return count == 0 || (entry != 0 && count <= b.size() / entry && b.holds(offset, count * entry));
}

// The offsets of the ELF header and program-header fields that move between the 32-bit and 64-bit
// classes.
struct ElfLayout {
    unsigned address;  // bytes of an address or offset
    uint64_t phoff, shoff, phentsize, phnum, shentsize, shnum;
    uint64_t header_size, program_header_size;
    unsigned p_offset, p_filesz;
};

// These are the standard ELF64 offsets, for example e_phoff at 32, e_phnum at 56, a 64-byte
// header, and 56-byte program headers with p_offset at 8 and p_filesz at 32.
constexpr ElfLayout elf64 = {8, 32, 40, 54, 56, 58, 60, 64, 56, 8, 32};
constexpr ElfLayout elf32 = {4, 28, 32, 42, 44, 46, 48, 52, 32, 4, 16};

}  // namespace

std::optional<std::string> elf_library_problem(std::span<const unsigned char> file) {
    const Bytes b(file);
    if (!b.holds(0, 16) || file[0] != 0x7F || file[1] != 'E' || file[2] != 'L' || file[3] != 'F') {
        return "not an ELF file";
    }
    const ElfLayout& l = wide_addresses ? elf64 : elf32;
    // Byte 4 is the ELF class (1 for 32-bit, 2 for 64-bit) and byte 5 is the data encoding, where
    // 1 means little-endian, the only order Bytes reads.
    if (file[4] != (wide_addresses ? 2 : 1)) return wide_addresses ? "not a 64-bit ELF file" : "not a 32-bit ELF file";
    if (file[5] != 1) return "not a little-endian ELF file";
    if (!b.holds(0, l.header_size)) return "truncated in its ELF header";
    // Type 3 is ET_DYN. The header-size check above ensures that each field read here returns a
    // value before it is dereferenced.
    if (b.field(16, 2) != 3u) return "not a shared library (ELF type " + std::to_string(*b.field(16, 2)) + ")";
    if (b.field(18, 2) != elf_machine) return "built for another machine (ELF machine " + std::to_string(*b.field(18, 2)) + ")";
    const uint64_t phoff = *b.field(l.phoff, l.address), phnum = *b.field(l.phnum, 2);
    // A file with no program headers, or with entries of another size, cannot be walked with the
    // fixed layout.
    if (phnum == 0 || *b.field(l.phentsize, 2) != l.program_header_size) return "no usable program headers";
    if (!table_within(b, phoff, phnum, l.program_header_size)) return "truncated: its program headers lie past the end";
    // The stored bytes of each segment must lie inside the file. A segment whose p_filesz runs
    // past the end stops the check at its index.
    for (uint64_t i = 0; i < phnum; ++i) {
        const uint64_t header = phoff + i * l.program_header_size;
        const uint64_t offset = *b.field(header + l.p_offset, l.address);
        const uint64_t length = *b.field(header + l.p_filesz, l.address);
        if (!b.holds(offset, length)) {
            return "truncated: segment " + std::to_string(i) + " ends past the end of the file (" +
                   std::to_string(b.size()) + " bytes)";
        }
    }
    const uint64_t shoff = *b.field(l.shoff, l.address), shnum = *b.field(l.shnum, 2);
    // A zero e_shoff means there are no section headers, so only a table that is present gets
    // checked. Its entry size is taken from the file.
    if (shoff != 0 && !table_within(b, shoff, shnum, *b.field(l.shentsize, 2))) {
        return "truncated: its section headers lie past the end";
    }
    return std::nullopt;
}

std::optional<std::string> pe_library_problem(std::span<const unsigned char> file) {
    const Bytes b(file);
    if (!b.holds(0, 64) || file[0] != 'M' || file[1] != 'Z') return "not a PE file";
    // The DOS header's 4-byte field at 0x3C gives the offset of the PE signature.
    const uint64_t pe = *b.field(0x3C, 4);
    // The 24 bytes are the 4-byte signature plus the 20-byte COFF header that the lines below
    // read.
    if (!b.holds(pe, 24) || b.field(pe, 4) != 0x00004550u) return "not a PE file (no PE signature)";
    if (b.field(pe + 4, 2) != pe_machine) return "built for another machine (PE machine " + std::to_string(*b.field(pe + 4, 2)) + ")";
    // Bit 0x2000 of the COFF characteristics at pe + 22 marks a DLL.
    if ((*b.field(pe + 22, 2) & 0x2000) == 0) return "not a dynamic-link library";
    const uint64_t sections = *b.field(pe + 6, 2);
    // The section table follows the optional header, whose size the COFF header gives at pe + 20.
    const uint64_t table = pe + 24 + *b.field(pe + 20, 2);
    if (sections == 0 || !table_within(b, table, sections, 40)) return "truncated: its section table lies past the end";
    for (uint64_t i = 0; i < sections; ++i) {
        // Each 40-byte section header has its raw size at 16 and its file offset at 20. Sections
        // with a raw size of zero have no file bytes, so they are skipped.
        const uint64_t length = *b.field(table + i * 40 + 16, 4);
        const uint64_t offset = *b.field(table + i * 40 + 20, 4);
        if (length != 0 && !b.holds(offset, length)) {
            return "truncated: section " + std::to_string(i) + " ends past the end of the file (" +
                   std::to_string(b.size()) + " bytes)";
        }
    }
    return std::nullopt;
}

void check_library_file(const std::string& path) {
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) throw std::runtime_error(path + ": is a directory, not a module");
    // The file is opened at its end so that tellg gives its size. A failed tellg (-1) gives an
    // empty buffer, which both checkers reject at their first bounds test.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) throw std::runtime_error(path + ": cannot open the module");
    const std::streamoff size = in.tellg();
    std::vector<unsigned char> bytes(size > 0 ? static_cast<size_t>(size) : 0);
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        throw std::runtime_error(path + ": cannot read the module");
    }
#if defined(_WIN32)
    // The format checked follows the build platform, not the file's contents.
    const std::optional<std::string> problem = pe_library_problem(bytes);
#else
    const std::optional<std::string> problem = elf_library_problem(bytes);
#endif
    if (problem) throw std::runtime_error(path + ": not a whole shared library of this platform: " + *problem);
}

}  // namespace zentavio::host
