// The stand-in aircraft's engine and fuel instruments: what the simulator reports of a
// lit or dark engine (fuel flow, exhaust gas and oil temperatures, oil pressure, the
// turbine RPM another module publishes), the fuel each lit engine burns from the tank
// its selector names, the running clock, and the engine 1 throttle and failure events
// of the fire protection.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace zentavio::host {

class Host;

class EngineInstrumentsModel {
public:
    void on_event(Host& host, uint32_t id, uint32_t value);
    // The events on_event answers.
    static std::span<const uint32_t> answered_events();
    // One cycle; `lit` says which engines the engine model has running.
    void step(Host& host, const std::array<bool, 2>& lit, double seconds);

private:
    bool parked_ = false;  // the parked temperatures are given on the first cycle
    std::array<int32_t, 2> rpm_ids_{};  // the turbine RPM named variables, found on the first cycle
};

}  // namespace zentavio::host
