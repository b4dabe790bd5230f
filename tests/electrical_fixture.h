// The electrical panels in the stand-in host, with procedures that read like a checklist.
#pragma once

#include <string>

#include "tests/cockpit_fixture.h"

namespace zentavio::testing {

// Lamps of the two synoptic gauges, as element numbers.
namespace battery_bus {
// Element indices on elec_bus_bat_tz, the battery-bus synoptic, as powered() reads them.
inline constexpr size_t secours_1 = 1, secours_2 = 2, pp11 = 3, generator_to_emergency = 4, generator_bus = 5,
                        bat_bord = 6, bat_securite_1 = 7, bat_securite_2 = 8, pp24 = 9, pp23 = 10, pp22 = 11,
                        pp21 = 12;
}
namespace generator_bus {
// Element indices on elec_bus_gen_tz, the generator-bus synoptic.
inline constexpr size_t prise_parc = 1, gene_droite = 2, gene_gauche = 3, pp33 = 4, pp32 = 5, pp31 = 6, pp42 = 7,
                        pp41 = 8;
}

// Loads the electrical panels with testgauge2k and turns each panel action into a click at a fixed
// point, so the tests read as switch positions and not as coordinates.
class ElectricsTest : public CockpitTest {
public:
    // testgauge2k is loaded alongside the panels because the battery helpers read its page 1;
    // parked() runs before any cycle, so the first cycle already sees the aircraft at rest.
    void SetUp() override {
        load(Layout::only_these({"elec_ext_pwr_tz", "tadg_sw_tz", "elec_conv_tz", "elec_bus_bat_tz",
                                 "elec_bus_gen_tz", "elec_mas_sw_tz", "commut_batt_tz", "elec_ac_sw_tz",
                                 "elec_dcvolt_sel_tz", "elec_breaker_tz", "elec_break_reset_tz", "elec_amp_batnorm_tz",
                                 "elec_amp_batstby_tz", "elec_amp_gen1_tz", "elec_amp_gen2_tz", "elec_volt_dc_tz",
                                 "elec_volt_ac_tz", "elec_recorder_tz", "radio_delest_tz", "testgauge2k"}));
        parked();
    }

    // On the ground, at rest, engines stopped, 08:00.
    void parked() {
        host().set_var(60, 1.0);
        host().set_var(614, 0.0);
        // The clock in seconds: 8 * 3600 = 28800 is 08:00, and the battery tests move it forward
        // from here to make the charge change.
        host().set_var(604, 8 * 3600.0);
    }

    // Only variables 60 and 614 change; the clock keeps whatever value it had.
    void airborne() {
        host().set_var(60, 0.0);
        host().set_var(614, 1500.0);
    }

    // n == 1 writes variable 625; any other n writes 644.
    void engine(int n, double percent) { host().set_var(n == 1 ? 625 : 644, percent); }

    // Master selector: 1 PRISE PARC, 0 COUPE, 2 RESEAU BORD.
    void master(int position) {
        // Position 1 clicks x = 10 and 0 clicks x = 50; every other value, 2 included, clicks x =
        // 90.
        const int x = position == 1 ? 10 : position == 0 ? 50 : 90;
        host().click("elec_mas_sw_tz", x, 20);
    }

    void ask_for_ground_power() { host().click("elec_ext_pwr_tz", 20, 20); }

    // Requests the unit, puts the master on PRISE PARC, then runs two cycles so the lamps and
    // meters show the connection before the caller checks them.
    void connect_ground_power() {
        ask_for_ground_power();
        master(1);
        host().cycles(2);
    }

    // Battery switch: through the centre to 1 (up) or 2 (down), or to the centre (0).
    void battery_switch(int position) {
        // Going through the centre first makes the result the same whatever the switch held
        // before; position 0 stops there.
        host().click("commut_batt_tz", 40, 150);  // centre
        if (position == 1) host().click("commut_batt_tz", 40, 20);
        if (position == 2) host().click("commut_batt_tz", 40, 280);
    }

    // Position 1 clicks x = 10; any other value clicks x = 60.
    void secours(int position) { host().click("elec_bus_bat_tz", position == 1 ? 10 : 60, 50); }

    // Both clicks go to the same point: the first only lifts the guard and the second moves the
    // switch.
    void tadg_off() {
        host().click("tadg_sw_tz", 20, 70);  // lift the guard
        host().click("tadg_sw_tz", 20, 70);  // switch down
    }

    // True when element k of the named gauge is shown.
    bool lit(const char* gauge, size_t k) { return host().shown(gauge, k); }

    // The lit lamps of both synoptics, in a fixed order: easy to compare in a table.
    std::string powered() {
        struct Lamp {
            const char* gauge;
            size_t k;
            const char* name;
        };
        // This table sets the order of the names in the result, so every expected string must list
        // the lamps in this order and not by element index.
        static constexpr Lamp lamps[] = {
            {"elec_bus_bat_tz", battery_bus::pp11, "PP11"},
            {"elec_bus_bat_tz", battery_bus::generator_bus, "GEN-BUS"},
            {"elec_bus_bat_tz", battery_bus::generator_to_emergency, "GEN>EMERG"},
            {"elec_bus_bat_tz", battery_bus::bat_bord, "BAT-BORD"},
            {"elec_bus_bat_tz", battery_bus::bat_securite_1, "BS1"},
            {"elec_bus_bat_tz", battery_bus::bat_securite_2, "BS2"},
            {"elec_bus_bat_tz", battery_bus::pp21, "PP21"},
            {"elec_bus_bat_tz", battery_bus::pp22, "PP22"},
            {"elec_bus_bat_tz", battery_bus::pp23, "PP23"},
            {"elec_bus_bat_tz", battery_bus::pp24, "PP24"},
            {"elec_bus_gen_tz", generator_bus::pp31, "PP31"},
            {"elec_bus_gen_tz", generator_bus::pp32, "PP32"},
            {"elec_bus_gen_tz", generator_bus::pp33, "PP33"},
            {"elec_bus_gen_tz", generator_bus::pp41, "PP41"},
            {"elec_bus_gen_tz", generator_bus::pp42, "PP42"},
            {"elec_bus_gen_tz", generator_bus::prise_parc, "PRISE-PARC"},
            {"elec_bus_gen_tz", generator_bus::gene_gauche, "GEN-G"},
            {"elec_bus_gen_tz", generator_bus::gene_droite, "GEN-D"},
        };
        std::string out;
        for (const Lamp& l : lamps) {
            if (!lit(l.gauge, l.k)) continue;
            // Names are joined by single spaces with nothing before or after, so a dark network
            // gives "".
            if (!out.empty()) out += ' ';
            out += l.name;
        }
        return out;
    }

    // A needle with no value reads -9999, which no expected reading equals, so a missing value
    // fails the comparison.
    double needle(const char* gauge) { return host().value(gauge, 1).value_or(-9999.0); }

    // testgauge2k page 1: charge, capacity, elapsed seconds, current.
    void show_battery_page() { host().click("testgauge2k", 1, 1); }
    // The charge, capacity and time readers fall back to -1; the current reader falls back to
    // -9999 because the current is negative on batteries.
    double battery_charge() { return host().value("testgauge2k", 2).value_or(-1); }
    double battery_capacity() { return host().value("testgauge2k", 3).value_or(-1); }
    double battery_elapsed_s() { return host().value("testgauge2k", 4).value_or(-1); }
    double battery_current() { return host().value("testgauge2k", 5).value_or(-9999); }
};

}  // namespace zentavio::testing
