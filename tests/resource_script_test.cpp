// The Windows module carries its bitmaps and sounds as resources listed in
// resources/zentavio.rc, a script generated from the gauge data. These tests hold the
// committed script against the module: a gauge whose element names a bitmap the script
// lacks would draw nothing in the simulator.
#include "host/resource_script.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "host/stand_in_host.h"
#include "sound/sounds.h"

namespace zentavio::host {
namespace {

const std::filesystem::path resources_dir = ZV_RESOURCES_DIR;
constexpr const char* regenerate = "Regenerate it: cmake --build --preset default --target resources";

ResourceScript committed_script() {
    std::ifstream in(resources_dir / "zentavio.rc");
    EXPECT_TRUE(in) << "resources/zentavio.rc is missing. " << regenerate;
    return read_resource_script(in);
}

TEST(ResourceScript, HoldsEveryBitmapTheGaugesName) {
    const Host host(Layout::only_these({}));
    const ResourceScript script = committed_script();
    std::ostringstream missing;
    size_t count = 0;
    for (const BitmapUse& use : bitmap_uses(host.gauges())) {
        if (valid_resource_id(use.id) && script.bitmaps.contains(use.id)) continue;
        missing << "  bitmap " << use.id << ": " << describe(use) << "\n";
        ++count;
    }
    EXPECT_EQ(count, 0u) << "resources/zentavio.rc lacks bitmaps the gauges name:\n"
                         << missing.str() << regenerate;
}

TEST(ResourceScript, HoldsTheSixteenSoundsByName) {
    std::set<std::string> expected;
    for (const SoundRecording& r : sound_table) expected.insert(r.name);
    std::set<std::string> listed;
    for (const auto& [name, file] : committed_script().sounds) listed.insert(name);
    EXPECT_EQ(listed, expected);
}

TEST(ResourceScript, NamesOnlyFilesThatExist) {
    const ResourceScript script = committed_script();
    std::vector<std::string> files;
    for (const auto& [name, file] : script.sounds) files.push_back(file);
    for (const auto& [id, file] : script.bitmaps) files.push_back(file);
    for (const std::string& file : files) {
        EXPECT_TRUE(std::filesystem::is_regular_file(resources_dir / file))
            << "resources/zentavio.rc names " << file << ", which does not exist. " << regenerate;
    }
}

// The check above is only as good as the collection of ids: a moving image and a sprite
// need their companion at id + 1, a string needs nothing.
template <class Element>
Element made_up(ELEMENT_KIND kind, int32_t id) {
    Element e{};
    e.header.element_type = kind;
    e.header.resource_id = id;
    return e;
}

TEST(ResourceScript, CompanionsFollowMovingImagesAndSprites) {
    auto moving = made_up<ELEMENT_MOVING_IMAGE>(ELEMENT_KIND_MOVING_IMAGE, 400);
    auto sprite = made_up<ELEMENT_SPRITE>(ELEMENT_KIND_SPRITE, 500);
    auto text = made_up<ELEMENT_STRING>(ELEMENT_KIND_STRING, -1);
    auto icon = made_up<ELEMENT_ICON>(ELEMENT_KIND_ICON, 600);
    std::vector<GaugeEntry> gauges(1);
    gauges[0].elements = {&moving.header, &sprite.header, &text.header, &icon.header};

    std::vector<std::pair<int32_t, bool>> ids;
    for (const BitmapUse& use : bitmap_uses(gauges)) ids.emplace_back(use.id, use.companion);

    const std::vector<std::pair<int32_t, bool>> expected{
        {400, false}, {401, true}, {500, false}, {501, true}, {600, false}};
    EXPECT_EQ(ids, expected);
}

}  // namespace
}  // namespace zentavio::host
