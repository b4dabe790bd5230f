#include "radios/digit_drum.h"

namespace zentavio {

namespace {
constexpr double snap_margin = 0.2;
constexpr double quarter_cell = 0.25;
constexpr double spare_zero_offset = 0.1;  // jump in just above the last digit, below the spare 0
}  // namespace

double roll_toward_target(DigitDrum& drum) {
    const double target = drum.target;
    const double cells = drum.cells;
    const bool rolls_to_zero = drum.target == 0;
    const bool rolls_to_last = drum.target + 1 == drum.cells;
    double& at = drum.position;

    const bool settled =
        rolls_to_zero ? at < snap_margin : at > target - snap_margin && at < target + snap_margin;
    if (settled) {
        at = target;
    } else if (at < target - snap_margin) {
        // From 0 to the last digit backwards, through the spare 0 at the end of the strip.
        at = rolls_to_last && at < snap_margin ? cells - spare_zero_offset : at + quarter_cell;
    } else if (rolls_to_zero && at > cells - 1 - spare_zero_offset) {
        // From the last digit forwards into the spare 0, which is the 0 at the top.
        at = at >= cells - spare_zero_offset ? 0.0 : at + quarter_cell;
    } else {
        at -= quarter_cell;
    }
    return at;
}

}  // namespace zentavio
