// The stand-in aircraft's side of the pedestal levers: the simulator's own hydraulic
// system with its failure switch and pressure (824), and the gear that will not retract
// on the ground.
#pragma once

#include <cstdint>
#include <span>

namespace zentavio::host {

class Host;

struct ControlsModel {
    bool hydraulic_failure = false;  // switched over by each 0x10305; holds the flaps
    bool started = false;

    // On the first cycle, before the gauges: the simulator's hydraulics at full pressure
    // unless the scenario set it.
    void start_cycle(Host& host);
    // Whether the simulator ignores the event: gear up on the ground.
    bool refuses(const Host& host, uint32_t id) const;
    void on_event(uint32_t id);
    // The events it refuses or answers.
    static std::span<const uint32_t> answered_events();
    // The simulator's pressure decays while failed and recovers with an engine running.
    void step(Host& host) const;
};

}  // namespace zentavio::host
