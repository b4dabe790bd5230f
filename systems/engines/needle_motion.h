// How the electrically driven engine and fuel needles move: a fixed step per cycle
// towards their value while powered, a fixed step back to their stop without power,
// and a clamp into the dial that the needle callback writes back.
#pragma once

#include <algorithm>
#include <cmath>

namespace zentavio {

// One step towards the target, taking it when it is within the step.
inline double step_toward(double shown, double target, double step) {
    if (std::abs(target - shown) <= step) return target;
    return target > shown ? shown + step : shown - step;
}

// Without supply: back by a step while above the threshold, then onto the stop.
inline double fall_back(double shown, double step, double threshold, double stop) {
    return shown > threshold ? shown - step : stop;
}

// A needle that rises in steps while the value is more than the margin above it, and
// otherwise takes the value at once (so it may overshoot by less than a step and fall
// back on the next cycle).
inline double rise_or_take(double shown, double value, double margin, double step) {
    return value - margin > shown ? shown + step : value;
}

// The dial's range, written back so that the next cycle steps from the clamped value.
// A value that is no number rests on the lower stop.
inline double clamp_back(double& shown, double lowest, double highest) {
    shown = std::isnan(shown) ? lowest : std::clamp(shown, lowest, highest);
    return shown;
}

}  // namespace zentavio
