// The "START AND FAILURES STATUS" panel: fifteen options with ON and OFF buttons, delays in
// minutes and airspeed thresholds in knots, VALID and EXIT.
//
// An option is 0 off, 2 selected (ON clicked, waiting for VALID) or 1 active. Switching an
// option on needs VALID; switching it off takes effect at once. Failures are injected by
// writing the failed systems' own variables and by sending the simulator its engine
// failures; the easy start, cold start and the automatic options set the cockpit's switches.
//
// The panel works only while its gauge is live: the easy start and the failures advance on
// its pre-update.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>

#include "module/elements.h"
#include "module/gauge_definition.h"
#include "module/host_services.h"
#include "module/numeric.h"
#include "module/state.h"
#include "systems/failures/start_configurations.h"
#include "systems/shown_images.h"

namespace zentavio {

namespace {

using S = AircraftState;
using Option = uint8_t S::*;
using Setting = uint8_t S::*;

constexpr uint8_t off = 0;
constexpr uint8_t active = 1;
constexpr uint8_t selected = 2;
constexpr uint8_t waiting_for_valid = 2;
constexpr uint8_t setting_maximum = 255;
constexpr uint8_t master_onboard = 2;  // RESEAU BORD
constexpr uint8_t servo_selector_red = 2;

constexpr double seconds_per_minute = 60.0;
constexpr double seconds_per_day = 86400.0;
constexpr double shown_minute_rounding = 0.99;
constexpr double typical_2_from_kt = 130.0;
constexpr double typical_2_flaps_above_deg = 15.0;
constexpr uint16_t first_random_selection_after_s = 56;
constexpr uint16_t random_selection_every_s = 1080;
constexpr uint8_t random_types = 9;
constexpr uint32_t failure_value = 1;  // value of the simulator's engine failure events

MODULE_VAR time_of_day = sim_var(var::time_of_day_s);
MODULE_VAR airspeed = sim_var(var::indicated_airspeed_kt);
MODULE_VAR engine_1_failure = sim_var(564);  // 0.0 = not failed
MODULE_VAR engine_2_failure = sim_var(574);
MODULE_VAR exit_open = sim_var(var::exit_open);
MODULE_VAR flap_angle = sim_var(var::flap_angle_deg);

constexpr Option options[] = {
    &S::opt_easy_start,        &S::opt_cold_start,       &S::opt_engine_1_fail,   &S::opt_engine_1_fire,
    &S::opt_engine_2_fail,     &S::opt_gen_1_fail,       &S::opt_gen_2_fail,      &S::opt_green_fail,
    &S::opt_typical_events_1,  &S::opt_typical_events_2, &S::opt_random_failures, &S::opt_cancel_all,
    &S::opt_engines_autostart, &S::opt_elec_auto,        &S::opt_hyd_air_auto,
};

// An option with a delay: its setting in minutes, the minutes shown and when it was validated.
struct TimedFailure {
    Option option;
    Setting minutes;
    uint8_t S::*shown;
    uint32_t S::*armed_at;
};

constexpr TimedFailure engine_1_fail{&S::opt_engine_1_fail, &S::set_engine_1_fail_min,
                                     &S::left_engine_1_fail_min, &S::armed_at_engine_1_fail};
constexpr TimedFailure engine_1_fire{&S::opt_engine_1_fire, &S::set_engine_1_fire_min,
                                     &S::left_engine_1_fire_min, &S::armed_at_engine_1_fire};
constexpr TimedFailure engine_2_fail{&S::opt_engine_2_fail, &S::set_engine_2_fail_min,
                                     &S::left_engine_2_fail_min, &S::armed_at_engine_2_fail};
constexpr TimedFailure gen_1_fail{&S::opt_gen_1_fail, &S::set_gen_1_fail_min, &S::left_gen_1_fail_min,
                                  &S::armed_at_gen_1_fail};
constexpr TimedFailure gen_2_fail{&S::opt_gen_2_fail, &S::set_gen_2_fail_min, &S::left_gen_2_fail_min,
                                  &S::armed_at_gen_2_fail};
constexpr TimedFailure green_fail{&S::opt_green_fail, &S::set_green_fail_min, &S::left_green_fail_min,
                                  &S::armed_at_green_fail};

constexpr TimedFailure timed_failures[] = {engine_1_fail, engine_1_fire, engine_2_fail,
                                           gen_1_fail,    gen_2_fail,    green_fail};

// --- Time ----------------------------------------------------------------------------------

uint32_t whole_seconds(double time_of_day_s) { return to_integer<uint32_t>(time_of_day_s); }

// Seconds from `since` to now. Times of day wrap at midnight: a negative difference adds a
// day; a clock set back further starts the timing again now. A time of day that is not a
// number lets no time pass.
double seconds_since(uint32_t& since, double now) {
    if (!std::isfinite(now)) return 0.0;
    double elapsed = now - static_cast<double>(since);
    if (elapsed < 0.0) elapsed += seconds_per_day;
    if (elapsed < 0.0) {
        since = whole_seconds(now);
        elapsed = std::max(0.0, now - static_cast<double>(since));
    }
    return elapsed;
}

bool is_due(S& s, const TimedFailure& f, double now) {
    return seconds_since(s.*f.armed_at, now) >= seconds_per_minute * (s.*f.minutes);
}

// The minutes left, counted on the clock's minutes from the one of validation.
uint8_t minutes_left(uint32_t armed_at, double elapsed, uint8_t minutes) {
    const double clock_minutes = (static_cast<double>(armed_at) + elapsed) / seconds_per_minute;
    const double armed_minute = static_cast<double>(armed_at / 60);
    const double left = std::floor(minutes - (clock_minutes - armed_minute) + shown_minute_rounding);
    return to_integer<uint8_t>(std::clamp(left, 0.0, static_cast<double>(minutes)));
}

// --- Buttons ---------------------------------------------------------------------------------

void switch_on(uint8_t& option) {
    if (option == off) option = selected;
}

void lower(uint8_t& setting) {
    if (setting > 0) --setting;
}

void raise(uint8_t& setting) {
    if (setting < setting_maximum) ++setting;
}

void validate(S& s) {
    if (s.validation_pending == waiting_for_valid) {
        const uint32_t now = whole_seconds(refresh(time_of_day));
        s.validation_pending = 0;
        for (const TimedFailure& f : timed_failures) {
            if (s.*f.option == selected) s.*f.armed_at = now;
        }
        for (Option o : options) {
            if (s.*o == selected) s.*o = active;
        }
    }
    s.options_sum_validated = s.options_sum;
}

// --- Pre-update ------------------------------------------------------------------------------

// Highlight icons by element and the options that light them.
struct Highlight {
    int element;
    Option option;
    Option or_option = nullptr;
};

constexpr int valid_frame = 1;

// clang-format off
constexpr Highlight highlights[] = {
    {2,  &S::opt_hyd_air_auto},
    {3,  &S::opt_elec_auto},
    {5,  &S::opt_engines_autostart},
    {6,  &S::opt_cancel_all},
    {7,  &S::opt_random_failures},
    {8,  &S::opt_typical_events_2},
    {9,  &S::opt_typical_events_1},
    {12, &S::opt_green_fail},
    {13, &S::opt_green_fail},
    {14, &S::opt_gen_2_fail},
    {15, &S::opt_gen_1_fail},
    {16, &S::opt_gen_1_fail, &S::opt_gen_2_fail},
    {19, &S::opt_engine_2_fail},
    {20, &S::opt_engine_2_fail},
    {21, &S::opt_engine_1_fire},
    {22, &S::opt_engine_1_fail},
    {23, &S::opt_engine_1_fail, &S::opt_engine_1_fire},
    {24, &S::opt_cold_start},
    {25, &S::opt_easy_start},
};
// clang-format on

constexpr bool lit(const S& s, const Highlight& h) {
    return s.*h.option >= active || (h.or_option && s.*h.or_option >= active);
}

// The tables are walked at compile time (one expression per row): the panel runs on
// every cycle, and with each row's element and options known the loop disappears.
template <size_t... Row>
void show_highlights(ShownImages& shown, const S& s, std::index_sequence<Row...>) {
    (shown.set(highlights[Row].element, lit(s, highlights[Row])), ...);
}

void show_highlights(GAUGEHDR& g, const S& s) {
    static constinit ImagesWritten<> written;
    ShownImages shown;
    show_highlights(shown, s, std::make_index_sequence<std::size(highlights)>{});
    shown.set(valid_frame, s.validation_pending == waiting_for_valid);
    written.write(g, shown);
}

template <size_t... Row>
unsigned options_sum(const S& s, std::index_sequence<Row...>) {
    return (0u + ... + (s.*options[Row]));
}

void sum_options(S& s) {
    const unsigned sum = options_sum(s, std::make_index_sequence<std::size(options)>{});
    s.options_sum = static_cast<uint8_t>(sum);
    if (s.options_sum > s.options_sum_validated) s.validation_pending = waiting_for_valid;
    if (s.options_sum < s.options_sum_validated) s.options_sum_validated = s.options_sum;
}

void clear_engine_and_system_failures(S& s) {
    s.opt_engine_1_fail = s.opt_engine_1_fire = s.opt_engine_2_fail = off;
    s.opt_gen_1_fail = s.opt_gen_2_fail = s.opt_green_fail = off;
}

// Both engines run: the aircraft goes on its own network.
void end_engine_start(S& s, Configuration c) {
    s.master_switch_pos = master_onboard;
    apply_engines_running_rows(s, c);
    s.opt_easy_start = off;
}

void easy_start(S& s) {
    if (s.opt_easy_start != active) return;
    if (refresh(exit_open) == 1.0) {
        send(event::exit_select);
        send(event::exit_select_first);
    }
    if (s.forward_door_position > 0.0) s.forward_door_switch = 0;
    s.stairs_switch = 0;
    clear_engine_and_system_failures(s);
    s.engine_1_fire_state = 0;
    s.opt_cold_start = s.opt_engines_autostart = off;
    apply_configuration(s, Configuration::easy_start);
    if (engine_start_step(s)) end_engine_start(s, Configuration::easy_start);
}

void cold_start(S& s) {
    if (s.opt_cold_start != active) return;
    apply_configuration(s, Configuration::cold_start);
    s.opt_cold_start = off;
}

void engines_autostart(S& s) {
    if (s.opt_engines_autostart != active) return;
    clear_engine_and_system_failures(s);
    s.opt_easy_start = s.opt_cold_start = off;
    apply_configuration(s, Configuration::engines_autostart);
    if (engine_start_step(s)) end_engine_start(s, Configuration::engines_autostart);
}

void elec_auto(S& s) {
    if (s.opt_elec_auto != active) return;
    s.opt_gen_1_fail = s.opt_gen_2_fail = s.opt_cold_start = off;
    apply_configuration(s, Configuration::elec_auto);
}

// With the green circuit failed, the servo controls go to the red circuit.
void hyd_air_auto(S& s) {
    if (s.opt_hyd_air_auto != active || s.opt_green_fail == off) return;
    s.servo_selector_pos = servo_selector_red;
    s.red_pump_selector = 1;
}

template <size_t row>  // one for each failure, so its variables are constants
void update_shown_minutes(S& s, double now) {
    const TimedFailure& f = timed_failures[row];
    uint8_t& shown = s.*f.shown;
    const uint8_t minutes = s.*f.minutes;
    if (s.*f.option != active) {
        shown = minutes;
        return;
    }
    const double elapsed = seconds_since(s.*f.armed_at, now);
    if (elapsed >= seconds_per_minute * minutes) return;  // the last value shown stays
    if (shown > 0) shown = minutes_left(s.*f.armed_at, elapsed, minutes);
}

// The failures are walked at compile time (one expression per failure).
template <size_t... row>
void update_shown_minutes(S& s, double now, std::index_sequence<row...>) {
    (update_shown_minutes<row>(s, now), ...);
}

void fail_engine(MODULE_VAR& failure, uint32_t failure_event) {
    if (value_of(failure) == 0.0) send(failure_event, failure_value);
}

struct Inputs {
    double now;
    double airspeed_kt;
};

bool engine_failure_due(S& s, const TimedFailure& f, Setting knots, const Inputs& in) {
    return s.*f.option == active && is_due(s, f, in.now) && s.*knots <= in.airspeed_kt;
}

void trigger_generator(S& s, const TimedFailure& f, uint8_t& generator_failed, double now) {
    if (s.*f.option != active) {
        generator_failed = 0;
        return;
    }
    s.opt_elec_auto = off;
    if (is_due(s, f, now) && generator_failed == 0) generator_failed = 1;
}

void trigger_failures(S& s, const Inputs& in) {
    if (engine_failure_due(s, engine_1_fail, &S::set_engine_1_fail_kt, in)) {
        fail_engine(engine_1_failure, event::engine_1_failure_toggle);
    }
    if (engine_failure_due(s, engine_2_fail, &S::set_engine_2_fail_kt, in)) {
        fail_engine(engine_2_failure, event::engine_2_failure_toggle);
    }
    if (engine_failure_due(s, engine_1_fire, &S::set_engine_1_fire_kt, in) && s.engine_1_fire_state == 0) {
        s.engine_1_fire_state = 1;
    }
    trigger_generator(s, gen_1_fail, s.gen1_failed, in.now);
    trigger_generator(s, gen_2_fail, s.gen2_failed, in.now);
    if (s.opt_green_fail == active) {
        s.opt_hyd_air_auto = off;
        if (is_due(s, green_fail, in.now)) s.hyd_green_loss_failure = 1;
    } else {
        s.hyd_green_loss_failure = 0;
    }
}

// clang-format off
void apply_random_failure(S& s) {
    switch (s.random_failure_type) {
        case 1: fail_engine(engine_1_failure, event::engine_1_failure_toggle); break;
        case 2:
        case 4: s.engine_1_fire_state = 1; break;
        case 3: fail_engine(engine_2_failure, event::engine_2_failure_toggle); break;
        case 5: s.gen1_failed = 1; break;
        case 6: s.gen2_failed = 1; break;
        case 7:
        case 8:
        case 9: s.hyd_pump_green_1_failed = s.hyd_pump_green_2_failed = 1; break;
        default: break;
    }
}
// clang-format on

// The counter runs 1..9 a cycle at a time; the failure type is its value on the cycle a
// selection falls due. The schedule starts when the counter leaves 0.
void random_failures(S& s, double now) {
    if (s.opt_random_failures != active) {
        s.random_counter = 0;
        return;
    }
    s.opt_elec_auto = s.opt_hyd_air_auto = off;
    if (s.random_counter == 0) {
        s.random_schedule_from_s = whole_seconds(now);
        s.random_next_delay_s = first_random_selection_after_s;
    }
    s.random_counter = s.random_counter >= random_types ? 1 : static_cast<uint8_t>(s.random_counter + 1);
    const double elapsed = std::floor(seconds_since(s.random_schedule_from_s, now));
    if (elapsed >= s.random_next_delay_s) {
        s.random_failure_type = s.random_counter;
        s.random_phase = s.random_phase == 0 ? 1 : 0;
        s.random_schedule_from_s = whole_seconds(now);
        s.random_next_delay_s = random_selection_every_s;
    }
    apply_random_failure(s);
}

void typical_events_2(S& s, double airspeed_kt) {
    if (s.opt_typical_events_2 != active) return;
    s.opt_elec_auto = s.opt_hyd_air_auto = s.opt_random_failures = off;
    if (airspeed_kt > typical_2_from_kt && s.opt_engine_1_fire == off && s.typical_2_fire_done == 0) {
        s.opt_engine_1_fire = active;  // with its stored settings and validation time
        s.typical_2_fire_done = 1;
    }
    if (refresh(flap_angle) > typical_2_flaps_above_deg) s.gen2_failed = 1;
}

void typical_events_1(S& s) {
    if (s.opt_typical_events_1 == active) s.hyd_green_leak_failure = 1;
}

// The random failures, the pump flags and the automatic options are left as they are.
void cancel_all(S& s) {
    if (s.opt_cancel_all != active) return;
    clear_engine_and_system_failures(s);
    s.engine_1_fire_state = 0;
    s.hyd_green_leak_failure = 0;
    s.opt_typical_events_1 = s.opt_typical_events_2 = off;
    s.typical_2_fire_done = 0;
    s.opt_cancel_all = off;
}

void failures_panel_step(GAUGEHDR& g, S& s) {
    show_highlights(g, s);
    sum_options(s);
    easy_start(s);
    cold_start(s);
    engines_autostart(s);
    elec_auto(s);
    hyd_air_auto(s);
    const double now = refresh(time_of_day);
    update_shown_minutes(s, now, std::make_index_sequence<std::size(timed_failures)>{});
    const Inputs in{.now = now, .airspeed_kt = refresh(airspeed)};
    lookup(engine_1_failure);
    lookup(engine_2_failure);
    trigger_failures(s, in);
    random_failures(s, now);
    typical_events_2(s, in.airspeed_kt);
    typical_events_1(s);
    cancel_all(s);
    if (s.options_sum_validated == s.options_sum) s.validation_pending = 0;
}

// --- Gauge -----------------------------------------------------------------------------------

constexpr uint32_t highlight = erase | bright | hidden;

constexpr StringStyle minutes_style{
    .size = {54, 26},
    .chars = 3,
    .fg_color = 0xFFFF00,
    .bg_color = 0x46231E,
    .hilite_color = 0xFFFF00,
};

// A three-digit readout; its source variable (the time of day) is not used.
template <Setting Value>
constexpr ElementSpec readout(PIXPOINT at) {
    return text(
        at, minutes_style, [](ELEMENT_HEADER& e) { return write_text(e, "%3d", int32_t{state.*Value}); },
        var::time_of_day_s);
}

constexpr int32_t button_width = 67;
constexpr int32_t button_height = 28;
constexpr uint32_t held = MOUSE_LEFTSINGLE | MOUSE_DOWN_REPEAT;

template <Setting Value>
constexpr std::array<AreaSpec, 2> minus_plus(PIXPOINT at) {
    return {
        area({at.x, at.y, button_width, button_height}, CURSOR_DOWNARROW, held, [] { lower(state.*Value); }),
        area({at.x + button_width, at.y, button_width, button_height}, CURSOR_UPARROW, held,
             [] { raise(state.*Value); })};
}

template <Option Value>
constexpr std::array<AreaSpec, 2> on_off(PIXPOINT at) {
    return {area({at.x, at.y, button_width, button_height}, CURSOR_HAND, MOUSE_LEFTSINGLE,
                 [] { switch_on(state.*Value); }),
            area({at.x + button_width, at.y, button_width, button_height}, CURSOR_HAND, MOUSE_LEFTSINGLE,
                 [] { state.*Value = off; })};
}

template <size_t... N>
constexpr std::array<AreaSpec, (N + ...)> join_all(const std::array<AreaSpec, N>&... lists) {
    std::array<AreaSpec, (N + ...)> out{};
    size_t i = 0;
    auto append = [&](const auto& list) {
        for (const AreaSpec& a : list) out[i++] = a;
    };
    (append(lists), ...);
    return out;
}

}  // namespace

// clang-format off
ZV_GAUGE(failures_tz,
         {.width_mm = 1179, .callback = on_pre_update([](GAUGEHDR& g) { failures_panel_step(g, state); })},
         elements({
             background(26432, transparent | bright),
             icon(26448, {908, 691}, highlight),  //  1 VALID frame
             icon(26960, {946, 581}, highlight),  //  2 hydr./air auto.
             icon(26688, {946, 465}, highlight),  //  3 elec auto.
             icon(26704, {946, 363}, highlight),  //  4 never shown
             icon(26720, {946, 249}, highlight),  //  5 engines autostart
             icon(26624, {105, 789}, highlight),  //  6 CANCEL ALL FAILURES
             icon(26992, {105, 738}, highlight),  //  7 RANDOM FAILURES
             icon(26928, {105, 713}, highlight),  //  8 TYPICAL FAILURES EVENTS 2
             icon(26912, {105, 688}, highlight),  //  9 TYPICAL FAILURES EVENTS 1
             icon(26976, {202, 619}, highlight),  // 10 never shown
             icon(26976, {202, 594}, highlight),  // 11 never shown
             icon(26976, {202, 569}, highlight),  // 12 green circuit
             icon(26944, {106, 571}, highlight),  // 13 HYDRAU
             icon(26496, {202, 490}, highlight),  // 14 gen 2
             icon(26480, {202, 465}, highlight),  // 15 gen 1
             icon(26672, {107, 467}, highlight),  // 16 ELEC
             icon(26464, {105, 377}, highlight),  // 17 never shown
             icon(26752, {238, 314}, highlight),  // 18 never shown
             icon(26736, {238, 291}, highlight),  // 19 engine 2 fail
             icon(26896, {107, 292}, highlight),  // 20 ENGINE 2
             icon(26752, {238, 232}, highlight),  // 21 engine 1 fire
             icon(26736, {238, 209}, highlight),  // 22 engine 1 fail
             icon(26880, {107, 210}, highlight),  // 23 ENGINE 1
             icon(26640, {106, 149}, highlight),  // 24 COLD START
             icon(26656, {107, 99},  highlight),  // 25 EASY START
             readout<&S::left_engine_1_fail_min>({360, 203}),
             readout<&S::set_engine_1_fail_kt>({567, 203}),
             readout<&S::left_engine_1_fire_min>({360, 229}),
             readout<&S::set_engine_1_fire_kt>({567, 229}),
             readout<&S::left_engine_2_fail_min>({360, 285}),
             readout<&S::set_engine_2_fail_kt>({567, 285}),
             readout<&S::left_gen_1_fail_min>({396, 459}),
             readout<&S::left_gen_2_fail_min>({396, 485}),
             readout<&S::left_green_fail_min>({481, 564}),
         }),
         join_all(
             minus_plus<&S::set_engine_1_fail_min>({322, 202}),
             minus_plus<&S::set_engine_1_fail_kt>({525, 202}),
             minus_plus<&S::set_engine_1_fire_min>({322, 230}),
             minus_plus<&S::set_engine_1_fire_kt>({525, 230}),
             minus_plus<&S::set_engine_2_fail_min>({322, 284}),
             minus_plus<&S::set_engine_2_fail_kt>({525, 284}),
             minus_plus<&S::set_gen_1_fail_min>({358, 458}),
             minus_plus<&S::set_gen_2_fail_min>({358, 486}),
             minus_plus<&S::set_green_fail_min>({442, 561}),
             on_off<&S::opt_engine_1_fail>({763, 202}),
             on_off<&S::opt_engine_1_fire>({763, 230}),
             on_off<&S::opt_engine_2_fail>({763, 284}),
             on_off<&S::opt_gen_1_fail>({763, 458}),
             on_off<&S::opt_gen_2_fail>({763, 486}),
             on_off<&S::opt_green_fail>({763, 561}),
             on_off<&S::opt_typical_events_1>({610, 678}),
             on_off<&S::opt_typical_events_2>({610, 706}),
             on_off<&S::opt_random_failures>({610, 734}),
             on_off<&S::opt_cancel_all>({610, 783}),
             on_off<&S::opt_easy_start>({923, 93}),
             on_off<&S::opt_cold_start>({923, 143}),
             on_off<&S::opt_engines_autostart>({923, 277}),
             on_off<&S::opt_elec_auto>({923, 490}),
             on_off<&S::opt_hyd_air_auto>({923, 605}),
             std::array{
                 area({908, 691, 179, 45}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { validate(state); }),
                 area({908, 757, 179, 45}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { toggle_window_directly(window::failures); }),
             }));
// clang-format on

}  // namespace zentavio
