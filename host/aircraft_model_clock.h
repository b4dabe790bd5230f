// The stand-in aircraft's clock: the hour and minute of the simulator's clock follow its
// time of day, and the clock-setting events move the time of day an hour or a minute
// either way within the day.
#pragma once

#include <cstdint>
#include <span>

namespace zentavio::host {

class Host;

inline constexpr double seconds_per_day = 86400.0;

// The time of day moved by `seconds` within the day: past midnight it wraps to 0 and on,
// before 0 it wraps back to the evening. A time that is not a number stays as it was.
double time_of_day_moved(double time_of_day_s, double seconds);

// Applies one clock-setting event; any other event changes nothing.
void apply_clock_event(Host& host, uint32_t id);
std::span<const uint32_t> events_answered_by_clock();

// Hours (0..23) and whole minutes (0..59) of the time of day, as the simulator's clock
// variables deliver them.
void show_time_of_day(Host& host);

}  // namespace zentavio::host
