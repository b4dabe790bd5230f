// zentavio-resources: writes the Windows module's resource script from the gauge data.
//
//     zentavio-resources [resources folder]     (default: the source tree's resources/)
//
// Loads the module through the stand-in host, collects every bitmap id the gauges'
// elements name (and the companion at id + 1 of every moving image and sprite), and
// writes <folder>/zentavio.rc with the sixteen sounds and those bitmaps. A bitmap that
// has no file yet gets a placeholder in <folder>/bitmaps/, and a placeholder is redrawn
// when its size changes with its gauge; real artwork is never touched. Exit status 1
// when an element names an id that cannot be a resource.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/resource_script.h"
#include "host/stand_in_host.h"
#include "tools/placeholder_bitmaps.h"

namespace fs = std::filesystem;
using namespace zentavio;

namespace {

std::vector<host::BitmapUse> invalid_ids(const std::vector<host::BitmapUse>& uses) {
    std::vector<host::BitmapUse> invalid;
    for (const host::BitmapUse& use : uses) {
        if (!host::valid_resource_id(use.id)) invalid.push_back(use);
    }
    return invalid;
}

std::vector<uint8_t> read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_file(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

// Draws the placeholder of a bitmap that has no file or only an out-of-date placeholder;
// true when it wrote one.
bool draw_placeholder(const fs::path& file, const host::BitmapUse& use) {
    const std::vector<uint8_t> existing = fs::exists(file) ? read_file(file) : std::vector<uint8_t>{};
    if (!existing.empty() && !tools::is_placeholder(existing)) return false;  // artwork
    const std::vector<uint8_t> placeholder = tools::placeholder_bitmap(use);
    if (existing == placeholder) return false;
    write_file(file, placeholder);
    return true;
}

// One placeholder per id, drawn for its first use.
size_t draw_placeholders(const fs::path& folder, const std::vector<host::BitmapUse>& uses) {
    fs::create_directories(folder / "bitmaps");
    std::set<int32_t> seen;
    size_t drawn = 0;
    for (const host::BitmapUse& use : uses) {
        if (seen.insert(use.id).second) drawn += draw_placeholder(folder / host::bitmap_file(use.id), use);
    }
    return drawn;
}

void write_script(const fs::path& path, const host::ResourceScript& script) {
    std::ofstream out(path);
    host::write_resource_script(out, script);
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path folder = argc > 1 ? fs::path(argv[1]) : fs::path(ZV_RESOURCES_DIR);
    try {
        host::Host module_data(host::Layout::only_these({}));
        const std::vector<host::BitmapUse> uses = host::bitmap_uses(module_data.gauges());
        const std::vector<host::BitmapUse> invalid = invalid_ids(uses);
        for (const host::BitmapUse& use : invalid) {
            std::fprintf(stderr, "%s names bitmap %d, which cannot be a resource id (1..65535)\n",
                         host::describe(use).c_str(), use.id);
        }
        if (!invalid.empty()) return 1;
        const host::ResourceScript script = host::resource_script_for(uses);
        const size_t drawn = draw_placeholders(folder, uses);
        write_script(folder / "zentavio.rc", script);
        std::printf("%s: %zu sounds, %zu bitmaps (%zu placeholders drawn)\n",
                    (folder / "zentavio.rc").string().c_str(), script.sounds.size(), script.bitmaps.size(),
                    drawn);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zentavio-resources: %s\n", e.what());
        return 2;
    }
}
