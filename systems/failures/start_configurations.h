// The cockpit configurations the failures panel and the load sequence put the aircraft in,
// the engine start the easy start and the engines autostart run, and the load sequence.
#pragma once

#include "module/state.h"

namespace zentavio {

enum class Configuration : uint8_t {
    easy_start,
    engines_autostart,
    elec_auto,
    cold_start,
    load_sequence_cold,
};

// Writes every switch the configuration sets (the rows it leaves alone stay as they are).
void apply_configuration(AircraftState& s, Configuration c);

// The switches the configuration sets once both engines run.
void apply_engines_running_rows(AircraftState& s, Configuration c);

// One cycle of the automatic engine start on the starters: engine 2 first, engine 1 once
// engine 2 turns. True when both engines run.
bool engine_start_step(AircraftState& s);

// The load sequence, once per cycle from the failures panel's window button.
void step_load_sequence(AircraftState& s);

}  // namespace zentavio
