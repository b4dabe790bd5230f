// Airspeed indicators: `ias_tz`, the complete instrument, and `iasmini_tz`, a repeater of
// the same face for another panel view.
//
// `ias_tz` computes everything: the displayed airspeed (a short pointer over 0..500 kt and
// a long one turning once per 100 kt), the reference speeds from the total weight and the
// flap angle, the two speed markers the take-off and landing buttons load, the
// reference-speed card and the three take-off call-outs. `iasmini_tz` draws what `ias_tz`
// publishes and offers the same marker and speed buttons; it computes nothing.
//
// No power dependence: the indicator is pneumatic.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "module/elements.h"
#include "module/gauge_definition.h"
#include "module/host_services.h"
#include "module/numeric.h"
#include "module/state.h"
#include "sound/sound_bank.h"

namespace zentavio {

namespace {

SimVar<var::tick_counter> tick;
SimVar<var::on_ground> on_ground;
SimVar<var::indicated_airspeed_kt> airspeed;
SimVar<var::heading_deg> heading;
SimVar<var::spoiler_position> spoilers;
SimVar<var::throttle_1> throttle_1;
SimVar<var::throttle_2> throttle_2;
SimVar<var::flap_angle_deg> flap_angle;

constexpr const char* total_weight = "(A:TOTAL WEIGHT,kilogram)";

// --- Displayed airspeed ---------------------------------------------------------------------

constexpr double max_rise_kt_per_cycle = 10.0;

// The pitot system reads nothing below about 40 kt; the heading term is the instrument's
// own small scatter of that threshold.
bool airspeed_alive(double airspeed_kt, double heading_deg) { return airspeed_kt > 38.5 + heading_deg / 100.0; }

// The long pointer reads the knots above the hundreds of the *displayed* speed, so while
// the short pointer catches up it reads past 100.
void update_displayed_airspeed(AircraftState& s) {
    const double a = refresh(airspeed);
    const double hdg = refresh(heading);
    if (!std::isfinite(a) || !airspeed_alive(a, hdg)) return;
    s.ias_display_kt = s.ias_display_kt >= a - max_rise_kt_per_cycle ? a : s.ias_display_kt + max_rise_kt_per_cycle;
    s.ias_display_hundreds = to_integer<int32_t>(s.ias_display_kt / 100.0);
    s.ias_display_units_kt = a - 100.0 * s.ias_display_hundreds;
}

// --- Reference speeds -------------------------------------------------------------------------

struct FlapRow {
    double flaps_up_to_deg;  // this row holds for flap angles up to and including this one
    double vr_above_vrf;
    double vapp_above_vrf;
};

// Above the last row: Vr = VRF + 5, Vapp = VRF - 5.
constexpr FlapRow flap_rows[] = {
    {4.0, 15.0, 15.0}, {9.0, 9.0, 15.0}, {19.0, 5.0, 10.0}, {29.0, 5.0, 4.0}, {34.0, 5.0, 2.0},
};
constexpr double landing_flap_deg = 39.0;  // 34 < F <= 39: Vapp depends on the airbrakes

double vrf_from_weight(double weight_kg) { return (weight_kg / 1000.0 - 40.0) * 1.4375 + 116.5 + 3.0; }

void set_vr_and_vapp(AircraftState& s, double flaps_deg) {
    const double vrf = s.ias_vrf_kt;
    for (const FlapRow& row : flap_rows) {
        if (flaps_deg <= row.flaps_up_to_deg) {
            s.ias_vr_kt = vrf + row.vr_above_vrf;
            s.ias_vapp_kt = vrf + row.vapp_above_vrf;
            return;
        }
    }
    s.ias_vr_kt = vrf + 5.0;
    if (flaps_deg <= landing_flap_deg) {
        const bool airbrakes_in = refresh(spoilers) <= s.airbrake_position_threshold;
        s.ias_vapp_kt = airbrakes_in ? vrf : vrf + 5.0;
    } else {
        s.ias_vapp_kt = vrf - 5.0;
    }
}

void update_reference_speeds(AircraftState& s) {
    calculate(total_weight, s.ias_total_weight_kg);
    const double flaps_deg = refresh(flap_angle);
    s.ias_vrf_kt = vrf_from_weight(s.ias_total_weight_kg);
    set_vr_and_vapp(s, flaps_deg);
    s.ias_v1_kt = s.ias_vr_kt - 10.0;
    s.ias_vr_whole_kt = to_integer<uint32_t>(s.ias_vr_kt);
}

// --- Speed markers and buttons -------------------------------------------------------------------

constexpr uint32_t highest_low_marker = 87;
constexpr uint32_t lowest_high_marker = 3;
constexpr uint32_t highest_marker = 90;
constexpr int64_t marker_gap = 3;

// A reference speed as a marker position: whole knots above 100 within the marker's travel.
// Light aircraft give speeds below 100 kt, which the unsigned markers cannot take.
uint32_t marker_at(double knots_above_100, uint32_t lowest, uint32_t highest) {
    const int64_t whole = to_integer<int32_t>(knots_above_100);
    return static_cast<uint32_t>(std::clamp<int64_t>(whole, lowest, highest));
}

// Differences of the unsigned markers in signed arithmetic: the low one may lie above.
int64_t marker_spread(const AircraftState& s) { return int64_t{s.ias_marker_high} - int64_t{s.ias_marker_low}; }

void low_marker_down() {
    if (state.ias_marker_low > 0) --state.ias_marker_low;
}

// The markers keep three knots apart: the low one pushes the high one ahead of it.
void low_marker_up() {
    if (state.ias_marker_low >= highest_low_marker) {
        state.ias_marker_low = highest_low_marker;
        return;
    }
    if (marker_spread(state) <= marker_gap) ++state.ias_marker_high;
    ++state.ias_marker_low;
}

void high_marker_down() {
    if (state.ias_marker_high <= lowest_high_marker) {
        state.ias_marker_high = lowest_high_marker;
        return;
    }
    if (marker_spread(state) <= marker_gap) --state.ias_marker_low;
    --state.ias_marker_high;
}

void high_marker_up() {
    if (state.ias_marker_high < highest_marker) ++state.ias_marker_high;
}

constexpr double placard_ticks = 36.0;  // about two seconds

struct SpeedButton {
    uint8_t AircraftState::*request;
    uint8_t AircraftState::*applied;
    uint32_t AircraftState::*placard_until;
    int placard;  // element
};

constexpr SpeedButton takeoff_button{&AircraftState::ias_takeoff_speeds_request,
                                     &AircraftState::ias_takeoff_speeds_applied,
                                     &AircraftState::ias_takeoff_placard_until, 10};
constexpr SpeedButton landing_button{&AircraftState::ias_landing_speeds_request,
                                     &AircraftState::ias_landing_speeds_applied,
                                     &AircraftState::ias_landing_placard_until, 11};

void load_takeoff_markers(AircraftState& s) {
    s.ias_marker_low = marker_at(s.ias_vr_kt - 100.0, 0, highest_low_marker);
    s.ias_marker_high = 50;
}

void load_landing_markers(AircraftState& s) {
    s.ias_marker_low = marker_at(s.ias_vrf_kt - 100.0, 0, highest_low_marker);
    s.ias_marker_high = marker_at(s.ias_vrf_kt - 100.0 + 25.0, lowest_high_marker, highest_marker);
}

// A request loads the markers once and shows the placard for its time; a press while the
// placard shows is lost, since request and applied clear together when it ends.
void run_speed_button(GAUGEHDR& g, AircraftState& s, const SpeedButton& b, void (*load_markers)(AircraftState&),
                      double now) {
    if (is_on(s.*b.request) && s.*b.applied == 0) {
        load_markers(s);
        s.*b.placard_until = to_integer<uint32_t>(now + placard_ticks);
        s.*b.applied = 1;
    }
    if (!is_on(s.*b.request) || !is_on(s.*b.applied)) {
        hide(g, b.placard);
        return;
    }
    const bool timing = static_cast<double>(s.*b.placard_until) > now;
    set_shown(g, b.placard, timing);
    if (!timing) {
        s.*b.request = 0;
        s.*b.applied = 0;
    }
}

void run_speed_buttons(GAUGEHDR& g, AircraftState& s) {
    const double now = refresh(tick);
    run_speed_button(g, s, takeoff_button, load_takeoff_markers, now);
    run_speed_button(g, s, landing_button, load_landing_markers, now);
}

// --- Reference-speed card ------------------------------------------------------------------------

// Elements.
constexpr int card_vr = 12;
constexpr int card_vapp = 13;
constexpr int first_wheel = 14;
constexpr int last_wheel = 19;

// The card carries a fixed hundreds digit: it is made for 100..199 kt.
struct CardRow {
    uint8_t tens;
    uint8_t units;
};

CardRow card_row(double speed_kt) {
    const uint8_t tens = to_integer<uint8_t>(speed_kt / 10.0 - 10.0);
    return {tens, to_integer<uint8_t>(speed_kt - (100.0 + 10.0 * tens))};
}

// The whole-knot Vr in signed arithmetic: below 100 kt its tens would wrap unsigned.
CardRow card_row(uint32_t whole_kt) {
    const int64_t v = whole_kt;
    const int64_t tens = v / 10 - 10;
    const int64_t units = v - (100 + 10 * tens);
    return {to_integer<uint8_t>(static_cast<double>(tens)), to_integer<uint8_t>(static_cast<double>(units))};
}

// What the card's images show: the card, and its Vr or Vapp window.
struct CardImages {
    bool shown = false;
    bool vr = false;
    bool operator==(const CardImages&) const = default;
};

// The card changes far less often than the indicator is drawn: its images are written
// only when they change.
void show_card(GAUGEHDR& g, const CardImages& card) {
    static constinit LastShown<CardImages> written;
    if (!written.changes(g, card)) return;
    if (!card.shown) {
        set_run_shown(g, card_vr, last_wheel, false);
        return;
    }
    set_shown(g, card_vr, card.vr);
    set_shown(g, card_vapp, !card.vr);
    set_run_shown(g, first_wheel, last_wheel, true);
}

void update_card(GAUGEHDR& g, AircraftState& s) {
    const bool ground = refresh(on_ground) == 1.0;
    if (!is_on(s.ias_speed_card_shown)) {
        show_card(g, {.shown = false});
        return;
    }
    const CardRow vrf = card_row(s.ias_vrf_kt);
    const CardRow second = ground ? card_row(s.ias_vr_whole_kt) : card_row(s.ias_vapp_kt);
    s.ias_card_vrf_tens = vrf.tens;
    s.ias_card_vrf_units = vrf.units;
    s.ias_card_second_tens = second.tens;
    s.ias_card_second_units = second.units;
    show_card(g, {.shown = true, .vr = ground});
}

// --- Take-off call-outs ------------------------------------------------------------------------

constexpr double takeoff_thrust = 0.8;
constexpr double first_callout_kt = 80.0;

void call_out_once(uint8_t& done, bool reached, Sound sound) {
    if (!reached || done != 0) return;
    sound_play(sound, false);
    done = 1;
}

// Each take-off run (on the ground, a throttle at take-off thrust) plays each call-out
// once; they arm again in the air or with both throttles back.
void call_out_takeoff_speeds(AircraftState& s) {
    const bool ground = refresh(on_ground) == 1.0;
    const double a = refresh(airspeed);
    const double t1 = refresh(throttle_1);
    const double t2 = refresh(throttle_2);
    if (!ground || (t1 < takeoff_thrust && t2 < takeoff_thrust)) {
        s.ias_callout_80_done = 0;
        s.ias_callout_v1_done = 0;
        s.ias_callout_vr_done = 0;
        return;
    }
    call_out_once(s.ias_callout_80_done, a >= first_callout_kt, Sound::v80kts);
    call_out_once(s.ias_callout_v1_done, a >= s.ias_v1_kt, Sound::v1kts);
    call_out_once(s.ias_callout_vr_done, a >= s.ias_vr_whole_kt, Sound::vrkts);
}

// --- Lighting -----------------------------------------------------------------------------------

constexpr int first_night_element = 5;
constexpr int last_night_element = 9;

// The lighting changes far less often than the dial is drawn: its images are written only
// when it does (the step serves both indicators).
void light_dial(GAUGEHDR& g, const AircraftState& s) {
    static constinit LastShown<bool, 2> written;
    const bool night = is_on(s.panel_night_lighting);
    if (written.changes(g, night)) set_run_shown(g, first_night_element, last_night_element, night);
}

void step_airspeed_indicator(GAUGEHDR& g, AircraftState& s) {
    update_displayed_airspeed(s);
    update_reference_speeds(s);
    run_speed_buttons(g, s);
    update_card(g, s);
    call_out_takeoff_speeds(s);
    light_dial(g, s);
}

// --- Drawing -------------------------------------------------------------------------------------

constexpr NONLINEARITY short_pointer_dial[] = {
    {{103, 47}, 0, 0},    {{136, 58}, 100, 0},  {{155, 85}, 200, 0},
    {{154, 119}, 300, 0}, {{135, 145}, 400, 0}, {{103, 156}, 500, 0},
};

// The outer scale 0..9; a full turn ends back at 0 so that the pointer moves on past 90.
constexpr NONLINEARITY outer_dial[] = {
    {{103, 13}, 0, 0},  {{154, 32}, 10, 0}, {{185, 76}, 20, 0},  {{186, 129}, 30, 0},
    {{154, 173}, 40, 0}, {{109, 191}, 50, 0}, {{53, 173}, 60, 0}, {{18, 130}, 70, 0},
    {{18, 75}, 80, 0},  {{50, 30}, 90, 0},  {{103, 13}, 100, 0},
};

constexpr uint32_t pointer_flags = transparent | erase | filtered;  // 0x83
constexpr uint32_t night_pointer_flags = pointer_flags | bright | hidden;
constexpr uint32_t legend_flags = transparent | erase | luminous | hidden;  // 0x40004003
constexpr PIXPOINT pivot{103, 101};

constexpr NeedleSpec short_pointer{.pivot = pivot, .bitmap_pivot = {19, 7}, .flags = pointer_flags,
                                   .table = table(short_pointer_dial)};
constexpr NeedleSpec long_pointer{.pivot = pivot, .bitmap_pivot = {30, 10}, .flags = pointer_flags,
                                  .table = table(outer_dial)};
constexpr NeedleSpec marker{.pivot = pivot, .bitmap_pivot = {-70, 4}, .flags = pointer_flags,
                            .table = table(outer_dial)};
// The night layer's pointers: the day ones, lit and hidden until night.
constexpr NeedleSpec at_night(NeedleSpec day) {
    day.flags = night_pointer_flags;
    return day;
}
constexpr NeedleSpec night_short_pointer = at_night(short_pointer);
constexpr NeedleSpec night_long_pointer = at_night(long_pointer);
constexpr NeedleSpec night_marker = at_night(marker);

constexpr auto displayed_airspeed = [] { return state.ias_display_kt; };
constexpr auto displayed_units = [] { return state.ias_display_units_kt; };
constexpr auto low_marker = [] { return state.ias_marker_low; };
constexpr auto high_marker = [] { return state.ias_marker_high; };

// Only the night needles of the complete instrument limit their values, and keep them so.
double limit_in_place(double& value, double lowest, double highest) { return value = std::clamp(value, lowest, highest); }
uint32_t limit_in_place(uint32_t& marker) { return marker = std::min(marker, highest_marker); }

constexpr double highest_airspeed_kt = 500.0;

constexpr int face_elements = 12;
constexpr int card_elements = 8;

// Elements 0 to 11, the face both indicators share; each gives its own night needles.
constexpr std::array<ElementSpec, face_elements> airspeed_face(ELEMENT_CALLBACK night_airspeed,
                                                               ELEMENT_CALLBACK night_low_marker,
                                                               ELEMENT_CALLBACK night_high_marker) {
    return elements({
        background(5392, transparent | erase),
        needle(5408, short_pointer, displayed_airspeed),
        needle(5424, long_pointer, displayed_units),
        needle(5440, marker, low_marker),
        needle(5440, marker, high_marker),
        icon(28784, {0, 0}, transparent | erase | bright | hidden),  // night dial
        needle(28800, night_short_pointer, night_airspeed),
        needle(28928, night_long_pointer, displayed_units),
        needle(28944, night_marker, night_low_marker),
        needle(28944, night_marker, night_high_marker),
        icon(5472, {0, 164}, legend_flags),    // TAKE OFF SPEEDS
        icon(5456, {102, 164}, legend_flags),  // LANDING SPEEDS
    });
}

// A digit wheel of the card: the strip 0..9 and 0 again.
template <class F>
constexpr ElementSpec card_wheel(PIXPOINT at, F digit) {
    return moving_image(6176, at, legend_flags, fixed, ranged(digit, 10.0));
}

constexpr auto card_hundreds = [] { return 1.0; };

// The reference-speed card of the complete instrument: its two faces and six wheels.
constexpr std::array<ElementSpec, card_elements> card = elements({
    icon(29792, {0, 0}, legend_flags),  // rows VRF and Vr
    icon(29808, {0, 0}, legend_flags),  // rows VRF and Vapp
    card_wheel({137, 43}, [] { return state.ias_card_second_units; }),
    card_wheel({119, 43}, [] { return state.ias_card_second_tens; }),
    card_wheel({101, 43}, card_hundreds),
    card_wheel({137, 11}, [] { return state.ias_card_vrf_units; }),
    card_wheel({119, 11}, [] { return state.ias_card_vrf_tens; }),
    card_wheel({101, 11}, card_hundreds),
});

constexpr std::array<ElementSpec, face_elements + card_elements> face_and_card(
    const std::array<ElementSpec, face_elements>& face) {
    std::array<ElementSpec, face_elements + card_elements> out{};
    std::copy(face.begin(), face.end(), out.begin());
    std::copy(card.begin(), card.end(), out.begin() + face_elements);
    return out;
}

constexpr uint32_t repeating = MOUSE_LEFTSINGLE | MOUSE_DOWN_REPEAT;

// The areas both indicators share: the four marker knobs and the two speed buttons.
constexpr auto marker_and_speed_buttons = areas({
    area({0, 0, 25, 43}, CURSOR_DOWNARROW, repeating, [] { low_marker_down(); }),
    area({25, 0, 25, 43}, CURSOR_UPARROW, repeating, [] { low_marker_up(); }),
    area({156, 0, 25, 43}, CURSOR_DOWNARROW, repeating, [] { high_marker_down(); }),
    area({181, 0, 25, 43}, CURSOR_UPARROW, repeating, [] { high_marker_up(); }),
    area({0, 136, 70, 70}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { state.ias_takeoff_speeds_request = 1; }),
    area({136, 136, 70, 70}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { state.ias_landing_speeds_request = 1; }),
});

}  // namespace

ZV_GAUGE(ias_tz, {.width_mm = 206, .callback = on_pre_update([](GAUGEHDR& g) { step_airspeed_indicator(g, state); })},
         face_and_card(airspeed_face(
             element_callback([] { return limit_in_place(state.ias_display_kt, 0.0, highest_airspeed_kt); }),
             element_callback([] { return limit_in_place(state.ias_marker_low); }),
             element_callback([] { return limit_in_place(state.ias_marker_high); }))),
         join(marker_and_speed_buttons,
              areas({
                  area({69, 46, 70, 70}, CURSOR_HAND, MOUSE_LEFTSINGLE,
                       [] { state.ias_speed_card_shown = is_on(state.ias_speed_card_shown) ? 0 : 1; }),
              })));

ZV_GAUGE(iasmini_tz, {.width_mm = 206, .callback = on_pre_update([](GAUGEHDR& g) { light_dial(g, state); })},
         airspeed_face(element_callback(displayed_airspeed), element_callback(low_marker),
                       element_callback(high_marker)),
         marker_and_speed_buttons);

}  // namespace zentavio
