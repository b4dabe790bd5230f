// HP and LP levers: each engine's throttle lever with its HP fuel cock, and its LP fuel
// cock lever, on the simulator's throttle and mixture.
//
// With both cocks open the engine's mixture is driven on, with either closed to cut-off,
// every cycle the simulator disagrees. The HP cock closes only with the throttle at idle
// (but for a fire), the LP cock only behind a closed HP cock. The left gauge repeats the
// start selector and master switch, the right one the start lamps.
#include <algorithm>

#include "module/elements.h"
#include "module/gauge_definition.h"
#include "module/host_services.h"
#include "module/numeric.h"
#include "module/state.h"
#include "systems/shown_images.h"

namespace zentavio {

namespace {

constexpr double idle_throttle = 0.02;  // at or below it the HP cock may close
constexpr double mixture_on = 0.5;
constexpr int32_t travel_idle = 100;    // drawn lever: 0 full forward .. 100 idle
constexpr int32_t travel_cut_off = 110;

// One engine's lever: its cocks, its drawn travel and its simulator controls.
struct Lever {
    uint8_t& hp_cock_open;
    uint8_t& lp_cock_open;
    int32_t& travel;
    const uint8_t& fire;
    MODULE_VAR& throttle;
    MODULE_VAR& other_throttle;
    MODULE_VAR& mixture;
    uint32_t throttle_increase, throttle_decrease, throttle_idle, mixture_on_event, cut_off_event;
};

MODULE_VAR throttle_1 = sim_var(var::throttle_1);
MODULE_VAR throttle_2 = sim_var(var::throttle_2);
MODULE_VAR mixture_1 = sim_var(var::mixture_1);
MODULE_VAR mixture_2 = sim_var(var::mixture_2);

struct Engine1 {
    static Lever lever() {
        return {state.hp_cock_open_1,     state.lp_cock_open_1,       state.throttle_lever_1_travel,
                state.engine_1_fire,      throttle_1,                 throttle_2,
                mixture_1,                event::throttle_1_increase, event::throttle_1_decrease,
                event::throttle_1_idle,   event::mixture_1_on,        event::mixture_1_cut_off};
    }
};

struct Engine2 {
    static Lever lever() {
        return {state.hp_cock_open_2,     state.lp_cock_open_2,       state.throttle_lever_2_travel,
                state.engine_2_fire,      throttle_2,                 throttle_1,
                mixture_2,                event::throttle_2_increase, event::throttle_2_decrease,
                event::throttle_2_idle,   event::mixture_2_on,        event::mixture_2_cut_off};
    }
};

// --- Clicks --------------------------------------------------------------------------------

void move_throttle(const Lever& l, uint32_t throttle_event) {
    if (is_on(l.hp_cock_open)) send(throttle_event);
}

// The first click pulls the throttle to idle; the cock closes once it is there. A fire
// closes it in one click.
void close_hp_cock(const Lever& l) {
    const double throttle = refresh(l.throttle);
    if (is_on(l.fire)) {
        send(l.throttle_idle);
        l.hp_cock_open = 0;
    } else if (!(throttle <= idle_throttle)) {
        send(l.throttle_idle);
    } else {
        l.hp_cock_open = 0;
    }
}

void close_lp_cock(const Lever& l) {
    if (!is_on(l.hp_cock_open)) l.lp_cock_open = 0;
}

// --- Pre-update ----------------------------------------------------------------------------

// Travel of the drawn lever for a throttle position, within the lever's forward travel
// (a reverse throttle below 0 draws the lever at idle, not beyond it).
int32_t lever_travel(double throttle) {
    return std::clamp(to_integer<int32_t>(100.0 - throttle * 100.0), 0, travel_idle);
}

// During an engine fire the drawn lever follows the other engine's throttle while its own
// is open, and stands full forward otherwise.
int32_t travel_during_fire(const Lever& l, double own_throttle) {
    return own_throttle > 0.0 ? lever_travel(refresh(l.other_throttle)) : 0;
}

template <class Engine>
void drive_cocks() {
    const Lever l = Engine::lever();
    const double throttle = refresh(l.throttle);
    const double mixture = refresh(l.mixture);
    if (is_on(l.hp_cock_open)) {
        if (mixture < mixture_on && is_on(l.lp_cock_open)) send(l.mixture_on_event);
        if (!is_on(l.lp_cock_open)) return;  // the lever stays where it is
        if (l.travel > travel_idle) {
            l.travel = travel_idle;  // one cycle at idle, coming back from cut-off
        } else {
            l.travel = is_on(l.fire) ? travel_during_fire(l, throttle) : lever_travel(throttle);
        }
        return;
    }
    if (mixture >= mixture_on) send(l.cut_off_event);
    l.travel = travel_cut_off;
}

// Where a gauge's lever images are: five lever images and the LP lever (closed, open),
// in the day set and again in the night set.
struct LeverImages {
    int lever_day, lp_day, lever_night, lp_night;
};
constexpr int lever_image_count = 5;

template <class Engine, LeverImages images>
void show_lever(ShownImages& shown, bool night) {
    const Lever l = Engine::lever();
    shown.set_run(images.lever_day, images.lever_day + lever_image_count - 1, !night);
    shown.set_run(images.lever_night, images.lever_night + lever_image_count - 1, night);
    if (!is_on(l.lp_cock_open) && refresh(l.mixture) >= mixture_on) send(l.cut_off_event);
    shown.show_day_or_night(images.lp_day, images.lp_night, 2, is_on(l.lp_cock_open) ? 1 : 0, night);
}

// The lever, then the images the gauge shows besides it (start switches or lamps). The
// steps are instantiated for each gauge, so the lever's variables and its images' places
// are constants in them.
template <class Engine, LeverImages images, auto show_besides>
void step_lever(GAUGEHDR& g) {
    static constinit ImagesWritten<> written;
    ShownImages shown;
    drive_cocks<Engine>();
    show_lever<Engine, images>(shown, is_on(state.panel_night_lighting));
    show_besides(shown, state);
    written.write(g, shown);
}

constexpr LeverImages left_images{11, 16, 18, 23};
constexpr LeverImages right_images{3, 8, 10, 15};

// The left gauge's repeat of the start selector (engine 1, off, engine 2) and master switch.
void show_start_switches(ShownImages& shown, const AircraftState& s) {
    const bool night = is_on(s.panel_night_lighting);
    const int selector = s.start_selector_pos == 1 ? 0 : s.start_selector_pos == 2 ? 2 : 1;
    shown.show_day_or_night(1, 6, 3, selector, night);
    shown.show_day_or_night(4, 9, 2, is_on(s.start_master_switch) ? 0 : 1, night);
}

void show_start_lamps(ShownImages& shown, const AircraftState& s) {
    shown.set(1, is_on(s.dc_bus_powered) && is_on(s.starter_1_running));
    shown.set(2, is_on(s.dc_bus_powered) && is_on(s.starter_2_running));
}

// --- Definitions ---------------------------------------------------------------------------

constexpr uint32_t off = transparent | hidden;

// The throttle lever: five moving images at the engine's drawn travel.
template <class Engine>
constexpr ElementSpec lever_image(int32_t bitmap, PIXPOINT at, uint32_t flags, Engine) {
    return moving_image(bitmap, at, flags, ranged([] { return 1.0; }, 1.0),
                        ranged([] { return static_cast<double>(Engine::lever().travel); }, travel_cut_off));
}

struct LeverAreas {
    int32_t throttle_x, hp_x, lp_open_x, lp_close_x;
};

template <class Engine>
constexpr std::array<AreaSpec, 6> lever_areas(LeverAreas p, Engine) {
    constexpr uint32_t held = MOUSE_LEFTSINGLE | MOUSE_DOWN_REPEAT;
    return areas({
        area({p.throttle_x, 64, 50, 86}, CURSOR_UPARROW, held,
             [] { move_throttle(Engine::lever(), Engine::lever().throttle_increase); }),
        area({p.throttle_x, 150, 50, 86}, CURSOR_DOWNARROW, held,
             [] { move_throttle(Engine::lever(), Engine::lever().throttle_decrease); }),
        area({p.hp_x, 236, 50, 37}, CURSOR_UPARROW, MOUSE_LEFTSINGLE, [] { Engine::lever().hp_cock_open = 1; }),
        area({p.hp_x, 273, 50, 37}, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] { close_hp_cock(Engine::lever()); }),
        area({p.lp_open_x, 236, 55, 51}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { Engine::lever().lp_cock_open = 1; }),
        area({p.lp_close_x, 0, 55, 51}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { close_lp_cock(Engine::lever()); }),
    });
}

}  // namespace

