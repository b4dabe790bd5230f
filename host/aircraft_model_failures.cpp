#include "host/aircraft_model_failures.h"

#include "host/stand_in_host.h"
#include "module/host_services.h"

namespace zentavio::host {

void ExitsModel::on_event(Host& host, uint32_t id) {
    if (id == event::exit_select) {
        selecting_ = true;
    } else if (id == event::exit_select_first && selecting_) {
        host.set_var(var::exit_open, 0.0);
        selecting_ = false;
    }
}

}  // namespace zentavio::host
