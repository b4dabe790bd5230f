// Whether conditioned air reaches the cabin: one side's air-conditioning valve fully
// open on a fully open bleed valve of an engine that gives bleed air. The temperature
// regulation, the pressurisation and the cabin-air noise all ask this one question.
#pragma once

#include "module/state.h"

namespace zentavio {

constexpr bool air_supply_available(const AircraftState& s) {
    const bool left = s.aircond_valve_left == 255 && s.bleed_valve_left == 100 && is_on(s.engine_bleed_available_1);
    const bool right =
        s.aircond_valve_right == 255 && s.bleed_valve_right == 100 && is_on(s.engine_bleed_available_2);
    return left || right;
}

}  // namespace zentavio
