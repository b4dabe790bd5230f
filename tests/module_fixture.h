// For the few tests below the host interface: the module linked in, a function table
// that answers variables and records events, and the state block written directly where
// another, not yet built, system would write it.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "module/elements.h"
#include "module/gauges.h"
#include "module/host_services.h"
#include "module/linkage.h"
#include "module/numeric.h"
#include "module/state.h"

namespace zentavio::testing {

struct RecordingTable {
    std::map<uint32_t, double> vars;
    std::vector<std::pair<uint32_t, uint32_t>> events;
    HOST_FUNCTION_TABLE table{};

    static RecordingTable*& current() {
        static RecordingTable* table = nullptr;
        return table;
    }

    RecordingTable() {
        current() = this;
        table.lookup_var = [](MODULE_VAR* v) {
            const double value = current()->vars[v->id];
            std::memset(v->var_value.bytes, 0, sizeof v->var_value.bytes);
            if (is_integer_valued(v->id)) {
                v->var_value.n = to_integer<int32_t>(value);
            } else {
                v->var_value.d = value;
            }
        };
        table.trigger_key_event = [](uint32_t id, uint32_t value) -> int32_t {
            current()->events.emplace_back(id, value);
            return 0;
        };
        table.execute_calculator_code = [](const char*, double*, int32_t*, const char**) -> int32_t { return 0; };
        ImportTable.host_table = &table;
    }
    ~RecordingTable() {
        ImportTable.host_table = nullptr;
        current() = nullptr;
    }
    size_t sent(uint32_t id, std::optional<uint32_t> value = std::nullopt) const {
        size_t n = 0;
        for (const auto& [e, v] : events) n += e == id && (!value || v == *value);
        return n;
    }
};

class ModuleTest : public ::testing::Test {
protected:
    void SetUp() override { state = AircraftState{}; }

    static void pre_update(GAUGEHDR& g) { g.gauge_callback(&g, PANEL_SERVICE_PRE_UPDATE, 0); }

    // The first click area whose box holds the point, as the simulator finds it.
    static void click(GAUGEHDR& g, int x, int y, uint32_t flags = MOUSE_LEFTSINGLE) {
        for (MOUSERECT* r = g.mouse_rect; r->rect_type != MOUSE_RECT_EOL; ++r) {
            const PIXBOX& b = r->relative_box;
            const bool inside = x >= b.x && x < b.x + b.width && y >= b.y && y < b.y + b.height;
            if (r->rect_type != MOUSE_RECT_CHILD || !inside || (r->mouse_flags & flags) == 0) continue;
            PIXPOINT p{x, y};
            r->mouse_function.function(&p, flags);
            return;
        }
        FAIL() << "no area at " << x << "," << y;
    }

    static bool shown(GAUGEHDR& g, int k) { return !is_hidden(*element(g, k)); }

    RecordingTable host;
};

}  // namespace zentavio::testing
