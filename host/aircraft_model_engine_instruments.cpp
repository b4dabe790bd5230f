/*
 * Drives two engines' instrument variables: fuel flow, exhaust and oil temperatures, oil pressure,
 * a named RPM variable, and fuel burned from the selected tank. Events switch failures, set engine
 * 1's throttle, or bring the throttle units back into line with the lever. On its first call step
 * parks cold temperatures at 15 degrees Celsius and looks up the named RPM ids. Each call then
 * advances the running clock and each engine, pairing engines[i] with lit[i] and rpm_ids_[i].
 */
#include "host/aircraft_model_engine_instruments.h"

#include <algorithm>
#include <cmath>

#include "host/aircraft_model_tables.h"
#include "host/stand_in_host.h"
#include "module/host_services.h"
#include "module/numeric.h"

namespace zentavio::host {

namespace {

// Each field but the name holds a host variable id, not a value.
struct Engine {
    uint32_t turbine_speed;  // percent
    uint32_t throttle;       // lever, 0..1
    uint32_t throttle_units; // the same lever, 0..16383
    uint32_t failed;         // 1.0 failed: a failed engine gets no fuel
    uint32_t fuel_flow;      // pounds per hour
    uint32_t exhaust_gas;    // degrees Rankine
    uint32_t oil_temperature;
    uint32_t oil_pressure;   // 200 a psi
    uint32_t tank_selector;
    const char* rpm_name;
};
constexpr Engine engines[] = {
    {625, 558, 128, 564, 638, 567, 561, 562, 307, "leftTurbineRPM"},
    {644, 568, 163, 574, 657, 577, 571, 572, 906, "rightTurbineRPM"},
};

struct Tank {
    int32_t selector;
    uint32_t level;     // 8388608 = full
    uint32_t capacity;  // gallons
};
constexpr Tank tanks[] = {{2, 291, 292}, {3, 297, 298}, {4, 293, 294}, {5, 299, 300}};

constexpr uint32_t fuel_weight_per_gallon = 306;  // pounds
constexpr uint32_t running_clock = 607;           // seconds
// A tank level of 8388608 means full, so a level is that fraction of the tank's capacity.
constexpr double full_level = 8388608.0;
constexpr double throttle_full_units = 16383.0;

constexpr double parked_celsius = 15.0;
constexpr double idle_flow_lb_h = 800.0;
constexpr double flow_per_throttle_lb_h = 4000.0;
constexpr double exhaust_base_celsius = 300.0;
constexpr double exhaust_per_percent = 4.0;
constexpr double exhaust_step_celsius = 5.0;   // a cycle
constexpr double oil_lit_celsius = 70.0;
constexpr double oil_step_rankine = 0.05;      // a cycle
constexpr double oil_pressure_from_percent = 20.0;
constexpr double oil_pressure_base = 2400.0;
constexpr double oil_pressure_per_percent = 40.0;
constexpr double rpm_per_percent = 90.0;
// Burn is computed per cycle at 18 cycles a second, whatever seconds the step was given: 4800 lb/h
// burns 4800 / 64800, about 0.074 lb, a cycle.
constexpr double cycles_per_hour = 3600.0 * 18.0;

// The engine 1 and 2 throttle increase, decrease and to-idle events.
constexpr uint32_t engine_1_throttle_moves[] = {0x101AC, 0x101AE, 0x101AF};
constexpr uint32_t engine_2_throttle_moves[] = {0x101B1, 0x101B3, 0x101B4};
constexpr uint32_t throttle_and_failure_events[] = {
    event::engine_1_failure_toggle, event::engine_2_failure_toggle, event::engine_1_throttle_set};
constexpr auto instrument_events = events_of(throttle_and_failure_events, engine_1_throttle_moves, engine_2_throttle_moves);

// 15 degrees Celsius is 518.67 degrees Rankine.
constexpr double rankine(double celsius) { return celsius * 1.8 + 491.67; }

double move_toward(double value, double target, double max_step) {
    if (std::abs(target - value) <= max_step) return target;
    return value + (target > value ? max_step : -max_step);
}

// 0 becomes 1 and any other value becomes 0.
void toggle(Host& host, uint32_t var) { host.set_var(var, host.var(var) == 0.0 ? 1.0 : 0.0); }

// The throttle in host units follows the lever whenever the model moves the lever.
void keep_throttle_units(Host& host, const Engine& e) {
    // A lever at 0.5 gives 8191.5 units.
    host.set_var(e.throttle_units, host.var(e.throttle) * throttle_full_units);
}

void set_engine_1_throttle(Host& host, uint32_t value) {
    // The value is read as signed and clamped to plus or minus 16383, and the lever follows as a
    // fraction: 8192 units give a lever of about 0.5.
    const double units = std::clamp<double>(static_cast<int32_t>(value), -throttle_full_units, throttle_full_units);
    host.set_var(engines[0].throttle_units, units);
    host.set_var(engines[0].throttle, units / throttle_full_units);
}

// A temperature never set reads 0 degrees Rankine: the parked aircraft is at 15 degrees.
void park(Host& host) {
    for (const Engine& e : engines) {
        for (uint32_t temperature : {e.exhaust_gas, e.oil_temperature}) {
            // Only temperatures still at zero are parked, so any the scenario set are kept.
            if (host.var(temperature) == 0.0) host.set_var(temperature, rankine(parked_celsius));
        }
    }
}

void burn(Host& host, const Engine& e, double pounds) {
    // The tank is the one whose selector matches; any selector other than 2 to 5 finds none, and
    // nothing is burned.
    const int32_t selector = to_integer<int32_t>(host.var(e.tank_selector));
    const Tank* tank = nullptr;
    for (const Tank& t : tanks) {
        if (t.selector == selector) tank = &t;
    }
    const double weight = host.var(fuel_weight_per_gallon);
    // The negated comparison also turns away a NaN weight, as the capacity check below does.
    if (!tank || !(weight > 0.0)) return;
    const double capacity = host.var(tank->capacity);
    if (!(capacity > 0.0)) return;
    // 0.074 lb from a 1000-gallon tank at 6.7 lb a gallon is a fraction of 1.1e-5, about 93 level
    // units.
    const double level = host.var(tank->level) - pounds / (weight * capacity) * full_level;
    if (std::isfinite(level)) host.set_var(tank->level, std::max(0.0, level));
}

void step_engine(Host& host, const Engine& e, int32_t rpm_id, bool lit) {
    // Lit comes from the engine model, but a failed engine burns nothing even while lit.
    const bool burning = lit && host.var(e.failed) == 0.0;
    const double n = host.var(e.turbine_speed);
    const double throttle = std::clamp(host.var(e.throttle), 0.0, 1.0);
    // 800 lb/h at idle plus 4000 times the throttle: full throttle gives 4800 lb/h, and an engine
    // that is not burning gives 0.
    const double flow = burning ? idle_flow_lb_h + flow_per_throttle_lb_h * throttle : 0.0;
    host.set_var(e.fuel_flow, flow);
    const double exhaust = burning ? exhaust_base_celsius + exhaust_per_percent * n : parked_celsius;
    host.set_var(e.exhaust_gas,
                 move_toward(host.var(e.exhaust_gas), rankine(exhaust), exhaust_step_celsius * 1.8));
    const double oil = burning ? oil_lit_celsius : parked_celsius;
    // The oil moves only 0.05 Rankine a call: from 15 to 70 degrees Celsius, 99 Rankine, takes
    // 1980 calls.
    host.set_var(e.oil_temperature, move_toward(host.var(e.oil_temperature), rankine(oil), oil_step_rankine));
    host.set_var(e.oil_pressure,
                 n < oil_pressure_from_percent ? 0.0 : oil_pressure_base + oil_pressure_per_percent * n);
    // 100 percent turbine speed shows as 9000.
    host.set_named(rpm_id, n * rpm_per_percent);
    if (burning) burn(host, e, flow / cycles_per_hour);
}

}  // namespace

void EngineInstrumentsModel::on_event(Host& host, uint32_t id, uint32_t value) {
    switch (id) {
        case event::engine_1_failure_toggle: toggle(host, engines[0].failed); break;
        case event::engine_2_failure_toggle: toggle(host, engines[1].failed); break;
        case event::engine_1_throttle_set: set_engine_1_throttle(host, value); break;
        // These case labels are the same ids listed in engine_1_throttle_moves and
        // engine_2_throttle_moves.
        case 0x101AC:  // engine 1 throttle increase, decrease, to idle
        case 0x101AE:
        case 0x101AF: keep_throttle_units(host, engines[0]); break;
        case 0x101B1:  // engine 2
        case 0x101B3:
        case 0x101B4: keep_throttle_units(host, engines[1]); break;
        default: break;
    }
}

std::span<const uint32_t> EngineInstrumentsModel::answered_events() { return instrument_events; }

void EngineInstrumentsModel::step(Host& host, const std::array<bool, 2>& lit, double seconds) {
    if (!parked_) {
        park(host);
        // The named ids are looked up once, on the first step, with the parking.
        for (size_t i = 0; i < std::size(engines); ++i) rpm_ids_[i] = host.named_variable(engines[i].rpm_name);
        parked_ = true;
    }
    // The running clock advances by the step's seconds on every step, whether or not an engine is
    // lit.
    host.set_var(running_clock, host.var(running_clock) + seconds);
    for (size_t i = 0; i < std::size(engines); ++i) step_engine(host, engines[i], rpm_ids_[i], lit[i]);
}

}  // namespace zentavio::host
