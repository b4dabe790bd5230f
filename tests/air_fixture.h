// The air-conditioning and cabin-pressure panels in the stand-in host, with the
// electrical panels that power them, and procedures that read like a checklist.
#pragma once

#include <cmath>

#include "tests/cockpit_fixture.h"

namespace zentavio::testing {

// Elements of the air-conditioning gauges.
namespace bleed_panel {
// Element indices for lit() and value(), counted from 1, so 0 is never a valid element of these
// gauges; most positions come in a left and a right copy with consecutive numbers.
inline constexpr size_t guard_lifted_left = 1, guard_lifted_right = 2, switch_f_left = 3, switch_f_right = 4,
                        switch_o_left = 5, switch_o_right = 6, guard_closed_left = 7, guard_closed_right = 8,
                        flow_closed_left = 9, flow_closed_right = 10, flow_open_left = 11, flow_open_right = 12,
                        red_lamp = 13;
}
namespace valve_gauge {
// Each air-conditioning valve gauge uses this numbering; the state tests read element 5 of both
// airc_valve_left_tz and airc_valve_right_tz as the overheat lamp.
inline constexpr size_t switch_a = 1, switch_m = 2, amber = 3, green = 4, overheat = 5;
}
namespace temperature_controller {
inline constexpr size_t cockpit_auto = 1, cockpit_arret = 2, cockpit_froid = 3, cockpit_chaud = 4, cabin_auto = 5,
                        cabin_arret = 6, cabin_froid = 7, cabin_chaud = 8, cockpit_selector = 9, cabin_selector = 10;
}
namespace cabin_altimeter {
// Elements 1 to 4 are the day face; 5 to 9 repeat them for night lighting, with night_face having
// no day counterpart.
inline constexpr size_t scale = 1, long_pointer = 2, short_pointer = 3, setting_window = 4, night_face = 5,
                        night_scale = 6, night_long_pointer = 7, night_short_pointer = 8, night_setting_window = 9;
}
namespace cabin_panel {
inline constexpr size_t excess_lamp = 1, manual_f = 2, manual_a = 3, manual_o = 4, ground_closed = 5, ground_open = 6,
                        manual_closed = 7, manual_open = 8;
}
namespace controller {
inline constexpr size_t disc = 1, setting_needle = 2, second_disc = 3, rate_needle = 4;
}

// Drives the loaded gauges only through clicks and host variables, so each helper stands for a
// step a crew would take, and tests combine them in the order of a checklist.
class AirTest : public CockpitTest {
public:
    void SetUp() override {
        // Only these gauges are loaded, so everything a test checks comes from the air, pressure
        // and electrical panels and the panel-start toggle.
        load(Layout::only_these({"toggle_pan_start", "elec_ext_pwr_tz", "elec_conv_tz", "elec_bus_bat_tz",
                                 "elec_mas_sw_tz", "elec_panlight_tz", "panelnight_tz", "airc_valve_left_tz",
                                 "airc_valve_right_tz", "air_mainvalves_tz", "vent_indiv_tz", "vent_fog_tz",
                                 "aircondtemp_ctrl_tz", "airductemp_cockpit_tz", "airductemp_cabin_tz",
                                 "aircondtemp_cockpit_tz", "aircondtemp_cabin_tz", "pressu_cabinxs_tz",
                                 "pressu_cabinctrl_tz", "pressu_alti_tz", "pressu_vsi_tz", "pressu_psi_tz"}));
        // Variable 60 at 1 is the value that take_off_to later clears; 604 = 8 × 3600 = 28800,
        // which the clock tests use as seconds into the day, so every test starts at 08:00.
        host().set_var(60, 1.0);
        host().set_var(604, 8 * 3600.0);
    }

    void cycles(int n = 1) { host().cycles(n); }
    bool lit(const char* gauge, size_t k) { return host().shown(gauge, k); }
    double value(const char* gauge, size_t k, host::ValueAxis axis = host::ValueAxis::value) {
        // A reading the host cannot give comes back as NaN, so any EXPECT_EQ or ordering check on
        // it fails rather than passing on a default.
        return host().value(gauge, k, axis).value_or(NAN);
    }
    void click(const char* gauge, int x, int y) { host().click(gauge, x, y); }
    // Reads host variable 1 as a double, with no conversion.
    double tick() { return host().var(1); }

    // --- Power and engines

