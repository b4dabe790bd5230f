// Altimeters: the barometric altimeter `alti_old_tz` with its two setting counters, the
// radio altimeter `ralt_tz` with its ON knob, and `raltmini_tz`, a repeater of the radio
// altimeter's pointer for another panel view.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "module/elements.h"
#include "module/gauge_definition.h"
#include "module/host_services.h"
#include "module/numeric.h"
#include "module/state.h"

namespace zentavio {

namespace {

SimVar<var::tick_counter> tick;
SimVar<var::altitude_ft> altitude;
SimVar<var::barometric_setting_mb> setting_mb;
SimVar<var::barometric_setting_inhg> setting_inhg;
SimVar<var::radio_height_m> radio_height;

// --- Barometric altimeter -------------------------------------------------------------------

constexpr double lowest_shown_ft = -1000.0;   // below it the tape shows its hatched end
constexpr double highest_shown_ft = 50000.0;  // from it on the tape is at its top
constexpr double tape_hatched_end = 51.0;
constexpr double tape_top = 0.0;

// The pointer turns once per 1000 ft; below zero it turns the other way from 0, so that
// -345 ft gives -34.5, drawn where 65.5 is. An altitude that is not a number leaves
// pointer and tape where they were.
void update_altitude(AircraftState& s) {
    const double a = refresh(altitude);
    if (!is_on(s.ac_bus_2_powered) || !std::isfinite(a)) return;
    s.altimeter_hundreds_pointer = a / 10.0 - 100.0 * std::trunc(a / 1000.0);
    s.altimeter_thousands_tape = a < lowest_shown_ft     ? tape_hatched_end
                                 : a >= highest_shown_ft ? tape_top
                                                         : 50.0 - a / 1000.0;
}

// A four-wheel counter of the setting V: the units wheel shows the continuous units
// 0 up to 10; each higher wheel shows its digit, and rolls on with the units while the
// wheel to its right rolls from 9 to 10, like an odometer. A digit outside 0..9 leaves its
// wheel where it was.
void set_counter(double (&wheels)[4], double v) {
    if (!std::isfinite(v)) return;
    const int32_t thousands = to_integer<int32_t>(v / 1000.0);
    const int32_t hundreds = to_integer<int32_t>((v - 1000.0 * thousands) / 100.0);
    const int32_t tens = to_integer<int32_t>((v - 1000.0 * thousands - 100.0 * hundreds) / 10.0);
    const double units = v - 1000.0 * thousands - 100.0 * hundreds - 10.0 * tens;
    wheels[0] = units;
    const int32_t digits[] = {tens, hundreds, thousands};
    for (int i = 1; i < 4; ++i) {
        const int32_t k = digits[i - 1];
        if (k < 0 || k > 9) continue;
        wheels[i] = wheels[i - 1] > 9.0 ? k + (units - 9.0) : k;
    }
}

// The wheels set again from the setting they were last set from stay as they are (the
// setting rarely changes): that step is skipped. What they were set from is kept in the
// state block beside them, so a reset of the one resets the other.
void set_counter_from(double (&wheels)[4], double v, double& set_from) {
    if (std::bit_cast<uint64_t>(v) == std::bit_cast<uint64_t>(set_from)) return;
    set_counter(wheels, v);
    set_from = v;
}

void update_setting_counters(AircraftState& s) {
    s.altimeter_inches_setting = refresh(setting_inhg) * 100.0;
    set_counter_from(s.altimeter_inches_wheels, s.altimeter_inches_setting, s.altimeter_inches_wheels_from);
    s.altimeter_millibar_setting = refresh(setting_mb);
    set_counter_from(s.altimeter_millibar_wheels, s.altimeter_millibar_setting, s.altimeter_millibar_wheels_from);
}

void step_barometric_altimeter(AircraftState& s) {
    update_altitude(s);
    update_setting_counters(s);
}

// A click steps the simulator's setting from its whole millibars within 739..1053; a
// setting that is not a number is left alone.
void send_setting(double mb, int32_t step) { send(event::barometric_setting, to_integer<uint32_t>(mb + step)); }

void setting_down(int32_t step, int32_t only_above) {
    if (!is_on(state.ac_bus_2_powered)) return;
    const double mb = refresh(setting_mb);
    if (std::isfinite(mb) && to_integer<int32_t>(mb) > only_above) send_setting(mb, -step);
}

void setting_up(int32_t step, int32_t only_below) {
    if (!is_on(state.ac_bus_2_powered)) return;
    const double mb = refresh(setting_mb);
    if (std::isfinite(mb) && to_integer<int32_t>(mb) < only_below) send_setting(mb, step);
}

// --- Radio altimeter ----------------------------------------------------------------------------

constexpr double feet_per_metre = 3.281;
constexpr double warmup_ticks = 180.0;
constexpr double switch_off_height_ft = 5000.0;
constexpr double highest_shown_ft_radio = 1000.0;
constexpr uint8_t knob_on_deg = 90;

// The pointer winds down to 0: fast from high up, slowly below 500 ft.
double wound_down(double r) {
    if (r > 500.0) return r - 50.0;
    if (r > 0.0) return r - 10.0;
    return 0.0;
}

double tracked(double r, double h) {
    if (r > h + 500.0) return r - 50.0;
    if (r > h + 10.0) return r - 10.0;
    if (r < h - 10.0) return r + 50.0;
    return h;
}

// The knob image is set first: on the cycle the set switches itself off it still reads on.
void step_radio_altimeter(AircraftState& s) {
    const double now = refresh(tick);
    const double h = refresh(radio_height) * feet_per_metre;
    const bool powered = is_on(s.ac_instrument_bus_powered);
    double& r = s.radio_altimeter_height_ft;
    s.radio_altimeter_knob_angle = is_on(s.radio_altimeter_switch_on) ? knob_on_deg : 0;
    const bool on = powered && is_on(s.radio_altimeter_switch_on);
    if (on && !is_on(s.radio_altimeter_warming)) {
        s.radio_altimeter_warmup_until = to_integer<uint32_t>(now + warmup_ticks);
        s.radio_altimeter_warming = 1;
    }
    const bool warmed_up = now >= static_cast<double>(s.radio_altimeter_warmup_until);
    if (on && is_on(s.radio_altimeter_warming) && !warmed_up) r = wound_down(r);
    if (on && is_on(s.radio_altimeter_warming) && warmed_up) {
        if (h >= switch_off_height_ft) {
            s.radio_altimeter_switch_on = 0;
            s.radio_altimeter_warming = 0;
        } else if (!std::isnan(h)) {
            r = tracked(r, h);
        }
    }
    if (!is_on(s.radio_altimeter_switch_on) || !powered) {
        s.radio_altimeter_switch_on = 0;
        s.radio_altimeter_warming = 0;
        r = wound_down(r);
    }
}

// Every pointer of both gauges keeps the height within its scale.
constexpr auto radio_height_shown = [] {
    double& r = state.radio_altimeter_height_ft;
    r = std::clamp(r, 0.0, highest_shown_ft_radio);
    return r;
};

// --- Drawing -----------------------------------------------------------------------------------

// Elements of the radio altimeter.
constexpr int day_dial = 0;
constexpr int day_pointer = 1;
constexpr int night_dial = 2;
constexpr int night_pointer = 3;
constexpr int day_knob = 4;
constexpr int night_knob = 5;

// The lighting changes far less often than the altimeters are drawn: their images are
// written only when it does.
void light_radio_altimeter(GAUGEHDR& g, const AircraftState& s) {
    static constinit LastShown<bool> written;
    const bool night = is_on(s.panel_night_lighting);
    if (!written.changes(g, night)) return;
    for (int k : {day_dial, day_pointer, day_knob}) set_shown(g, k, !night);
    for (int k : {night_dial, night_pointer, night_knob}) set_shown(g, k, night);
}

// The repeater lays its night images over the day ones.
void light_radio_altimeter_repeater(GAUGEHDR& g, const AircraftState& s) {
    static constinit LastShown<bool> written;
    const bool night = is_on(s.panel_night_lighting);
    if (!written.changes(g, night)) return;
    set_shown(g, night_dial, night);
    set_shown(g, night_pointer, night);
}

// The hundreds of feet, 0 at the top; the ends of a turn both sit at the 0 mark.
constexpr NONLINEARITY hundreds_dial[] = {
    {{94, 0}, -100, 0},   {{146, 23}, -90, 0}, {{177, 67}, -80, 0}, {{178, 121}, -70, 0}, {{147, 166}, -60, 0},
    {{94, 191}, -50, 0},  {{43, 164}, -40, 0}, {{11, 122}, -30, 0}, {{11, 67}, -20, 0},   {{43, 23}, -10, 0},
    {{94, 0}, 0, 0},      {{146, 23}, 10, 0},  {{177, 67}, 20, 0},  {{178, 121}, 30, 0},  {{147, 166}, 40, 0},
    {{94, 191}, 50, 0},   {{43, 164}, 60, 0},  {{11, 122}, 70, 0},  {{11, 67}, 80, 0},    {{43, 23}, 90, 0},
    {{94, 0}, 100, 0},
};

constexpr NONLINEARITY radio_height_dial[] = {
    {{61, 150}, 0, 0},   {{35, 112}, 50, 0},  {{32, 66}, 100, 0},  {{60, 27}, 150, 0},    {{105, 13}, 200, 0},
    {{164, 42}, 300, 0}, {{180, 88}, 400, 0}, {{161, 137}, 600, 0}, {{105, 166}, 1000, 0},
};

constexpr uint32_t face_flags = transparent | erase | luminous;                 // 0x4003
constexpr uint32_t pointer_flags = transparent | erase | filtered;              // 0x83
constexpr uint32_t night_pointer_flags = pointer_flags | bright | hidden;       // 0x40000087
constexpr uint32_t night_dial_flags = transparent | erase | bright | hidden;    // 0x40000007

constexpr Axis at_1 = ranged([] { return 1.0; }, 0.0);

template <class F>
constexpr ElementSpec counter_wheel(PIXPOINT at, F position) {
    return moving_image(29472, at, face_flags, at_1, ranged(position, 10.0));
}

constexpr NeedleSpec radio_pointer{.pivot = {105, 88}, .bitmap_pivot = {28, 7}, .flags = pointer_flags,
                                   .table = table(radio_height_dial)};
constexpr NeedleSpec night_radio_pointer{.pivot = {105, 88}, .bitmap_pivot = {28, 7}, .flags = night_pointer_flags,
                                         .table = table(radio_height_dial)};
constexpr int32_t knob_turn_rate = 6;
constexpr NeedleSpec on_knob{.pivot = {32, 163}, .bitmap_pivot = {16, 16}, .flags = pointer_flags,
                             .max_degrees_per_second = knob_turn_rate};
constexpr NeedleSpec night_on_knob{.pivot = {32, 163}, .bitmap_pivot = {16, 16}, .flags = night_pointer_flags,
                                   .max_degrees_per_second = knob_turn_rate};

constexpr auto knob_angle = [] { return state.radio_altimeter_knob_angle; };

constexpr uint32_t repeating = MOUSE_LEFTSINGLE | MOUSE_DOWN_REPEAT;

}  // namespace

ZV_GAUGE(alti_old_tz, {.width_mm = 192, .callback = on_pre_update([](GAUGEHDR&) { step_barometric_altimeter(state); })},
         elements({
             background(29440, transparent | luminous),
             moving_image(29456, {112, 60}, face_flags, fixed, ranged([] {
                              return std::clamp(state.altimeter_thousands_tape, 0.0, tape_hatched_end);
                          }, tape_hatched_end)),  // thousands tape
             counter_wheel({105, 134}, [] { return state.altimeter_inches_wheels[0]; }),
             counter_wheel({95, 134}, [] { return state.altimeter_inches_wheels[1]; }),
             counter_wheel({85, 134}, [] { return state.altimeter_inches_wheels[2]; }),
             counter_wheel({75, 134}, [] { return state.altimeter_inches_wheels[3]; }),
             counter_wheel({105, 39}, [] { return state.altimeter_millibar_wheels[0]; }),
             counter_wheel({95, 39}, [] { return state.altimeter_millibar_wheels[1]; }),
             counter_wheel({85, 39}, [] { return state.altimeter_millibar_wheels[2]; }),
             counter_wheel({75, 39}, [] { return state.altimeter_millibar_wheels[3]; }),
             needle(29312,
                    {.pivot = {94, 94}, .bitmap_pivot = {6, 6}, .flags = pointer_flags | luminous,
                     .table = table(hundreds_dial)},
                    [] { return state.altimeter_hundreds_pointer; }),
         }),
         areas({
             area({0, 148, 20, 22}, CURSOR_DOWNARROW, repeating, [] { setting_down(1, 739); }),
             area({20, 148, 20, 22}, CURSOR_UPARROW, repeating, [] { setting_up(1, 1053); }),
             area({0, 170, 20, 22}, CURSOR_DOWNARROW, repeating, [] { setting_down(10, 749); }),
             area({20, 170, 20, 22}, CURSOR_UPARROW, repeating, [] { setting_up(10, 1043); }),
         }));

ZV_GAUGE(ralt_tz, {.width_mm = 210, .callback = on_pre_update([](GAUGEHDR& g) {
                       step_radio_altimeter(state);
                       light_radio_altimeter(g, state);
                   })},
         elements({
             background(6272, transparent | luminous),
             needle(6416, radio_pointer, radio_height_shown),
             icon(29488, {0, 0}, night_dial_flags),
             needle(29504, night_radio_pointer, radio_height_shown),
             needle(6480, on_knob, knob_angle),
             needle(6496, night_on_knob, knob_angle),
         }),
         areas({
             area({0, 133, 31, 47}, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] { state.radio_altimeter_switch_on = 0; }),
             area({31, 133, 31, 47}, CURSOR_UPARROW, MOUSE_LEFTSINGLE, [] { state.radio_altimeter_switch_on = 1; }),
         }));

ZV_GAUGE(raltmini_tz,
         {.width_mm = 210, .callback = on_pre_update([](GAUGEHDR& g) { light_radio_altimeter_repeater(g, state); })},
         elements({
             background(6272),
             needle(6416, radio_pointer, radio_height_shown),
             icon(29488, {0, 0}, night_dial_flags),
             needle(29504, night_radio_pointer, radio_height_shown),
         }));

}  // namespace zentavio