ZV_GAUGE(thr_hpbp_left_tz,
         {.width_mm = 100, .callback = on_pre_update([](GAUGEHDR& g) {
              step_lever<Engine1, left_images, show_start_switches>(g);
          })},
         elements({
             background(13680),
             icon(22032, {57, 51}, off),  // start selector on engine 1
             icon(12624, {64, 49}, off),  // off
             icon(22048, {68, 51}, off),  // on engine 2
             icon(12624, {47, 91}, off),  // start master switch up
             icon(4976, {47, 106}, off),  // down
             icon(26208, {57, 51}, off),  // the same at night
             icon(26192, {64, 49}, off),
             icon(26224, {68, 51}, off),
             icon(26192, {47, 91}, off),
             icon(26176, {47, 106}, off),
             lever_image(13936, {80, 125}, transparent, Engine1{}),
             lever_image(13904, {62, 88}, transparent, Engine1{}),
             lever_image(13872, {50, 76}, transparent, Engine1{}),
             lever_image(13840, {50, 77}, transparent, Engine1{}),
             lever_image(13696, {50, 65}, transparent, Engine1{}),
             icon(14080, {0, 234}, off),  // LP lever closed
             icon(14112, {0, 0}),         // open
             lever_image(13952, {80, 125}, off, Engine1{}),
             lever_image(13920, {62, 88}, off, Engine1{}),
             lever_image(13888, {50, 76}, off, Engine1{}),
             lever_image(13856, {50, 77}, off, Engine1{}),
             lever_image(13824, {50, 65}, off, Engine1{}),
             icon(14096, {0, 234}, off),
             icon(14128, {0, 0}, off),
         }),
         lever_areas({.throttle_x = 50, .hp_x = 50, .lp_open_x = 0, .lp_close_x = 0}, Engine1{}));

