// What the radio control boxes share: codes read from the simulator, audio switches kept
// in step with the simulator's, and the drums of their windows.
#pragma once

#include <cstddef>
#include <cstdint>

#include "module/gauge_definition.h"
#include "module/host_services.h"
#include "module/numeric.h"
#include "module/state.h"
#include "radios/digit_drum.h"

namespace zentavio {

// Knobs step while the button is held: a click, then a repeat on every repeat of the mouse.
inline constexpr uint32_t left_click_repeating = MOUSE_LEFTSINGLE | MOUSE_DOWN_REPEAT;

// A frequency or code the simulator packs into four 4-bit digits of a double. Whatever
// the simulator delivers (NaN, infinite, negative, huge), the result is 16 bits.
inline uint16_t packed_code(auto& var) {
    return static_cast<uint16_t>(static_cast<uint32_t>(to_integer<int32_t>(refresh(var))) & 0xFFFFu);
}

// Digit `index` of a packed code, 0 the lowest.
constexpr int digit_of(uint16_t code, int index) { return (code >> (4 * index)) & 0xF; }

// The two requests that set one of the simulator's switches.
struct SimulatorSwitch {
    uint32_t on_event;
    uint32_t off_event;
    uint32_t on_value = 0;
    uint32_t off_value = 0;
};

// Every cycle while the simulator's switch (reading `reads`, 1.0 = on) differs from what
// the box wants, the box asks again.
inline void keep_in_step(double reads, bool wanted, const SimulatorSwitch& simulator) {
    if (wanted && reads != 1.0) send(simulator.on_event, simulator.on_value);
    if (!wanted && reads == 1.0) send(simulator.off_event, simulator.off_value);
}

// A selector or knob turned one step, held at its stops.
template <class T>
constexpr void turn_down(T& position, T lowest) {
    if (position > lowest) position = static_cast<T>(position - 1);
}
template <class T>
constexpr void turn_up(T& position, T highest) {
    if (position < highest) position = static_cast<T>(position + 1);
}

// A window drum: drum `K` of the state block's drum array `Drums`. Its strip moves along y
// by the drum's position within the strip's range; the other axis stays at 1.
template <auto Drums, size_t K>
constexpr ElementSpec drum(int32_t strip, PIXPOINT at, double strip_range) {
    return moving_image(strip, at, transparent, ranged([] { return 1.0; }, 1.0),
                        ranged([] { return roll((state.*Drums)[K]); }, strip_range));
}

}  // namespace zentavio
