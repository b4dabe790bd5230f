// The two exported records and what the library's dynamic symbol table offers.
#include <elf.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "host/module_loader.h"
#include "tests/cockpit_fixture.h"

namespace zentavio::testing {
namespace {

// The ELF records of this build's word size: the library is built like the tests.
struct Elf64 {
    using Ehdr = Elf64_Ehdr;
    using Shdr = Elf64_Shdr;
    using Sym = Elf64_Sym;
    static int binding(unsigned char info) { return ELF64_ST_BIND(info); }
};
struct Elf32 {
    using Ehdr = Elf32_Ehdr;
    using Shdr = Elf32_Shdr;
    using Sym = Elf32_Sym;
    static int binding(unsigned char info) { return ELF32_ST_BIND(info); }
};
using Elf = std::conditional_t<sizeof(void*) == 8, Elf64, Elf32>;

// Names of the symbols the library defines in its dynamic symbol table.
std::set<std::string> exported_symbols(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < sizeof(Elf::Ehdr)) return {};
    const auto* ehdr = reinterpret_cast<const Elf::Ehdr*>(bytes.data());
    const auto* sections = reinterpret_cast<const Elf::Shdr*>(bytes.data() + ehdr->e_shoff);
    std::set<std::string> names;
    for (int i = 0; i < ehdr->e_shnum; ++i) {
        if (sections[i].sh_type != SHT_DYNSYM) continue;
        const Elf::Shdr& strtab = sections[sections[i].sh_link];
        const auto* symbols = reinterpret_cast<const Elf::Sym*>(bytes.data() + sections[i].sh_offset);
        const size_t count = sections[i].sh_size / sizeof(Elf::Sym);
        for (size_t s = 1; s < count; ++s) {
            const int binding = Elf::binding(symbols[s].st_info);
            if (symbols[s].st_shndx == SHN_UNDEF || binding == STB_LOCAL) continue;
            names.insert(bytes.data() + strtab.sh_offset + symbols[s].st_name);
        }
    }
    return names;
}

TEST(ModuleLibrary, ExportsExactlyLinkageAndImportTable) {
    EXPECT_EQ(exported_symbols(host::default_module_path()), (std::set<std::string>{"Linkage", "ImportTable"}));
}

TEST(ModuleLibrary, ImportTableWaitsForTheHostsFunctionTable) {
    host::LoadedModule module(host::default_module_path());
    const GAUGESIMPORT& t = module.import_table();
    EXPECT_EQ(t.magic, 0x0000000Fu);
    EXPECT_EQ(t.host_table, nullptr);
    EXPECT_EQ(t.reserved1, 0u);
    EXPECT_EQ(t.reserved2, 0u);
}

class LinkageTest : public CockpitTest {};

TEST_F(LinkageTest, LinkageRecordCarriesTheModuleIdentityAndTheGaugeList) {
    const GAUGESLINKAGE& link = host().linkage();
    EXPECT_EQ(link.module_id, 0x13u);
    EXPECT_EQ(link.flags, 0u);
    EXPECT_EQ(link.module_priority, 0u);
    EXPECT_EQ(link.module_version, 0x0900u);
    ASSERT_NE(link.module_init, nullptr);
    ASSERT_NE(link.module_deinit, nullptr);
    for (size_t i = 0; i < 213; ++i) EXPECT_NE(link.gauge_header_ptr[i], nullptr) << i;
    EXPECT_EQ(link.gauge_header_ptr[213], nullptr);
    EXPECT_NE(host().import_table().host_table, nullptr);
}

// The flight lives in the state block from load to unload: the module's own init and
// deinit routines neither reset it nor call the simulator.
TEST_F(LinkageTest, InitAndDeinitLeaveTheFlightAndTheSimulatorAlone) {
    host().click("testgauge2k", 1, 1);  // battery page
    host().cycles(1);
    const size_t calls = host().journal().size();
    host().linkage().module_init();
    host().linkage().module_deinit();
    EXPECT_EQ(host().journal().size(), calls);
    host().cycles(1);
    EXPECT_EQ(host().value("testgauge2k", 3), 1800.0);  // still the battery page: capacity
}

}  // namespace
}  // namespace zentavio::testing
