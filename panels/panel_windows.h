// Opening and closing panel windows: the actions the window buttons and the overview
// panel share.
#pragma once

#include <cstdint>

namespace zentavio {

// Window operations by event (0x103CA toggle, 0x103CB open, 0x103CC close).
void toggle_window(uint32_t window);
void open_window(uint32_t window);
void close_window(uint32_t window);

// On the ground the clicks cycle gear indicator, doors indicator, neither; in flight
// they toggle the doors indicator only.
void gear_and_doors_step();

// The simulator's ATC window, opened and closed in turn.
void atc_button();

}  // namespace zentavio
