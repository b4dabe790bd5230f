// The rolling digit drums of the radio boxes' windows.
//
// A drum is a strip of `cells` cells: its digits from 0, then a spare 0 below the last
// digit, so that the last digit rolls forward into 0 and 0 rolls backward into the last
// digit through the spare cell. The gauge sets the digit to show; each time the drum is
// drawn it rolls a quarter cell toward it.
#pragma once

#include <algorithm>
#include <cstdint>

namespace zentavio {

struct DigitDrum {
    uint8_t cells = 10;     // digits on the strip; the spare 0 sits at position `cells`
    uint8_t target = 0;     // the digit to show, 0..cells-1
    double position = 0.0;  // the position shown, 0..cells
};

// Sets the digit to show. A digit the strip does not carry (a corrupt code from the
// simulator) is held to the nearest one it does.
inline void aim(DigitDrum& drum, int digit) {
    const int last = drum.cells > 0 ? drum.cells - 1 : 0;
    drum.target = static_cast<uint8_t>(std::clamp(digit, 0, last));
}

// A step of the roll of a drum not at its digit.
double roll_toward_target(DigitDrum& drum);

// One step of the roll, as drawing calls it: returns the position to show. A drum that
// shows its digit stays there; most drums do on most cycles, so that answer is inline.
inline double roll(DigitDrum& drum) {
    if (drum.position == drum.target) return drum.position;
    return roll_toward_target(drum);
}

}  // namespace zentavio
