// The hydraulic and servo panels in the stand-in host, on batteries, with the start
// button for the sound bank and the loss effects; procedures that read like a checklist.
#pragma once

#include <string>

#include "tests/cockpit_fixture.h"

namespace zentavio::testing {

class HydraulicsTest : public CockpitTest {
public:
    void SetUp() override {
        load(Layout::only_these({"toggle_pan_start",
                                 "elec_mas_sw_tz",
                                 "elec_breaker_tz",
                                 "tadg_sw_tz",
                                 "elec_bus_bat_tz",
                                 "elec_conv_tz",
                                 "servos_tz",
                                 "hydrau_gbvalves_tz",
                                 "hydrau_level_tz",
                                 "hydrau_lowflow_g_tz",
                                 "hydrau_lowflow_b_tz",
                                 "hydrau_pump_yellow_tz",
                                 "hydrau_pump_red_tz",
                                 "hydrau_press_green_tz",
                                 "hydrau_press_blue_tz",
                                 "hydrau_press_yellow_tz",
                                 "hydrau_press_red_tz",
                                 "hydrau_brakes_norm_tz",
                                 "hydrau_brakes_stby_tz",
                                 "emerg_lev_tz"}));
        host().set_var(60, 1.0);  // parked
    }

    // Writes the same percent to vars 625 and 644, so the two engines never differ in tests using
    // this helper.
    void engines(double percent) {
        host().set_var(625, percent);
        host().set_var(644, percent);
    }
    // Clears var 60, the value SetUp sets to 1.0 for parked.
    void airborne() { host().set_var(60, 0.0); }
    // Both generator breakers open and the master selector on COUPE.
    void dc_off() {
        // x 50 and 170 are the two breakers. Each breaker takes two clicks at the same point, so a
        // single click leaves it closed with only its guard lifted.
        for (int x : {50, 170}) {
            host().click("elec_breaker_tz", x, 60);  // lift the guard
            host().click("elec_breaker_tz", x, 60);  // open
        }
        host().click("elec_mas_sw_tz", 50, 20);
    }

    // Returns -1.0 when the gauge gives no value for element k. A missing needle then fails any
    // pressure expectation instead of reading as zero.
    double needle(const char* gauge, size_t k = 1) { return host().value(gauge, k).value_or(-1.0); }
    double green() { return needle("hydrau_press_green_tz"); }
    double blue() { return needle("hydrau_press_blue_tz"); }
    double yellow() { return needle("hydrau_press_yellow_tz"); }
    double red() { return needle("hydrau_press_red_tz"); }
    bool lit(const char* gauge, size_t k) { return host().shown(gauge, k); }

    // Counts the named sound's single plays logged after position since. Callers take that
    // position from the sound device's log before acting.
    size_t sounds(const char* name, size_t since) {
        return host().sound_device().calls_since(name, since).played_once;
    }

    // The valve panel: valve 0..3 is green 1, green 2, blue 1, blue 2.
    void valve_up(int valve) { host().click("hydrau_gbvalves_tz", valve_x(valve), valve_top(valve) + 20); }
    // The click points differ per valve because valve_top shifts each switch vertically. The down
    // point is 65 below its top, the up point 20 below.
    void valve_down(int valve) { host().click("hydrau_gbvalves_tz", valve_x(valve), valve_top(valve) + 65); }
    // Each valve has two indicator elements: 1 + 2v for closed and 2 + 2v for open. Valve 2, blue
    // 1, uses elements 5 and 6.
    bool flow_closed_shown(int valve) { return lit("hydrau_gbvalves_tz", 1 + 2 * valve); }
    bool flow_open_shown(int valve) { return lit("hydrau_gbvalves_tz", 2 + 2 * valve); }

    // The servo panel's yellow selector, one step at a time along 2, 1, 0, 3, 4.
    void yellow_selector_area(int area) {
        // Indexed by area 0..4. Each click moves the selector one step, so callers must click the
        // areas in selector order.
        const int points[][2] = {{170, 100}, {240, 100}, {240, 230}, {240, 360}, {170, 360}};
        host().click("servos_tz", points[area][0], points[area][1]);
    }
    // Assumes the selector starts at 0; from anywhere else these two clicks do not end at 4.
    void select_yellow_pump_1() {
        yellow_selector_area(3);  // 0 -> 3
        yellow_selector_area(4);  // 3 -> 4
    }

    // The emergency lever panel.
    void pull_motor_handle() { host().click("emerg_lev_tz", 200, 30); }
    void flap_lever_retract() { host().click("emerg_lev_tz", 150, 150); }
    void flap_lever_stop() { host().click("emerg_lev_tz", 150, 250); }
    void flap_lever_extend() { host().click("emerg_lev_tz", 150, 330); }

private:
    // valve must be 0..3, because the table is indexed without a check.
    static int valve_x(int valve) {
        static constexpr int x[] = {30, 100, 180, 260};
        return x[valve];
    }
    static int valve_top(int valve) {
        static constexpr int top[] = {15, 10, 4, 0};
        return top[valve];
    }
};

}  // namespace zentavio::testing
