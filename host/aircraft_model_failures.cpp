/*
 * Marks an exit selection in selecting_ and, when the select-first event arrives while one is
 * pending, sets the exit-open variable to 0.0 and clears the mark; a select-first on its own does
 * nothing.
 */
#include "host/aircraft_model_failures.h"

#include "host/stand_in_host.h"
#include "module/host_services.h"

namespace zentavio::host {

namespace {
constexpr uint32_t exit_events[] = {event::exit_select, event::exit_select_first};
}  // namespace

std::span<const uint32_t> ExitsModel::answered_events() { return exit_events; }

void ExitsModel::on_event(Host& host, uint32_t id) {
    if (id == event::exit_select) {
        selecting_ = true;
    } else if (id == event::exit_select_first && selecting_) {
        host.set_var(var::exit_open, 0.0);
        selecting_ = false;
    }
}

}  // namespace zentavio::host
