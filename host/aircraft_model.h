// The stand-in aircraft: the simulator's side of the events the module sends, with
// simple, plausible dynamics. A stand-in, not a flight model: switch events flip their
// switch variables, starters spool their engines, gear and flaps move over seconds.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "host/aircraft_model_engine_instruments.h"
#include "host/aircraft_model_air_data.h"
#include "host/aircraft_model_autopilot.h"

namespace zentavio::host {

class Host;

class AircraftModel {
public:
    // Hooks itself to the host's events and cycles; on by default.
    explicit AircraftModel(Host& host);
    ~AircraftModel();
    AircraftModel(const AircraftModel&) = delete;
    AircraftModel& operator=(const AircraftModel&) = delete;

    void set_enabled(bool on) { enabled_ = on; }
    bool enabled() const { return enabled_; }

    // Engine 0 or 1 burns fuel (lit off and not shut down).
    bool engine_lit(size_t engine) const { return engine < engines_.size() && engines_[engine].running; }

private:
    struct EngineState {
        double starter_seconds_left = 0.0;  // the starter turns while its event keeps coming
        bool running = false;
    };

    void on_event(uint32_t id, uint32_t value);
    void step(double seconds);
    void step_engines(double seconds);
    void step_movements(double seconds);
    void step_altitude(double seconds);

    Host& host_;
    bool enabled_ = true;
    std::array<EngineState, 2> engines_{};
    // Gear, spoilers and flaps move only once an event has set them going: until then
    // their variables are the scenario's own.
    bool gear_moving_ = false;
    bool spoilers_moving_ = false;
    bool flaps_moving_ = false;
    double gear_target_ = 16383.0;
    double spoiler_target_ = 0.0;
    EngineInstrumentsModel engine_instruments_;
    SimulatedAutopilot autopilot_;
};

}  // namespace zentavio::host
