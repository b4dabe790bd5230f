// The warning panel and the central alarm through the stand-in host, with the electrical
// panels that supply them: lamps at the gate, gongs counted on the stand-in sound device,
// supplies lost through the master selector, the stall klaxon and the generator lamp.
#include "module/host_services.h"
#include "tests/cockpit_fixture.h"

namespace zentavio::testing {
namespace {

class WarningPanelTest : public CockpitTest {
public:
    void SetUp() override {
        load(Layout::only_these({"toggle_pan_start", "elec_ext_pwr_tz", "tadg_sw_tz", "elec_bus_bat_tz",
                                 "elec_conv_tz", "elec_mas_sw_tz", "elec_breaker_tz", "warn_stall_tz", "warn_vno_tz",
                                 "warn_servo_tz", "warn_hydlvl_tz", "warn_lhoilpress_tz", "warn_rhoilpress_tz",
                                 "warn_lhfuelpress_tz", "warn_rhfuelpress_tz", "warn_lhfueltemp_tz", "warn_ice_tz",
                                 "warn_cabinexcalt_tz", "warn_elec_tz", "warn_redbrake_tz", "omi_tz"}));
        host().set_var(var::on_ground, 1.0);
        host().set_var(var::radio_height_m, 0.0);
        mark();
    }
    void engines_running() {
        host().set_var(var::oil_pressure_1, 3200.0);
        host().set_var(var::oil_pressure_2, 3200.0);
    }
    void on_ground_power() {
        host().click("elec_ext_pwr_tz", 20, 20);
        host().click("elec_mas_sw_tz", 10, 20);
        host().cycles(3);
    }
    void master(int position) { host().click("elec_mas_sw_tz", position == 1 ? 10 : position == 0 ? 50 : 90, 20); }

    void mark() { mark_ = host().sound_device().log_position(); }
    host::SoundCallCounts sounds(const char* name) { return host().sound_device().calls_since(name, mark_); }
    size_t gongs() { return sounds("GONGMONO").played_once; }
    bool lit(const char* lamp) { return host().shown(lamp, 0); }

    // Every lamp of the panel that is lit, in panel order.
    std::string lit_lamps() {
        static constexpr const char* lamps[] = {
            "warn_stall_tz",       "warn_vno_tz",         "warn_servo_tz",      "warn_hydlvl_tz", "warn_lhoilpress_tz",
            "warn_rhoilpress_tz",  "warn_lhfuelpress_tz", "warn_rhfuelpress_tz", "warn_lhfueltemp_tz", "warn_ice_tz",
            "warn_cabinexcalt_tz", "warn_elec_tz",        "warn_redbrake_tz"};
        std::string out;
        for (const char* l : lamps) {
            if (!lit(l)) continue;
            if (!out.empty()) out += ' ';
            out += l;
        }
        return out;
    }

private:
    size_t mark_ = 0;
};

TEST_F(WarningPanelTest, AtTheGateOnBatteriesBothOilLampsLightAndOnlyEngineOneGongs) {
    host().cycles(5);
    EXPECT_EQ(lit_lamps(), "warn_lhoilpress_tz warn_rhoilpress_tz");
    EXPECT_EQ(gongs(), 1u);

    host().set_var(var::oil_pressure_1, 3200.0);  // engine 1 running
    host().cycles(2);
    EXPECT_EQ(lit_lamps(), "warn_rhoilpress_tz");
    EXPECT_EQ(gongs(), 2u);  // engine 2, announced once engine 1 has cleared
    host().cycles(5);
    EXPECT_EQ(gongs(), 2u);
}

TEST_F(WarningPanelTest, WithTheMasterSelectorOffTheLampsAreDarkAndTheAlarmsComeBackWithTheBus) {
    host().cycles(3);
    master(0);  // COUPE
    host().cycles(3);
    EXPECT_EQ(lit_lamps(), "");
    mark();
    master(2);  // RESEAU BORD
    host().cycles(3);
    EXPECT_EQ(lit_lamps(), "warn_lhoilpress_tz warn_rhoilpress_tz");
    EXPECT_EQ(gongs(), 1u);
}

TEST_F(WarningPanelTest, TheStallKlaxonNeedsPp31AndTheOverspeedLampTheDcBus) {
    engines_running();
    host().set_var(var::stall_warning, 1.0);
    host().set_var(var::indicated_airspeed_kt, 300.0);
    host().cycles(3);
    EXPECT_EQ(lit_lamps(), "warn_vno_tz");  // on batteries: no PP.31
    EXPECT_EQ(sounds("KLAXONCONT").played_looping, 0u);
    on_ground_power();
    EXPECT_EQ(lit_lamps(), "warn_stall_tz warn_vno_tz");
    EXPECT_TRUE(host().sound_device().looping("KLAXONCONT"));
    host().set_var(var::stall_warning, 0.0);
    host().cycles(1);
    EXPECT_FALSE(host().sound_device().looping("KLAXONCONT"));
    EXPECT_EQ(gongs(), 0u);
}

TEST_F(WarningPanelTest, TheGeneratorOverheatTestLightsTheGeneratorLampWithAGongUntilTheBreakerOpens) {
    engines_running();
    host().cycles(2);
    host().click("elec_breaker_tz", 55, 95);  // SURCHAUFFE 1 test
    host().cycles(2);
    EXPECT_EQ(lit_lamps(), "warn_elec_tz");
    EXPECT_EQ(gongs(), 1u);
    host().click("elec_breaker_tz", 50, 60);  // lift the guard
    host().click("elec_breaker_tz", 50, 60);  // breaker open
    host().cycles(2);
    EXPECT_EQ(lit_lamps(), "");
    host().click("elec_breaker_tz", 55, 95);
    host().cycles(2);
    EXPECT_EQ(gongs(), 1u);  // the test needs the breaker closed
}

}  // namespace
}  // namespace zentavio::testing
