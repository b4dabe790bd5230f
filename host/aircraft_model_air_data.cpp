/*
 * Handles the barometric-setting event by writing the one setting in both millibars and inches. It
 * also supplies a default total-weight answer, which the aircraft gives once.
 */
#include "host/aircraft_model_air_data.h"

#include "host/stand_in_host.h"
#include "module/host_services.h"

namespace zentavio::host {

namespace {

constexpr double inches_per_millibar = 0.02953;
constexpr const char* total_weight = "(A:TOTAL WEIGHT,kilogram)";
constexpr uint32_t air_data_events[] = {event::barometric_setting};
constexpr double typical_weight_kg = 44000.0;  // fuelled, half the seats taken

}  // namespace

void apply_air_data_event(Host& host, uint32_t id, uint32_t value) {
    if (id != event::barometric_setting) return;
    host.set_var(var::barometric_setting_mb, value);
    // 1013 mb becomes 1013 * 0.02953 = 29.91 inHg.
    host.set_var(var::barometric_setting_inhg, value * inches_per_millibar);
}

std::span<const uint32_t> events_answered_by_air_data() { return air_data_events; }

void answer_air_data(Host& host) {
    // Only when the expression has no answer yet, so a weight the scenario set is kept.
    if (!host.calculator_answer(total_weight)) host.answer(total_weight, typical_weight_kg);
}

}  // namespace zentavio::host
