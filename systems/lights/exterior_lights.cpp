// Exterior lights: engine-intake, taxi, beacon, navigation and landing lights.
//
// Each panel keeps its switch in the state block and, every cycle, brings the
// simulator's light into line with it: the light's event is sent when the switch asks
// for the light with its supply powered and the simulator reports it off, or when the
// switch is off or the supply lost and the simulator reports it on. With no memory of
// having sent it, the event goes out on every cycle the two disagree, so the
// simulator's own light keys are overridden on the next cycle.
#include <cstdint>

#include "module/cockpit_controls.h"
#include "module/elements.h"
#include "module/gauge_definition.h"
#include "module/host_services.h"
#include "module/numeric.h"
#include "module/state.h"
#include "sound/sound_bank.h"
#include "systems/shown_images.h"

namespace zentavio {

namespace {

using S = AircraftState;

constexpr uint32_t lever = transparent;
constexpr uint32_t hidden_lever = transparent | hidden;
constexpr uint32_t lamp = transparent | erase | bright | hidden;

bool reads_on(double light) { return light == 1.0; }
bool reads_off(double light) { return light == 0.0; }

// --- Two-position panels ---------------------------------------------------------------------

MODULE_VAR sim_intake_lights = sim_var(var::intake_lights);
MODULE_VAR sim_taxi_lights = sim_var(var::taxi_lights);
MODULE_VAR sim_beacon = sim_var(var::beacon_light);

struct LightSwitch {
    uint8_t S::*switch_on;
    uint8_t S::*supply;
    MODULE_VAR* sim_light;
    uint32_t toggle;  // the simulator's event, both directions
    int levers;       // lever images per position: the up images, then as many down images
    int lamp;         // the confirmation lamp, or 0 without one
};

// clang-format off
//                                switch                        supply                            simulator light     event                        levers lamp
constexpr LightSwitch intake_lights{&S::nacelle_lights_switch_on, &S::pp31_powered,                 &sim_intake_lights, event::intake_lights_toggle, 1,     3};
constexpr LightSwitch taxi_lights  {&S::taxi_lights_switch_on,    &S::emergency_battery_bus_powered, &sim_taxi_lights,   event::taxi_lights_toggle,   2,     0};
constexpr LightSwitch beacon       {&S::beacon_switch_on,         &S::pp41_powered,                 &sim_beacon,        event::beacon_toggle,        1,     0};
// clang-format on

template <const LightSwitch& p>
void show_levers(ShownImages& images, bool on) {
    images.set_run(1, p.levers, !on);
    images.set_run(p.levers + 1, 2 * p.levers, on);
}

template <const LightSwitch& p>
void set_lamp(ShownImages& images, bool lit) {
    if (p.lamp != 0) images.set(p.lamp, lit);
}

// The intake lights' lamp lights on the cycle that sends the on-event and goes out with
// the switch off or when the off-event is sent; otherwise it stays as it was. Made for
// each panel, so its variables and images' places are constants.
template <const LightSwitch& p>
void step_light_switch(GAUGEHDR& g, const S& s) {
    static constinit ImagesWritten<> written;
    ShownImages images;
    const double light = refresh(*p.sim_light);
    const bool on = is_on(s.*p.switch_on);
    show_levers<p>(images, on);
    if (!on) {
        if (reads_on(light)) send(p.toggle);
        set_lamp<p>(images, false);
    } else if (is_on(s.*p.supply) && reads_off(light)) {
        send(p.toggle);
        set_lamp<p>(images, true);
    } else if (!is_on(s.*p.supply) && reads_on(light)) {
        send(p.toggle);
        set_lamp<p>(images, false);
    }
    written.write(g, images);
}

template <const LightSwitch& panel>
constexpr GAUGE_CALLBACK light_switch_callback() {
    return on_pre_update([](GAUGEHDR& g) { step_light_switch<panel>(g, state); });
}

template <const LightSwitch& panel>
void switch_light(uint8_t on) {
    move_switch(state.*panel.switch_on, on);
}

// --- Navigation lights -------------------------------------------------------------------------

constexpr uint8_t nav_off = 0;
constexpr uint8_t nav_steady = 1;
constexpr uint8_t nav_flashing = 2;

constexpr double nav_half_period_ticks = 30.0;
constexpr double nav_period_ticks = 60.0;

MODULE_VAR nav_group_a = sim_var(var::lamp_dimming);  // the simulator dims its lamps with this group
MODULE_VAR nav_group_b = sim_var(var::navigation_lights);
MODULE_VAR nav_tick = sim_var(var::tick_counter);

// The two light groups as the simulator reported them at the start of the cycle; every
// on and off of the cycle compares with these readings.
struct NavReadings {
    double a;
    double b;
};

void group_a_on(const NavReadings& r) {
    if (reads_off(r.a)) send(event::lamp_dimming_toggle);
}
void group_a_off(const NavReadings& r) {
    if (reads_on(r.a)) send(event::lamp_dimming_toggle);
}
void group_b_on(const NavReadings& r) {
    if (reads_off(r.b)) send(event::navigation_lights_on);
}
void group_b_off(const NavReadings& r) {
    if (reads_on(r.b)) send(event::navigation_lights_off);
}

// The groups alternate every 30 ticks: B for the first half of each 60-tick period, A for
// the second. A start tick later than the tick (the counter went back) stops the
// sequence; it starts again on the next cycle.
void step_flasher(S& s, const NavReadings& r) {
    const double tick = refresh(nav_tick);
    if (!is_on(s.pp42_powered)) {
        group_a_off(r);
        group_b_off(r);
        s.nav_flasher_started = 0;
        return;
    }
    if (s.nav_flasher_started == 0) {
        group_b_on(r);
        group_a_off(r);
        s.nav_flasher_start_tick = to_integer<uint32_t>(tick);
        s.nav_flasher_period_tick = s.nav_flasher_start_tick;
        s.nav_flasher_started = 1;
    }
    if (s.nav_flasher_start_tick > tick) s.nav_flasher_started = 0;
    if (s.nav_flasher_started == 0) return;
    if (tick >= s.nav_flasher_period_tick + nav_period_ticks) {
        group_b_on(r);
        group_a_off(r);
        s.nav_flasher_period_tick = to_integer<uint32_t>(tick);
    } else if (tick >= s.nav_flasher_period_tick + nav_half_period_ticks) {
        group_a_on(r);
        group_b_off(r);
    }
}

void step_nav_lights(GAUGEHDR& g, S& s) {
    static constinit ImagesWritten<> written;
    ShownImages images;
    images.show_only(1, 3, image_of(s.nav_lights_switch_pos, {nav_flashing, nav_off, nav_steady}));
    written.write(g, images);
    const NavReadings r{refresh(nav_group_a), refresh(nav_group_b)};
    if (!is_on(s.dc_bus_powered)) {
        s.nav_flasher_started = 0;
        group_a_off(r);
        group_b_off(r);
        return;
    }
    switch (s.nav_lights_switch_pos) {
        case nav_steady:
            s.nav_flasher_started = 0;
            group_a_on(r);
            group_b_off(r);
            break;
        case nav_off:
            s.nav_flasher_started = 0;
            group_b_off(r);
            group_a_off(r);
            break;
        case nav_flashing:
            step_flasher(s, r);
            break;
        default:
            break;
    }
}

// --- Landing lights ----------------------------------------------------------------------------

constexpr int8_t extend_retract = -100;
constexpr int8_t extend_neutral = 0;
constexpr int8_t extend_extend = 100;
constexpr int8_t extend_spring_step = 2;

MODULE_VAR sim_landing_lights = sim_var(var::landing_lights);

// Each image in a left and a right column, left first.
namespace landing_image {
constexpr int retract = 1, neutral = 3, extend = 5, off = 7, on = 9;
}

void show_pair(ShownImages& images, int left, bool shown) {
    images.set(left, shown);
    images.set(left + 1, shown);
}

void spring_back(int8_t& extend) {
    if (extend >= extend_spring_step) {
        extend = static_cast<int8_t>(extend - extend_spring_step);
    } else if (extend <= -extend_spring_step) {
        extend = static_cast<int8_t>(extend + extend_spring_step);
    } else {
        extend = extend_neutral;
    }
}

// The lights move only with their supply.
void step_extension(ShownImages& images, S& s) {
    const int8_t extend = s.landing_light_extend_switch;
    show_pair(images, landing_image::retract, extend < 0);
    show_pair(images, landing_image::neutral, extend == 0);
    show_pair(images, landing_image::extend, extend > 0);
    if (!is_on(s.pp42_powered)) return;
    if (extend < 0 && is_on(s.landing_lights_extended)) s.landing_lights_extended = 0;
    if (extend > 0 && !is_on(s.landing_lights_extended)) s.landing_lights_extended = 1;
}

// The lights shine only extended, switched on and powered.
void step_landing_light(ShownImages& images, const S& s) {
    const double light = refresh(sim_landing_lights);
    const bool on = is_on(s.landing_light_switch_on);
    show_pair(images, landing_image::off, !on);
    show_pair(images, landing_image::on, on);
    const bool shining = on && is_on(s.pp42_powered) && is_on(s.landing_lights_extended);
    if (shining && reads_off(light)) send(event::landing_lights_on);
    if (!shining && reads_on(light)) send(event::landing_lights_off);
}

void step_landing_lights(GAUGEHDR& g, S& s) {
    static constinit ImagesWritten<> written;
    ShownImages images;
    spring_back(s.landing_light_extend_switch);
    step_extension(images, s);
    step_landing_light(images, s);
    written.write(g, images);
}

// The extension rows act, switch included, only when the extension lever is not already
// where they put it; the light rows only when the switch is not already there.
void move_extension(int8_t to, int light_switch = -1) {
    if (state.landing_light_extend_switch == to) return;
    sound_play(Sound::click, false);
    state.landing_light_extend_switch = to;
    if (light_switch >= 0) state.landing_light_switch_on = static_cast<uint8_t>(light_switch);
}

void move_light_switch(uint8_t to, int8_t extend) {
    if (state.landing_light_switch_on == to) return;
    sound_play(Sound::click, false);
    state.landing_light_switch_on = to;
    state.landing_light_extend_switch = extend;
}

constexpr PIXBOX landing_row(int32_t x, int32_t y) { return {x, y, 45, 30}; }
constexpr int32_t left_x = 10;
constexpr int32_t right_x = 55;

}  // namespace

// --- Gauges ----------------------------------------------------------------------------------

ZV_GAUGE(lights_nac_tz, {.width_mm = 118, .callback = light_switch_callback<intake_lights>()},
         elements({
             background(18272, transparent | luminous),
             icon(18432, {73, 26}, lever),
             icon(18464, {73, 42}, hidden_lever),
             icon(368, {72, 65}, lamp),
         }),
         areas({
             area({57, 44, 45, 30}, CURSOR_UPARROW, MOUSE_LEFTSINGLE, [] { switch_light<intake_lights>(1); }),
             area({57, 14, 45, 30}, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] { switch_light<intake_lights>(0); }),
         }));

