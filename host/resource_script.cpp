#include "host/resource_script.h"

#include <iomanip>
#include <sstream>

#include "sound/sounds.h"

namespace zentavio::host {

namespace {

const char* kind_name(int32_t kind) {
    switch (kind) {
        case ELEMENT_KIND_STATIC_IMAGE:
            return "static image";
        case ELEMENT_KIND_NEEDLE:
            return "needle";
        case ELEMENT_KIND_STRING:
            return "string";
        case ELEMENT_KIND_SLIDER:
            return "slider";
        case ELEMENT_KIND_ICON:
            return "icon";
        case ELEMENT_KIND_MOVING_IMAGE:
            return "moving image";
        case ELEMENT_KIND_SPRITE:
            return "sprite";
        default:
            return "unknown kind";
    }
}

bool has_companion(int32_t kind) { return kind == ELEMENT_KIND_MOVING_IMAGE || kind == ELEMENT_KIND_SPRITE; }

std::string sound_file(const char* name) { return std::string("sounds/") + name + ".wav"; }

}  // namespace

std::vector<BitmapUse> bitmap_uses(const std::vector<GaugeEntry>& gauges) {
    std::vector<BitmapUse> uses;
    for (const GaugeEntry& g : gauges) {
        for (size_t k = 0; k < g.elements.size(); ++k) {
            const ELEMENT_HEADER& e = *g.elements[k];
            if (e.element_type == ELEMENT_KIND_STRING) continue;
            uses.push_back({e.resource_id, &g, k, false});
            if (has_companion(e.element_type)) uses.push_back({e.resource_id + 1, &g, k, true});
        }
    }
    return uses;
}

std::string describe(const BitmapUse& use) {
    const int32_t kind = use.gauge->elements[use.element]->element_type;
    std::ostringstream s;
    s << use.gauge->name << " element " << use.element << " (" << (use.companion ? "companion of " : "")
      << kind_name(kind) << ")";
    return s.str();
}

std::string bitmap_file(int32_t id) { return "bitmaps/" + std::to_string(id) + ".bmp"; }

ResourceScript resource_script_for(const std::vector<BitmapUse>& uses) {
    ResourceScript script;
    for (const SoundRecording& r : sound_table) script.sounds.emplace(r.name, sound_file(r.name));
    for (const BitmapUse& use : uses) script.bitmaps.emplace(use.id, bitmap_file(use.id));
    return script;
}

void write_resource_script(std::ostream& out, const ResourceScript& script) {
    out << "// zentavio.gau's resources, generated from the gauge data by zentavio-resources:\n"
           "// do not edit. Regenerate with `cmake --build --preset default --target resources`.\n"
           "\n"
           "// The cockpit sounds, by name.\n";
    for (const auto& [name, file] : script.sounds) out << name << " RCDATA " << std::quoted(file) << "\n";
    out << "\n// Every bitmap an element names, and the companion (id + 1) of every moving image\n"
           "// and sprite.\n";
    for (const auto& [id, file] : script.bitmaps) out << id << " BITMAP " << std::quoted(file) << "\n";
}

ResourceScript read_resource_script(std::istream& in) {
    ResourceScript script;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line.substr(0, line.find("//")));
        std::string name, type, file;
        if (!(fields >> name >> type >> std::quoted(file))) continue;
        if (type == "RCDATA") {
            script.sounds[name] = file;
        } else if (type == "BITMAP") {
            int32_t id = 0;
            if (std::istringstream(name) >> id) script.bitmaps[id] = file;
        }
    }
    return script;
}

}  // namespace zentavio::host
