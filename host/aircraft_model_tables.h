// The stand-in aircraft's simplest answer to an event: a simulator variable put at a
// value. Each system's part of the model lists its own rows.
#pragma once

#include <cstdint>
#include <span>

#include "host/stand_in_host.h"

namespace zentavio::host {

struct SetOnEvent {
    uint32_t event;
    uint32_t var;
    double value;
};

inline void apply_set_on_event(Host& host, std::span<const SetOnEvent> table, uint32_t id) {
    for (const SetOnEvent& e : table) {
        if (e.event == id) host.set_var(e.var, e.value);
    }
}

}  // namespace zentavio::host
