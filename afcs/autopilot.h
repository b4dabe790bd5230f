// The autopilot control box: its codes, and the click areas both copies of the box share.
//
// The box exists twice: `ap_tz` carries the mode logic, `apseul_tz` (the autopilot
// window's copy) only draws. Their buttons work the same state; the second box keeps its
// own pitch-wheel image, adds its own events to ENGAGE and leaves the disconnect warning
// alone on GLIDE P.
#pragma once

#include <array>
#include <cstdint>

#include "module/gauge_definition.h"
#include "module/host_services.h"
#include "module/numeric.h"
#include "module/state.h"

namespace zentavio::autopilot {

enum class Box : uint8_t { main, second };

// LOC-VOR modes (`ap_nav_mode`).
inline constexpr uint8_t nav_off = 0;
inline constexpr uint8_t nav_vor = 1;  // flies the flight director's heading
inline constexpr uint8_t nav_nav = 2;  // the simulator's NAV1 hold
inline constexpr uint8_t nav_loc = 3;  // the simulator's localizer hold

// Altitude capture (`ap_alt_capture_state`).
inline constexpr uint8_t capture_idle = 0;
inline constexpr uint8_t capturing = 1;
inline constexpr uint8_t captured = 2;

inline constexpr int32_t turn_knob_step_deg = 5;
inline constexpr double pitch_wheel_step_deg = 0.4;

// Events carry 32-bit values: a negative one travels as its two's complement.
inline void send_signed(uint32_t event_id, int32_t value) { send(event_id, static_cast<uint32_t>(value)); }

// A 64-bit result sent as the nearest 32-bit value.
inline void send_signed(uint32_t event_id, int64_t value) {
    send_signed(event_id, to_integer<int32_t>(static_cast<double>(value)));
}

enum class Wheel : uint8_t { down, up };
enum class Knob : uint8_t { left, centre, right };

// The clicks; each first refreshes the simulator's autopilot master.
void click_pitch_wheel(Box box, Wheel side, AircraftState& s);
void click_turn_knob(Knob position, AircraftState& s);
void click_engage(Box box, AircraftState& s);
void click_heading_select(AircraftState& s);
void click_loc_vor(AircraftState& s);
void click_glide_path(Box box, AircraftState& s);
void click_altitude_hold(AircraftState& s);
void click_altitude_soft(AircraftState& s);

template <Box box>
constexpr std::array<AreaSpec, 11> control_box_areas() {
    return areas({
        area({162, 12, 32, 24}, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] { click_pitch_wheel(box, Wheel::down, state); }),
        area({162, 37, 32, 27}, CURSOR_UPARROW, MOUSE_LEFTSINGLE, [] { click_pitch_wheel(box, Wheel::up, state); }),
        area({60, 0, 34, 46}, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] { click_turn_knob(Knob::left, state); }),
        area({94, 0, 28, 46}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { click_turn_knob(Knob::centre, state); }),
        area({122, 0, 34, 46}, CURSOR_UPARROW, MOUSE_LEFTSINGLE, [] { click_turn_knob(Knob::right, state); }),
        area({27, 18, 18, 14}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { click_engage(box, state); }),
        area({27, 48, 18, 14}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { click_heading_select(state); }),
        area({56, 78, 18, 14}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { click_loc_vor(state); }),
        area({85, 78, 18, 14}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { click_glide_path(box, state); }),
        area({147, 78, 18, 14}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { click_altitude_hold(state); }),
        area({178, 78, 18, 14}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { click_altitude_soft(state); }),
    });
}

}  // namespace zentavio::autopilot
