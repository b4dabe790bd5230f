// Cabin pressurisation: a cabin altitude that the controller drives toward its setting at
// the selected rate while the cabin is supplied with air, bounded by the maximum and the
// minimum differential pressure, and that returns to the aircraft's altitude when the
// supply is lost or an exit is open.
//
// The model is spread over three gauges, each using the others' latest values whatever
// the order the simulator updates them in: the differential pressure in `pressu_psi_tz`,
// the regime and the cabin rate in `pressu_vsi_tz`, the cabin altitude in
// `pressu_alti_tz`. The controller, the REGUL. MANU. switch, the ground valve and the
// excess-altitude warning are in `pressu_cabinctrl_tz` and `pressu_cabinxs_tz`.
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "module/cockpit_controls.h"
#include "module/elements.h"
#include "module/gauge_definition.h"
#include "module/host_services.h"
#include "module/numeric.h"
#include "module/state.h"
#include "sound/sound_bank.h"
#include "systems/air/air_supply.h"
#include "systems/shown_images.h"

namespace zentavio {

namespace {

// `cabin_regime`.
constexpr uint8_t regime_normal = 0;
// At this regime the cabin climbs with the aircraft at no less than the selected rate;
// `regime_at_max_diff` falls to the default of `controlled_rate` and holds the cabin still, and
// `regime_min_diff` makes it descend with the aircraft.
constexpr uint8_t regime_max_diff = 1;
constexpr uint8_t regime_at_max_diff = 2;
constexpr uint8_t regime_min_diff = 3;

// Above 8.08 psi the confirmation timer runs; once confirmed, over 8.11 gives `regime_max_diff`,
// over 8.09 up to 8.11 gives `regime_at_max_diff`, and 8.08 up to 8.09 falls back to normal. For
// example, 8.10 psi held past the deadline gives `regime_at_max_diff`.
constexpr double max_diff_start_psi = 8.08;
constexpr double at_max_diff_psi = 8.09;
constexpr double above_max_diff_psi = 8.11;
constexpr double min_diff_psi = 0.08;
constexpr uint32_t regime_confirmation_ticks = 36;
constexpr double climb_limit_fpm = 2000.0;
// Rate at which a cabin no longer under control returns to the aircraft's altitude, upward or
// downward.
constexpr int16_t unpressurised_rate_fpm = 500;
// Band within which the cabin counts as at its target, so the rate drops to 0 instead of stepping
// back and forth across it.
constexpr double altitude_tolerance_ft = 1.0;

// The limits are checked before each step, so a value starting on the step grid stays within them
// exactly: the altitude setting runs from -1000 to 10000 ft in 100 ft steps.
constexpr int16_t setting_lowest_ft = -1000;
constexpr int16_t setting_highest_ft = 10000;
constexpr int16_t setting_step_ft = 100;
constexpr int16_t rate_lowest_fpm = 50;
constexpr int16_t rate_highest_fpm = 2000;
constexpr int16_t rate_step_fpm = 50;
// The reference pressure runs from 950 to 1050 hPa in 0.5 hPa steps.
constexpr float baro_lowest_hpa = 950.0f;
constexpr float baro_highest_hpa = 1050.0f;
constexpr float baro_step_hpa = 0.5f;
// Ticks that the disc window and the altimeter setting window stay shown after their last click.
constexpr uint32_t disc_window_ticks = 50;
constexpr uint32_t setting_window_ticks = 100;

// REGUL. MANU.: F, A, or held at O for 1..10 cycles.
constexpr uint8_t manual_f = 100;
constexpr uint8_t manual_a = 0;
// A click from F or A throws the lever to 10. Each panel update then counts it down by one, so it
// reaches 0, which is A, ten updates later.
constexpr uint8_t manual_o_throw = 10;

// `cabin_ground_valve`.
constexpr uint8_t ground_valve_closed = 0;
constexpr uint8_t ground_valve_open = 1;
// The valve is travelling, and its timer holds the moment it arrives.
constexpr uint8_t ground_valve_moving = 2;
constexpr uint32_t ground_valve_travel_ticks = 150;
constexpr double take_off_throttle = 0.95;

constexpr double excess_cabin_altitude_ft = 10500.0;

// Central-alarm requests.
constexpr uint8_t request_idle = 0;
// This panel only raises a request and returns it to idle from `request_announced`. A request
// still at `request_raised` is left as it is when the excess ends.
constexpr uint8_t request_raised = 1;
constexpr uint8_t request_announced = 2;

MODULE_VAR tick_counter = sim_var(var::tick_counter);
MODULE_VAR on_ground = sim_var(var::on_ground);
MODULE_VAR altitude = sim_var(var::altitude_ft);
MODULE_VAR exit_open = sim_var(var::exit_open);
MODULE_VAR throttle_1 = sim_var(var::throttle_1);
MODULE_VAR throttle_2 = sim_var(var::throttle_2);

// A double stored in a single-precision variable: beyond its range it saturates.
float to_f32(double value) {
    if (value > FLT_MAX) return std::isinf(value) ? INFINITY : FLT_MAX;
    if (value < -FLT_MAX) return std::isinf(value) ? -INFINITY : -FLT_MAX;
    return static_cast<float>(value);
}

// Only an on-ground value of exactly 0 counts as airborne.
bool airborne() { return refresh(on_ground) == 0.0; }

// --- Tick timers ---------------------------------------------------------------------------------

struct TickTimer {
    uint8_t& running;
    uint32_t& deadline;
};

// The deadline is the current tick plus the span, converted to an integer. For example, tick 1000
// plus 36 gives 1036.
void start(TickTimer t, double tick, uint32_t ticks) {
    t.running = 1;
    t.deadline = to_integer<uint32_t>(tick + ticks);
}

// The comparison is strict: with a deadline of 1036 the first tick past it is 1037.
bool past_deadline(TickTimer t, double tick) { return tick > t.deadline; }

// A window shown from a click until its deadline has passed.
bool window_open(TickTimer t, double tick) {
    // The running flag is cleared only when the window is checked, on the first check after its
    // deadline.
    if (is_on(t.running) && past_deadline(t, tick)) t.running = 0;
    return is_on(t.running);
}

TickTimer regime_timer(AircraftState& s) { return {s.cabin_regime_timer_running, s.cabin_regime_deadline}; }
TickTimer ground_valve_timer(AircraftState& s) {
    return {s.cabin_ground_valve_timer_running, s.cabin_ground_valve_deadline};
}
TickTimer disc_window(AircraftState& s) { return {s.cabin_disc_window_running, s.cabin_disc_window_deadline}; }
TickTimer setting_window(AircraftState& s) { return {s.cabin_alti_window_running, s.cabin_alti_window_deadline}; }

// Restarts from the current tick, so each repeated click pushes the deadline out again.
void open_window(TickTimer t, uint32_t ticks) { start(t, refresh(tick_counter), ticks); }

// --- Differential pressure (pressu_psi_tz) -------------------------------------------------------

double differential_per_foot(double aircraft_altitude_ft) {
    constexpr double sea_level = 0.000381;
    constexpr double knee_ft = 21000.0;
    if (aircraft_altitude_ft <= knee_ft) return sea_level;
    return sea_level - (aircraft_altitude_ft - knee_ft) * 6.95e-9;
}

void step_differential(AircraftState& s) {
    const double h = refresh(altitude);
    // Without DC power the differential reads 0. Example: aircraft at 30000 ft, cabin at 8000 ft
    // gives 22000 × 0.00031845 ≈ 7.006 psi.
    const double p = is_on(s.dc_bus_powered) ? (h - s.cabin_altitude_ft) * differential_per_foot(h) : 0.0;
    if (!std::isfinite(p)) return;  // an altitude that is no number leaves the needle where it was
    s.cabin_diff_psi = to_f32(p);
    // The needle is in thousandths of a psi, so 7.006 psi reads about 7006 on the 0..15000 dial. A
    // negative differential pins the needle at 0, while `cabin_diff_psi` keeps the negative value.
    s.cabin_diff_needle = p < 0.0 ? 0 : to_integer<int32_t>(1000.0 * p);
}

// --- Regime and cabin rate (pressu_vsi_tz) -------------------------------------------------------

// One confirmation timer serves both differential limits: the regime changes only once
// its condition has held past the deadline.
bool confirmed(TickTimer t, double tick) {
    // The first call starts the 36-tick span. Because both limits share the timer, a span already
    // running carries over between them.
    if (!is_on(t.running)) start(t, tick, regime_confirmation_ticks);
    if (!past_deadline(t, tick)) return false;
    t.running = 0;
    return true;
}

// While a limit's condition holds but is not yet confirmed, the regime stays as it was. After a
// confirmation the timer stops, so if the condition still holds the next update starts a new span.
// Leaving both conditions resets the regime and the timer at once.
void step_regime(AircraftState& s, double tick) {
    const bool supply = air_supply_available(s);
    const double p = s.cabin_diff_psi;
    if (supply && p > max_diff_start_psi) {
        if (!confirmed(regime_timer(s), tick)) return;
        s.cabin_regime = p > above_max_diff_psi ? regime_max_diff
                         : p > at_max_diff_psi  ? regime_at_max_diff
                                                : regime_normal;
    } else if (supply && p < min_diff_psi) {
        if (confirmed(regime_timer(s), tick)) s.cabin_regime = regime_min_diff;
    } else {
        s.cabin_regime = regime_normal;
        s.cabin_regime_timer_running = 0;
    }
}

// Controlled, the cabin climbs or descends at the selected rate toward its setting; at a
// differential limit it follows the aircraft, at no less than the selected rate.
int16_t controlled_rate(const AircraftState& s) {
    // Example for the normal regime: setting 8000 ft, cabin 7000 ft, rate 500 fpm gives +500; a
    // cabin within 1 ft of the setting gives 0.
    const int16_t r = s.cabin_rate_setting_fpm;
    const double z = s.cabin_altitude_ft;
    // The aircraft's vertical speed is clamped to ±2000 fpm. At maximum differential, v = 1200
    // with r = 500 gives 1200, and v = 300 gives 500. At minimum differential, v = -1500 gives
    // -1500, and v = -200 gives -500.
    const double v = std::clamp(s.vsi_vertical_speed_fpm, -climb_limit_fpm, climb_limit_fpm);
    switch (s.cabin_regime) {
        case regime_normal:
            if (z < s.cabin_alt_setting_ft - altitude_tolerance_ft) return r;
            if (z > s.cabin_alt_setting_ft + altitude_tolerance_ft) return static_cast<int16_t>(-r);
            return 0;
        case regime_max_diff: return v <= r ? r : to_integer<int16_t>(v);
        case regime_min_diff: return v >= -r ? static_cast<int16_t>(-r) : to_integer<int16_t>(v);
        default: return 0;
    }
}

// Uncontrolled, a pressurised cabin returns to the aircraft's altitude.
int16_t returning_rate(const AircraftState& s, double aircraft_altitude_ft) {
    // An unpressurised cabin gets no rate here; `step_cabin_altitude` sets its altitude to the
    // aircraft's directly.
    if (!is_on(s.cabin_pressurised)) return 0;
    if (s.cabin_altitude_ft > aircraft_altitude_ft + altitude_tolerance_ft) return -unpressurised_rate_fpm;
    if (s.cabin_altitude_ft < aircraft_altitude_ft - altitude_tolerance_ft) return unpressurised_rate_fpm;
    return 0;
}

void step_cabin_rate(AircraftState& s) {
    // Control needs the aircraft airborne, every exit shut and air supplied. DC power is not part
    // of this test.
    const bool controlled = airborne() && refresh(exit_open) == 0.0 && air_supply_available(s);
    s.cabin_rate_fpm = controlled ? controlled_rate(s) : returning_rate(s, refresh(altitude));
}

// --- Cabin altitude (pressu_alti_tz) -------------------------------------------------------------

void climb_cabin(AircraftState& s) {
    // Each update adds a thousandth of the rate in feet: 500 fpm moves the cabin 0.5 ft per
    // update.
    s.cabin_altitude_ft = to_f32(s.cabin_altitude_ft + s.cabin_rate_fpm / 1000.0);
}

void step_cabin_altitude(AircraftState& s) {
    const double h = refresh(altitude);
    if (!std::isfinite(h)) return;  // an altitude that is not a number leaves the cabin where it was
    const double exit = refresh(exit_open);
    // While pressurised, a normal regime holds once the cabin exactly equals its setting. The
    // other regimes hold only while the aircraft's vertical speed is exactly 0.
    if (air_supply_available(s) && is_on(s.dc_bus_powered) && exit == 0.0 && airborne()) {
        s.cabin_pressurised = 1;
        const bool holding = s.cabin_regime == regime_normal ? s.cabin_altitude_ft == s.cabin_alt_setting_ft
                                                             : s.vsi_vertical_speed_fpm == 0.0;
        if (!holding) climb_cabin(s);
        return;
    }
    // An open exit clears the pressurised flag, so in the same update the cabin altitude jumps to
    // the aircraft's.
    if (exit > 0.0) s.cabin_pressurised = 0;
    // A pressurised cabin that has lost its supply returns at the `returning_rate`, using the rate
    // `pressu_vsi_tz` last computed. Within 1 ft it snaps to the aircraft's altitude and stops
    // counting as pressurised.
    if (is_on(s.cabin_pressurised) && std::abs(s.cabin_altitude_ft - h) > altitude_tolerance_ft) {
        climb_cabin(s);
    } else {
        s.cabin_altitude_ft = to_f32(h);
        s.cabin_pressurised = 0;
    }
}

// The short pointer turns once per 1000 ft, the long one once per 10000 ft; each stays
// within one turn (-10..10) at any altitude.
void set_altimeter_pointers(AircraftState& s) {
    // Example at 12345 ft: long pointer 12.345 - 10 = 2.345, short pointer 123.45 - 120 = 3.45. At
    // -500 ft, `trunc` rounds toward zero, giving -0.5 and -5, which lie on the dial's negative
    // turn.
    const double z = s.cabin_altitude_ft;
    s.cabin_alti_long_pointer = z / 1000.0 - 10.0 * std::trunc(z / 10000.0);
    s.cabin_alti_short_pointer = z / 100.0 - 10.0 * std::trunc(z / 1000.0);
    // At 1013 hPa the offset is -2. Each 0.5 hPa step moves it by 42.5, so 1013.5 gives 40.5.
    s.cabin_alti_scale_offset = (s.cabin_baro_setting - 1013.0) * 20.0 * 4.25 - 2.0;
}

namespace altimeter {
// The night face and the night pointers are elements 5 to 8, shown together as one run; the day
// setting strip is element 4 and the night one element 9.
constexpr int day_setting_window = 4, night_face = 5, night_pointers_last = 8, night_setting_window = 9;
}

void cabin_altimeter_pre_update(GAUGEHDR& g, AircraftState& s) {
    static constinit ImagesWritten<> written;
    ShownImages images;
    using namespace altimeter;
    const bool night = is_on(s.panel_night_lighting);
    images.set_run(night_face, night_pointers_last, night);
    // The altitude is stepped before the pointers are set, so they show this update's cabin
    // altitude.
    step_cabin_altitude(s);
    set_altimeter_pointers(s);
    const bool window = window_open(setting_window(s), refresh(tick_counter));
    images.set(day_setting_window, window && !night);
    images.set(night_setting_window, window && night);
    written.write(g, images);
}

void lower_baro_setting(AircraftState& s) {
    if (s.cabin_baro_setting > baro_lowest_hpa) s.cabin_baro_setting -= baro_step_hpa;
    open_window(setting_window(s), setting_window_ticks);
}
void raise_baro_setting(AircraftState& s) {
    if (s.cabin_baro_setting < baro_highest_hpa) s.cabin_baro_setting += baro_step_hpa;
    open_window(setting_window(s), setting_window_ticks);
}

// --- Climb and differential indicators -------------------------------------------------------------

// The night face and needle of both indicators (elements 2 and 3).
void show_night_indicator(GAUGEHDR& g, const AircraftState& s) {
    // Both indicator gauges call this function, so they share this one static `written`.
    static constinit ImagesWritten<2> written;
    ShownImages images;
    images.set(2, is_on(s.panel_night_lighting));
    images.set(3, is_on(s.panel_night_lighting));
    written.write(g, images);
}

void climb_indicator_pre_update(GAUGEHDR& g, AircraftState& s) {
    // The regime is stepped before the rate, so the rate uses this update's regime.
    step_regime(s, refresh(tick_counter));
    step_cabin_rate(s);
    show_night_indicator(g, s);
}

void differential_indicator_pre_update(GAUGEHDR& g, AircraftState& s) {
    step_differential(s);
    show_night_indicator(g, s);
}

// --- Controller (pressu_cabinctrl_tz) ------------------------------------------------------------

// The AIRPLANE ALT. AT MAX. DIFF. disc turns with the setting only within its dial.
void controller_pre_update(GAUGEHDR& g, AircraftState& s) {
    // Element 3 is the second disc, shown only while the disc window is open.
    set_shown(g, 3, window_open(disc_window(s), refresh(tick_counter)));
    // The setting maps to 190 at -1000 ft and to 410 at 10000 ft. Between 170 and 390, for example
    // at 5000 ft (310), the angle is 100 × 1.4372 = 143.72. Above 9000 ft the dial passes 390 and
    // the angle keeps its last value.
    const double dial = 210.0 + 0.02 * s.cabin_alt_setting_ft;
    s.cabin_max_diff_dial = static_cast<float>(dial);
    if (dial >= 170.0 && dial <= 390.0) s.cabin_max_diff_angle = static_cast<float>((dial - 210.0) * 1.4372);
}

void lower_altitude_setting(AircraftState& s) {
    // Any change of the altitude setting, even one stopped at a limit, also opens the disc window.
    if (s.cabin_alt_setting_ft > setting_lowest_ft) s.cabin_alt_setting_ft -= setting_step_ft;
    open_window(disc_window(s), disc_window_ticks);
}
void raise_altitude_setting(AircraftState& s) {
    if (s.cabin_alt_setting_ft < setting_highest_ft) s.cabin_alt_setting_ft += setting_step_ft;
    open_window(disc_window(s), disc_window_ticks);
}
void lower_rate_setting(AircraftState& s) {
    if (s.cabin_rate_setting_fpm > rate_lowest_fpm) s.cabin_rate_setting_fpm -= rate_step_fpm;
}
void raise_rate_setting(AircraftState& s) {
    if (s.cabin_rate_setting_fpm < rate_highest_fpm) s.cabin_rate_setting_fpm += rate_step_fpm;
}

// --- Panel (pressu_cabinxs_tz) -------------------------------------------------------------------

namespace cabin_panel {
// The lever images F, A and O are elements 2, 3 and 4; `show_only` picks among them by their
// offset from `lever_f`.
constexpr int excess_lamp = 1, lever_f = 2, lever_o = 4, ground_closed = 5, ground_open = 6, manual_closed = 7,
              manual_open = 8;
}

bool held_at_o(uint8_t manual) { return manual >= 1 && manual <= manual_o_throw; }

void hold_manual_regulation_at_o(uint8_t& manual) {
    // Acts only from F or A, so repeated clicks while the lever is already at O do not reset its
    // count.
    if (manual != manual_f && manual != manual_a) return;
    sound_play(Sound::click, false);
    manual = manual_o_throw;
}

// The lever's images F, A, O (O while it springs back).
int manual_lever_image(uint8_t manual) {
    if (manual == manual_f) return 0;
    if (manual == manual_a) return 1;
    // Any value from 11 to 99 gives -1.
    return held_at_o(manual) ? 2 : -1;
}

void step_manual_regulation(ShownImages& images, AircraftState& s, bool dc) {
    using namespace cabin_panel;
    uint8_t& manual = s.cabin_manual_regulation;
    // The lever counts down whether or not DC is on.
    if (held_at_o(manual)) --manual;
    images.show_only(lever_f, lever_o, manual_lever_image(manual));
    // The indicator latches: O opens it, F closes it, and A leaves it as it is. Without DC it does
    // not change and both of its images are hidden.
    if (dc && held_at_o(manual)) s.cabin_manual_valve_indicator = 1;
    if (dc && manual == manual_f) s.cabin_manual_valve_indicator = 0;
    images.set(manual_closed, dc && s.cabin_manual_valve_indicator == 0);
    images.set(manual_open, dc && s.cabin_manual_valve_indicator == 1);
}

// The ground valve is open on the ground below take-off power; it takes 150 ticks to
// move, and ends where the condition of that moment says.
void step_ground_valve(ShownImages& images, AircraftState& s, bool dc, double tick) {
    using namespace cabin_panel;
    // The wanted position is evaluated afresh each update, and without DC it is always closed.
    const bool wanted_open = refresh(on_ground) == 1.0 && refresh(throttle_1) < take_off_throttle &&
                             refresh(throttle_2) < take_off_throttle && dc;
    uint8_t& valve = s.cabin_ground_valve;
    if (valve == ground_valve_moving) {
        // Example: on the ground at idle, a closed valve starts moving at tick 1000 with deadline
        // 1150. At tick 1151 it becomes open, unless the condition has changed by then, in which
        // case it ends closed. Both of its images stay hidden while it moves.
        if (past_deadline(ground_valve_timer(s), tick)) {
            valve = wanted_open ? ground_valve_open : ground_valve_closed;
            s.cabin_ground_valve_timer_running = 0;
        }
    } else if ((wanted_open && valve == ground_valve_closed) || (!wanted_open && valve == ground_valve_open)) {
        valve = ground_valve_moving;
        start(ground_valve_timer(s), tick, ground_valve_travel_ticks);
    }
    images.set(ground_closed, dc && valve == ground_valve_closed);
    images.set(ground_open, dc && valve == ground_valve_open);
}

void step_excess_altitude(ShownImages& images, AircraftState& s, bool dc) {
    // The excess warning needs DC power and a cabin above 10500 ft.
    s.cabin_excess_altitude = dc && s.cabin_altitude_ft > excess_cabin_altitude_ft;
    images.set(cabin_panel::excess_lamp, is_on(s.cabin_excess_altitude));
    if (is_on(s.cabin_excess_altitude)) {
        if (s.cabin_excess_alarm == request_idle) s.cabin_excess_alarm = request_raised;
    } else if (s.cabin_excess_alarm == request_announced) {
        s.cabin_excess_alarm = request_idle;
    }
}

void cabin_panel_pre_update(GAUGEHDR& g, AircraftState& s) {
    static constinit ImagesWritten<> written;
    ShownImages images;
    const bool dc = is_on(s.dc_bus_powered);
    // The order of these steps affects only which images they set; each one writes its own state.
    step_manual_regulation(images, s, dc);
    step_ground_valve(images, s, dc, refresh(tick_counter));
    step_excess_altitude(images, s, dc);
    written.write(g, images);
}

// --- Element data ----------------------------------------------------------------------------------

constexpr uint32_t image = transparent;
constexpr uint32_t hidden_image = transparent | hidden;
constexpr uint32_t lamp = transparent | erase | bright | hidden;
constexpr uint32_t pointer = transparent | erase | filtered;

// Twelve points covering the whole setting range, from -1000 to 10000 ft.
constexpr NONLINEARITY setting_dial[] = {
    {{79, 139}, -1000, 0}, {{70, 106}, 0, 0},     {{74, 73}, 1000, 0},   {{93, 42}, 2000, 0},
    {{121, 21}, 3000, 0},  {{158, 13}, 4000, 0},  {{194, 20}, 5000, 0},  {{222, 42}, 6000, 0},
    {{238, 66}, 7000, 0},  {{244, 96}, 8000, 0},  {{241, 122}, 9000, 0}, {{230, 146}, 10000, 0},
};
// The rate setting runs from 50 to 2000 fpm through three points, with 500 at the middle point.
constexpr NONLINEARITY rate_dial[] = {
    {{22, 188}, 50, 0}, {{43, 138}, 500, 0}, {{63, 188}, 2000, 0},
};
// Two turns: -10..0 and 0..10 each once round the dial.
constexpr NONLINEARITY altimeter_dial[] = {
    {{99, 7}, -10, 0},  {{152, 25}, -9, 0}, {{185, 70}, -8, 0}, {{185, 176}, -7, 0}, {{151, 170}, -6, 0},
    {{99, 189}, -5, 0}, {{46, 171}, -4, 0}, {{13, 126}, -3, 0}, {{13, 70}, -2, 0},   {{45, 25}, -1, 0},
    {{99, 7}, 0, 0},    {{152, 25}, 1, 0},  {{185, 70}, 2, 0},  {{185, 176}, 3, 0},  {{151, 170}, 4, 0},
    {{99, 189}, 5, 0},  {{46, 171}, 6, 0},  {{13, 126}, 7, 0},  {{13, 70}, 8, 0},    {{45, 25}, 9, 0},
    {{99, 7}, 10, 0},
};
// Covers ±2000 fpm, the range to which the vertical speed is clamped in `controlled_rate`.
constexpr NONLINEARITY climb_dial[] = {
    {{130, 66}, -2000, 0}, {{114, 99}, -1500, 0}, {{92, 118}, -1000, 0}, {{38, 112}, -500, 0}, {{10, 66}, 0, 0},
    {{37, 18}, 500, 0},    {{92, 13}, 1000, 0},   {{115, 32}, 1500, 0},  {{130, 66}, 2000, 0},
};
// Thousandths of a psi: 0 to 15000 spans 0 to 15 psi.
constexpr NONLINEARITY differential_dial[] = {
    {{96, 15}, 0, 0}, {{114, 102}, 5000, 0}, {{23, 102}, 10000, 0}, {{43, 14}, 15000, 0},
};

// These read the state for the element lambdas; `level` gives a constant 0 for the strip's last
// channel.
double max_diff_angle() { return state.cabin_max_diff_angle; }
double scale_offset() { return state.cabin_alti_scale_offset; }
double level() { return 0.0; }

// The AIRPLANE ALT. AT MAX. DIFF. disc and its second disc.
constexpr ElementSpec disc(int32_t bitmap, PIXPOINT at, uint32_t flags) {
    return sprite(bitmap, {.at = at, .texture_centre = {64, 64}, .flags = flags}, fixed, fixed,
                  scaled([] { return max_diff_angle(); }, 1.0));
}

// The altimeter's setting scale and its magnified window: a strip that slides with the
// setting and does not turn.
constexpr ElementSpec setting_strip(int32_t bitmap, PIXPOINT at, uint32_t flags) {
    return sprite(bitmap, {.at = at, .texture_centre = {16, 8}, .flags = flags}, fixed,
                  scaled([] { return scale_offset(); }, 1.0), scaled([] { return level(); }, 1.0));
}

// Repeats while the button is held, so a held click keeps stepping a setting until it reaches its
// limit.
constexpr uint32_t held = MOUSE_LEFTSINGLE | MOUSE_DOWN_REPEAT;

}  // namespace

// The three click areas throw REGUL. MANU. to F, to A, or to the spring-loaded O.
ZV_GAUGE(pressu_cabinxs_tz,
         {.width_mm = 272, .callback = on_pre_update([](GAUGEHDR& g) { cabin_panel_pre_update(g, state); })},
         elements({
             background(22336, transparent | luminous),
             icon(512, {129, 152}, lamp),            // ALTI. CAB. EXCESS.
             icon(20784, {227, 44}, image),          // REGUL. MANU. at F
             icon(20608, {227, 54}, hidden_image),   //   A
             icon(20736, {227, 58}, hidden_image),   //   O
             icon(22288, {28, 113}, hidden_image),   // ground valve closed
             icon(22272, {28, 113}, hidden_image),   //   open
             icon(22320, {220, 113}, hidden_image),  // manual regulation closed
             icon(22304, {220, 113}, hidden_image),  //   open
         }),
         areas({
             area({214, 30, 37, 20}, CURSOR_UPARROW, MOUSE_LEFTSINGLE, [] { move_switch(state.cabin_manual_regulation, manual_f); }),
             area({214, 50, 37, 20}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { move_switch(state.cabin_manual_regulation, manual_a); }),
             area({214, 70, 37, 20}, CURSOR_UPARROW, MOUSE_LEFTSINGLE, [] { hold_manual_regulation_at_o(state.cabin_manual_regulation); }),
         }));

// These gauges draw a background only and have no update callback.
ZV_GAUGE(pressu_light1_tz, {.width_mm = 5}, elements({background(22464)}));
ZV_GAUGE(pressu_light2_tz, {.width_mm = 5}, elements({background(22480)}));
ZV_GAUGE(pressu_light3_tz, {.width_mm = 241}, elements({background(22496)}));

// Clicking the disc opens its window without changing the setting.
ZV_GAUGE(pressu_cabinctrl_tz,
         {.width_mm = 203, .callback = on_pre_update([](GAUGEHDR& g) { controller_pre_update(g, state); })},
         elements({
             background(22896, transparent | luminous),
             disc(22912, {128, 138}, transparent),
             needle(22880, {.pivot = {155, 100}, .bitmap_pivot = {4, 4}, .flags = pointer, .table = table(setting_dial)},
                    [] { return state.cabin_alt_setting_ft; }),
             disc(24592, {106, 138}, transparent | hidden),
             needle(24624, {.pivot = {43, 167}, .bitmap_pivot = {4, 4}, .flags = pointer, .table = table(rate_dial)},
                    [] { return state.cabin_rate_setting_fpm; }),
         }),
         areas({
             area({225, 131, 40, 73}, CURSOR_DOWNARROW, held, [] { lower_altitude_setting(state); }),
             area({265, 131, 40, 73}, CURSOR_UPARROW, held, [] { raise_altitude_setting(state); }),
             area({3, 131, 40, 73}, CURSOR_DOWNARROW, held, [] { lower_rate_setting(state); }),
             area({43, 131, 40, 73}, CURSOR_UPARROW, held, [] { raise_rate_setting(state); }),
             area({115, 118, 80, 80}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { open_window(disc_window(state), disc_window_ticks); }),
         }));

// Elements 1 to 4 form the day set and elements 5 to 9 the night set, matching the indices in
// `altimeter`.
ZV_GAUGE(pressu_alti_tz,
         {.width_mm = 198, .callback = on_pre_update([](GAUGEHDR& g) { cabin_altimeter_pre_update(g, state); })},
         elements({
             background(22608, transparent | luminous),
             setting_strip(22640, {149, 78}, image),
             needle(22576, {.pivot = {99, 95}, .bitmap_pivot = {4, 4}, .flags = pointer, .table = table(altimeter_dial)},
                    [] { return state.cabin_alti_long_pointer; }),
             needle(22544, {.pivot = {99, 95}, .bitmap_pivot = {4, 4}, .flags = pointer, .table = table(altimeter_dial)},
                    [] { return state.cabin_alti_short_pointer; }),
             setting_strip(22816, {133, 67}, hidden_image),
             icon(22624, {0, 0}, hidden_image),  // night face
             setting_strip(22784, {149, 78}, hidden_image),
             needle(22592, {.pivot = {99, 95}, .bitmap_pivot = {4, 4}, .flags = pointer | hidden, .table = table(altimeter_dial)},
                    [] { return state.cabin_alti_long_pointer; }),
             needle(22560, {.pivot = {99, 95}, .bitmap_pivot = {4, 4}, .flags = pointer | hidden, .table = table(altimeter_dial)},
                    [] { return state.cabin_alti_short_pointer; }),
             setting_strip(22848, {133, 67}, hidden_image),
         }),
         areas({
             area({0, 164, 19, 34}, CURSOR_DOWNARROW, held, [] { lower_baro_setting(state); }),
             area({19, 164, 19, 34}, CURSOR_UPARROW, held, [] { raise_baro_setting(state); }),
         }));

// The needle shows `cabin_rate_fpm`; elements 2 and 3 are the night face and night needle that
// `show_night_indicator` switches.
ZV_GAUGE(pressu_vsi_tz,
         {.width_mm = 137, .callback = on_pre_update([](GAUGEHDR& g) { climb_indicator_pre_update(g, state); })},
         elements({
             background(24896, transparent | luminous),
             needle(24864, {.pivot = {69, 66}, .bitmap_pivot = {4, 4}, .flags = pointer, .table = table(climb_dial)},
                    [] { return state.cabin_rate_fpm; }),
             icon(24912, {0, 0}, hidden_image),  // night face
             needle(24880, {.pivot = {69, 66}, .bitmap_pivot = {4, 4}, .flags = pointer | hidden, .table = table(climb_dial)},
                    [] { return state.cabin_rate_fpm; }),
         }),
         no_areas);

// The needle shows `cabin_diff_needle` in thousandths of a psi; elements 2 and 3 are switched for
// night lighting.
ZV_GAUGE(pressu_psi_tz,
         {.width_mm = 137, .callback = on_pre_update([](GAUGEHDR& g) { differential_indicator_pre_update(g, state); })},
         elements({
             background(24832, transparent | luminous),
             needle(24688, {.pivot = {69, 66}, .bitmap_pivot = {4, 4}, .flags = pointer, .table = table(differential_dial)},
                    [] { return state.cabin_diff_needle; }),
             icon(24848, {0, 0}, hidden_image),  // night face
             needle(24704, {.pivot = {69, 66}, .bitmap_pivot = {4, 4}, .flags = pointer | hidden, .table = table(differential_dial)},
                    [] { return state.cabin_diff_needle; }),
         }),
         no_areas);

}  // namespace zentavio
