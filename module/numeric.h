// Conversions of simulator values (doubles) to integers: the only way the module
// turns a double into an integer. NaN gives 0, values outside the type saturate,
// everything else truncates toward zero.
#pragma once

#include <concepts>
#include <limits>

namespace zentavio {

template <std::integral T>
constexpr T to_integer(double value) {
    if (value != value) return 0;  // NaN
    constexpr auto lowest = static_cast<double>(std::numeric_limits<T>::lowest());
    constexpr auto highest = static_cast<double>(std::numeric_limits<T>::max());
    if (value <= lowest) return std::numeric_limits<T>::lowest();
    if (value >= highest) return std::numeric_limits<T>::max();
    return static_cast<T>(value);
}

}  // namespace zentavio
