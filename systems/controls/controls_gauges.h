// What the pedestal levers and the flight-control indicators share: the image flags,
// the day-or-night lever images and the hydraulic conditions the levers command under.
#pragma once

#include "module/elements.h"
#include "module/gauge_definition.h"
#include "module/state.h"
#include "systems/shown_images.h"

namespace zentavio::controls {

inline constexpr uint32_t day_image = transparent | hidden;
inline constexpr uint32_t night_image = transparent | bright | hidden;
inline constexpr uint32_t lamp = transparent | erase | bright | hidden;

// A lever drawn once per position, each day image followed by its night image from
// element `first` on: the image of the selected position in the set of the present
// lighting is shown, all others hidden. A selection of -1 (no image) hides them all.
inline void show_lever(ShownImages& images, int first, int positions, int selected, bool night) {
    const int shown = selected < 0 ? -1 : 2 * selected + (night ? 1 : 0);
    images.show_only(first, first + 2 * positions - 1, shown);
}

inline bool night(const AircraftState& s) { return is_on(s.panel_night_lighting); }

// The surfaces move when their circuit is pressurised: green above 1750 psi (above 1400
// for the parking brake), the red emergency circuit above 950.
inline constexpr uint16_t green_works_above = 1750;
inline constexpr uint16_t green_holds_parking_brake_above = 1400;
inline constexpr uint16_t red_works_above = 950;

inline bool green_available(const AircraftState& s) { return s.hyd_green_pressure > green_works_above; }
inline bool red_available(const AircraftState& s) { return s.hyd_red_pressure > red_works_above; }

}  // namespace zentavio::controls
