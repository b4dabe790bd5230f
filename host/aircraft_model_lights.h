// The stand-in aircraft's exterior lights, pitot heat and anti-icing: each event puts its
// simulator variable where the simulator would, at once (before the next cycle).
#pragma once

#include <cstdint>

namespace zentavio::host {

class Host;

void apply_light_and_ice_event(Host& host, uint32_t id, uint32_t value);

}  // namespace zentavio::host
