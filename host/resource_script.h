// The Windows module's resource script, resources/zentavio.rc: the sixteen sounds as
// RCDATA resources named by the sound, and a BITMAP resource for every bitmap id that an
// element of a gauge names (with the companion at id + 1 of every moving image and
// sprite). zentavio-resources writes it from the gauge data; the tests read it back and
// hold it against the gauges.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "host/stand_in_host.h"

namespace zentavio::host {

// One bitmap id named by one element.
struct BitmapUse {
    int32_t id = 0;
    const GaugeEntry* gauge = nullptr;
    size_t element = 0;      // index in gauge->elements
    bool companion = false;  // the id + 1 of a moving image or sprite
};

// Every use in gauge order, each element's own id before its companion. Strings name
// no bitmap.
std::vector<BitmapUse> bitmap_uses(const std::vector<GaugeEntry>& gauges);

// "testgauge2k element 1 (icon)", "... (companion of moving image)".
std::string describe(const BitmapUse& use);

// Windows takes resource ids 1..65535.
constexpr bool valid_resource_id(int32_t id) { return id >= 1 && id <= 0xFFFF; }

struct ResourceScript {
    std::map<std::string, std::string> sounds;  // RCDATA name -> file
    std::map<int32_t, std::string> bitmaps;     // BITMAP id -> file
};

// The script the gauge data asks for: the sixteen sounds and the bitmaps of `uses`,
// with files relative to the script's folder.
ResourceScript resource_script_for(const std::vector<BitmapUse>& uses);
std::string bitmap_file(int32_t id);  // "bitmaps/848.bmp"

void write_resource_script(std::ostream& out, const ResourceScript& script);
// The RCDATA and BITMAP lines of a script; comments, blank and other lines are skipped.
ResourceScript read_resource_script(std::istream& in);

}  // namespace zentavio::host
