// The standby horizon, with a gyro of its own that topples to 30° of right-wing-down bank
// and 14.7° nose up when its supply is lost and re-erects a degree a cycle when it returns;
// and the co-pilot's small attitude director indicator, which draws what the captain's
// publishes and computes nothing.
#include <algorithm>
#include <cmath>

#include "instruments/attitude_images.h"
#include "module/elements.h"
#include "module/gauge_definition.h"
#include "module/host_services.h"
#include "module/state.h"

namespace zentavio {

namespace {

// Elements of the standby horizon.
constexpr int day_flag = 4;
constexpr int first_night_image = 5;  // bezel, horizon line, bank index, aircraft symbol
constexpr int last_night_image = 8;
constexpr int night_flag = 9;
constexpr int pedestal_button = 10;

SimVar<var::pitch_deg> pitch;
SimVar<var::bank_deg> bank;
SimVar<var::attitude_failure_1> failure_1;
SimVar<var::attitude_failure_2> failure_2;

bool standby_supply(const AircraftState& s) {
    return is_on(s.ac_bus_1_powered) && is_on(s.ac_bus_2_powered) && is_on(s.tadg_supply_on);
}

bool flag_in_view(const AircraftState& s) {
    const bool failed_1 = refresh_integer(failure_1) == 1;
    const bool failed_2 = refresh_integer(failure_2) == 1;
    return failed_1 || failed_2 || !standby_supply(s);
}

// What the images show: the flag, the lighting and the pedestal button.
struct HorizonImages {
    bool flag = false;
    bool night = false;
    bool button = false;
    bool operator==(const HorizonImages&) const = default;
};

void write_horizon_images(GAUGEHDR& g, const HorizonImages& shown) {
    set_shown(g, day_flag, shown.flag && !shown.night);
    set_shown(g, night_flag, shown.flag && shown.night);
    set_run_shown(g, first_night_image, last_night_image, shown.night);
    set_shown(g, pedestal_button, shown.button);
}

// They change far less often than the horizon is drawn: written only when they do.
void show_images(GAUGEHDR& g, const AircraftState& s, bool flag) {
    static constinit LastShown<HorizonImages> written;
    const HorizonImages shown{
        .flag = flag, .night = is_on(s.panel_night_lighting), .button = is_on(s.panel_buttons_visible)};
    if (written.changes(g, shown)) write_horizon_images(g, shown);
}

// --- Gyro ------------------------------------------------------------------------------

void snap(double& display, uint8_t& erecting, double attitude) {
    display = attitude;
    erecting = 0;
}

// Without supply the display drifts a degree a cycle, the short way or through ±180, to
// rest at 30° right wing down.
void topple_bank(AircraftState& s) {
    s.standby_bank_erecting = 1;
    double& d = s.standby_bank_display;
    if (d > -28.0 && d <= 150.0) {
        d -= 1.0;
    } else if (d > 150.0 && d < 180.0) {
        d += 1.0;
    } else if (d >= 180.0) {
        d = -180.0;
    } else if (d >= -180.0 && d < -32.0) {
        d += 1.0;
    } else {
        d = -30.0;
    }
}

// Back on supply the display moves a degree a cycle towards the bank and snaps onto it
// within 2°. Towards a bank beyond 150° it descends through -180, wraps to 179.9 and
// descends on; towards a bank above the rest position a display above it snaps at once.
void re_erect_bank(AircraftState& s, double b) {
    double& d = s.standby_bank_display;
    uint8_t& erecting = s.standby_bank_erecting;
    if ((b >= -32.5 && b <= -27.5) || b < -180.0) {
        snap(d, erecting, b);
    } else if (b >= -180.0 && b < -32.5) {
        if (d <= b + 2.0) snap(d, erecting, b); else d -= 1.0;
    } else if (b >= 150.0 && b < 180.0) {
        if (d <= -180.0) {
            d = 179.9;
        } else if (d < 0.0) {
            d -= 1.0;
        } else if (d > 180.0 || d <= b + 2.0) {
            snap(d, erecting, b);
        } else {
            d -= 1.0;
        }
    } else {
        if (d >= b - 2.0) snap(d, erecting, b); else d += 1.0;
    }
}

// Without supply the display drifts a degree a cycle to 14.7° nose up, unless the aircraft
// already flies between 13° and 17° nose up; only the end of that drift asks for erection.
void topple_pitch(AircraftState& s, double p) {
    double& d = s.standby_pitch_display;
    const auto come_to_rest = [&] {
        d = -14.7;
        s.standby_pitch_erecting = 1;
    };
    if (p < -17.0) {
        if (d < -17.0) d += 1.0; else come_to_rest();
    } else if (p > -13.0) {
        if (d <= -13.0) come_to_rest(); else d -= 1.0;
    }
}

// Re-erection only ever moves the display nose down, snapping within 2°.
void re_erect_pitch(AircraftState& s, double p) {
    if (s.standby_pitch_display >= p - 2.0) {
        snap(s.standby_pitch_display, s.standby_pitch_erecting, p);
    } else {
        s.standby_pitch_display += 1.0;
    }
}

// An attitude that is not a number leaves the powered display where it was.
void run_bank(AircraftState& s, double b) {
    if (!standby_supply(s)) {
        topple_bank(s);
    } else if (std::isfinite(b)) {
        if (is_on(s.standby_bank_erecting)) re_erect_bank(s, b); else s.standby_bank_display = b;
    }
}

void run_pitch(AircraftState& s, double p) {
    if (!standby_supply(s)) {
        topple_pitch(s, p);
    } else if (std::isfinite(p)) {
        if (is_on(s.standby_pitch_erecting)) re_erect_pitch(s, p); else s.standby_pitch_display = p;
    }
}

void standby_horizon_pre_update(GAUGEHDR& g) {
    const bool flag = flag_in_view(state);
    run_bank(state, refresh(bank));
    run_pitch(state, refresh(pitch));
    show_images(g, state, flag);
}

// --- Drawing ---------------------------------------------------------------------------

constexpr double pitch_limit_deg = 20.0;

double horizon_pitch() {
    state.standby_pitch_display = std::clamp(state.standby_pitch_display, -pitch_limit_deg, pitch_limit_deg);
    return state.standby_pitch_display;
}

constexpr double symbol_at_centre = 10.0;

constexpr SpriteSpec on_the_horizon(uint32_t flags, float texture_scale) {
    return {.at = {53, 56}, .texture_centre = {169, 172}, .flags = flags,
            .texture_scale_x = texture_scale, .texture_scale_y = texture_scale};
}

constexpr ElementSpec horizon_line(int32_t bitmap, uint32_t flags) {
    return sprite(bitmap, on_the_horizon(flags, 0.5f), fixed, scaled([] { return horizon_pitch(); }, 2.0),
                  scaled([] { return state.standby_bank_display; }, -1.0));
}

constexpr ElementSpec bank_index(int32_t bitmap, uint32_t flags) {
    return sprite(bitmap, on_the_horizon(flags, 1.0f), fixed, fixed,
                  scaled([] { return state.standby_bank_display; }, -1.0));
}

constexpr ElementSpec aircraft_symbol(int32_t bitmap, uint32_t flags) {
    return moving_image(bitmap, {92, 138}, flags, fixed, ranged([] { return symbol_at_centre; }, 20));
}

constexpr uint32_t day = transparent | erase;
constexpr uint32_t night = transparent | erase | bright | hidden;

// --- The co-pilot's indicator ------------------------------------------------------------

void copilot_indicator_pre_update(GAUGEHDR& g) {
    attitude_images::show_flag_images(g, attitude_images::fd_flag, is_on(state.adi_fd_flag_in_view));
    attitude_images::show_flag_images(g, attitude_images::gyro_flag, is_on(state.adi_gyro_flag_in_view));
}

}  // namespace

ZV_GAUGE(horiz_sec_tz,
         {.width_mm = 419, .callback = on_pre_update([](GAUGEHDR& g) { standby_horizon_pre_update(g); }),
          .tooltip = "display/hide pedestal"},
         elements({
             background(8720, day),  // bezel with the bank scale
             horizon_line(8736, day | filtered),
             bank_index(8752, day),
             aircraft_symbol(8768, day),
             icon(8784, {266, 111}, day | hidden),  // warning flag
             icon(8832, {0, 0}, night),              // bezel
             horizon_line(8960, night | filtered),
             bank_index(8976, night),
             aircraft_symbol(8992, night),
             icon(9008, {266, 111}, night),  // warning flag
             icon(9328, {230, 155}, erase | luminous | hidden),  // pedestal window button
         }),
         areas({
             area({207, 139, 212, 205}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { toggle_window_directly(window::pedestal); }),
         }));

ZV_GAUGE(fdadimini_tz,
         {.width_mm = 188, .callback = on_pre_update([](GAUGEHDR& g) { copilot_indicator_pre_update(g); }),
          .help_id = 43789},
         elements({
             attitude_images::face,
             sprite(attitude_images::sphere_bitmap, attitude_images::sphere_texture, fixed,
                    scaled([] { return state.adi_pitch_display; }, 1.0), attitude_images::sphere_bank),
             attitude_images::bank_index,
             attitude_images::aircraft_symbol,
             attitude_images::fd_flag_striped,
             attitude_images::fd_flag_retracted,
             attitude_images::gyro_flag_striped,
             attitude_images::gyro_flag_retracted,
             attitude_images::pitch_bar,
             attitude_images::roll_bar,
             needle(5728, attitude_images::knob_needle(transparent | erase),
                    [] { return state.adi_symbol_knob; }),  // as the knob left it
         }));

}  // namespace zentavio
