// testgauge2k: a diagnostic read-out of four values, in two pages switched by a click.
#include "module/elements.h"
#include "module/gauge_definition.h"
#include "module/host_services.h"
#include "module/state.h"

namespace zentavio {

namespace {

// Six characters in an 80 by 30 box, orange on black, for every line of the read-out.
constexpr StringStyle readout{
    .size = {80, 30},
    .chars = 6,
    .fg_color = rgb(255, 128, 0),
    .bg_color = rgb(0, 0, 0),
    .hilite_color = rgb(92, 92, 92),
};

// Writes the value with six decimals and hands it back unchanged; write_text skips formatting when
// the same value was written there last.
double show_value(ELEMENT_HEADER& e, double value) { return write_text(e, "%1.6f", value); }

// Any nonzero diagnostic_page selects page 1, though the click area only ever sets 0 or 1.
double page(double page_0, double page_1) { return state.diagnostic_page == 0 ? page_0 : page_1; }

double first_source_variable(ELEMENT_HEADER& e) {
    // Reads the element's first declared source variable rather than shared state.
    return value_of(reinterpret_cast<ELEMENT_STRING&>(e).source_var[0]);
}

}  // namespace

ZV_GAUGE_DISPLAYED_AS(
    testgauge2k, "testgauge2k",
    {.width_mm = 36, .callback = does_nothing, .help_id = 43546, .layout = Layout::children_of_root},
    elements({
        background(1, transparent),
        icon(16, {0, 0}, erase | bright | hidden),
        text({0, 36}, readout,
             [](ELEMENT_HEADER& e) {
                 // Page 0 shows that source variable, page 1 the battery charge.
                 return show_value(e, page(first_source_variable(e), state.battery_charge));
             },
             var::nav1_course_deviation),
        text({0, 72}, readout,
             [](ELEMENT_HEADER& e) {
                 // Like every line below, page 1 shows a battery value here: capacity, then timer,
                 // then current.
                 return show_value(e, page(state.starter_supply_voltage, state.battery_capacity));
             },
             633),
        text({0, 108}, readout,
             [](ELEMENT_HEADER& e) {
                 return show_value(e, page(state.cabin_diff_psi, state.battery_timer_elapsed_s));
             },
             630),
        text({0, 144}, readout,
             [](ELEMENT_HEADER& e) {
                 return show_value(e, page(state.vsi_vertical_speed_fpm, state.battery_current));
             },
             var::spoiler_position),
    }),
    areas({
        area({0, 0, 36, 17}, CURSOR_HAND, MOUSE_LEFTSINGLE,
             [] { state.diagnostic_page = state.diagnostic_page == 0 ? 1 : 0; }),
    }));

}  // namespace zentavio
