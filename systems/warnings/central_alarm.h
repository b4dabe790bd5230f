// The central alarm: one request byte per alarm source, the code of the alarm announced
// last, and the sequencer that announces raised requests with one gong each and rings
// the fire bell.
//
// A source raises its request (0 -> 1) when its condition arises; the sequencer announces
// it (1 -> 2) with a gong while no other alarm holds the central alarm; the source lets
// it go (2 -> 0, and frees the central alarm if it holds its code) once the condition has
// gone. An alarm whose condition ends before its gong stays raised and gongs later.
#pragma once

#include <cstdint>

#include "module/state.h"

namespace zentavio {

namespace alarm {
inline constexpr uint8_t idle = 0;
inline constexpr uint8_t raised = 1;
inline constexpr uint8_t announced = 2;
}  // namespace alarm

// The code each alarm leaves in `master_warning_source` when it is announced.
namespace alarm_code {
inline constexpr uint8_t none = 0;
inline constexpr uint8_t servo = 2;
inline constexpr uint8_t generator = 3;
inline constexpr uint8_t fuel_temperature = 4;  // left or right
inline constexpr uint8_t oil_pressure_1 = 5;
inline constexpr uint8_t oil_pressure_2 = 6;
inline constexpr uint8_t red_brake = 7;
inline constexpr uint8_t icing = 8;
inline constexpr uint8_t autopilot_off = 9;
inline constexpr uint8_t hydraulic_level = 10;
inline constexpr uint8_t fuel_pressure_1 = 11;
inline constexpr uint8_t fuel_pressure_2 = 12;
inline constexpr uint8_t cabin_altitude = 13;
inline constexpr uint8_t spare = 14;
inline constexpr uint8_t air_conditioning_overheat = 15;
}  // namespace alarm_code

// A source whose condition holds raises its request, unless it is already raised or
// announced.
constexpr void raise_alarm(uint8_t& request) {
    if (request == alarm::idle) request = alarm::raised;
}

// Frees the central alarm when it holds `code`.
constexpr void release_code(AircraftState& s, uint8_t code) {
    if (s.master_warning_source == code) s.master_warning_source = alarm_code::none;
}

// A source whose condition has gone lets its announced alarm go.
constexpr void release_alarm(AircraftState& s, uint8_t& request, uint8_t code) {
    if (request != alarm::announced) return;
    request = alarm::idle;
    release_code(s, code);
}

// One panel cycle of the sequencer, with the DC bus: the first raised request in priority
// order is announced (one gong, at most one a cycle) while the central alarm is free,
// then the fire bell rings on while an engine-fire alarm is on. Without the DC bus: no
// gong, and the fire alarm is cleared and the bell stopped.
void step_central_alarm(AircraftState& s);

}  // namespace zentavio
