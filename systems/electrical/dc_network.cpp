// DC network: batteries, buses, distribution points, generators, ground power, TADG.
//
// The network computation runs in the pre-update of the battery-bus synoptic
// (`elec_bus_bat_tz`), in this order: emergency batteries and capacity, battery current,
// discharge, charge, ammeters, generators, buses, distribution points, DC voltmeter and
// the simulator-switch synchronisation. The battery step comes before the generator
// step, so it sees the generators of the previous cycle. Ground power runs in the
// pre-update of its button (`elec_ext_pwr_tz`), the TADG supply in its switch's.
#include <algorithm>

#include "module/cockpit_controls.h"
#include "module/elements.h"
#include "module/gauge_definition.h"
#include "module/host_services.h"
#include "module/numeric.h"
#include "module/state.h"
#include "sound/sound_bank.h"
#include "systems/shown_images.h"

namespace zentavio {

namespace {

// Master selector positions.
constexpr uint8_t master_ground_power = 1;  // PRISE PARC
constexpr uint8_t master_off = 0;           // COUPE
constexpr uint8_t master_onboard = 2;       // RESEAU BORD

// Battery switch positions.
constexpr uint8_t battery_up = 1;
constexpr uint8_t battery_centre = 0;
constexpr uint8_t battery_down = 2;

// Battery charge is counted in the same units as these capacities. A connected emergency battery
// or the battery switch at down gives the full figure.
constexpr int32_t full_capacity = 1800;
constexpr int32_t reduced_capacity = 900;
// Added once when the time of day has wrapped past midnight.
constexpr int32_t seconds_per_day = 86400;

// Battery currents, amperes.
constexpr int8_t start_current = -120;
constexpr int8_t tadg_load_current = -50;
constexpr int8_t base_load_current = -10;
constexpr int8_t charge_current = 50;

MODULE_VAR time_of_day = sim_var(var::time_of_day_s);
MODULE_VAR on_ground = sim_var(var::on_ground);
MODULE_VAR failure_state = sim_var(var::failure_state);
MODULE_VAR turbine_1 = sim_var(var::turbine_speed_1);
MODULE_VAR turbine_2 = sim_var(var::turbine_speed_2);
MODULE_VAR radio_height = sim_var(var::radio_height_m);
MODULE_VAR longitudinal_velocity = sim_var(var::longitudinal_velocity);
MODULE_VAR lateral_velocity = sim_var(var::lateral_velocity);
MODULE_VAR tadg_input = sim_var(var::tadg_input);
MODULE_VAR sim_avionics_switch = sim_var(var::sim_avionics_switch);
MODULE_VAR sim_battery_switch = sim_var(var::sim_battery_switch);
MODULE_VAR sim_tadg_switch = sim_var(var::sim_tadg_switch);
MODULE_VAR sim_generator_1_switch = sim_var(var::sim_generator_1_switch);
MODULE_VAR sim_generator_2_switch = sim_var(var::sim_generator_2_switch);

// Time of day as whole seconds; all battery timing works in these units.
int32_t time_of_day_whole_seconds() { return to_integer<int32_t>(refresh(time_of_day)); }

// --- Battery --------------------------------------------------------------------------

// Seconds since the running timing started. Times of day wrap at midnight: a negative
// difference adds a day; a clock set back further restarts the timing now.
int64_t battery_timer_elapsed(AircraftState& s) {
    const int32_t now = time_of_day_whole_seconds();
    // Example: a start of 86390 and a now of 10 give -86380, and adding a day gives 20 s.
    int64_t elapsed = static_cast<int64_t>(now) - s.battery_timer_start_s;
    if (elapsed < 0) elapsed += seconds_per_day;
    if (elapsed < 0) {
        s.battery_timer_start_s = now;
        elapsed = 0;
    }
    // The stored copy is capped at UINT32_MAX, but the returned value is not.
    s.battery_timer_elapsed_s = static_cast<uint32_t>(std::min<int64_t>(elapsed, UINT32_MAX));
    return elapsed;
}

void start_battery_timer(AircraftState& s) { s.battery_timer_start_s = time_of_day_whole_seconds(); }

// The emergency battery joins only with the switch up and the master at RESEAU BORD. Example:
// switch down and master at COUPE: the emergency battery is not connected, the capacity is still
// 1800, and the main battery is disconnected.
void connect_batteries(AircraftState& s) {
    s.emergency_battery_connected = s.battery_switch_pos == battery_up && s.master_switch_pos == master_onboard;
    s.battery_capacity =
        is_on(s.emergency_battery_connected) || s.battery_switch_pos == battery_down ? full_capacity : reduced_capacity;
    s.battery_connected = s.master_switch_pos == master_onboard;
}

// The TADG supply raises the drain from 10 A to 50 A.
int8_t discharge_current(const AircraftState& s) {
    return is_on(s.tadg_supply_on) ? tadg_load_current : base_load_current;
}

// There are three cases, in priority order. Starting on battery (switch down, a starter running,
// no ground power) draws -120. No generator online, or the switch not up, discharges at the load
// current. Otherwise the battery charges. Each branch clears the timing flag of the opposite
// process, so a later change restarts that timer.
void compute_battery_current(AircraftState& s) {
    if (!is_on(s.battery_connected)) {
        s.battery_current = 0;
        return;
    }
    const bool starting = is_on(s.starter_1_running) || is_on(s.starter_2_running);
    const bool generator_on_line = is_on(s.gen1_online) || is_on(s.gen2_online);
    if (s.battery_switch_pos == battery_down && starting && !is_on(s.ground_power_connected)) {
        s.battery_current = start_current;
    } else if (!generator_on_line || s.battery_switch_pos != battery_up) {
        s.battery_current = discharge_current(s);
    } else {
        // Near full charge the current is the remaining room, clamped to int8. Example: capacity
        // 1800 and charge 1770 give 1770 > 1750, so the current is 30; charge 1700 gives 50. A
        // charge above the capacity gives a negative current.
        const int32_t room = s.battery_capacity - s.battery_charge;
        s.battery_current = s.battery_charge > s.battery_capacity - charge_current
                                ? static_cast<int8_t>(std::clamp<int32_t>(room, INT8_MIN, INT8_MAX))
                                : charge_current;
        s.battery_discharge_timing = 0;
        return;
    }
    s.battery_charge_timing = 0;
}

// The charge is recomputed from the full capacity while discharge timing runs; the
// start time survives a disconnection and is reset only by a charging period.
void discharge_battery(AircraftState& s) {
    // Discharge timing starts on the first cycle with a current below -1 A. charge_battery uses
    // the same battery_timer_start_s, so the two timings share one start time.
    if (s.battery_current < -1 && !is_on(s.battery_discharge_timing)) {
        start_battery_timer(s);
        s.battery_discharge_timing = 1;
    }
    if (!is_on(s.battery_discharge_timing)) return;
    const int64_t elapsed = battery_timer_elapsed(s);
    int64_t charge = s.battery_charge;
    switch (s.battery_current) {
        // Drain per elapsed second, counted down from the capacity: 3 at the start current, 1 at
        // the TADG load, 1/3 at the base load. Example: capacity 1800, base load, 600 s gives 1800
        // - 200 = 1600.
        case start_current: charge = s.battery_capacity - 3 * elapsed; break;
        case tadg_load_current: charge = s.battery_capacity - elapsed; break;
        case base_load_current: charge = s.battery_capacity - elapsed / 3; break;
        // Any other current leaves the charge unchanged while timing stays on.
        default: return;
    }
    // Clamped at 0 below, so a long discharge bottoms out at empty instead of going negative.
    s.battery_charge = static_cast<int16_t>(std::clamp<int64_t>(charge, 0, INT16_MAX));
}

void charge_battery(AircraftState& s) {
    // Records the charge when timing starts. Charging then adds one unit per elapsed second to
    // that recorded value.
    if (s.battery_current > 0 && !is_on(s.battery_charge_timing)) {
        start_battery_timer(s);
        s.battery_charge_at_charge_start = s.battery_charge;
        s.battery_charge_timing = 1;
    }
    if (!is_on(s.battery_charge_timing) || s.battery_current <= 0) return;
    const int64_t elapsed = battery_timer_elapsed(s);
    // Never above the capacity, also when the clock jumps forward.
    const int64_t charge = s.battery_charge > s.battery_capacity
                               ? s.battery_capacity
                               : std::min<int64_t>(s.battery_charge_at_charge_start + elapsed, s.battery_capacity);
    s.battery_charge = static_cast<int16_t>(std::clamp<int64_t>(charge, INT16_MIN, INT16_MAX));
}

// The standby ammeter keeps its last value when neither condition holds.
void update_battery_ammeters(AircraftState& s) {
    s.battery_ammeter_current = s.battery_current;
    if (is_on(s.emergency_battery_connected) || s.battery_switch_pos == battery_down) {
        s.standby_battery_current = s.battery_current;
    } else {
        s.battery_capacity = 0;  // until the next cycle's first step
    }
}

// --- Generators, buses, distribution points ----------------------------------------------------

struct GeneratorCurrents {
    uint8_t gen1, gen2;
};

// Currents in amperes, split between the online generators; the TADG load raises them. Example:
// only generator 2 online with TADG gives {0, 45}.
GeneratorCurrents generator_currents(bool gen1, bool gen2, bool tadg) {
    if (gen1 && gen2) return tadg ? GeneratorCurrents{25, 25} : GeneratorCurrents{13, 13};
    if (gen1) return {static_cast<uint8_t>(tadg ? 45 : 26), 0};
    if (gen2) return {0, static_cast<uint8_t>(tadg ? 45 : 26)};
    return {0, 0};
}

void update_generators(AircraftState& s) {
    // Simulator failure state 1 takes both generators off line.
    const bool simulator_failed = refresh_integer(failure_state) == 1;
    const bool ground_power = is_on(s.ground_power_connected);
    // Being online needs the turbine above 20, no simulator failure, gen1_failed at 0 (so an
    // acknowledged failure also keeps it off), no ground power, a closed breaker and an open HP
    // cock. Connected ground power therefore displaces both generators.
    s.gen1_online = refresh(turbine_1) > 20.0 && !simulator_failed && s.gen1_failed == 0 && !ground_power &&
                    is_on(s.gen1_breaker_closed) && is_on(s.hp_cock_open_1);
    s.gen2_online = refresh(turbine_2) > 20.0 && !simulator_failed && s.gen2_failed == 0 && !ground_power &&
                    is_on(s.gen2_breaker_closed) && is_on(s.hp_cock_open_2);
    const GeneratorCurrents c = generator_currents(is_on(s.gen1_online), is_on(s.gen2_online), is_on(s.tadg_supply_on));
    s.gen1_current = c.gen1;
    s.gen2_current = c.gen2;
}

// Any online generator or ground power feeds all three buses. Otherwise the battery buses need a
// connected battery with charge above 0, and the emergency bus also needs the emergency battery
// connected.
void update_buses(AircraftState& s) {
    if (is_on(s.gen1_online) || is_on(s.gen2_online) || is_on(s.ground_power_connected)) {
        s.generator_bus_powered = 1;
        s.emergency_battery_bus_powered = 1;
        s.onboard_battery_bus_powered = 1;
        return;
    }
    s.generator_bus_powered = 0;
    const bool on_battery = is_on(s.battery_connected) && s.battery_charge > 0;
    s.onboard_battery_bus_powered = on_battery;
    s.emergency_battery_bus_powered = on_battery && is_on(s.emergency_battery_connected);
}

void update_distribution_points(AircraftState& s) {
    const bool generator_bus = is_on(s.generator_bus_powered);
    // Full supply means both generators or ground power. One generator alone leaves PP.33 and
    // PP.32 dead.
    const bool full_supply = (is_on(s.gen1_online) && is_on(s.gen2_online)) || is_on(s.ground_power_connected);
    // The simulator's on-ground value must be exactly 0 to count as airborne.
    const bool airborne = refresh(on_ground) == 0.0;
    s.pp31_powered = generator_bus;
    s.pp41_powered = generator_bus;
    s.pp42_powered = generator_bus;
    s.pp33_powered = generator_bus && full_supply;
    // On the ground PP.32 needs ground power; on generators alone it comes alive only in flight.
    s.pp32_powered = generator_bus && full_supply && (airborne || is_on(s.ground_power_connected));

    const bool emergency_bus = is_on(s.emergency_battery_bus_powered);
    // Load shedding applies on batteries alone: the selector at 1 keeps PP.23, and any other value
    // keeps PP.24.
    const bool shed = emergency_bus && !generator_bus;  // on batteries alone
    s.pp21_powered = emergency_bus;
    s.pp22_powered = emergency_bus;
    s.pp23_powered = emergency_bus && (!shed || s.load_shed_selector == 1);
    s.pp24_powered = emergency_bus && (!shed || s.load_shed_selector != 1);

    // The SECOURS selector at 1 takes PP.11 from the onboard battery bus, otherwise from the
    // emergency battery bus. The hydraulic panel follows PP.11.
    s.dc_bus_powered = s.emergency_selector_pos == 1 ? s.onboard_battery_bus_powered : s.emergency_battery_bus_powered;
    s.hyd_panel_powered = s.dc_bus_powered;
    // This step sets the extinguisher bus but never clears it.
    if (is_on(s.dc_bus_powered)) s.extinguisher_bus_powered = 1;
}

// Reads 0 while the reserve-volt button counts above zero. Generator positions read 28 V; battery
// positions read 24 V with charge above 0. Position 5 and any higher value read the onboard
// battery.
uint8_t dc_voltmeter_reading(const AircraftState& s) {
    if (s.reserve_volt_button > 0) return 0;
    const bool battery_charged = s.battery_charge > 0;
    switch (s.dc_volt_selector_pos) {
        case 0: return is_on(s.generator_bus_powered) ? 28 : 0;  // RESEAU
        case 1: return is_on(s.gen1_online) ? 28 : 0;            // GENE G
        case 2: return is_on(s.gen2_online) ? 28 : 0;            // GENE D
        case 3:                                                  // B.S.1
        case 4:                                                  // B.S.2
            return is_on(s.emergency_battery_connected) && battery_charged ? 24 : 0;
        default:  // BAT. BORD
            return s.master_switch_pos == master_onboard && battery_charged ? 24 : 0;
    }
}

// Brings the simulator's own electrical switches on until all five have been seen on.
void synchronise_simulator_switches(AircraftState& s) {
    // Each event is sent only while its own condition holds and its simulator switch reads 0, so
    // it can repeat every cycle until the simulator reports the switch on.
    if (is_on(s.host_switch_sync_done)) return;
    const double avionics = refresh(sim_avionics_switch);
    const double battery = refresh(sim_battery_switch);
    const double tadg = refresh(sim_tadg_switch);
    const double generator_1 = refresh(sim_generator_1_switch);
    const double generator_2 = refresh(sim_generator_2_switch);
    if ((is_on(s.emergency_battery_connected) || is_on(s.battery_connected)) && avionics == 0.0) send(event::sim_avionics_on);
    if (is_on(s.tadg_supply_on) && tadg == 0.0) send(event::sim_tadg_on);
    if (s.master_switch_pos == master_onboard && battery == 0.0) send(event::sim_battery_on);
    if (is_on(s.gen1_online) && generator_1 == 0.0) send(event::sim_generator_1_on);
    if (is_on(s.gen2_online) && generator_2 == 0.0) send(event::sim_generator_2_on);
    // The done flag needs all five read as exactly 1.0 in the same cycle. Once set, the checks
    // stop for good.
    if (avionics == 1.0 && battery == 1.0 && tadg == 1.0 && generator_1 == 1.0 && generator_2 == 1.0) {
        s.host_switch_sync_done = 1;
    }
}

// update_battery_ammeters can zero battery_capacity, and connect_batteries sets it again first on
// the next cycle. update_buses and the voltmeter read battery_charge after both charge steps.
void step_dc_network(AircraftState& s) {
    connect_batteries(s);
    compute_battery_current(s);
    discharge_battery(s);
    charge_battery(s);
    update_battery_ammeters(s);
    update_generators(s);
    update_buses(s);
    update_distribution_points(s);
    s.dc_voltmeter_volts = dc_voltmeter_reading(s);
    synchronise_simulator_switches(s);
}

// --- Ground power and TADG --------------------------------------------------------------

bool on_ground_or_below_2m() { return refresh(radio_height) <= 2.0 || refresh(on_ground) == 1.0; }

// Available when low, with not both turbines at 40 or more, and with drift within ±2. Losing
// availability unplugs the unit and cancels the request, so a request made while unavailable is
// dropped. The connection also needs the master at PRISE PARC.
void step_ground_power(AircraftState& s) {
    const bool low = on_ground_or_below_2m();
    const bool engines_running = refresh(turbine_1) >= 40.0 && refresh(turbine_2) >= 40.0;
    // The two velocity components are summed, so opposite values cancel. Example: 3 and -2 give 1,
    // which is within range.
    const double drift = refresh(longitudinal_velocity) + refresh(lateral_velocity);
    s.ground_power_available = low && !engines_running && drift >= -2.0 && drift <= 2.0;
    if (is_on(s.ground_power_available) && is_on(s.ground_power_requested)) {
        s.ground_power_plugged = 1;
    } else {
        s.ground_power_plugged = 0;
        s.ground_power_requested = 0;
    }
    s.ground_power_connected = s.master_switch_pos == master_ground_power && is_on(s.ground_power_plugged);
    // The airport variable is kept in step only while low; in flight it keeps its last written
    // value.
    if (!low) return;
    constexpr const char* airport_ground_power = "airport_extpwr_connected";
    // Written only when it disagrees with the plug state.
    const double airport = read_named(airport_ground_power);
    if (is_on(s.ground_power_plugged) && airport == 0.0) write_named(airport_ground_power, 1.0);
    if (!is_on(s.ground_power_plugged) && airport > 0.0) write_named(airport_ground_power, 0.0);
}

// The supply needs the switch and power on PP.11 or either AC phase bus. An input beyond ±50 sends
// the TADG event on every update while it stays there.
void step_tadg_supply(AircraftState& s) {
    s.tadg_supply_on = is_on(s.tadg_switch_on) &&
                       (is_on(s.dc_bus_powered) || is_on(s.ac_bus_1_powered) || is_on(s.ac_bus_2_powered));
    if (!is_on(s.tadg_supply_on)) return;
    const double input = refresh(tadg_input);
    if (input >= 50.0 || input <= -50.0) send(event::tadg);
}

// --- Clicks ------------------------------------------------------------------------------------

void tadg_lower_click(AircraftState& s) {
    // The first click lifts the guard. With the guard lifted, a click turns the switch off; a
    // click with the switch already off does nothing.
    if (!is_on(s.tadg_guard_open)) {
        s.tadg_guard_open = 1;
    } else if (is_on(s.tadg_switch_on)) {
        sound_play(Sound::click, false);
        s.tadg_switch_on = 0;
    }
}

// Turns the switch on whatever the guard's state, then toggles the guard. Example: guard lifted
// and switch off gives switch on and guard lowered; a second click lifts the guard again.
void tadg_upper_click(AircraftState& s) {
    if (!is_on(s.tadg_switch_on)) {
        sound_play(Sound::click, false);
        sound_play(Sound::cache_metal, false);
        s.tadg_switch_on = 1;
    }
    s.tadg_guard_open = is_on(s.tadg_guard_open) ? 0 : 1;
}

// The battery switch always passes through the centre.
void battery_switch_from_centre(AircraftState& s, uint8_t to) {
    // Moving from down to up does nothing until the centre area has been clicked.
    if (s.battery_switch_pos == battery_centre) s.battery_switch_pos = to;
}

// --- Display ------------------------------------------------------------------------------

void show_battery_bus(GAUGEHDR& g, const AircraftState& s) {
    static constinit ImagesWritten<> written;
    ShownImages images;
    // Images 1 and 2 show the two SECOURS positions; exactly one of them is shown.
    images.set(1, s.emergency_selector_pos == 1);
    images.set(2, s.emergency_selector_pos != 1);
    images.set(3, is_on(s.dc_bus_powered));
    // The link between the generator bus and the emergency battery bus needs both of them powered.
    images.set(4, is_on(s.generator_bus_powered) && is_on(s.emergency_battery_bus_powered));
    images.set(5, is_on(s.generator_bus_powered));
    images.set(6, s.master_switch_pos == master_onboard && is_on(s.onboard_battery_bus_powered));
    const bool emergency_batteries = is_on(s.emergency_battery_connected) && is_on(s.emergency_battery_bus_powered);
    // Images 7 and 8, the two emergency batteries, are lit together.
    images.set(7, emergency_batteries);
    images.set(8, emergency_batteries);
    images.set(9, is_on(s.pp24_powered));
    images.set(10, is_on(s.pp23_powered));
    images.set(11, is_on(s.pp22_powered));
    images.set(12, is_on(s.pp21_powered));
    written.write(g, images);
}

void show_generator_bus(GAUGEHDR& g, const AircraftState& s) {
    static constinit ImagesWritten<> written;
    ShownImages images;
    images.set(1, is_on(s.ground_power_plugged) && s.master_switch_pos == master_ground_power);
    // The GENE lights need the onboard battery bus as well as the generator being online.
    images.set(2, is_on(s.gen2_online) && is_on(s.onboard_battery_bus_powered));
    images.set(3, is_on(s.gen1_online) && is_on(s.onboard_battery_bus_powered));
    images.set(4, is_on(s.pp33_powered));
    images.set(5, is_on(s.pp32_powered));
    images.set(6, is_on(s.pp31_powered));
    images.set(7, is_on(s.pp42_powered));
    images.set(8, is_on(s.pp41_powered));
    written.write(g, images);
}

// The guard and switch images come in opposite pairs. The red lamp lights when PP.11 is powered
// but the TADG supply is off.
void show_tadg_switch(GAUGEHDR& g, const AircraftState& s) {
    static constinit ImagesWritten<> written;
    ShownImages images;
    images.set(1, is_on(s.tadg_guard_open));
    images.set(4, !is_on(s.tadg_guard_open));
    images.set(3, is_on(s.tadg_switch_on));
    images.set(2, !is_on(s.tadg_switch_on));
    images.set(5, !is_on(s.tadg_supply_on) && is_on(s.dc_bus_powered));
    written.write(g, images);
}

constexpr uint32_t lamp = transparent | erase | bright;

}  // namespace

ZV_GAUGE(elec_mas_sw_tz,
         {.width_mm = 120,
          .callback = on_pre_update([](GAUGEHDR& g) {
              // The list order PRISE PARC, COUPE, RESEAU BORD matches the order of the three
              // icons.
              show_only(g, 1, 3, image_of(state.master_switch_pos, {master_ground_power, master_off, master_onboard}));
          })},
         elements({
             background(848),
             icon(1056, {35, 26}, transparent | hidden),  // PRISE PARC
             icon(1024, {48, 26}, transparent | hidden),  // COUPE
             icon(1072, {54, 26}),                        // RESEAU BORD
         }),
         areas({
             area({3, 5, 37, 50}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { move_switch(state.master_switch_pos, master_ground_power); }),
             area({39, 5, 37, 50}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { move_switch(state.master_switch_pos, master_off); }),
             area({75, 5, 37, 50}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { move_switch(state.master_switch_pos, master_onboard); }),
         }));

ZV_GAUGE(elec_ext_pwr_tz,
         {.width_mm = 84,
          .callback = on_pre_update([](GAUGEHDR& g) {
              // Ground power is computed before the lamp is set, so the lamp shows this cycle's
              // plug state.
              step_ground_power(state);
              set_shown(g, 1, is_on(state.ground_power_plugged));
          }),
          .tooltip = "ask to connect/disconnect ground power unit"},
         elements({
             background(832),
             icon(384, {19, 67}, lamp | hidden),
         }),
         areas({
             area({3, 2, 48, 48}, CURSOR_HAND, MOUSE_LEFTSINGLE,
                  [] { state.ground_power_requested = is_on(state.ground_power_requested) ? 0 : 1; }),
         }));

ZV_GAUGE(elec_bus_bat_tz,
         {.width_mm = 410,
          .callback = on_pre_update([](GAUGEHDR& g) {
              // This gauge drives the whole DC network; while it does not update, the buses and
              // the battery stay frozen.
              step_dc_network(state);
              show_battery_bus(g, state);
          })},
         elements({
             background(800),
             icon(1056, {28, 59}),                           // SECOURS on 1
             icon(1072, {47, 59}, transparent | hidden),     // SECOURS on 2
             icon(1280, {90, 7}, transparent | hidden),      // PP.11
             icon(1280, {90, 119}, transparent | hidden),    // generator bus to emergency battery bus
             icon(1280, {377, 119}, transparent | hidden),   // generator bus
             icon(1136, {35, 152}, transparent | hidden),    // BAT. BORD
             icon(1136, {140, 152}, transparent | hidden),   // BAT. SECURITE 1
             icon(1136, {201, 152}, transparent | hidden),   // BAT. SECURITE 2
             icon(1136, {140, 52}, transparent | hidden),    // PP.24
             icon(1136, {200, 52}, transparent | hidden),    // PP.23
             icon(1136, {265, 52}, transparent | hidden),    // PP.22
             icon(1136, {325, 52}, transparent | hidden),    // PP.21
         }),
         areas({
             area({1, 38, 45, 50}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { move_switch(state.emergency_selector_pos, 1); }),
             area({46, 38, 45, 50}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { move_switch(state.emergency_selector_pos, 2); }),
         }));

ZV_GAUGE(elec_bus_gen_tz,
         {.width_mm = 312, .callback = on_pre_update([](GAUGEHDR& g) { show_generator_bus(g, state); })},
         elements({
             background(816),
             icon(1136, {260, 152}, transparent | hidden),  // PRISE PARC
             icon(1136, {140, 152}, transparent | hidden),  // GENE. DROITE
             icon(1136, {15, 152}, transparent | hidden),   // GENE. GAUCHE
             icon(1136, {260, 52}, transparent | hidden),   // PP.33
             icon(1136, {200, 52}, transparent | hidden),   // PP.32
             icon(1136, {140, 52}, transparent | hidden),   // PP.31
             icon(1136, {76, 52}, transparent | hidden),    // PP.42
             icon(1136, {15, 52}, transparent | hidden),    // PP.41
         }));

ZV_GAUGE(commut_batt_tz,
         {.width_mm = 97,
          .callback = on_pre_update([](GAUGEHDR& g) {
              // The list order down, centre, up matches the order of the three icons.
              show_only(g, 1, 3, image_of(state.battery_switch_pos, {battery_down, battery_centre, battery_up}));
          })},
         elements({
             background(1536),
             icon(1552, {49, 291}, transparent | hidden),  // down (2)
             icon(1552, {34, 146}, transparent | hidden),  // centre (0)
             icon(1552, {49, 0}),                          // up (1)
         }),
         areas({
             area({28, 0, 69, 88}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { battery_switch_from_centre(state, battery_up); }),
             area({17, 125, 78, 88}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { state.battery_switch_pos = battery_centre; }),
             area({28, 251, 69, 88}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { battery_switch_from_centre(state, battery_down); }),
         }));

ZV_GAUGE(tadg_sw_tz,
         {.width_mm = 97,
          .callback = on_pre_update([](GAUGEHDR& g) {
              // The supply is computed before drawing, so the red lamp matches this cycle's state.
              step_tadg_supply(state);
              show_tadg_switch(g, state);
          })},
         elements({
             background(2416, erase),
             icon(4128, {0, 74}, transparent | hidden),  // guard lifted
             icon(4096, {27, 53}, transparent | hidden), // switch down
             icon(4112, {32, 38}),                       // switch up
             icon(2432, {0, 0}),                         // guard closed over the switch
             icon(512, {29, 136}, lamp | hidden),        // red lamp
         }),
         areas({
             area({11, 55, 43, 38}, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] { tadg_lower_click(state); }),
             area({16, 17, 43, 38}, CURSOR_UPARROW, MOUSE_LEFTSINGLE, [] { tadg_upper_click(state); }),
         }));

}  // namespace zentavio