ZV_GAUGE(lights_taxi_tz, {.width_mm = 101, .callback = light_switch_callback<taxi_lights>()},
         elements({
             background(18304, transparent | luminous),
             icon(18432, {27, 26}, lever),  // G
             icon(18432, {70, 26}, lever),  // D
             icon(18464, {27, 42}, hidden_lever),
             icon(18464, {70, 42}, hidden_lever),
         }),
         areas({
             area({10, 45, 45, 30}, CURSOR_UPARROW, MOUSE_LEFTSINGLE, [] { switch_light<taxi_lights>(1); }),
             area({55, 45, 45, 30}, CURSOR_UPARROW, MOUSE_LEFTSINGLE, [] { switch_light<taxi_lights>(1); }),
             area({10, 15, 45, 30}, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] { switch_light<taxi_lights>(0); }),
             area({55, 15, 45, 30}, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] { switch_light<taxi_lights>(0); }),
         }));

ZV_GAUGE(lights_beacon_tz, {.width_mm = 135, .callback = light_switch_callback<beacon>()},
         elements({
             background(18240, transparent | luminous),
             icon(18432, {90, 28}, lever),
             icon(18464, {90, 45}, hidden_lever),
         }),
         areas({
             area({74, 45, 45, 30}, CURSOR_UPARROW, MOUSE_LEFTSINGLE, [] { switch_light<beacon>(1); }),
             area({74, 15, 45, 30}, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] { switch_light<beacon>(0); }),
         }));

