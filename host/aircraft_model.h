// The stand-in aircraft: the simulator's side of the events the module sends, with
// simple, plausible dynamics. A stand-in, not a flight model: switch events flip their
// switch variables, starters spool their engines, gear and flaps move over seconds.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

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
    // The parts of the aircraft in the order they see an event. An event goes only to the
    // parts that answer it, found in a table taken once from the parts' lists of events:
    // most events a cycle sends answer one part, and walking every part's tables for each
    // cost more than the rest of the aircraft's cycle.
    enum class Part : uint8_t {
        controls,
        autopilot,
        control_axes,
        lights_and_ice,
        radios,
        clock,
        engines,
        switches_and_gear,
        engine_instruments,
        hydraulics,
        air_data,
        exits,
    };
    using Parts = uint16_t;  // a bit for each part
    static constexpr uint32_t first_routed_event = 0x10000;
    static constexpr size_t routed_events = 2048;  // from first_routed_event: every event a part answers
    void route(std::span<const uint32_t> events, Part part);
    Parts parts_answering(uint32_t id) const {
        const uint32_t k = id - first_routed_event;  // (below the first, it wraps far beyond the table)
        return k < routed_events ? parts_of_event_[k] : 0;
    }
    static bool answers(Parts parts, Part part) { return (parts >> static_cast<unsigned>(part)) & 1u; }
    void on_event(uint32_t id, uint32_t value);
    void on_switch_or_gear_event(uint32_t id);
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
    bool weight_answered_ = false;  // the calculator's answers are never taken back: asked once
    std::array<Parts, routed_events> parts_of_event_{};
};

}  // namespace zentavio::host
