/*
 * Keeps the simulator clock's hour and minute in step with its time of day and lets the clock
 * events shift the time within the day. Both go through within_the_day, so the results stay in
 * 0..86400.
 */
#include "host/aircraft_model_clock.h"

#include <cmath>

#include "host/aircraft_model_tables.h"
#include "host/stand_in_host.h"
#include "module/host_services.h"

namespace zentavio::host {

namespace {

struct ClockStep {
    uint32_t event;
    double seconds;
};
constexpr ClockStep clock_steps[] = {
    {event::clock_hour_back, -3600.0},
    {event::clock_hour_forward, 3600.0},
    {event::clock_minute_back, -60.0},
    {event::clock_minute_forward, 60.0},
};

constexpr auto clock_events = events_of(clock_steps);

double within_the_day(double seconds) {
    // fmod keeps the sign: -60 becomes 86340, one minute before midnight.
    const double t = std::fmod(seconds, seconds_per_day);
    return t < 0.0 ? t + seconds_per_day : t;
}

}  // namespace

double time_of_day_moved(double time_of_day_s, double seconds) {
    // Infinite or NaN times would give NaN under fmod, so they are returned unchanged.
    if (!std::isfinite(time_of_day_s)) return time_of_day_s;
    return within_the_day(time_of_day_s + seconds);
}

void apply_clock_event(Host& host, uint32_t id) {
    for (const ClockStep& step : clock_steps) {
        // Moving 23:30 (84600 s) an hour forward gives 88200 s, which wraps to 1800 s, 00:30.
        if (step.event == id) host.set_var(var::time_of_day_s, time_of_day_moved(host.var(var::time_of_day_s), step.seconds));
    }
}

std::span<const uint32_t> events_answered_by_clock() { return clock_events; }

void show_time_of_day(Host& host) {
    const double t = host.var(var::time_of_day_s);
    if (!std::isfinite(t)) return;
    // 45296 s gives 754 whole minutes, which shows as hour 12 and minute 34.
    const double minutes = std::floor(within_the_day(t) / 60.0);
    host.set_var(var::clock_hour, std::floor(minutes / 60.0));
    host.set_var(var::clock_minute, std::fmod(minutes, 60.0));
}

}  // namespace zentavio::host
