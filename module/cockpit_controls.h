// How the cockpit's switches, selectors and held push-buttons behave under the mouse.
#pragma once

#include <cstdint>

namespace zentavio {

// Sets a switch or selector to a position: nothing (and no sound) when it is already
// there, otherwise CLICK once and the new position.
void move_switch(uint8_t& position, uint8_t to);

// A push-button whose click area repeats while the button is held: a first click sets
// its counter to 12 (0 becomes 10, then 1..10 rises by 2), every repeat keeps it between
// 10 and 12, and the gauge lets it run out by one a cycle after release.
template <class Counter>
constexpr void press_held_button(Counter& counter) {
    if (counter == 0) counter = 10;
    if (counter >= 1 && counter <= 10) counter = static_cast<Counter>(counter + 2);
}

template <class Counter>
constexpr void run_out(Counter& counter) {
    if (counter > 0) counter = static_cast<Counter>(counter - 1);
}

}  // namespace zentavio
