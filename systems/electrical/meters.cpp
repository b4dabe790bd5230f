// Electrical meters (battery and generator ammeters, DC and AC voltmeters) and the flight
// recorder's test button and lamp.
//
// The meters have no gauge callback and no click areas: a dial face, a needle whose
// callback clamps its variable to the dial (writing the clamped value back) and a cap
// over the hub.
#include <algorithm>

#include "module/cockpit_controls.h"
#include "module/elements.h"
#include "module/gauge_definition.h"
#include "module/state.h"

namespace zentavio {

namespace {

template <class T>
double clamp_back(T& value, T lowest, T highest) {
    value = std::clamp(value, lowest, highest);
    return static_cast<double>(value);
}

constexpr uint32_t face = transparent | luminous;

// Every meter: its face, the common needle over its own dial, and its cap over the hub.
template <size_t N, class Value>
constexpr std::array<ElementSpec, 3> meter(int32_t face_bitmap, int32_t cap_bitmap, const NONLINEARITY (&dial)[N],
                                           Value value) {
    constexpr int32_t needle_bitmap = 544;
    return elements({
        background(face_bitmap, face),
        needle(needle_bitmap,
               {.pivot = {67, 83},
                .bitmap_pivot = {-1, 3},
                .flags = transparent | erase | luminous,
                .table = table(dial),
                .max_degrees_per_second = 6},
               value),
        icon(cap_bitmap, {5, 75}, transparent | erase),
    });
}

// Charging (positive) deflects the battery ammeters to the left.
constexpr NONLINEARITY battery_ammeter_dial[] = {
    {{9, 51}, 120, 0}, {{34, 27}, 60, 0}, {{67, 14}, 0, 0}, {{102, 27}, -60, 0}, {{126, 52}, -120, 0},
};
constexpr NONLINEARITY standby_ammeter_dial[] = {
    {{8, 51}, 250, 0}, {{67, 16}, 0, 0}, {{126, 51}, -250, 0},
};
constexpr NONLINEARITY generator_ammeter_dial[] = {
    {{7, 50}, 0, 0}, {{33, 26}, 15, 0}, {{67, 16}, 30, 0}, {{103, 27}, 45, 0}, {{127, 51}, 60, 0},
};
constexpr NONLINEARITY dc_voltmeter_dial[] = {
    {{9, 50}, 0, 0}, {{37, 23}, 10, 0}, {{77, 15}, 20, 0}, {{114, 33}, 30, 0}, {{127, 51}, 35, 0},
};
constexpr NONLINEARITY ac_voltmeter_dial[] = {
    {{8, 50}, 0, 0}, {{43, 17}, 50, 0}, {{98, 20}, 100, 0}, {{126, 42}, 130, 0},
};

void recorder_pre_update(GAUGEHDR& g, AircraftState& s) {
    run_out(s.recorder_test_timer);
    set_shown(g, 1, s.dc_bus_powered == 1 && s.recorder_test_timer >= 1);
}

}  // namespace

// clang-format off
//       gauge                        face  cap   dial (value at dial point)   needle value, clamped back
ZV_GAUGE(elec_amp_batnorm_tz, {.width_mm = 137},
         meter(576,  560,  battery_ammeter_dial,   [] { return clamp_back<int8_t>(state.battery_ammeter_current, -120, 120); }),
         no_areas);
ZV_GAUGE(elec_amp_batstby_tz, {.width_mm = 137},
         meter(608,  592,  standby_ammeter_dial,   [] { return clamp_back<int32_t>(state.standby_battery_current, -250, 250); }),
         no_areas);
ZV_GAUGE(elec_amp_gen1_tz,    {.width_mm = 137},
         meter(640,  624,  generator_ammeter_dial, [] { return clamp_back<uint8_t>(state.gen1_current, 0, 60); }),
         no_areas);
ZV_GAUGE(elec_amp_gen2_tz,    {.width_mm = 137},
         meter(640,  624,  generator_ammeter_dial, [] { return clamp_back<uint8_t>(state.gen2_current, 0, 60); }),
         no_areas);
ZV_GAUGE(elec_volt_dc_tz,     {.width_mm = 137},
         meter(1344, 1328, dc_voltmeter_dial,      [] { return clamp_back<uint8_t>(state.dc_voltmeter_volts, 0, 35); }),
         no_areas);
ZV_GAUGE(elec_volt_ac_tz,     {.width_mm = 137},
         meter(1312, 1296, ac_voltmeter_dial,      [] { return clamp_back<uint8_t>(state.ac_voltmeter_volts, 0, 130); }),
         no_areas);
// clang-format on

ZV_GAUGE(elec_recorder_tz,
         {.width_mm = 116, .callback = on_pre_update([](GAUGEHDR& g) { recorder_pre_update(g, state); })},
         elements({
             background(896, face),
             icon(368, {57, 31}, transparent | erase | bright | hidden),
         }),
         areas({
             area({4, 23, 30, 30}, CURSOR_HAND, MOUSE_LEFTSINGLE | MOUSE_DOWN_REPEAT,
                  [] { press_held_button(state.recorder_test_timer); }),
         }));

}  // namespace zentavio
