// The images the captain's attitude director indicator and the co-pilot's small one share:
// both draw the sphere, bank index, aircraft symbol, flags and command bars that the
// flight director publishes in the state block. The sphere's pitch and the knob pointer are
// not shared: only the captain's instrument limits them.
#pragma once

#include <cstdint>

#include "module/elements.h"
#include "module/gauge_definition.h"
#include "module/state.h"

namespace zentavio::attitude_images {

// Elements, the same on both gauges.
inline constexpr int sphere = 1;
inline constexpr int fd_flag = 4;    // striped; the retracted image follows it
inline constexpr int gyro_flag = 6;  // striped; the retracted image follows it
inline constexpr int knob_pointer = 10;

inline constexpr uint32_t lit = transparent | erase | luminous;

inline constexpr NONLINEARITY flag_travel[] = {{{163, 258}, 0, 0}, {{163, 127}, 1, 0}};

inline constexpr NONLINEARITY knob_dial[] = {
    {{262, 281}, -10, 0}, {{254, 272}, -5, 0}, {{249, 256}, 0, 0},  {{255, 242}, 5, 0},
    {{265, 233}, 10, 0},  {{282, 231}, 15, 0}, {{295, 237}, 20, 0},
};

constexpr NeedleSpec flag_needle(PIXPOINT pivot, PIXPOINT bitmap_pivot, uint32_t flags) {
    return {.pivot = pivot, .bitmap_pivot = bitmap_pivot, .flags = flags, .table = table(flag_travel)};
}

// The pointer turns at most 6 degrees a second, however far the knob went.
constexpr NeedleSpec knob_needle(uint32_t flags) {
    return {.pivot = {276, 258}, .bitmap_pivot = {4, 3}, .flags = flags, .table = table(knob_dial),
            .max_degrees_per_second = 6};
}

// The sphere's texture; its pitch axis is each gauge's own.
inline constexpr int sphere_bitmap = 5504;
inline constexpr SpriteSpec sphere_texture = {
    .texture_centre = {163, 146}, .flags = transparent | luminous, .texture_scale_x = 0.33f, .texture_scale_y = 0.33f};
inline constexpr Axis sphere_bank = scaled([] { return state.adi_bank_display; }, -1.0);

inline constexpr ElementSpec face = background(5488);
inline constexpr ElementSpec bank_index =
    sprite(5632, {.texture_centre = {161, 148}, .flags = transparent | filtered | luminous}, fixed, fixed,
           scaled([] { return state.adi_bank_display; }, -1.0));
inline constexpr ElementSpec aircraft_symbol =
    moving_image(5648, {26, 36}, lit, fixed, ranged([] { return state.adi_symbol_position; }, 20));
inline constexpr ElementSpec fd_flag_striped =
    needle(5664, flag_needle({45, 245}, {-15, 19}, lit), [] { return state.adi_fd_flag_in_view; });
inline constexpr ElementSpec fd_flag_retracted =  // behind its shutter
    needle(28752, flag_needle({45, 245}, {-15, 19}, lit | hidden), [] { return state.adi_fd_flag_in_view; });
inline constexpr ElementSpec gyro_flag_striped =
    needle(5680, flag_needle({281, 245}, {-15, 49}, lit), [] { return state.adi_gyro_flag_in_view; });
inline constexpr ElementSpec gyro_flag_retracted =
    needle(28768, flag_needle({281, 245}, {-15, 49}, lit | hidden), [] { return state.adi_gyro_flag_in_view; });
inline constexpr ElementSpec pitch_bar =
    moving_image(5696, {27, 12}, lit, fixed, ranged([] { return state.fd_pitch_bar_position; }, 12));
inline constexpr ElementSpec roll_bar =
    moving_image(5712, {27, 12}, lit, ranged([] { return state.fd_roll_bar_position; }, 12), fixed);

// A flag in view shows its striped image and hides the retracted one; retracted, the reverse.
inline void show_flag_images(GAUGEHDR& g, int striped, bool in_view) {
    set_shown(g, striped, in_view);
    set_shown(g, striped + 1, !in_view);
}

}  // namespace zentavio::attitude_images
