// The flight director: the codes its mode selector and its computer share, and the
// computer's step that feeds the autopilot and the command bars.
#pragma once

#include <cstdint>

#include "module/state.h"

namespace zentavio {

// `fd_mode`: the selector's drum, with the lever's position in ILS-VOR.
namespace fd_mode {
inline constexpr uint8_t go_around = 1;
inline constexpr uint8_t altitude_hold = 2;
inline constexpr uint8_t ils_vor = 3;  // lever centred: standby unless HEADING is engaged
inline constexpr uint8_t approach = 4;
inline constexpr uint8_t ils_vor_left = 5;   // NAV command reversed
inline constexpr uint8_t ils_vor_right = 6;  // NAV command normal
}  // namespace fd_mode

// `fd_nav_sense`: the sense of the NAV command kept for altitude hold (the lever in ALT HOLD).
namespace nav_sense {
inline constexpr uint8_t none = 0;
inline constexpr uint8_t normal = 1;    // lever right
inline constexpr uint8_t reversed = 2;  // lever left
}  // namespace nav_sense

// `fd_glideslope_state`.
namespace glideslope {
inline constexpr uint8_t idle = 0;
inline constexpr uint8_t armed = 1;
inline constexpr uint8_t captured = 2;
}  // namespace glideslope

// The aircraft symbol, the drift-corrected course, the target vertical speed, the pitch
// commands, the heading and NAV laws, the course-interception heading and the glide-slope
// arming: every cycle, whatever the mode and the instrument's supply.
void run_flight_director_computer(AircraftState& s);

}  // namespace zentavio
