// The stand-in aircraft's radios: the simulator's side of the radio boxes' events. The
// knobs' steps tune COM, NAV, ADF and the transponder in the simulator's own codings, each
// knob's part wrapping within its range with no carry; the audio and COM selection
// events set their switches. Every event takes effect at once.
#pragma once

#include <cstdint>
#include <span>

namespace zentavio::host {

class Host;

// Applies one event to the simulator's radio variables; any other event changes nothing.
void apply_radio_event(Host& host, uint32_t id, uint32_t value);
// Every event apply_radio_event answers.
std::span<const uint32_t> events_answered_by_radios();

}  // namespace zentavio::host
