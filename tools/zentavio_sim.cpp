// zentavio-sim: plays the cockpit in the stand-in host.
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "host/stand_in_host.h"

namespace {

int list_gauges() {
    zentavio::host::Host host(zentavio::host::Layout::only_these({}));
    for (const auto& g : host.gauges()) {
        size_t areas = 0;
        for (const MOUSERECT* r = g.header->mouse_rect; r && r->rect_type != MOUSE_RECT_EOL; ++r) {
            if (r->rect_type == MOUSE_RECT_CHILD) ++areas;
        }
        std::printf("%zu %s \"%s\" %u %zu %zu\n", g.index, g.name.c_str(), g.header->gauge_name,
                    g.header->size_x_mm, g.elements.size() - 1, areas);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc >= 2 && std::strcmp(argv[1], "gauges") == 0) return list_gauges();
        std::fprintf(stderr, "usage: zentavio-sim gauges\n");
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zentavio-sim: %s\n", e.what());
        return 2;
    }
}
