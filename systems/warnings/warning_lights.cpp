// Warning lights: the thirteen single-lamp gauges of the warning panel. Each shows its
// lamp while its condition holds and its supply is present; eleven raise a request to the
// central alarm (central_alarm.h), the stall lamp sounds the stall klaxon and the
// overspeed lamp publishes its condition.
//
// Each lamp keeps its own order within a cycle: condition (with its supply), lamp flag
// and request raised, lamp shown or hidden, then the request let go once the condition
// has gone. Lamps updated before the marker-beacon unit gong in the same cycle, the
// others one cycle later.
#include "module/elements.h"
#include "module/gauge_definition.h"
#include "module/host_services.h"
#include "module/state.h"
#include "sound/sound_bank.h"
#include "systems/warnings/central_alarm.h"

namespace zentavio {

namespace {

MODULE_VAR airspeed = sim_var(var::indicated_airspeed_kt);
MODULE_VAR mach = sim_var(var::mach_as_delivered);
MODULE_VAR stall_warning = sim_var(var::stall_warning);
MODULE_VAR oil_pressure_1 = sim_var(var::oil_pressure_1);
MODULE_VAR oil_pressure_2 = sim_var(var::oil_pressure_2);

// Every gauge is its lamp: the root image, lit, with its caption.
constexpr int lamp = 0;

// --- Lamps with an alarm request --------------------------------------------------------------

struct AlarmLamp {
    uint8_t AircraftState::*supply;
    bool (*condition)(const AircraftState&);  // without the supply
    uint8_t AircraftState::*flag;
    uint8_t AircraftState::*request;
    uint8_t code;
};

// Made for each lamp, so its variables are constants.
template <const AlarmLamp& l>
void step_alarm_lamp(GAUGEHDR& g, AircraftState& s) {
    const bool supplied = is_on(s.*l.supply);
    if (supplied && l.condition(s)) {
        s.*l.flag = 1;
        raise_alarm(s.*l.request);
    } else {
        s.*l.flag = 0;
    }
    set_shown(g, lamp, is_on(s.*l.flag) && supplied);
    if (!is_on(s.*l.flag)) release_alarm(s, s.*l.request, l.code);
}

// The thresholds apply to the oil pressures as the simulator delivers them.
template <uint8_t AircraftState::*hp_cock_open, MODULE_VAR& oil_pressure>
bool oil_pressure_low(const AircraftState& s) {
    return is_on(s.*hp_cock_open) && refresh(oil_pressure) * 1.1 < 3000.0;
}

// Tenths of psi.
template <uint8_t AircraftState::*hp_cock_open, int16_t AircraftState::*fuel_pressure>
bool fuel_pressure_low(const AircraftState& s) {
    return is_on(s.*hp_cock_open) && s.*fuel_pressure < 50;
}

bool red_brake_pressurised(const AircraftState& s) {
    return (s.standby_brake_pressure_1 >= 201 || s.standby_brake_pressure_2 >= 201) && s.red_pump_selector != 0;
}

bool engine_icing(const AircraftState& s) { return is_on(s.engine_icing_warning); }

using S = AircraftState;

// clang-format off
//                                  supply                              condition                                                     lamp flag               request                 code
constexpr AlarmLamp lh_oil_press  {&S::onboard_battery_bus_powered,   oil_pressure_low<&S::hp_cock_open_1, oil_pressure_1>,             &S::oil_press_1_lamp,  &S::alarm_oil_press_1,  alarm_code::oil_pressure_1};
constexpr AlarmLamp rh_oil_press  {&S::onboard_battery_bus_powered,   oil_pressure_low<&S::hp_cock_open_2, oil_pressure_2>,             &S::oil_press_2_lamp,  &S::alarm_oil_press_2,  alarm_code::oil_pressure_2};
constexpr AlarmLamp lh_fuel_press {&S::dc_bus_powered,                fuel_pressure_low<&S::hp_cock_open_1, &S::fuel_pressure_1>,       &S::fuel_press_1_lamp, &S::alarm_fuel_press_1, alarm_code::fuel_pressure_1};
constexpr AlarmLamp rh_fuel_press {&S::dc_bus_powered,                fuel_pressure_low<&S::hp_cock_open_2, &S::fuel_pressure_2>,       &S::fuel_press_2_lamp, &S::alarm_fuel_press_2, alarm_code::fuel_pressure_2};
constexpr AlarmLamp icing         {&S::pp31_powered,                  engine_icing,                                                    &S::icing_lamp,        &S::alarm_icing,        alarm_code::icing};
constexpr AlarmLamp red_brake     {&S::emergency_battery_bus_powered, red_brake_pressurised,                                           &S::red_brake_lamp,    &S::alarm_red_brake,    alarm_code::red_brake};
// clang-format on

// --- Holding lamps ----------------------------------------------------------------------------

// A holding lamp shows while a state is lit and its supply is present, hides once no state
// is lit, and otherwise (lit, unsupplied) stays as it was.
void show_holding_lamp(GAUGEHDR& g, bool any_lit, bool supplied) {
    if (any_lit && supplied) {
        show(g, lamp);
    } else if (!any_lit) {
        hide(g, lamp);
    }
}

namespace servo {
constexpr uint8_t off = 0;
constexpr uint8_t lit = 1;
constexpr uint8_t pressure_restored = 2;
}  // namespace servo

constexpr uint16_t servo_pressure_restored_psi = 1901;

struct ServoChannel {
    uint8_t AircraftState::*warning;
    uint8_t AircraftState::*lamp_state;
    uint16_t AircraftState::*pump_pressure;
};

constexpr ServoChannel servo_channels[] = {
    {&S::servo_warning_1, &S::servo_lamp_1, &S::hyd_yellow_pump_1_pressure},
    {&S::servo_warning_2, &S::servo_lamp_2, &S::hyd_yellow_pump_2_pressure},
};

// Off -> lit when the warning arises, lit -> pressure restored once the yellow pump gives
// its pressure (the lamp goes out, the warning may stay), back to off only when the
// warning has gone. Without supply a standing warning changes nothing.
template <size_t channel>  // one for each channel, so its variables are constants
void step_servo_channel(AircraftState& s, bool supplied) {
    const ServoChannel& c = servo_channels[channel];
    uint8_t& lamp_state = s.*c.lamp_state;
    if (supplied && is_on(s.*c.warning)) {
        if (lamp_state == servo::off) {
            lamp_state = servo::lit;
        } else if (lamp_state == servo::lit && s.*c.pump_pressure >= servo_pressure_restored_psi) {
            lamp_state = servo::pressure_restored;
        }
    } else if (s.*c.warning == 0) {
        lamp_state = servo::off;
    }
}

void step_servo_lamp(GAUGEHDR& g, AircraftState& s) {
    const bool supplied = is_on(s.onboard_battery_bus_powered);
    step_servo_channel<0>(s, supplied);
    step_servo_channel<1>(s, supplied);
    const bool any_lit = s.servo_lamp_1 == servo::lit || s.servo_lamp_2 == servo::lit;
    if (any_lit) raise_alarm(s.alarm_servo);
    show_holding_lamp(g, any_lit, supplied);
    if (!any_lit) release_alarm(s, s.alarm_servo, alarm_code::servo);
}

struct HydraulicCircuit {
    uint8_t AircraftState::*low_level;
    uint8_t AircraftState::*level_alarm;  // 0, 1, or 2 once the crew has cancelled it
};

constexpr HydraulicCircuit hydraulic_circuits[] = {
    {&S::hyd_green_low_level, &S::hyd_green_level_alarm},
    {&S::hyd_blue_low_level, &S::hyd_blue_level_alarm},
};

template <size_t circuit>  // one for each circuit, so its variables are constants
void step_level_alarm(AircraftState& s, bool supplied) {
    const HydraulicCircuit& c = hydraulic_circuits[circuit];
    if (supplied && is_on(s.*c.low_level)) {
        raise_alarm(s.*c.level_alarm);  // a cancelled alarm stays cancelled while the level is low
    } else if (s.*c.low_level == 0) {
        s.*c.level_alarm = 0;
    }
}

void step_hydraulic_level_lamp(GAUGEHDR& g, AircraftState& s) {
    const bool supplied = is_on(s.onboard_battery_bus_powered);
    step_level_alarm<0>(s, supplied);
    step_level_alarm<1>(s, supplied);
    const bool any_lit = is_on(s.hyd_green_level_alarm) || is_on(s.hyd_blue_level_alarm);
    if (any_lit) raise_alarm(s.alarm_hyd_level);
    show_holding_lamp(g, any_lit, supplied);
    if (!any_lit) release_alarm(s, s.alarm_hyd_level, alarm_code::hydraulic_level);
}

// --- Fuel temperature: two channels, one lamp ---------------------------------------------------

struct FuelTank {
    float AircraftState::*temperature;
    uint8_t AircraftState::*heat_a;
    uint8_t AircraftState::*heat_b;
    uint8_t AircraftState::*flag;
    uint8_t AircraftState::*request;
};

constexpr FuelTank left_tank{&S::fuel_temperature_left, &S::fuel_heat_left_a, &S::fuel_heat_left_b,
                             &S::fuel_temp_left_lamp, &S::alarm_fuel_temp_left};
constexpr FuelTank right_tank{&S::fuel_temperature_right, &S::fuel_heat_right_a, &S::fuel_heat_right_b,
                              &S::fuel_temp_right_lamp, &S::alarm_fuel_temp_right};

bool heating(const AircraftState& s, const FuelTank& t) { return is_on(s.*t.heat_a) || is_on(s.*t.heat_b); }

// Fuel outside 3..53 degC, or being heated, with the DC bus.
void step_fuel_temperature_channel(AircraftState& s, const FuelTank& t) {
    const float temperature = s.*t.temperature;
    const bool normal = temperature >= 3.0f && temperature <= 53.0f && !heating(s, t);
    if (is_on(s.dc_bus_powered) && !normal) {
        s.*t.flag = 1;
        raise_alarm(s.*t.request);
    } else {
        s.*t.flag = 0;
    }
}

void release_fuel_temperature_request(AircraftState& s, const FuelTank& t) {
    if (s.*t.request == alarm::announced && !is_on(s.*t.flag) && !heating(s, t)) s.*t.request = alarm::idle;
}

void step_fuel_temperature_lamp(GAUGEHDR& g, AircraftState& s) {
    step_fuel_temperature_channel(s, left_tank);
    step_fuel_temperature_channel(s, right_tank);
    // The right channel gongs but has no lamp of its own.
    set_shown(g, lamp, (is_on(s.fuel_temp_left_lamp) || heating(s, left_tank)) && is_on(s.onboard_battery_bus_powered));
    release_fuel_temperature_request(s, left_tank);
    release_fuel_temperature_request(s, right_tank);
    // Code 4 is let go on the first cycle after its gong, while the lamp may stay lit, so
    // that other alarms can gong. Also when the other tank has raised its request since:
    // it cannot gong while code 4 holds the central alarm, and holding on for it would
    // silence every alarm for the rest of the flight.
    release_code(s, alarm_code::fuel_temperature);
}

// --- Lamps with rules of their own -------------------------------------------------------------

void step_stall_lamp(GAUGEHDR& g, AircraftState& s) {
    s.stall_lamp = is_on(s.pp31_powered) && refresh(stall_warning) == 1.0;
    if (is_on(s.stall_lamp)) {
        sound_play(Sound::klaxon_cont, true);
    } else {
        sound_stop(Sound::klaxon_cont);
    }
    set_shown(g, lamp, is_on(s.stall_lamp));
}

void step_overspeed_lamp(GAUGEHDR& g, AircraftState& s) {
    const bool supplied = is_on(s.dc_bus_powered);
    s.overspeed_lamp = supplied && (refresh(airspeed) >= 300.0 || refresh(mach) >= 15600.0);
    s.overspeed_warning_active = s.overspeed_lamp;
    set_shown(g, lamp, is_on(s.overspeed_lamp) && supplied);
}

// The cabin-altitude alarm is raised by the cabin pressure panel; this lamp lets its code go.
void step_cabin_altitude_lamp(GAUGEHDR& g, AircraftState& s) {
    s.cabin_altitude_lamp = is_on(s.dc_bus_powered) && is_on(s.cabin_excess_altitude);
    set_shown(g, lamp, is_on(s.cabin_altitude_lamp));
    if (s.cabin_excess_altitude == 0) release_code(s, alarm_code::cabin_altitude);
}

// Without its supply the lamp is dark but a standing generator warning keeps its alarm.
void step_generator_lamp(GAUGEHDR& g, AircraftState& s) {
    s.generator_lamp = is_on(s.onboard_battery_bus_powered) && is_on(s.generator_warning);
    if (is_on(s.generator_lamp)) raise_alarm(s.alarm_generator);
    set_shown(g, lamp, is_on(s.generator_lamp));
    if (s.generator_warning != 0) return;
    if (s.alarm_generator == alarm::announced) s.alarm_generator = alarm::idle;
    release_code(s, alarm_code::generator);
}

constexpr uint32_t lit_lamp = transparent | erase | bright | hidden;
constexpr uint32_t lit_legend = transparent | erase | hidden;

}  // namespace

// clang-format off
ZV_GAUGE(warn_stall_tz,       {.width_mm = 76, .callback = on_pre_update([](GAUGEHDR& g) { step_stall_lamp(g, state); })},                     elements({background(25648, lit_lamp)}),   no_areas);  // DECROCH.
ZV_GAUGE(warn_vno_tz,         {.width_mm = 78, .callback = on_pre_update([](GAUGEHDR& g) { step_overspeed_lamp(g, state); })},                 elements({background(25664, lit_lamp)}),   no_areas);  // VNO. MACH
ZV_GAUGE(warn_servo_tz,       {.width_mm = 81, .callback = on_pre_update([](GAUGEHDR& g) { step_servo_lamp(g, state); })},                     elements({background(25632, lit_lamp)}),   no_areas);  // SERVO. COMM
ZV_GAUGE(warn_hydlvl_tz,      {.width_mm = 80, .callback = on_pre_update([](GAUGEHDR& g) { step_hydraulic_level_lamp(g, state); })},           elements({background(25440, lit_lamp)}),   no_areas);  // B. NIV. HYDR.
ZV_GAUGE(warn_lhoilpress_tz,  {.width_mm = 75, .callback = on_pre_update([](GAUGEHDR& g) { step_alarm_lamp<lh_oil_press>(g, state); })},       elements({background(25472, lit_lamp)}),   no_areas);  // B. PRESS HUILE G.
ZV_GAUGE(warn_rhoilpress_tz,  {.width_mm = 73, .callback = on_pre_update([](GAUGEHDR& g) { step_alarm_lamp<rh_oil_press>(g, state); })},       elements({background(25600, lit_lamp)}),   no_areas);  // B. PRESS. HUILE. D.
ZV_GAUGE(warn_lhfuelpress_tz, {.width_mm = 76, .callback = on_pre_update([](GAUGEHDR& g) { step_alarm_lamp<lh_fuel_press>(g, state); })},      elements({background(25392, lit_lamp)}),   no_areas);  // B. PRESS CARB G.
ZV_GAUGE(warn_rhfuelpress_tz, {.width_mm = 73, .callback = on_pre_update([](GAUGEHDR& g) { step_alarm_lamp<rh_fuel_press>(g, state); })},      elements({background(25408, lit_lamp)}),   no_areas);  // B. PRESS. CARB. D.
ZV_GAUGE(warn_lhfueltemp_tz,  {.width_mm = 78, .callback = on_pre_update([](GAUGEHDR& g) { step_fuel_temperature_lamp(g, state); })},          elements({background(25424, lit_lamp)}),   no_areas);  // TEMP. CARB. G.
ZV_GAUGE(warn_ice_tz,         {.width_mm = 73, .callback = on_pre_update([](GAUGEHDR& g) { step_alarm_lamp<icing>(g, state); })},              elements({background(25456, lit_lamp)}),   no_areas);  // GIVRAGE
ZV_GAUGE(warn_cabinexcalt_tz, {.width_mm = 73, .callback = on_pre_update([](GAUGEHDR& g) { step_cabin_altitude_lamp(g, state); })},            elements({background(25216, lit_legend)}), no_areas);  // ALTIT. CABINE
ZV_GAUGE(warn_elec_tz,        {.width_mm = 73, .callback = on_pre_update([](GAUGEHDR& g) { step_generator_lamp(g, state); })},                 elements({background(25344, lit_legend)}), no_areas);  // GENE.
ZV_GAUGE(warn_redbrake_tz,    {.width_mm = 73, .callback = on_pre_update([](GAUGEHDR& g) { step_alarm_lamp<red_brake>(g, state); })},          elements({background(25616, lit_lamp)}),   no_areas);  // FREIN ROUGE
// clang-format on

}  // namespace zentavio
