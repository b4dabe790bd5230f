// The stand-in aircraft: the simulator's side of the events the module sends, with
// simple, plausible dynamics. A stand-in, not a flight model: switch events flip their
// switch variables, starters spool their engines, gear and flaps move over seconds.
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/aircraft_model_air_data.h"
#include "host/aircraft_model_autopilot.h"
#include "host/aircraft_model_controls.h"
#include "host/aircraft_model_engine_instruments.h"
#include "host/aircraft_model_engines.h"
#include "host/aircraft_model_failures.h"
#include "host/aircraft_model_hydraulics.h"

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
    const HydraulicsModel& hydraulics() const { return hydraulics_; }

    // Whether engine 0 or 1 is lit (burning fuel).
    bool engine_lit(size_t engine) const { return engines_.lit(engine); }

private:
    void on_event(uint32_t id, uint32_t value);
    void step(double seconds);
    void step_movements(double seconds);
    void step_altitude(double seconds);

    Host& host_;
    bool enabled_ = true;
    EngineModel engines_;
    // The gear moves only once an event has set it going: until then its variables are
    // the scenario's own.
    bool gear_moving_ = false;
    double gear_target_ = 16383.0;
    EngineInstrumentsModel engine_instruments_;
    SimulatedAutopilot autopilot_;
    HydraulicsModel hydraulics_;
    ControlsModel controls_;
    ExitsModel exits_;
};

}  // namespace zentavio::host
