// After every simulator variable at an extreme and every click area pressed with every
// mouse action, each coded variable of the state block (switch positions, selector codes,
// flags, counters) still holds a value of its coding. The gauges are driven below the host
// interface so that the state block itself can be read; the host-level robustness test
// checks what the simulator sees.
#include <cmath>
#include <limits>

#include "tests/module_fixture.h"

namespace zentavio {
namespace {

struct CodedVariable {
    const char* name;
    int64_t (*read)(const AircraftState&);
    int64_t lowest;
    int64_t highest;
};

#define ZV_CODED(variable, lowest, highest) \
    CodedVariable { #variable, [](const AircraftState& s) { return static_cast<int64_t>(s.variable); }, lowest, highest }

// clang-format off
constexpr CodedVariable coded_variables[] = {
    // Diagnostic gauge and sound bank
    ZV_CODED(diagnostic_page, 0, 1),
    ZV_CODED(sound_volume_step, -15, 15),
    // Panel windows and lighting
    ZV_CODED(gear_doors_window_step, 0, 2),
    ZV_CODED(loading_panel_seen, 0, 1),
    ZV_CODED(panel_buttons_visible, 0, 1),
    ZV_CODED(start_choice, 0, 2),
    ZV_CODED(overview_hover, 0, 8),
    ZV_CODED(atc_window_open, 0, 1),
    ZV_CODED(loading_hover, 0, 2),
    ZV_CODED(panel_night_lighting, 0, 1),
    ZV_CODED(panel_light_state, 0, 5),
    // DC network
    ZV_CODED(battery_capacity, 0, 1800),
    ZV_CODED(battery_charge, 0, 1800),
    ZV_CODED(battery_switch_pos, 0, 2),
    ZV_CODED(dc_bus_powered, 0, 1),
    ZV_CODED(emergency_battery_bus_powered, 0, 1),
    ZV_CODED(emergency_selector_pos, 1, 2),
    ZV_CODED(extinguisher_bus_powered, 0, 1),
    ZV_CODED(gen1_current, 0, 60),
    ZV_CODED(gen2_current, 0, 60),
    ZV_CODED(generator_bus_powered, 0, 1),
    ZV_CODED(ground_power_available, 0, 1),
    ZV_CODED(ground_power_connected, 0, 1),
    ZV_CODED(ground_power_plugged, 0, 1),
    ZV_CODED(ground_power_requested, 0, 1),
    ZV_CODED(hyd_panel_powered, 0, 1),
    ZV_CODED(master_switch_pos, 0, 2),
    ZV_CODED(onboard_battery_bus_powered, 0, 1),
    ZV_CODED(pp21_powered, 0, 1),
    ZV_CODED(pp22_powered, 0, 1),
    ZV_CODED(pp23_powered, 0, 1),
    ZV_CODED(pp24_powered, 0, 1),
    ZV_CODED(pp31_powered, 0, 1),
    ZV_CODED(pp32_powered, 0, 1),
    ZV_CODED(pp33_powered, 0, 1),
    ZV_CODED(pp41_powered, 0, 1),
    ZV_CODED(pp42_powered, 0, 1),
    ZV_CODED(tadg_guard_open, 0, 1),
    ZV_CODED(tadg_supply_on, 0, 1),
    ZV_CODED(tadg_switch_on, 0, 1),
    ZV_CODED(battery_connected, 0, 1),
    ZV_CODED(emergency_battery_connected, 0, 1),
    ZV_CODED(gen1_online, 0, 1),
    ZV_CODED(gen2_online, 0, 1),
    // AC network
    ZV_CODED(ac_bus_1_powered, 0, 1),
    ZV_CODED(ac_bus_2_powered, 0, 1),
    ZV_CODED(ac_instrument_bus_powered, 0, 1),
    ZV_CODED(converter_2_standby_switch, 0, 1),
    ZV_CODED(converter_selector_pos, 0, 2),
    ZV_CODED(dc_volt_selector_pos, 0, 5),
    ZV_CODED(inverter_switch_pos, 0, 2),
    ZV_CODED(ac_phase_selector_pos, 1, 2),
    ZV_CODED(transfo_26v_selector_pos, 1, 2),
    // Circuit breakers and load shedding
    ZV_CODED(gen1_breaker_closed, 0, 1),
    ZV_CODED(gen1_switch_guard_open, 0, 1),
    ZV_CODED(gen2_breaker_closed, 0, 1),
    ZV_CODED(gen2_switch_guard_open, 0, 1),
    ZV_CODED(generator_warning, 0, 1),
    ZV_CODED(breaker_reset_switch, -12, 12),
    ZV_CODED(gen1_trip_memory, 0, 2),
    ZV_CODED(gen2_trip_memory, 0, 2),
    ZV_CODED(load_shed_selector, 0, 1),
    // Airspeed indicators
    ZV_CODED(ias_marker_low, 0, 87),
    ZV_CODED(ias_marker_high, 3, 90),
    ZV_CODED(ias_takeoff_speeds_request, 0, 1),
    ZV_CODED(ias_landing_speeds_request, 0, 1),
    ZV_CODED(ias_takeoff_speeds_applied, 0, 1),
    ZV_CODED(ias_landing_speeds_applied, 0, 1),
    ZV_CODED(ias_callout_80_done, 0, 1),
    ZV_CODED(ias_callout_v1_done, 0, 1),
    ZV_CODED(ias_callout_vr_done, 0, 1),
    ZV_CODED(ias_speed_card_shown, 0, 1),
    // Altimeters
    ZV_CODED(radio_altimeter_switch_on, 0, 1),
    ZV_CODED(radio_altimeter_knob_angle, 0, 90),
    ZV_CODED(radio_altimeter_warming, 0, 1),
};
// clang-format on

class StateRobustnessTest : public testing::ModuleTest {
protected:
    static void for_each_gauge(void (*action)(GAUGEHDR&)) {
        for (GAUGEHDR** g = Linkage.gauge_header_ptr; *g; ++g) action(**g);
    }

    static void cycle() {
        for_each_gauge([](GAUGEHDR& g) {
            if (g.gauge_callback) g.gauge_callback(&g, PANEL_SERVICE_PRE_UPDATE, 0);
        });
    }

    // Every corner and the centre of every click area, with every mouse action.
    static void press_everything() {
        for_each_gauge([](GAUGEHDR& g) {
            const uint32_t actions[] = {MOUSE_LEFTSINGLE, MOUSE_RIGHTSINGLE, MOUSE_MOVE, 0xFFFFFFFF};
            for (MOUSERECT* r = g.mouse_rect; r && r->rect_type != MOUSE_RECT_EOL; ++r) {
                if (r->rect_type != MOUSE_RECT_CHILD || !r->mouse_function.function) continue;
                const PIXBOX& b = r->relative_box;
                PIXPOINT points[] = {{b.x, b.y}, {b.x + b.width - 1, b.y + b.height - 1},
                                     {b.x + b.width / 2, b.y + b.height / 2}};
                for (PIXPOINT& p : points) {
                    for (uint32_t action : actions) r->mouse_function.function(&p, action);
                }
            }
        });
    }

    void set_every_variable(double value) {
        for (uint32_t id = 1; id <= 1000; ++id) host.vars[id] = value;
    }

    static void expect_every_coded_variable_in_range() {
        for (const CodedVariable& v : coded_variables) {
            const int64_t value = v.read(state);
            EXPECT_TRUE(value >= v.lowest && value <= v.highest)
                << v.name << " = " << value << ", coded " << v.lowest << ".." << v.highest;
        }
    }
};

TEST_F(StateRobustnessTest, CodedVariablesKeepTheirCodingUnderExtremeValuesAndEveryClick) {
    const double odd[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity(), 1e300, -1e300, 16383.0, -1.0, 0.0, 1.0};
    for (double value : odd) {
        SCOPED_TRACE(value);
        set_every_variable(value);
        cycle();
        press_everything();
        cycle();
        press_everything();
        cycle();
        expect_every_coded_variable_in_range();
    }
}

}  // namespace
}  // namespace zentavio
