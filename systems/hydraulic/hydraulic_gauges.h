// What the hydraulic gauges share: the lamp and switch-image flags and the needle
// callbacks that clamp their variable to the dial and write the clamp back.
#pragma once

#include <algorithm>

#include "module/gauge_definition.h"

namespace zentavio::hydraulic {

inline constexpr uint32_t lamp = transparent | erase | bright | hidden;
inline constexpr uint32_t hidden_image = transparent | hidden;
inline constexpr uint32_t needle_flags = transparent | erase | filtered;
// The point of the needle bitmaps they turn round.
inline constexpr PIXPOINT needle_bitmap_pivot{4, 4};

template <class T>
double clamp_back(T& value, T lowest, T highest) {
    value = std::clamp(value, lowest, highest);
    return static_cast<double>(value);
}

}  // namespace zentavio::hydraulic
