/*
 * Applies light, pitot heat and anti-ice events by looking the event up in one table and writing
 * its variable through one of four effects: on, off, the event's value, or a toggle. The change
 * lands immediately and keeps no state between cycles.
 */
#include "host/aircraft_model_lights.h"

#include "host/aircraft_model_tables.h"
#include "host/stand_in_host.h"
#include "module/host_services.h"

namespace zentavio::host {

namespace {

enum class Effect : uint8_t {
    set_on,            // 1.0
    set_off,           // 0.0
    set_to_value,      // the event's value
    toggle,            // between 0.0 and 1.0
};

struct LightOrIceEvent {
    uint32_t event;
    uint32_t var;
    Effect effect;
};

constexpr LightOrIceEvent light_and_ice_events[] = {
    {event::pitot_heat_on, var::sim_pitot_heat, Effect::set_on},
    {event::pitot_heat_off, var::sim_pitot_heat, Effect::set_off},
    {event::engine_1_anti_ice, var::sim_engine_1_anti_ice, Effect::set_to_value},
    {event::engine_2_anti_ice, var::sim_engine_2_anti_ice, Effect::set_to_value},
    {event::structural_deice_toggle, var::sim_structural_deice, Effect::toggle},
    {event::intake_lights_toggle, var::intake_lights, Effect::toggle},
    {event::taxi_lights_toggle, var::taxi_lights, Effect::toggle},
    {event::beacon_toggle, var::beacon_light, Effect::toggle},
    {event::lamp_dimming_toggle, var::lamp_dimming, Effect::toggle},
    {event::navigation_lights_on, var::navigation_lights, Effect::set_on},
    {event::navigation_lights_off, var::navigation_lights, Effect::set_off},
    {event::landing_lights_on, var::landing_lights, Effect::set_on},
    {event::landing_lights_off, var::landing_lights, Effect::set_off},
};

constexpr auto light_and_ice_event_ids = events_of(light_and_ice_events);

// A toggle reads any value other than exactly 0.0, NaN included, as on and turns it to 0.0; only
// 0.0 becomes 1.0.
double effect_on(double now, Effect effect, uint32_t value) {
    switch (effect) {
        case Effect::set_on: return 1.0;
        case Effect::set_off: return 0.0;
        case Effect::set_to_value: return static_cast<double>(value);
        case Effect::toggle: return now == 0.0 ? 1.0 : 0.0;
    }
    // Reached only for an Effect outside the four enumerators, and it leaves the variable as it
    // was.
    return now;
}

}  // namespace

// Every table row with this id is applied; an id with no row changes nothing.
void apply_light_and_ice_event(Host& host, uint32_t id, uint32_t value) {
    for (const LightOrIceEvent& e : light_and_ice_events) {
        if (e.event == id) host.set_var(e.var, effect_on(host.var(e.var), e.effect, value));
    }
}

std::span<const uint32_t> events_answered_by_lights_and_ice() { return light_and_ice_event_ids; }

}  // namespace zentavio::host
