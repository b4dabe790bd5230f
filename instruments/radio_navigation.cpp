// Radio navigation indicators: the two radio-magnetic indicators (RMIs) with their heading
// markers and the selected heading, the marker-beacon lamps, and the DME indicator.
//
// The marker-beacon unit draws nothing else, but its pre-update also runs the central
// alarm (after its lamps) and the cabin-air noise (last).
#include <cmath>
#include <numbers>

#include "module/elements.h"
#include "module/gauge_definition.h"
#include "module/host_services.h"
#include "module/numeric.h"
#include "module/state.h"
#include "sound/sound_bank.h"
#include "systems/air/air_supply.h"
#include "systems/warnings/central_alarm.h"

namespace zentavio {

namespace {

SimVar<var::tick_counter> tick;
SimVar<var::heading_deg> heading;
SimVar<var::failure_state> failure_state;
SimVar<var::pointer_failure_state> rmi_failure_state;
SimVar<var::nav1_receiver_flags> nav1_flags;
SimVar<var::nav2_receiver_flags> nav2_flags;
SimVar<var::nav1_relative_bearing_deg> nav1_bearing;
SimVar<var::nav2_relative_bearing_deg> nav2_bearing;
SimVar<var::adf1_relative_bearing_deg> adf1_bearing;
SimVar<var::marker_beacon> marker_beacon;
SimVar<var::dme1_distance_nm> dme1_distance;
SimVar<var::dme2_distance_nm> dme2_distance;

constexpr const char* adf2_radial = "(A:ADF Radial:2,radians)";

// --- The two RMIs ------------------------------------------------------------------------

// One RMI's own variables, so that its face, knob and common steps are written once.
struct Rmi {
    uint32_t AircraftState::*selected_heading;
    uint16_t AircraftState::*knob_angle;
    double AircraftState::*card_heading;
    double AircraftState::*marker_angle;
    double AircraftState::*single_bar;
    double AircraftState::*double_bar;
    int day_knob;  // element; the night knob is the next one
    bool has_readout;
};

constexpr Rmi vor_rmi{&AircraftState::vor_rmi_selected_heading,
                      &AircraftState::vor_rmi_knob_angle,
                      &AircraftState::vor_rmi_card_heading,
                      &AircraftState::vor_rmi_marker_angle,
                      &AircraftState::vor_rmi_nav1_needle,
                      &AircraftState::vor_rmi_nav2_needle,
                      6,
                      false};
constexpr Rmi adf_rmi{&AircraftState::selected_heading_deg,
                      &AircraftState::adf_rmi_knob_angle,
                      &AircraftState::adf_rmi_card_heading,
                      &AircraftState::adf_rmi_marker_angle,
                      &AircraftState::adf_rmi_adf1_needle,
                      &AircraftState::adf_rmi_adf2_needle,
                      9,
                      true};

constexpr int warning_flag = 5;

// The marker may pass 360 (up to 719); the host draws it modulo a turn. It freezes
// without AC bus 1 or the TADG supply, and on a heading that is not a number. Returns
// the heading read.
double turn_heading_marker(AircraftState& s, const Rmi& rmi) {
    const double now = refresh(heading);
    if (is_on(s.ac_bus_1_powered) && is_on(s.tadg_supply_on) && std::isfinite(now)) {
        s.*rmi.marker_angle = s.*rmi.selected_heading + (360.0 - now);
    }
    return now;
}

void show_warning_flag(GAUGEHDR& g, const AircraftState& s) {
    const bool rmi_failed = refresh_integer(rmi_failure_state) == 1;
    const bool simulator_failed = refresh_integer(failure_state) == 1;
    set_shown(g, warning_flag,
              rmi_failed || !is_on(s.ac_instrument_bus_powered) || simulator_failed || !is_on(s.tadg_supply_on));
}

// The card freezes without the AC instrument bus or the TADG supply.
void turn_card(AircraftState& s, const Rmi& rmi, double heading_read) {
    if (is_on(s.ac_instrument_bus_powered) && is_on(s.tadg_supply_on) && std::isfinite(heading_read)) {
        s.*rmi.card_heading = heading_read;
    }
}

// The needle images point to the right (relative bearing 90) at angle 0; a needle whose
// receiver cannot give a bearing parks there.
constexpr double parked = 0.0;

// A bearing that is not a finite number gives none: the needle parks.
constexpr double needle_angle(double bearing_deg) {
    if (!(bearing_deg > -1e9 && bearing_deg < 1e9)) return parked;
    return bearing_deg >= 90.0 ? bearing_deg - 90.0 : bearing_deg + 270.0;
}

// A NAV receiver tuned to a localizer, or receiving a glide slope, gives no bearing.
constexpr int32_t localizer_bit = 0x80;
constexpr int32_t glide_slope_bit = 0x40;

bool receiving_a_vor(MODULE_VAR& receiver_flags) {
    return (refresh_integer(receiver_flags) & (localizer_bit | glide_slope_bit)) == 0;
}

double nav_needle(bool powered, uint8_t receiver_selector, MODULE_VAR& receiver_flags, auto& bearing) {
    if (!powered || receiver_selector == 0 || !receiving_a_vor(receiver_flags)) return parked;
    return needle_angle(refresh(bearing));
}

void point_nav_needles(AircraftState& s) {
    const bool ac = is_on(s.ac_bus_1_powered);
    s.vor_rmi_nav1_needle = nav_needle(ac && is_on(s.pp23_powered), s.vor1_selector, nav1_flags, nav1_bearing);
    s.vor_rmi_nav2_needle = nav_needle(ac && is_on(s.pp24_powered), s.vor2_selector, nav2_flags, nav2_bearing);
}

void point_adf_needles(AircraftState& s) {
    const bool ac = is_on(s.ac_bus_2_powered);
    s.adf_rmi_adf1_needle =
        ac && is_on(s.pp23_powered) && s.adf1_function >= 1 ? needle_angle(refresh(adf1_bearing)) : parked;
    if (ac && is_on(s.pp24_powered) && s.adf2_function >= 1) {
        calculate(adf2_radial, s.adf2_radial_rad);
        s.adf_rmi_adf2_needle = needle_angle(s.adf2_radial_rad * 180.0 / std::numbers::pi);
    } else {
        s.adf_rmi_adf2_needle = parked;
    }
}

// The lighting changes far less often than the indicators are drawn: the knob images are
// written only when it does (the step serves both indicators).
void light_knob(GAUGEHDR& g, const AircraftState& s, const Rmi& rmi) {
    static constinit LastShown<bool, 2> written;
    const bool night = is_on(s.panel_night_lighting);
    if (written.changes(g, night)) show_day_or_night(g, rmi.day_knob, rmi.day_knob + 1, 1, 0, night);
}

// --- The selected-heading readout of adf_tz ----------------------------------------------

constexpr int readout_first_wheel = 6;
constexpr int readout_last_wheel = 8;
constexpr double readout_ticks = 30.0;

void show_readout(GAUGEHDR& g, bool shown) {
    set_run_shown(g, readout_first_wheel, readout_last_wheel, shown);
}

// A knob click shows the readout for 30 ticks; a click while it is shown takes it down for
// one cycle, and it comes back with a new start.
void step_heading_readout(GAUGEHDR& g, AircraftState& s) {
    const double now = refresh(tick);
    if (is_on(s.heading_readout_request) && s.heading_readout_shown == 0) {
        show_readout(g, true);
        s.heading_readout_start_tick = to_integer<uint32_t>(now);
        s.heading_readout_shown = 1;
        s.heading_readout_request = 0;
    }
    if (is_on(s.heading_readout_request) && is_on(s.heading_readout_shown)) s.heading_readout_shown = 0;
    if (s.heading_readout_request == 0 && is_on(s.heading_readout_shown) &&
        now >= s.heading_readout_start_tick + readout_ticks) {
        show_readout(g, false);
        s.heading_readout_request = 0;
        s.heading_readout_shown = 0;
    }
}

void split_selected_heading(AircraftState& s) {
    const uint32_t selected = s.selected_heading_deg;
    s.heading_readout_hundreds = selected / 100;
    s.heading_readout_tens = selected / 10 - 10 * s.heading_readout_hundreds;
    s.heading_readout_units = selected - 100 * s.heading_readout_hundreds - 10 * s.heading_readout_tens;
}

// The readout wheels draw whole digits of their strips only; any other value leaves the
// wheel on the digit it drew last.
double readout_wheel(uint32_t digit, uint32_t highest_digit, uint32_t& drawn) {
    if (digit <= highest_digit) drawn = digit;
    return drawn;
}

double readout_units() { return readout_wheel(state.heading_readout_units, 9, state.heading_readout_wheel_units); }
double readout_tens() { return readout_wheel(state.heading_readout_tens, 9, state.heading_readout_wheel_tens); }
// The hundreds strip reads 0, 1, 2, 3 and 0 again.
double readout_hundreds() {
    return readout_wheel(state.heading_readout_hundreds, 3, state.heading_readout_wheel_hundreds);
}

// --- Pre-updates ------------------------------------------------------------------------------

void vor_pre_update(GAUGEHDR& g, AircraftState& s) {
    const double heading_read = turn_heading_marker(s, vor_rmi);
    show_warning_flag(g, s);
    turn_card(s, vor_rmi, heading_read);
    point_nav_needles(s);
    show_warning_flag(g, s);
    light_knob(g, s, vor_rmi);
}

void adf_pre_update(GAUGEHDR& g, AircraftState& s) {
    const double heading_read = turn_heading_marker(s, adf_rmi);
    step_heading_readout(g, s);
    split_selected_heading(s);
    show_warning_flag(g, s);
    turn_card(s, adf_rmi, heading_read);
    point_adf_needles(s);
    show_warning_flag(g, s);
    light_knob(g, s, adf_rmi);
}

// --- The SET knob ------------------------------------------------------------------------

struct KnobClick {
    int heading_step;
    int knob_step;
    uint16_t knob_limit;  // a decrement below it draws the knob at 360, an increment from it at 0
};

constexpr KnobClick minus_one{-1, -5, 6};
constexpr KnobClick plus_one{+1, +5, 355};
constexpr KnobClick minus_ten{-10, -50, 51};
constexpr KnobClick plus_ten{+10, +50, 300};

// Whole degrees 0..359 whatever the step: 0 - 1 is 359, 355 + 10 is 5, 350 + 10 is 0.
constexpr uint32_t stepped_heading(uint32_t selected, int step) {
    const int64_t wrapped = (static_cast<int64_t>(selected) + step) % 360;
    return static_cast<uint32_t>(wrapped < 0 ? wrapped + 360 : wrapped);
}

constexpr uint16_t turned_knob(uint16_t angle, const KnobClick& click) {
    if (click.knob_step < 0) return angle < click.knob_limit ? 360 : static_cast<uint16_t>(angle + click.knob_step);
    return angle >= click.knob_limit ? 0 : static_cast<uint16_t>(angle + click.knob_step);
}

template <const Rmi& rmi>
void turn_knob(const KnobClick& click) {
    state.*rmi.selected_heading = stepped_heading(state.*rmi.selected_heading, click.heading_step);
    state.*rmi.knob_angle = turned_knob(state.*rmi.knob_angle, click);
    if constexpr (rmi.has_readout) state.heading_readout_request = 1;
}

constexpr uint32_t repeating = MOUSE_LEFTSINGLE | MOUSE_DOWN_REPEAT;

template <const Rmi& rmi>
constexpr std::array<AreaSpec, 4> knob_areas(int32_t ones_y, int32_t tens_y) {
    return areas({
        area({0, ones_y, 22, 21}, CURSOR_DOWNARROW, repeating, [] { turn_knob<rmi>(minus_one); }),
        area({22, ones_y, 22, 21}, CURSOR_UPARROW, repeating, [] { turn_knob<rmi>(plus_one); }),
        area({0, tens_y, 22, 21}, CURSOR_DOWNARROW, repeating, [] { turn_knob<rmi>(minus_ten); }),
        area({22, tens_y, 22, 21}, CURSOR_UPARROW, repeating, [] { turn_knob<rmi>(plus_ten); }),
    });
}

// --- The common face -----------------------------------------------------------------------

constexpr uint32_t dial_image = transparent | erase | filtered | luminous;

constexpr NeedleSpec dial_needle(PIXPOINT bitmap_pivot) {
    return {.pivot = {100, 100}, .bitmap_pivot = bitmap_pivot, .flags = dial_image, .max_degrees_per_second = 6};
}

constexpr NeedleSpec knob_needle(uint32_t flags) {
    return {.pivot = {22, 176}, .bitmap_pivot = {17, 17}, .flags = flags};
}

constexpr ElementSpec rmi_face = background(8528, transparent | luminous);

template <const Rmi& rmi>
constexpr ElementSpec compass_card =
    sprite(8544,
           {.texture_centre = {100, 100}, .flags = dial_image, .texture_scale_x = 1.3f, .texture_scale_y = 1.3f},
           fixed, fixed, scaled([] { return state.*rmi.card_heading; }, 1.0));

template <const Rmi& rmi>
constexpr ElementSpec heading_marker = needle(8496, dial_needle({16, 91}), [] { return state.*rmi.marker_angle; });

template <const Rmi& rmi>
constexpr ElementSpec double_bar = needle(8576, dial_needle({85, 19}), [] { return state.*rmi.double_bar; });

template <const Rmi& rmi>
constexpr ElementSpec single_bar = needle(8704, dial_needle({85, 10}), [] { return state.*rmi.single_bar; });

constexpr ElementSpec warning_flag_icon = icon(8512, {137, 127}, transparent | erase | luminous | hidden);

template <const Rmi& rmi>
constexpr ElementSpec day_knob =
    needle(6016, knob_needle(transparent | erase | filtered), [] { return state.*rmi.knob_angle; });

template <const Rmi& rmi>
constexpr ElementSpec night_knob =
    needle(6144, knob_needle(transparent | erase | bright | filtered | hidden), [] { return state.*rmi.knob_angle; });

constexpr uint32_t readout_wheel_image = transparent | erase | luminous | hidden;

// --- The marker-beacon unit ------------------------------------------------------------------

constexpr int blue_lamp = 1;
constexpr int white_lamp = 3;

// Host 354: 1.0 outer marker (blue), 2.0 middle (amber), 3.0 inner (white), else none.
int marker_lamp(double beacon) {
    if (beacon == 1.0) return 0;
    if (beacon == 2.0) return 1;
    if (beacon == 3.0) return 2;
    return -1;
}

void show_marker_lamps(GAUGEHDR& g, const AircraftState& s) {
    const double beacon = refresh(marker_beacon);
    const bool listening = is_on(s.dc_bus_powered) && s.marker_selector != 0;
    show_only(g, blue_lamp, white_lamp, listening ? marker_lamp(beacon) : -1);
}

// The cabin-air noise: a start sound, then, once it has played out, the steady loop while
// conditioned air flows; an end sound when it stops.
namespace noise {
constexpr uint8_t quiet = 0;
constexpr uint8_t starting = 1;
constexpr uint8_t rising = 2;
constexpr uint8_t steady = 3;
}  // namespace noise

constexpr double start_sound_ticks = 108.0;  // about 6 s, the length of the start sound

void step_cabin_air_noise(AircraftState& s) {
    const double now = refresh(tick);
    if (!air_supply_available(s)) {
        if (s.aircond_noise_state == noise::steady) {
            sound_stop(Sound::aircond);
            sound_play(Sound::aircond_sort, false);
            s.aircond_noise_state = noise::quiet;
        }
        return;
    }
    switch (s.aircond_noise_state) {
        case noise::quiet:
            s.aircond_noise_deadline = to_integer<uint32_t>(now + start_sound_ticks);
            s.aircond_noise_state = noise::starting;
            [[fallthrough]];
        case noise::starting:
            if (s.aircond_noise_deadline > now) sound_play(Sound::aircond_ent, false);
            s.aircond_noise_state = noise::rising;
            break;
        case noise::rising:
            if (now >= s.aircond_noise_deadline) {
                sound_play(Sound::aircond, true);
                s.aircond_noise_deadline = 0;
                s.aircond_noise_state = noise::steady;
            }
            break;
        default:
            break;
    }
}

void omi_pre_update(GAUGEHDR& g, AircraftState& s) {
    show_marker_lamps(g, s);
    step_central_alarm(s);
    step_cabin_air_noise(s);
}

// --- The DME indicator --------------------------------------------------------------------

constexpr int night_face = 1;
constexpr int day_wheels = 2;    // units, tens, hundreds
constexpr int night_wheels = 5;
constexpr int day_off_flag = 8;
constexpr int night_off_flag = 9;
constexpr int first_label = 10;  // MILES day, MILES night, DME2 day, DME2 night
constexpr int last_label = 13;

constexpr uint8_t dme_1 = 1;
constexpr uint8_t dme_2 = 2;

// What the DME's images show: the lighting, the OFF flag and the label of the DME read.
struct DmeImages {
    bool night = false;
    bool off_flag = false;
    int label = 0;
    bool operator==(const DmeImages&) const = default;
};

void write_dme_images(GAUGEHDR& g, const DmeImages& shown) {
    set_shown(g, night_face, shown.night);
    for (int wheel = 0; wheel < 3; ++wheel) {
        set_shown(g, night_wheels + wheel, shown.night);
        set_shown(g, day_wheels + wheel, !shown.night);
    }
    show_day_or_night(g, day_off_flag, night_off_flag, 1, shown.off_flag ? 0 : -1, shown.night);
    show_only(g, first_label, last_label, shown.label);
}

// The images change far less often than the gauge is drawn: written only when they do.
void show_dme_images(GAUGEHDR& g, const AircraftState& s) {
    static constinit LastShown<DmeImages> written;
    const bool night = is_on(s.panel_night_lighting);
    const DmeImages shown{.night = night,
                          .off_flag = is_on(s.dme_flag_in_view),
                          .label = (s.dme_selector == dme_2 ? 2 : 0) + (night ? 1 : 0)};
    if (written.changes(g, shown)) write_dme_images(g, shown);
}

// No station, an unpowered receiver, a receiver switched off or no TADG supply: OFF flag.
void read_dme_distance(AircraftState& s) {
    const bool dme2 = s.dme_selector == dme_2;
    const double distance = dme2 ? refresh(dme2_distance) : value_of(dme1_distance);
    const bool powered = is_on(dme2 ? s.pp24_powered : s.pp23_powered);
    const uint8_t receiver_selector = dme2 ? s.vor2_selector : s.vor1_selector;
    const bool off = distance < 0.0 || !powered || receiver_selector < 2 || !is_on(s.tadg_supply_on);
    s.dme_distance = off ? 0.0 : distance;
    s.dme_flag_in_view = off ? 1 : 0;
}

// An odometer: the units wheel turns continuously, the tens wheel during the last mile of
// each ten, the hundreds wheel during the last mile of each hundred. Frozen without AC
// bus 1 or the TADG supply.
void roll_dme_wheels(AircraftState& s) {
    if (!is_on(s.ac_bus_1_powered) || !is_on(s.tadg_supply_on)) return;
    const double d = s.dme_distance;
    s.dme_hundreds = d / 100.0;
    const double h = std::trunc(s.dme_hundreds);
    s.dme_wheel_hundreds = h + (s.dme_hundreds - 0.99 - h) * 100.0;
    s.dme_tens = (d - 100.0 * h) / 10.0;
    const double t = std::trunc(s.dme_tens);
    s.dme_wheel_tens = t + (s.dme_tens - 0.9 - t) * 10.0;
    s.dme_units = d - 10.0 * t - 100.0 * h;
    s.dme_wheel_units = s.dme_units;
}

void dme_pre_update(GAUGEHDR& g, AircraftState& s) {
    lookup(dme1_distance);
    show_dme_images(g, s);  // the OFF flag as the previous cycle left it
    read_dme_distance(s);
    roll_dme_wheels(s);
}

// Beyond 9.999 a wheel is back on 0 (from 1000 miles the hundreds wheel reads 0: the
// thousands are not drawn); a value no wheel position matches (not a number) draws 0 too.
bool beyond_the_wheel(double value) { return !(value >= 0.0) || value > 9.999; }

// A digit wheel stands on k while the value lies in k .. k + hold and rolls on to k + 1
// over the rest of the digit.
double digit_wheel(double value, double hold, double rolling) {
    if (beyond_the_wheel(value)) return 0.0;
    const double k = std::floor(value);
    return value <= k + hold ? k : rolling;
}

double hundreds_wheel() { return digit_wheel(state.dme_hundreds, 0.99, state.dme_wheel_hundreds); }
double tens_wheel() { return digit_wheel(state.dme_tens, 0.9, state.dme_wheel_tens); }
double units_wheel() { return beyond_the_wheel(state.dme_units) ? 0.0 : state.dme_units; }

constexpr uint32_t day_image = transparent | erase;
constexpr uint32_t night_image = transparent | erase | bright | hidden;

}  // namespace

ZV_GAUGE(vor_tz,
         {.width_mm = 201, .callback = on_pre_update([](GAUGEHDR& g) { vor_pre_update(g, state); })},
         elements({
             rmi_face,
             compass_card<vor_rmi>,
             heading_marker<vor_rmi>,
             double_bar<vor_rmi>,  // NAV 2
             single_bar<vor_rmi>,  // NAV 1
             warning_flag_icon,
             day_knob<vor_rmi>,
             night_knob<vor_rmi>,
         }),
         knob_areas<vor_rmi>(159, 180));

ZV_GAUGE(adf_tz,
         {.width_mm = 201, .callback = on_pre_update([](GAUGEHDR& g) { adf_pre_update(g, state); })},
         elements({
             rmi_face,
             compass_card<adf_rmi>,
             heading_marker<adf_rmi>,
             double_bar<adf_rmi>,  // ADF 2
             single_bar<adf_rmi>,  // ADF 1
             warning_flag_icon,
             moving_image(6176, {34, 0}, readout_wheel_image, fixed, ranged([] { return readout_units(); }, 10)),
             moving_image(6176, {17, 0}, readout_wheel_image, fixed, ranged([] { return readout_tens(); }, 10)),
             moving_image(6160, {0, 0}, readout_wheel_image, fixed, ranged([] { return readout_hundreds(); }, 4)),
             day_knob<adf_rmi>,
             night_knob<adf_rmi>,
         }),
         knob_areas<adf_rmi>(151, 176));

ZV_GAUGE(omi_tz,
         {.width_mm = 86, .callback = on_pre_update([](GAUGEHDR& g) { omi_pre_update(g, state); })},
         elements({
             background(10560),
             icon(10608, {70, 0}, transparent | erase | bright | hidden),  // blue: outer marker
             icon(10592, {35, 0}, transparent | erase | bright | hidden),  // amber: middle marker
             icon(10576, {0, 0}, transparent | erase | bright | hidden),   // white: inner marker
         }),
         no_areas);

// clang-format off
ZV_GAUGE(dmeinst_tz,
         {.width_mm = 124, .callback = on_pre_update([](GAUGEHDR& g) { dme_pre_update(g, state); })},
         elements({
             background(29024, day_image),                                   // day face, three windows
             icon(29040, {0, 0}, night_image),                               // night face
             moving_image(6224, {70, 10}, day_image, fixed, ranged([] { return units_wheel(); }, 10)),
             moving_image(6224, {47, 10}, day_image, fixed, ranged([] { return tens_wheel(); }, 10)),
             moving_image(6224, {24, 10}, day_image, fixed, ranged([] { return hundreds_wheel(); }, 10)),
             moving_image(6256, {70, 10}, night_image, fixed, ranged([] { return units_wheel(); }, 10)),
             moving_image(6256, {47, 10}, night_image, fixed, ranged([] { return tens_wheel(); }, 10)),
             moving_image(6256, {24, 10}, night_image, fixed, ranged([] { return hundreds_wheel(); }, 10)),
             icon(28960, {23, 22}, day_image | hidden),                      // OFF flag
             icon(28976, {23, 22}, night_image),
             icon(28992, {95, 8}, day_image),                                // MILES (DME 1)
             icon(29008, {95, 8}, night_image),
             icon(29056, {95, 8}, day_image | hidden),                       // DME2
             icon(29184, {95, 8}, night_image),
         }),
         areas({
             area({0, 0, 124, 52}, CURSOR_HAND, MOUSE_LEFTSINGLE,
                  [] { state.dme_selector = state.dme_selector == dme_1 ? dme_2 : dme_1; }),
         }));
// clang-format on

}  // namespace zentavio
