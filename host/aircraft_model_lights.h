// The stand-in aircraft's exterior lights, pitot heat and anti-icing: each event puts its
// simulator variable where the simulator would, at once (before the next cycle).
#pragma once

#include <cstdint>
#include <span>

namespace zentavio::host {

class Host;

// Answers the events of `events_answered_by_lights_and_ice` and no other.
void apply_light_and_ice_event(Host& host, uint32_t id, uint32_t value);
std::span<const uint32_t> events_answered_by_lights_and_ice();

}  // namespace zentavio::host
