// The stand-in aircraft's side of the easy start: the exit selection that closes an open
// exit. The cold-cockpit event of the load sequence is only recorded (as every event is).
#pragma once

#include <cstdint>
#include <span>

namespace zentavio::host {

class Host;

class ExitsModel {
public:
    // The exit selection followed by its first exit closes the open exit (868 to 0.0).
    void on_event(Host& host, uint32_t id);
    // The events on_event answers.
    static std::span<const uint32_t> answered_events();
    // A selection lasts until the end of the cycle that made it.
    void end_cycle() { selecting_ = false; }

private:
    bool selecting_ = false;
};

}  // namespace zentavio::host
