// The stand-in aircraft's simplest answer to an event: a simulator variable put at a
// value. Each system's part of the model lists its own rows.
#pragma once

#include <array>
#include <cstddef>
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

// The events a part of the model answers, gathered at compile time from its tables (rows
// with an `event`) and its lists of ids, so that the aircraft hands each event only to the
// parts that answer it.
template <class Row>
constexpr uint32_t event_of(const Row& row) {
    return row.event;
}
constexpr uint32_t event_of(uint32_t id) { return id; }

template <class... Rows, size_t... N>
constexpr auto events_of(const Rows (&... tables)[N]) {
    std::array<uint32_t, (N + ...)> ids{};
    size_t n = 0;
    const auto add = [&](const auto& table) {
        for (const auto& row : table) ids[n++] = event_of(row);
    };
    (add(tables), ...);
    return ids;
}

}  // namespace zentavio::host
