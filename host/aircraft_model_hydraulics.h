// The stand-in aircraft's hydraulically moved parts: the flaps on their handle detents,
// the spoilers, the wheel brakes and the surfaces the module's hydraulics hold neutral.
#pragma once

#include <cstdint>
#include <span>

namespace zentavio::host {

class Host;

// A detent of the flap handle (host variable 328) and the flap angle it selects.
struct FlapDetent {
    double handle;
    double angle_deg;
};

inline constexpr FlapDetent flap_detents[] = {
    {0.0, 0.0}, {1820.0, 5.0}, {6553.0, 10.0}, {9830.0, 20.0}, {13107.0, 32.0}, {16383.0, 45.0},
};

// The first detent beyond the handle in either direction; at the end of the travel the
// handle stays. An unreadable handle counts as fully up.
double next_flap_detent(double handle);
double previous_flap_detent(double handle);

// The flap angle the handle selects, linear between the detents.
double flap_angle_for_handle(double handle);

struct HydraulicsModel {
    // Flaps and spoilers move only once an event has set them going: until then their
    // variables are the scenario's own.
    bool flaps_moving = false;
    bool spoilers_moving = false;
    double spoiler_target = 0.0;
    bool wheel_brakes_failed = false;  // switched over by each 0x10306
    bool flaps_held = false;           // the simulator's hydraulic failure holds the flaps

    void on_event(Host& host, uint32_t id, uint32_t value);
    // The events on_event answers.
    static std::span<const uint32_t> answered_events();
    void step(Host& host, double seconds);
};

}  // namespace zentavio::host
