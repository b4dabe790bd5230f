// The central-alarm sequencer. It runs in the marker-beacon unit's pre-update, once a
// panel cycle; a request raised by a gauge updated after it gongs on the next cycle.
#include "systems/warnings/central_alarm.h"

#include "sound/sound_bank.h"

namespace zentavio {

namespace {

struct AlarmSource {
    uint8_t AircraftState::*request;
    uint8_t code;
};

// In priority order. The two fuel-temperature requests share one code: announcing it
// announces each of them that is raised.
constexpr AlarmSource priority_order[] = {
    {&AircraftState::alarm_servo, alarm_code::servo},
    {&AircraftState::alarm_generator, alarm_code::generator},
    {&AircraftState::alarm_fuel_temp_left, alarm_code::fuel_temperature},
    {&AircraftState::alarm_fuel_temp_right, alarm_code::fuel_temperature},
    {&AircraftState::alarm_oil_press_1, alarm_code::oil_pressure_1},
    {&AircraftState::alarm_oil_press_2, alarm_code::oil_pressure_2},
    {&AircraftState::alarm_red_brake, alarm_code::red_brake},
    {&AircraftState::alarm_icing, alarm_code::icing},
    {&AircraftState::ap_off_alarm, alarm_code::autopilot_off},
    {&AircraftState::alarm_hyd_level, alarm_code::hydraulic_level},
    {&AircraftState::alarm_fuel_press_1, alarm_code::fuel_pressure_1},
    {&AircraftState::alarm_fuel_press_2, alarm_code::fuel_pressure_2},
    {&AircraftState::cabin_excess_alarm, alarm_code::cabin_altitude},
    {&AircraftState::alarm_spare, alarm_code::spare},
    {&AircraftState::aircond_overheat_alarm, alarm_code::air_conditioning_overheat},
};

// The first raised request, or none.
const AlarmSource* first_raised(const AircraftState& s) {
    for (const AlarmSource& source : priority_order) {
        if (s.*source.request == alarm::raised) return &source;
    }
    return nullptr;
}

void announce(AircraftState& s, uint8_t code) {
    sound_play(Sound::gong_mono, false);
    s.master_warning_source = code;
    for (const AlarmSource& source : priority_order) {
        if (source.code == code && s.*source.request == alarm::raised) s.*source.request = alarm::announced;
    }
}

}  // namespace

void step_central_alarm(AircraftState& s) {
    if (!is_on(s.dc_bus_powered)) {
        // Whatever the fire lamps have done with the flag already: the bell never rings
        // on a dead bus, whichever gauge the simulator updated first.
        s.alarm_engine_fire = 0;
        sound_stop(Sound::sonnerie);
        return;
    }
    if (s.master_warning_source == alarm_code::none) {
        if (const AlarmSource* next = first_raised(s)) announce(s, next->code);
    }
    if (is_on(s.alarm_engine_fire)) {
        sound_play(Sound::sonnerie, true);
    } else {
        sound_stop(Sound::sonnerie);
    }
}

}  // namespace zentavio