ZV_GAUGE(lights_nav_tz, {.width_mm = 113, .callback = on_pre_update([](GAUGEHDR& g) { step_nav_lights(g, state); })},
         elements({
             background(18288, transparent | luminous),
             icon(18432, {68, 20}, hidden_lever),  // CLIGNOT.
             icon(18448, {68, 30}, hidden_lever),  // A
             icon(18464, {68, 37}, hidden_lever),  // FIXE
         }),
         areas({
             area({52, 2, 45, 25}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { move_switch(state.nav_lights_switch_pos, nav_flashing); }),
             area({52, 27, 45, 25}, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] { move_switch(state.nav_lights_switch_pos, nav_off); }),
             area({52, 52, 45, 25}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { move_switch(state.nav_lights_switch_pos, nav_steady); }),
         }));

ZV_GAUGE(lights_land_tz,
         {.width_mm = 101, .callback = on_pre_update([](GAUGEHDR& g) { step_landing_lights(g, state); })},
         elements({
             background(18256, transparent | luminous),
             icon(18432, {27, 36}, hidden_lever),  // extension lever up: RENTRE
             icon(18432, {70, 36}, hidden_lever),
             icon(18448, {27, 47}, lever),         // extension lever in the middle
             icon(18448, {70, 47}, lever),
             icon(18464, {27, 53}, hidden_lever),  // extension lever down: SORTI
             icon(18464, {70, 53}, hidden_lever),
             icon(18432, {27, 103}, lever),        // light switch up: off
             icon(18432, {70, 103}, lever),
             icon(18464, {27, 120}, hidden_lever), // light switch down: ALLUME
             icon(18464, {70, 120}, hidden_lever),
         }),
         areas({
             area(landing_row(left_x, 15), CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] { move_extension(extend_retract, 0); }),
             area(landing_row(right_x, 15), CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] { move_extension(extend_retract, 0); }),
             area(landing_row(left_x, 40), CURSOR_HAND, MOUSE_LEFTSINGLE, [] { move_extension(extend_neutral); }),
             area(landing_row(right_x, 40), CURSOR_HAND, MOUSE_LEFTSINGLE, [] { move_extension(extend_neutral); }),
             area(landing_row(left_x, 65), CURSOR_UPARROW, MOUSE_LEFTSINGLE, [] { move_extension(extend_extend); }),
             area(landing_row(right_x, 65), CURSOR_UPARROW, MOUSE_LEFTSINGLE, [] { move_extension(extend_extend, 1); }),
             area(landing_row(left_x, 90), CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] { move_light_switch(0, extend_retract); }),
             area(landing_row(right_x, 90), CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] { move_light_switch(0, extend_retract); }),
             area(landing_row(left_x, 120), CURSOR_UPARROW, MOUSE_LEFTSINGLE, [] { move_light_switch(1, extend_extend); }),
             area(landing_row(right_x, 120), CURSOR_UPARROW, MOUSE_LEFTSINGLE, [] { move_light_switch(1, extend_extend); }),
         }));

}  // namespace zentavio