    void ground_power() {
        // The two clicks are followed by two cycles so the host runs the panels with the new
        // switch positions; regulating counts these cycles in its total of 100.
        click("elec_ext_pwr_tz", 20, 20);
        click("elec_mas_sw_tz", 10, 20);  // PRISE PARC
        cycles(2);
    }
    void master_off() { click("elec_mas_sw_tz", 50, 20); }
    void engines(double percent) {
        // The same percentage goes to both engines: the aircraft-model tests use 625 and 644 as
        // the speeds of engine 1 and engine 2.
        host().set_var(625, percent);
        host().set_var(644, percent);
    }
    void throttles(double lever) {
        // Both throttle levers take the same value; the model tests show 558 capped at 1.0 and 568
        // held at 0 at the bottom of its travel.
        host().set_var(558, lever);
        host().set_var(568, lever);
    }
    void night_lighting_on() { click("elec_panlight_tz", 60, 30); }

    // Engines running on their generators, every valve of both sides fully open.
    void air_supplied_on_the_ground() {
        engines(60);
        // 101 cycles from whatever state the caller left, with no ground power applied here.
        cycles(101);
    }

    // On ground power with the engines giving bleed air, outside air at 15 degrees: after
    // these 100 cycles from load the bleed valves have just opened and the temperatures
    // have been regulated once.
    void regulating() {
        host().set_var(341, 15.0);
        ground_power();
        engines(35);
        // 98 cycles plus the 2 run by ground_power make the 100 cycles from load that the comment
        // above counts on.
        cycles(98);
    }

    void take_off_to(double altitude_ft) {
        // Clears the variable set to 1 in SetUp and writes the altitude directly without running
        // any cycle; the caller must cycle before the gauges see the change.
        host().set_var(60, 0.0);
        host().set_var(614, 1000.0);
        host().set_var(74, altitude_ft);
    }

    // --- Switches

    void lift_bleed_guard_left() { click("air_mainvalves_tz", 30, 120); }
    // Same click point as lift_bleed_guard_left, so calling both sends two clicks to the one spot.
    void bleed_upper_left() { click("air_mainvalves_tz", 30, 120); }
    void bleed_lower_left() { click("air_mainvalves_tz", 30, 150); }
    void aircond_left_to_a() { click("airc_valve_left_tz", 100, 90); }
    void aircond_left_to_m() { click("airc_valve_left_tz", 100, 120); }
    void aircond_right_to_a() { click("airc_valve_right_tz", 20, 90); }
    void overheat_left() { click("airc_valve_left_tz", 90, 30); }
    void overheat_right() { click("airc_valve_right_tz", 45, 30); }

    // --- Temperature controller

    void press_cockpit_froid() { click("aircondtemp_ctrl_tz", 40, 120); }
    void press_cockpit_chaud() { click("aircondtemp_ctrl_tz", 80, 120); }
    void press_cabin_froid() { click("aircondtemp_ctrl_tz", 150, 120); }
    void select_cockpit_auto() { click("aircondtemp_ctrl_tz", 60, 160); }
    void select_cockpit_arret() { click("aircondtemp_ctrl_tz", 60, 140); }
    void cabin_selector_up(int clicks = 1) {
        // One click per step; a count of 0 or less sends no click.
        for (int i = 0; i < clicks; ++i) click("aircondtemp_ctrl_tz", 190, 50);
    }
    void cabin_selector_down(int clicks = 1) {
        for (int i = 0; i < clicks; ++i) click("aircondtemp_ctrl_tz", 140, 50);
    }
    double cabin_temperature() { return value("aircondtemp_cabin_tz", 1); }
    double cockpit_temperature() { return value("aircondtemp_cockpit_tz", 1); }
    double cabin_duct() { return value("airductemp_cabin_tz", 1); }

    // --- Cabin pressure

    void cabin_altitude_setting_up(int clicks = 1) {
        for (int i = 0; i < clicks; ++i) click("pressu_cabinctrl_tz", 280, 150);
    }
    void cabin_altitude_setting_down(int clicks = 1) {
        for (int i = 0; i < clicks; ++i) click("pressu_cabinctrl_tz", 240, 150);
    }
    double cabin_rate() { return value("pressu_vsi_tz", 1); }
    // The differential read from the PSI gauge's element 1, on the same thousandths scale the
    // state tests see: 8.0352 psi reads 8035.
    double differential_thousandths() { return value("pressu_psi_tz", 1); }
    // The cabin altitude read back from the altimeter's pointers (below 10000 ft).
    double cabin_altitude() { return value("pressu_alti_tz", cabin_altimeter::long_pointer) * 1000.0; }
};

}  // namespace zentavio::testing