ZV_GAUGE(thr_hpbp_right_tz,
         {.width_mm = 100, .callback = on_pre_update([](GAUGEHDR& g) {
              step_lever<Engine2, right_images, show_start_lamps>(g);
          })},
         elements({
             background(13680),
             icon(26144, {37, 136}, off),  // start lamp, engine 1
             icon(26144, {84, 136}, off),  // engine 2
             lever_image(14400, {9, 125}, transparent, Engine2{}),
             lever_image(14368, {4, 88}, transparent, Engine2{}),
             lever_image(14208, {0, 76}, transparent, Engine2{}),
             lever_image(14176, {0, 77}, transparent, Engine2{}),
             lever_image(14144, {0, 65}, transparent, Engine2{}),
             icon(14432, {44, 234}, off),  // LP lever closed
             icon(14464, {45, 0}),         // open
             lever_image(14416, {9, 125}, off, Engine2{}),
             lever_image(14384, {4, 88}, off, Engine2{}),
             lever_image(14336, {0, 76}, off, Engine2{}),
             lever_image(14192, {0, 77}, off, Engine2{}),
             lever_image(14160, {0, 65}, off, Engine2{}),
             icon(14448, {44, 234}, off),
             icon(14592, {45, 0}, off),
         }),
         lever_areas({.throttle_x = 0, .hp_x = 0, .lp_open_x = 50, .lp_close_x = 45}, Engine2{}));

}  // namespace zentavio
