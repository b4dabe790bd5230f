// The DC and AC networks, breakers, meters and load shedding, driven through the panels.
#include "tests/electrical_fixture.h"

namespace zentavio::testing {
namespace {

// The lamps lit when only the batteries feed the network, written in the order of the powered()
// table.
constexpr const char* on_batteries = "PP11 BAT-BORD BS1 BS2 PP21 PP22 PP23";

TEST_F(ElectricsTest, FromTheFirstCycleTheAircraftRunsOnBatteries) {
    host().cycles(1);
    EXPECT_EQ(powered(), on_batteries);
    // The TADG switch, updated before the synoptic, saw no DC in the first cycle.
    EXPECT_EQ(needle("elec_amp_batnorm_tz"), -10.0);
    // From the second cycle the TADG supply is on and takes the battery needle from -10 to -50.
    host().cycles(1);
    EXPECT_EQ(needle("elec_amp_batnorm_tz"), -50.0);  // TADG on
    EXPECT_EQ(needle("elec_amp_batstby_tz"), -50.0);
    EXPECT_EQ(needle("elec_volt_dc_tz"), 0.0);         // RESEAU: no generator bus
    // SECOURS starts at position 1, so lamp 1 is lit and lamp 2 is not.
    EXPECT_TRUE(lit("elec_bus_bat_tz", battery_bus::secours_1));
    EXPECT_FALSE(lit("elec_bus_bat_tz", battery_bus::secours_2));
}

// One row of the network table: setup works the panels, powered is the expected powered() string
// and battery_current is the expected elec_amp_batnorm_tz reading.
struct NetworkCase {
    const char* name;
    void (*setup)(ElectricsTest&);
    const char* powered;
    double battery_current;
};

// gtest prints the parameter through this overload, so a failure names the case instead of dumping
// its bytes.
void PrintTo(const NetworkCase& c, std::ostream* out) { *out << c.name; }

// Deriving from ElectricsTest gives each case freshly loaded, parked panels before its setup runs.
class NetworkConfigurations : public ElectricsTest, public ::testing::WithParamInterface<NetworkCase> {};

TEST_P(NetworkConfigurations, PowerTheBusesTheyShould) {
    GetParam().setup(*this);
    // Three cycles let effects that take more than one cycle, such as the TADG supply, settle
    // before the check.
    host().cycles(3);
    EXPECT_EQ(powered(), GetParam().powered);
    EXPECT_EQ(needle("elec_amp_batnorm_tz"), GetParam().battery_current);
}

// clang-format off
const NetworkCase network_cases[] = {
    {"on_batteries", [](ElectricsTest&) {}, on_batteries, -50},
    {"ground_power_excludes_the_generators",
     [](ElectricsTest& t) { t.host().set_var(625, 30); t.host().click("elec_ext_pwr_tz", 20, 20); t.host().click("elec_mas_sw_tz", 10, 20); },
     "PP11 GEN-BUS GEN>EMERG PP21 PP22 PP23 PP24 PP31 PP32 PP33 PP41 PP42 PRISE-PARC", 0},
    {"prise_parc_without_the_unit_is_dark",
     [](ElectricsTest& t) { t.host().click("elec_mas_sw_tz", 10, 20); }, "", 0},
    {"master_off_is_dark", [](ElectricsTest& t) { t.host().click("elec_mas_sw_tz", 50, 20); }, "", 0},
    {"battery_switch_centre_keeps_only_the_onboard_bus",
     [](ElectricsTest& t) { t.host().click("commut_batt_tz", 40, 150); }, "PP11 BAT-BORD", -50},
    {"secours_2_without_emergency_batteries_leaves_pp11_dark",
     [](ElectricsTest& t) { t.host().click("commut_batt_tz", 40, 150); t.host().click("elec_bus_bat_tz", 60, 50); },
     "BAT-BORD", -10},  // no PP.11, no TADG supply
    {"load_shedding_to_set_2_keeps_pp24",
     [](ElectricsTest& t) { t.host().click("radio_delest_tz", 80, 30); }, "PP11 BAT-BORD BS1 BS2 PP21 PP22 PP24", -50},
    {"tadg_off_draws_ten_amperes",
     [](ElectricsTest& t) { t.host().click("tadg_sw_tz", 20, 70); t.host().click("tadg_sw_tz", 20, 70); },
     on_batteries, -10},
    {"one_generator_on_ground_charges_but_leaves_pp32_pp33_off",
     [](ElectricsTest& t) { t.host().set_var(625, 30); },
     "PP11 GEN-BUS GEN>EMERG BAT-BORD BS1 BS2 PP21 PP22 PP23 PP24 PP31 PP41 PP42 GEN-G", 0},
    {"both_generators_airborne_power_everything",
     [](ElectricsTest& t) { t.host().set_var(625, 60); t.host().set_var(644, 60); t.host().set_var(60, 0); t.host().set_var(614, 900); },
     "PP11 GEN-BUS GEN>EMERG BAT-BORD BS1 BS2 PP21 PP22 PP23 PP24 PP31 PP32 PP33 PP41 PP42 GEN-G GEN-D", 0},
    {"both_generators_on_ground_leave_pp32_off",
     [](ElectricsTest& t) { t.host().set_var(625, 60); t.host().set_var(644, 60); },
     "PP11 GEN-BUS GEN>EMERG BAT-BORD BS1 BS2 PP21 PP22 PP23 PP24 PP31 PP33 PP41 PP42 GEN-G GEN-D", 0},
    {"simulator_failure_keeps_the_generators_off",
     [](ElectricsTest& t) { t.host().set_var(625, 60); t.host().set_var(279, 1); }, on_batteries, -50},
    {"generator_breaker_open_keeps_its_generator_off",
     [](ElectricsTest& t) { t.host().set_var(625, 60); t.host().click("elec_breaker_tz", 50, 60); t.host().click("elec_breaker_tz", 50, 60); },
     on_batteries, -50},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Electrics, NetworkConfigurations, ::testing::ValuesIn(network_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// With TADG on, the charge drops by one each second from the full 1800.
TEST_F(ElectricsTest, OnBatteriesWithTadgTheChargeFallsOnePerSecondToFlat) {
    show_battery_page();
    host().wait(60);
    // Sixty seconds at one per second leaves 1800 - 60 = 1740.
    EXPECT_NEAR(battery_charge(), 1740.0, 1.0);
    EXPECT_EQ(battery_current(), -50.0);
    EXPECT_EQ(battery_capacity(), 1800.0);
    host().set_var(604, 8 * 3600.0 + 1800.0);  // the clock moves the charge
    host().cycles(2);
    // 1800 s past 08:00 at one per second drains all 1800, and with no charge left no lamp lights.
    EXPECT_EQ(battery_charge(), 0.0);
    EXPECT_EQ(powered(), "");
}

TEST_F(ElectricsTest, WithoutTadgTheChargeFallsOneEveryThreeSeconds) {
    tadg_off();
    show_battery_page();
    host().cycles(1);
    host().set_var(604, 8 * 3600.0 + 300.0);
    host().cycles(1);
    // 300 s at one unit per three seconds takes 100 away: 1800 - 100 = 1700. The current reads -10
    // with TADG off.
    EXPECT_EQ(battery_charge(), 1700.0);
    EXPECT_EQ(battery_current(), -10.0);
}

TEST_F(ElectricsTest, BatterySwitchCentreDrainsTheReducedCapacityAndShowsNone) {
    battery_switch(0);
    show_battery_page();
    // This first cycle sets the starting time, and the clock jump before the next cycle becomes
    // the 100 s of discharge.
    host().cycles(1);
    host().set_var(604, 8 * 3600.0 + 100.0);
    host().cycles(1);
    EXPECT_EQ(battery_charge(), 800.0);     // 900 - 100 s
    EXPECT_EQ(battery_capacity(), 0.0);     // cleared until the next cycle's first step
    EXPECT_EQ(needle("elec_amp_batstby_tz"), 0.0);  // keeps its last value: none yet
}

TEST_F(ElectricsTest, AGeneratorChargesAt50AmperesThenTapersToTheCapacity) {
    show_battery_page();
    host().cycles(1);
    host().set_var(604, 8 * 3600.0 + 600.0);
    host().cycles(2);
    // ASSERT, because the charging arithmetic below starts from 1200, which is 1800 less 600 s at
    // one per second.
    ASSERT_EQ(battery_charge(), 1200.0);
    engine(1, 30);
    host().cycles(2);
    // Engine 1 at 30% brings the generator bus on, and a charge 600 below the capacity is taken at
    // the full 50 A.
    EXPECT_EQ(battery_current(), 50.0);
    host().set_var(604, 8 * 3600.0 + 600.0 + 570.0);
    host().cycles(2);
    // 570 s of charging at one per second: 1200 + 570 = 1770.
    EXPECT_EQ(battery_charge(), 1770.0);
    EXPECT_EQ(battery_current(), 30.0);  // 1800 - 1770
    host().set_var(604, 9 * 3600.0);
    host().cycles(3);
    // The 30 still missing is filled well before 09:00, so the charge stops at the capacity and
    // the current falls to 0.
    EXPECT_EQ(battery_charge(), 1800.0);
    EXPECT_EQ(battery_current(), 0.0);
}

TEST_F(ElectricsTest, ChargeNeverOvershootsTheCapacityWhenTheClockJumps) {
    show_battery_page();
    host().cycles(1);
    // 100 s of discharge leaves 1700 before the generator starts.
    host().set_var(604, 8 * 3600.0 + 100.0);
    host().cycles(2);
    engine(1, 30);
    host().cycles(2);
    host().set_var(604, 12 * 3600.0);  // hours later in one step
    host().cycles(2);
    // Four hours of charging would far exceed 1800 if added directly; the charge is clamped to the
    // capacity.
    EXPECT_EQ(battery_charge(), 1800.0);
    EXPECT_EQ(battery_current(), 0.0);
}

TEST_F(ElectricsTest, DischargeAcrossMidnightCountsTheSecondsPastMidnight) {
    show_battery_page();
    // 86390 is ten seconds before the day's 86400 seconds run out.
    host().set_var(604, 86390.0);
    host().cycles(1);
    host().set_var(604, 20.0);  // 30 s later, the next day
    host().cycles(1);
    // The elapsed time is 86400 - 86390 + 20 = 30, and 1800 - 30 = 1770 at one per second with
    // TADG.
    EXPECT_EQ(battery_elapsed_s(), 30.0);
    EXPECT_EQ(battery_charge(), 1770.0);
}

TEST_F(ElectricsTest, MasterOnGroundPowerWithTheUnitPluggedKeepsTheBatteryOff) {
    connect_ground_power();
    EXPECT_TRUE(lit("elec_ext_pwr_tz", 1));
    EXPECT_TRUE(lit("elec_bus_gen_tz", generator_bus::prise_parc));
    // With the unit plugged and the master on PRISE PARC, the DC voltmeter reads 28 V.
    EXPECT_EQ(needle("elec_volt_dc_tz"), 28.0);
    EXPECT_EQ(host().named("airport_extpwr_connected"), 1.0);
}

TEST_F(ElectricsTest, GroundPowerUnitGoesWhenBothEnginesRunOrTheAircraftRolls) {
    connect_ground_power();
    engine(1, 45);
    engine(2, 45);
    // Both engines at 45%, above the 40% limit of GroundPowerThresholds, remove the unit.
    host().cycles(2);
    EXPECT_FALSE(lit("elec_ext_pwr_tz", 1));
    engine(1, 0);
    engine(2, 0);
    host().cycles(2);
    EXPECT_FALSE(lit("elec_ext_pwr_tz", 1));  // the request was dropped
    ask_for_ground_power();
    // 2.5 on variable 551 is past the 2.0 edge tested in rolling_at_2, so the new request is
    // refused.
    host().set_var(551, 2.5);
    host().cycles(2);
    EXPECT_FALSE(lit("elec_ext_pwr_tz", 1));
}

TEST_F(ElectricsTest, AirportGroundPowerVariableIsWrittenOnlyOnChangeAndOnlyLow) {
    host().set_named("airport_extpwr_connected", 1.0);
    ask_for_ground_power();
    host().cycles(3);
    host().cycles(3);
    size_t writes = 0;
    // Counts every named-variable write in the journal; zero means the module found 1.0 already
    // there and left it alone.
    for (const auto& e : host().journal()) writes += e.kind == host::JournalEntry::Kind::named_written;
    EXPECT_EQ(writes, 0u);  // already 1.0 while plugged
    ask_for_ground_power();  // unplug
    host().cycles(3);
    writes = 0;
    for (const auto& e : host().journal()) writes += e.kind == host::JournalEntry::Kind::named_written;
    // Exactly one write, the change from 1 to 0 when the unit was unplugged.
    EXPECT_EQ(writes, 1u);
    EXPECT_EQ(host().named("airport_extpwr_connected"), 0.0);

    // Once airborne the module neither reads nor writes the airport variable, so the value set
    // below survives three cycles.
    airborne();
    host().set_named("airport_extpwr_connected", 1.0);  // would be written 0.0 if it were read
    host().cycles(3);
    EXPECT_EQ(host().named("airport_extpwr_connected"), 1.0);
}

TEST_F(ElectricsTest, SimulatorSwitchesAreBroughtOnUntilAllFiveHaveBeenSeenOn) {
    host().cycles(3);
    // One event per cycle: the switches are brought on each cycle until the module has seen all
    // five on.
    EXPECT_EQ(host().events_since_mark(0x102C1), 3u);
    EXPECT_EQ(host().events_since_mark(0x102F5), 2u);  // the TADG supply comes on in the second cycle
    EXPECT_EQ(host().events_since_mark(0x102C2), 3u);
    EXPECT_EQ(host().events_since_mark(0x1033B), 0u);  // no generator on line
    // These five variables report the switches as on; after one cycle that sees them all, bringing
    // them on stops for good.
    for (uint32_t id : {363u, 364u, 565u, 575u, 740u}) host().set_var(id, 1.0);
    host().cycles(1);
    // Marking after that cycle makes the count below include only events sent after the latch.
    host().mark();
    for (uint32_t id : {363u, 364u, 565u, 575u, 740u}) host().set_var(id, 0.0);
    host().cycles(3);
    EXPECT_EQ(host().events_since_mark(0x102C1), 0u);  // done once and for all
}

// Elements on tadg_sw_tz: 1 guard lifted, 2 switch down, 3 switch up, 4 guard closed, 5 red lamp.
TEST_F(ElectricsTest, TadgGuardAndSwitchWorkInTwoClicks) {
    host().cycles(1);
    EXPECT_TRUE(lit("tadg_sw_tz", 4));   // guard closed
    EXPECT_TRUE(lit("tadg_sw_tz", 3));   // switch up
    EXPECT_FALSE(lit("tadg_sw_tz", 5));  // lamp out: supply on
    host().click("tadg_sw_tz", 20, 70);  // lift the guard, switch stays on
    host().cycles(1);
    EXPECT_TRUE(lit("tadg_sw_tz", 1));
    EXPECT_TRUE(lit("tadg_sw_tz", 3));
    host().click("tadg_sw_tz", 20, 70);  // switch down
    host().cycles(1);
    EXPECT_TRUE(lit("tadg_sw_tz", 2));
    EXPECT_TRUE(lit("tadg_sw_tz", 5));  // red lamp: supply off, DC powered
    host().click("tadg_sw_tz", 30, 30);  // switch up and the guard closes over it
    host().cycles(1);
    EXPECT_TRUE(lit("tadg_sw_tz", 3));
    EXPECT_TRUE(lit("tadg_sw_tz", 4));
    EXPECT_FALSE(lit("tadg_sw_tz", 5));
}

TEST_F(ElectricsTest, TadgEventGoesOutWhileItsInputIsOutsideFifty) {
    // Pairs of an input on variable 85 and the events expected over three cycles: at or beyond 50
    // either way the event is sent each cycle, so 3; strictly inside, such as 49.9 or -49, none
    // are sent.
    const std::pair<double, size_t> cases[] = {{49.9, 0}, {50.0, 3}, {-50.0, 3}, {-49.0, 0}, {300.0, 3}};
    for (const auto& [input, events] : cases) {
        host().set_var(85, input);
        // Marking before each input keeps the previous case's events out of the count.
        host().mark();
        host().cycles(3);
        EXPECT_EQ(host().events_since_mark(0x10020), events) << input;
    }
}

// One AC case: generator_bus runs engine 1 at 30% to power that bus, clicks are converter panel
// points, phases expects 115 V, and the two lamps are elements 9 and 21 of elec_conv_tz.
struct AcCase {
    const char* name;
    bool generator_bus;
    std::vector<std::pair<int, int>> clicks;  // converter panel points
    bool phases;
    bool inverter_lamp;
    bool converter_lamp;
};

void PrintTo(const AcCase& c, std::ostream* out) { *out << c.name; }

class AcNetwork : public ElectricsTest, public ::testing::WithParamInterface<AcCase> {};

TEST_P(AcNetwork, ConvertersAndInverterFeedTheAcBuses) {
    const AcCase& c = GetParam();
    if (c.generator_bus) engine(1, 30);
    for (const auto& [x, y] : c.clicks) host().click("elec_conv_tz", x, y);
    host().cycles(3);
    // The AC voltmeter reads either 115 or 0, with nothing in between.
    EXPECT_EQ(needle("elec_volt_ac_tz"), c.phases ? 115.0 : 0.0);
    EXPECT_EQ(lit("elec_conv_tz", 9), c.inverter_lamp);
    EXPECT_EQ(lit("elec_conv_tz", 21), c.converter_lamp);
}

// Converter panel points: inverter up (10, 35), centre (10, 55), down (10, 70); selector
// 1 (45, 50), 0 (60, 50), 2 (80, 50); standby up (130, 45), down (130, 65).
const AcCase ac_cases[] = {
    {"converter_1_on_the_generator_bus", true, {}, true, false, false},
    {"inverter_takes_over_on_batteries", false, {}, true, true, true},
    {"inverter_off_on_batteries", false, {{10, 55}}, false, false, true},
    {"inverter_on_by_the_switch", true, {{10, 70}}, true, true, false},
    {"converter_2_selected_without_standby_still_runs", true, {{80, 50}, {130, 65}}, true, false, false},
    {"converter_2_selected_without_generator_bus", false, {{80, 50}}, true, true, true},
    {"no_converter_selected_keeps_the_inverter_off", false, {{60, 50}}, false, false, true},
};

// Each case's name becomes the gtest test name, so names must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Electrics, AcNetwork, ::testing::ValuesIn(ac_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// With selector 0 the inverter keeps whatever state an earlier cycle left it in.
TEST_F(ElectricsTest, WithNoConverterSelectedTheInverterKeepsWhatItWasDoing) {
    engine(1, 30);
    host().click("elec_conv_tz", 60, 50);  // selector 0: converter 2 on standby runs at 1
    host().cycles(3);
    EXPECT_FALSE(lit("elec_conv_tz", 9));  // the inverter was off and stays off
    EXPECT_EQ(needle("elec_volt_ac_tz"), 0.0);  // no instrument bus, no inverter
    engine(1, 0);
    // With no generator bus, selector 1 brings the inverter on.
    host().click("elec_conv_tz", 45, 50);  // selector 1 without generators: inverter on
    host().cycles(3);
    EXPECT_TRUE(lit("elec_conv_tz", 9));
    host().click("elec_conv_tz", 60, 50);
    host().cycles(3);
    EXPECT_TRUE(lit("elec_conv_tz", 9));  // kept on
    EXPECT_EQ(needle("elec_volt_ac_tz"), 115.0);
}

TEST_F(ElectricsTest, DcVoltmeterFollowsItsSelectorAndTheReserveButtonZeroesIt) {
    host().cycles(1);
    // Each click at (80, 150) moves the selector up one from its starting 0, so the loop walks 1
    // to 5; on batteries, positions 1 and 2 read 0 V and 3 to 5 read 24 V.
    const std::pair<int, double> positions[] = {{1, 0.0}, {2, 0.0}, {3, 24.0}, {4, 24.0}, {5, 24.0}};
    for (const auto& [position, volts] : positions) {
        host().click("elec_dcvolt_sel_tz", 80, 150);  // up one
        host().cycles(2);
        EXPECT_EQ(host().value("elec_dcvolt_sel_tz", 1), position);
        EXPECT_EQ(needle("elec_volt_dc_tz"), volts) << position;
    }
    host().click("elec_dcvolt_sel_tz", 80, 150);  // held at 5
    host().cycles(1);
    EXPECT_EQ(host().value("elec_dcvolt_sel_tz", 1), 5.0);
    host().click("elec_dcvolt_sel_tz", 50, 30);  // TENSION BAT. RESERVE: 12
    host().cycles(2);
    // Two cycles into the twelve the button sets, the needle is held at zero.
    EXPECT_EQ(needle("elec_volt_dc_tz"), 0.0);
    host().cycles(11);  // runs out after release
    // After thirteen cycles in all, the count has run out and the needle again follows position 5.
    EXPECT_EQ(needle("elec_volt_dc_tz"), 24.0);
}

TEST_F(ElectricsTest, BreakerGuardMustBeLiftedAndClosesOnlyOverAClosedBreaker) {
    host().cycles(1);
    // Elements on elec_breaker_tz: 1 NORMAL under the guard, 3 with the guard lifted, 5 NORMAL
    // shown with the guard open, 7 COUPE.
    EXPECT_TRUE(lit("elec_breaker_tz", 1));        // NORMAL under the guard
    host().click("elec_breaker_tz", 50, 60);       // lower: lift the guard
    host().cycles(1);
    EXPECT_TRUE(lit("elec_breaker_tz", 3));
    EXPECT_TRUE(lit("elec_breaker_tz", 5));
    host().click("elec_breaker_tz", 50, 60);       // lower: COUPE
    host().cycles(1);
    EXPECT_TRUE(lit("elec_breaker_tz", 7));
    EXPECT_FALSE(lit("elec_breaker_tz", 5));
    // Closing takes two upper clicks: the first brings the breaker back to NORMAL and the second
    // lowers the guard, which only closes over a closed breaker.
    host().click("elec_breaker_tz", 50, 10);       // upper: NORMAL
    host().click("elec_breaker_tz", 50, 10);       // upper: guard down
    host().cycles(1);
    EXPECT_TRUE(lit("elec_breaker_tz", 1));
    EXPECT_FALSE(lit("elec_breaker_tz", 3));
}

TEST_F(ElectricsTest, OverheatTestLatchesUntilTheBreakerOpensAndTripTestOnlyLightsItsLamp) {
    host().click("elec_breaker_tz", 180, 100);  // overheat test 2
    host().click("elec_break_reset_tz", 10, 20);  // trip lamp test 1
    host().cycles(2);
    // Overheat test 2 lights breaker lamp 10, and trip lamp test 1 lights reset-panel lamp 4.
    EXPECT_TRUE(lit("elec_breaker_tz", 10));
    EXPECT_TRUE(lit("elec_break_reset_tz", 4));
    host().click("elec_breaker_tz", 170, 60);
    host().click("elec_breaker_tz", 170, 60);  // generator 2 breaker open
    host().cycles(2);
    // Opening generator 2's breaker releases the latched overheat lamp.
    EXPECT_FALSE(lit("elec_breaker_tz", 10));
    host().click("elec_break_reset_tz", 90, 20);  // reset turned to generator 1
    host().cycles(1);
    EXPECT_TRUE(lit("elec_break_reset_tz", 1));
    EXPECT_FALSE(lit("elec_break_reset_tz", 4));  // test cleared
}

TEST_F(ElectricsTest, ResetSwitchSpringsBackBeforeItTurnsTheOtherWay) {
    host().click("elec_break_reset_tz", 90, 20);  // to side 1: -12
    host().click("elec_break_reset_tz", 130, 20); // side 2 refused while turned to 1
    host().cycles(11);
    // Lamp 1 is side 1, lamp 2 the centre and lamp 3 side 2; eleven cycles still show side 1.
    EXPECT_TRUE(lit("elec_break_reset_tz", 1));
    host().cycles(1);
    EXPECT_TRUE(lit("elec_break_reset_tz", 2));  // centred after twelve cycles
    host().click("elec_break_reset_tz", 130, 20);
    host().cycles(1);
    EXPECT_TRUE(lit("elec_break_reset_tz", 3));
}

TEST_F(ElectricsTest, ResetSwitchSpringsBackFromEitherSide) {
    host().click("elec_break_reset_tz", 130, 20);  // to side 2: +12
    host().cycles(11);
    EXPECT_TRUE(lit("elec_break_reset_tz", 3));
    host().cycles(1);
    EXPECT_TRUE(lit("elec_break_reset_tz", 2));  // centred after twelve cycles
    EXPECT_FALSE(lit("elec_break_reset_tz", 3));
}

TEST_F(ElectricsTest, GeneratorAmmetersShareTheLoadAndCarryTheTadg) {
    struct Case {
        bool engine_1, engine_2, tadg;
        double gen1_amperes, gen2_amperes;
    };
    // Both generators split the load, 50 A as 25 + 25 with TADG and 26 A as 13 + 13 without; a
    // lone generator reads 45 A with TADG and 26 A without; with no engine both read 0.
    const Case cases[] = {
        {true, true, true, 25, 25},  {true, true, false, 13, 13},  {true, false, true, 45, 0},
        {true, false, false, 26, 0}, {false, true, true, 0, 45},   {false, true, false, 0, 26},
        {false, false, true, 0, 0},  {false, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "engine 1 " << c.engine_1 << ", engine 2 " << c.engine_2 << ", TADG "
                                          << c.tadg);
        // Each case reloads a smaller layout and parks again, so it starts from the same state as
        // SetUp and nothing carries over from the case before.
        load(Layout::only_these({"elec_bus_bat_tz", "elec_bus_gen_tz", "elec_mas_sw_tz", "commut_batt_tz",
                                 "tadg_sw_tz", "elec_amp_gen1_tz", "elec_amp_gen2_tz"}));
        parked();
        engine(1, c.engine_1 ? 60 : 0);
        engine(2, c.engine_2 ? 60 : 0);
        // TADG is on after loading, so only the off cases need the two clicks.
        if (!c.tadg) tadg_off();
        host().cycles(3);
        EXPECT_EQ(needle("elec_amp_gen1_tz"), c.gen1_amperes);
        EXPECT_EQ(needle("elec_amp_gen2_tz"), c.gen2_amperes);
    }
}

TEST_F(ElectricsTest, NoPanelLampLightsWithoutDcPower) {
    host().click("elec_mas_sw_tz", 50, 20);  // COUPE
    // With the master at COUPE, overheat test 1, the trip lamp test and the recorder button are
    // all pressed with no DC.
    host().click("elec_breaker_tz", 60, 100);
    host().click("elec_break_reset_tz", 10, 20);
    host().click("elec_recorder_tz", 10, 30);
    host().cycles(2);
    EXPECT_FALSE(lit("elec_breaker_tz", 9));
    EXPECT_FALSE(lit("elec_break_reset_tz", 4));
    EXPECT_FALSE(lit("elec_recorder_tz", 1));
    host().click("elec_mas_sw_tz", 90, 20);  // power back while the recorder timer runs
    host().cycles(2);
    EXPECT_TRUE(lit("elec_recorder_tz", 1));
    // The overheat test pressed without power still latches, so lamp 9 lights once DC is back.
    EXPECT_TRUE(lit("elec_breaker_tz", 9));
}

TEST_F(ElectricsTest, RecorderLampStaysLitElevenCyclesAfterTheButton) {
    host().click("elec_recorder_tz", 10, 30);  // 12
    // The button sets 12: the lamp is still lit after eleven cycles and goes out on the twelfth.
    host().cycles(11);
    EXPECT_TRUE(lit("elec_recorder_tz", 1));
    host().cycles(1);
    EXPECT_FALSE(lit("elec_recorder_tz", 1));
}

TEST_F(ElectricsTest, SelectorsShowTheirPositionEveryCycle) {
    host().click("elec_mas_sw_tz", 10, 20);
    host().click("elec_ac_sw_tz", 70, 20);
    host().click("elec_ac_sw_tz", 70, 80);
    host().click("radio_delest_tz", 80, 30);
    host().click("commut_batt_tz", 40, 150);
    // One cycle is enough, because each selector's lamps follow its position every cycle.
    host().cycles(1);
    EXPECT_TRUE(lit("elec_mas_sw_tz", 1));
    EXPECT_FALSE(lit("elec_mas_sw_tz", 3));
    EXPECT_TRUE(lit("elec_ac_sw_tz", 2));
    EXPECT_TRUE(lit("elec_ac_sw_tz", 4));
    EXPECT_TRUE(lit("radio_delest_tz", 2));
    EXPECT_FALSE(lit("radio_delest_tz", 1));
    EXPECT_TRUE(lit("commut_batt_tz", 2));
    EXPECT_FALSE(lit("commut_batt_tz", 3));
}

}  // namespace
}  // namespace zentavio::testing

namespace zentavio::testing {
namespace {

// Switch sounds need the sound bank, which the window button toggle_pan_start installs.
class ElectricalSoundsTest : public ElectricsTest {
public:
    void SetUp() override {
        // toggle_pan_start is in the layout only to install the sound bank that the switches play
        // through.
        load(Layout::only_these({"toggle_pan_start", "tadg_sw_tz", "elec_bus_bat_tz", "elec_mas_sw_tz",
                                 "elec_conv_tz", "elec_ac_sw_tz", "elec_breaker_tz", "radio_delest_tz",
                                 "commut_batt_tz", "elec_ext_pwr_tz"}));
        parked();
    }
    // Counts plays of the named sound after a log position, so each click can be measured on its
    // own.
    size_t sounds(const char* name, size_t since) {
        return host().sound_device().calls_since(name, since).played_once;
    }
};

TEST_F(ElectricalSoundsTest, ASwitchMovedPlaysOneClickAndASwitchLeftInPlaceNone) {
    struct Click {
        const char* gauge;
        int x, y;
        size_t clicks;
    };
    // A click that leaves a switch where it already was plays nothing; the battery switch and the
    // ground power button never click.
    const Click clicks[] = {
        {"elec_mas_sw_tz", 90, 20, 0},   // already RESEAU BORD
        {"elec_mas_sw_tz", 50, 20, 1},   // COUPE
        {"elec_bus_bat_tz", 10, 50, 0},  // SECOURS already 1
        {"elec_bus_bat_tz", 60, 50, 1},
        {"elec_conv_tz", 45, 50, 0},     // converter 1 already
        {"elec_conv_tz", 80, 50, 1},
        {"elec_conv_tz", 130, 65, 1},    // standby down
        {"elec_conv_tz", 10, 70, 1},     // inverter on
        {"elec_conv_tz", 100, 55, 0},    // the area that does nothing
        {"elec_ac_sw_tz", 70, 20, 1},
        {"elec_ac_sw_tz", 70, 80, 1},
        {"radio_delest_tz", 50, 30, 0},
        {"radio_delest_tz", 80, 30, 1},
        {"commut_batt_tz", 40, 150, 0},  // the battery switch makes no sound
        {"elec_ext_pwr_tz", 20, 20, 0},  // nor the ground power button
    };
    for (const Click& c : clicks) {
        // The log position is taken before each click, so earlier clicks do not count.
        const size_t before = host().sound_device().log_position();
        host().click(c.gauge, c.x, c.y);
        EXPECT_EQ(sounds("CLICK", before), c.clicks) << c.gauge << " " << c.x << "," << c.y;
    }
}

TEST_F(ElectricalSoundsTest, GuardedSwitchesClickAndClank) {
    // Lifting a guard is silent, moving a switch plays CLICK, and lowering a guard plays
    // CACHEMETAL.
    size_t before = host().sound_device().log_position();
    host().click("tadg_sw_tz", 20, 70);  // lift the guard: silent
    host().click("tadg_sw_tz", 20, 70);  // switch off: CLICK
    EXPECT_EQ(sounds("CLICK", before), 1u);
    EXPECT_EQ(sounds("CACHEMETAL", before), 0u);
    before = host().sound_device().log_position();
    host().click("tadg_sw_tz", 30, 30);  // switch on: CLICK and CACHEMETAL, guard down
    EXPECT_EQ(sounds("CLICK", before), 1u);
    EXPECT_EQ(sounds("CACHEMETAL", before), 1u);

    before = host().sound_device().log_position();
    host().click("elec_breaker_tz", 50, 10);  // lift the guard: silent
    host().click("elec_breaker_tz", 50, 60);  // open: CLICK
    host().click("elec_breaker_tz", 50, 60);  // already open: nothing
    host().click("elec_breaker_tz", 50, 10);  // close: CLICK
    host().click("elec_breaker_tz", 50, 10);  // guard down: CACHEMETAL
    EXPECT_EQ(sounds("CLICK", before), 2u);
    EXPECT_EQ(sounds("CACHEMETAL", before), 1u);
}

TEST_F(ElectricalSoundsTest, AfterTheSoundBankIsKilledSwitchesAreSilent) {
    // Killing the gauge that installed the sound bank silences the switches but leaves them
    // working.
    host().kill_gauge("toggle_pan_start");
    const size_t before = host().sound_device().log_position();
    host().click("elec_mas_sw_tz", 50, 20);
    EXPECT_EQ(sounds("CLICK", before), 0u);
    host().cycles(1);
    EXPECT_TRUE(lit("elec_mas_sw_tz", 2));  // the switch itself moved
}

}  // namespace
}  // namespace zentavio::testing

namespace zentavio::testing {
namespace {

// Each threshold at the edge and one step past it.
struct Threshold {
    const char* name;
    // The simulator variable written with value before the cycles run.
    uint32_t var;
    double value;
    bool expect;  // generator on line, or ground power unit available
};

void PrintTo(const Threshold& t, std::ostream* out) { *out << t.name; }

class GeneratorThresholds : public ElectricsTest, public ::testing::WithParamInterface<Threshold> {};

TEST_P(GeneratorThresholds, AGeneratorComesOnLineAboveTwentyPercent) {
    host().set_var(GetParam().var, GetParam().value);
    host().cycles(2);
    // Variable 625 is checked on GEN-G and any other variable on GEN-D; 20.0 stays off and 20.1
    // comes on, so the limit is strictly above twenty percent.
    EXPECT_EQ(lit("elec_bus_gen_tz", GetParam().var == 625 ? generator_bus::gene_gauche : generator_bus::gene_droite),
              GetParam().expect);
}

INSTANTIATE_TEST_SUITE_P(Electrics, GeneratorThresholds,
                         ::testing::Values(Threshold{"engine_1_at_20", 625, 20.0, false},
                                           Threshold{"engine_1_at_20_1", 625, 20.1, true},
                                           Threshold{"engine_2_at_20", 644, 20.0, false},
                                           Threshold{"engine_2_at_20_1", 644, 20.1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each parameter is a list of writes applied in order; only the last entry's name and expect are
// used, for the test name and the check.
class GroundPowerThresholds : public ElectricsTest, public ::testing::WithParamInterface<std::vector<Threshold>> {};

TEST_P(GroundPowerThresholds, TheUnitCanBePluggedOnlyLowStillAndWithAnEngineBelowForty) {
    for (const Threshold& t : GetParam()) host().set_var(t.var, t.value);
    ask_for_ground_power();
    host().cycles(2);
    // Engines at 40% refuse the unit only when both are there; speeds of 2 on 551 or -2 on 552,
    // and 2 on 614 with 60 at 0, still allow it.
    EXPECT_EQ(lit("elec_ext_pwr_tz", 1), GetParam().back().expect) << GetParam().back().name;
}

INSTANTIATE_TEST_SUITE_P(
    Electrics, GroundPowerThresholds,
    ::testing::Values(
        std::vector<Threshold>{{"both_engines_at_39_9", 625, 39.9, true}, {"both_engines_at_39_9", 644, 39.9, true}},
        std::vector<Threshold>{{"both_engines_at_40", 625, 40.0, false}, {"both_engines_at_40", 644, 40.0, false}},
        std::vector<Threshold>{{"engine_1_alone_at_40", 625, 40.0, true}},
        std::vector<Threshold>{{"engine_2_alone_at_40", 644, 40.0, true}},
        std::vector<Threshold>{{"rolling_at_2", 551, 2.0, true}},
        std::vector<Threshold>{{"rolling_at_2_1", 551, 1.0, false}, {"rolling_at_2_1", 552, 1.1, false}},
        std::vector<Threshold>{{"sliding_at_minus_2", 552, -2.0, true}},
        std::vector<Threshold>{{"airborne_at_2m", 60, 0.0, true}, {"airborne_at_2m", 614, 2.0, true}},
        std::vector<Threshold>{{"airborne_at_2_1m", 60, 0.0, false}, {"airborne_at_2_1m", 614, 2.1, false}}),
    [](const auto& info) { return std::string(info.param.back().name); });

}  // namespace
}  // namespace zentavio::testing
