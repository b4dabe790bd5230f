// The three control-surface position indicators (elevator with its trim strip, aileron,
// rudder). A click on any of them shows or hides all three, backgrounds included; the
// click areas stay active while hidden.
//
// The needles follow the simulator's surfaces while the AC instrument supply is on and
// the flight controls are not frozen by the hydraulics; otherwise they stay where they
// are. They turn at any rate and clamp to their dials, writing the clamp back.
#include <algorithm>
#include <cmath>

#include "module/elements.h"
#include "module/gauge_definition.h"
#include "module/host_services.h"
#include "module/state.h"
#include "systems/controls/controls_gauges.h"
#include "systems/shown_images.h"

namespace zentavio {

using controls::night;
using controls::night_image;

namespace {

MODULE_VAR elevator = sim_var(var::elevator_position);
MODULE_VAR aileron = sim_var(var::aileron_position);
MODULE_VAR rudder = sim_var(var::rudder_position);
MODULE_VAR elevator_trim = sim_var(var::elevator_trim);

// The chain of one indicator: its day elements (the face first), then its night ones.
struct IndicatorImages {
    int day_first, day_last, night_first, night_last;
};
constexpr IndicatorImages elevator_images{0, 2, 3, 5};
constexpr IndicatorImages side_images{0, 1, 2, 3};  // aileron and rudder

// At night the night elements are drawn over the day ones, which keep their state.
// Made for each chain, so the images' places are constants.
template <const IndicatorImages& images>
void show_indicator(GAUGEHDR& g, const AircraftState& s) {
    static constinit ImagesWritten<2> written;  // the aileron and rudder indicators share a chain
    ShownImages shown;
    const bool displayed = is_on(s.surface_indicators_shown);
    if (displayed && night(s)) {
        shown.set_run(images.night_first, images.night_last, true);
    } else {
        shown.set_run(images.day_first, images.day_last, displayed);
        shown.set_run(images.night_first, images.night_last, false);
    }
    written.write(g, shown);
}

// A surface that is not a number leaves its needle where it was.
void follow_surface(double& needle, MODULE_VAR& surface, double (*scaled)(double), const AircraftState& s) {
    const double position = refresh(surface);
    if (!is_on(s.ac_instrument_bus_powered) || is_on(s.flight_controls_frozen) || std::isnan(position))
        return;
    needle = scaled(position);
}

double elevator_scaled(double position) { return position < 0.0 ? position * 0.75 : position * 1.875; }
double aileron_scaled(double position) { return position * 1.375; }
double rudder_scaled(double position) { return position * 1.5625; }

constexpr const char* trim_correction_named = "TRIM_CORR";
constexpr double trim_per_strip_unit = 2000.0;
constexpr double strip_neutral = 8.0;
constexpr double trim_correction = 1.5;
constexpr double corrected_strip_top = 15.0;

// A trim that is not a finite number leaves the strip where it was.
void step_trim_strip(AircraftState& s) {
    const double trim = refresh(elevator_trim);
    s.trim_corr_value = read_named(trim_correction_named);
    double strip = trim / trim_per_strip_unit + strip_neutral;
    if (s.trim_corr_value == 1.0) strip = std::min(strip + trim_correction, corrected_strip_top);
    if (std::isfinite(strip)) s.trim_strip_value = strip;
}

void elevator_pre_update(GAUGEHDR& g, AircraftState& s) {
    show_indicator<elevator_images>(g, s);
    follow_surface(s.elevator_indicator_value, elevator, elevator_scaled, s);
    step_trim_strip(s);
}

void aileron_pre_update(GAUGEHDR& g, AircraftState& s) {
    show_indicator<side_images>(g, s);
    follow_surface(s.aileron_indicator_value, aileron, aileron_scaled, s);
}

void rudder_pre_update(GAUGEHDR& g, AircraftState& s) {
    show_indicator<side_images>(g, s);
    follow_surface(s.rudder_indicator_value, rudder, rudder_scaled, s);
}

void toggle_surface_indicators() {
    state.surface_indicators_shown = is_on(state.surface_indicators_shown) ? 0 : 1;
}

double clamp_back(double& value, double lowest, double highest) {
    value = std::clamp(value, lowest, highest);
    return value;
}

// clang-format off
constexpr NONLINEARITY elevator_dial[] = {
    {{116, 60}, -12000, 0}, {{112, 42}, -10000, 0}, {{96, 17}, -5000, 0}, {{60, 3}, 0, 0},
    {{20, 16}, 5000, 0},    {{25, 42}, 10000, 0},   {{7, 78}, 15000, 0},  {{24, 102}, 20000, 0},
    {{50, 114}, 25000, 0},  {{79, 112}, 30000, 0},
};
constexpr NONLINEARITY aileron_dial[] = {
    {{43, 113}, -25000, 0}, {{26, 102}, -20000, 0}, {{8, 78}, -15000, 0},  {{7, 42}, -10000, 0},
    {{26, 15}, -5000, 0},   {{60, 6}, 0, 0},        {{96, 17}, 5000, 0},   {{112, 43}, 10000, 0},
    {{112, 77}, 15000, 0},  {{95, 103}, 20000, 0},  {{79, 112}, 25000, 0},
};
constexpr NONLINEARITY rudder_dial[] = {
    {{29, 106}, -25000, 0}, {{10, 84}, -20000, 0},  {{5, 60}, -15000, 0},  {{12, 32}, -10000, 0},
    {{31, 12}, -5000, 0},   {{60, 3}, 0, 0},        {{88, 11}, 5000, 0},   {{108, 32}, 10000, 0},
    {{116, 60}, 15000, 0},  {{110, 85}, 20000, 0},  {{90, 107}, 25000, 0},
};
// clang-format on

constexpr PIXPOINT needle_pivot{60, 60};
constexpr PIXPOINT needle_bitmap_pivot{4, 4};
constexpr uint32_t face = transparent | hidden;
constexpr uint32_t needle_image = transparent | erase | filtered | hidden;
constexpr uint32_t strip_image = transparent | erase | hidden;
constexpr double strip_travel = 16.0;

template <class Value>
constexpr ElementSpec surface_needle(int32_t bitmap, NonlinearityTable dial, Value value) {
    return needle(
        bitmap,
        {.pivot = needle_pivot, .bitmap_pivot = needle_bitmap_pivot, .flags = needle_image, .table = dial},
        value);
}

template <class Value>
constexpr ElementSpec trim_strip(int32_t bitmap, Value value) {
    return moving_image(bitmap, {78, 65}, strip_image, ranged([] { return 1.0; }, 0.0),
                        ranged(value, strip_travel));
}

// Face, needle, night face, night needle: the layout of the aileron and rudder indicators.
template <class Value>
constexpr std::array<ElementSpec, 4> side_indicator(int32_t day_face, int32_t night_face,
                                                    NonlinearityTable dial, Value value) {
    return elements({
        background(day_face, face),
        surface_needle(25104, dial, value),
        icon(night_face, {0, 0}, night_image),
        surface_needle(25120, dial, value),
    });
}

constexpr AreaSpec show_or_hide_all{
    {0, 0, 121, 121}, CURSOR_HAND, MOUSE_LEFTSINGLE, mouse_action([] { toggle_surface_indicators(); })};

}  // namespace

// clang-format off
ZV_GAUGE(surf_elev_tz,
         {.width_mm = 121, .callback = on_pre_update([](GAUGEHDR& g) { elevator_pre_update(g, state); }), .help_id = 43575},
         elements({
             background(24960, face),
             trim_strip(25168, [] { return state.trim_strip_value; }),
             surface_needle(25104, table(elevator_dial), [] { return clamp_back(state.elevator_indicator_value, -12000, 30000); }),
             icon(25088, {0, 0}, night_image),  // night face
             trim_strip(25184, [] { return state.trim_strip_value; }),
             surface_needle(25120, table(elevator_dial), [] { return clamp_back(state.elevator_indicator_value, -12000, 30000); }),
         }),
         areas({show_or_hide_all}));

ZV_GAUGE(surf_ail_tz,
         {.width_mm = 121, .callback = on_pre_update([](GAUGEHDR& g) { aileron_pre_update(g, state); }), .help_id = 43575},
         side_indicator(24928, 24944, table(aileron_dial), [] { return clamp_back(state.aileron_indicator_value, -25000, 25000); }),
         areas({show_or_hide_all}));

ZV_GAUGE(surf_rud_tz,
         {.width_mm = 121, .callback = on_pre_update([](GAUGEHDR& g) { rudder_pre_update(g, state); }), .help_id = 43575},
         side_indicator(25136, 25152, table(rudder_dial), [] { return clamp_back(state.rudder_indicator_value, -25000, 25000); }),
         areas({show_or_hide_all}));
// clang-format on

}  // namespace zentavio
