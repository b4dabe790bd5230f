// The rolling digit drums of the radio boxes' windows.
//
// A drum is a strip of `cells` cells: its digits from 0, then a spare 0 below the last
// digit, so that the last digit rolls forward into 0 and 0 rolls backward into the last
// digit through the spare cell. The gauge sets the digit to show; each time the drum is
// drawn it rolls a quarter cell toward it.
#pragma once

#include <cstdint>

namespace zentavio {

struct DigitDrum {
    uint8_t cells = 10;     // digits on the strip; the spare 0 sits at position `cells`
    uint8_t target = 0;     // the digit to show, 0..cells-1
    double position = 0.0;  // the position shown, 0..cells
};

// Sets the digit to show. A digit the strip does not carry (a corrupt code from the
// simulator) is held to the nearest one it does.
void aim(DigitDrum& drum, int digit);

// One step of the roll, as drawing calls it: returns the position to show.
double roll(DigitDrum& drum);

}  // namespace zentavio
