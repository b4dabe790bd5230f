// The stand-in aircraft's engines and fuel system: throttles, mixtures, fuel selectors
// and valves follow their events; each engine cranks on its starter, lights off with fuel
// and runs toward its throttle's speed, or windmills in the airflow.
//
// Rates are per panel cycle. An engine's speed (turbine 625/644, copied to 624/643) is
// written only while it is lit, cranking or changing, so a scenario's own value on a
// stopped engine stays.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace zentavio::host {

class Host;

class EngineModel {
public:
    // On the first cycle, before the gauges: a parked aircraft's fuel system for every
    // variable nobody has set, and an engine found turning with fuel is taken as lit.
    void start_cycle(Host& host);
    void on_event(Host& host, uint32_t id);
    // The events on_event answers.
    static std::span<const uint32_t> answered_events();
    void end_cycle(Host& host);

    bool lit(size_t engine) const { return engine < engines_.size() && engines_[engine].lit; }

private:
    struct Engine {
        bool lit = false;
        bool starter_engaged = false;  // its starter event came this cycle
    };

    void park(Host& host);
    void step_engine(Host& host, size_t i);

    std::array<Engine, 2> engines_{};
    bool parked_ = false;
};

// Whether fuel reaches engine i (0 or 1): mixture on, a tank selected with fuel in it,
// its valve open and the engine not failed.
bool fuel_available(const Host& host, size_t engine);

}  // namespace zentavio::host
