// The stand-in aircraft's air data: the barometric setting the altimeter's knob sets, and
// the total weight the airspeed indicator asks the simulator for.
#pragma once

#include <cstdint>
#include <span>

namespace zentavio::host {

class Host;

// The barometric-setting event puts the setting at once in millibars and in inches.
void apply_air_data_event(Host& host, uint32_t id, uint32_t value);
std::span<const uint32_t> events_answered_by_air_data();

// Answers the total-weight expression with a plausible weight, unless the scenario has
// given its own answer. (An answer once given stays: after this, the expression has one.)
void answer_air_data(Host& host);

}  // namespace zentavio::host
