// Fuel tanks, pumps, valves and crossfeed.
//
// Each engine has its side: a main and an auxiliary tank, four boost pumps, a valve (a
// pair of ganged switches) and an inlet pressure. The pressure model runs in the
// pressure gauge, the pumps and the choice of the simulator's tank in the pump panels;
// the right valve panel makes the simulator's engine 2 valve follow its switch.
//
// Pressures are tenths of psi (250 = 25 psi, the regulated value). The simulator's fuel
// selector codes the tanks 0 off, 2 left main, 3 right main, 4 left aux, 5 right aux.
#include <algorithm>

#include "module/cockpit_controls.h"
#include "module/elements.h"
#include "module/gauge_definition.h"
#include "module/host_services.h"
#include "module/state.h"
#include "systems/shown_images.h"

namespace zentavio {

namespace {

// --- Tanks and sides -----------------------------------------------------------------------

constexpr uint8_t tank_off = 0;
constexpr uint8_t left_main = 2;
constexpr uint8_t right_main = 3;
constexpr uint8_t left_aux = 4;
constexpr uint8_t right_aux = 5;
constexpr uint8_t other_tank = 6;

constexpr int16_t regulated_pressure = 250;
constexpr int16_t feeding_pressure = 50;    // below it a side cannot feed its engine
constexpr int16_t aux_pump_start = 100;     // aux pump in auto
constexpr int16_t aux_pump_stop = 240;
constexpr int16_t low_pressure_lamp = 110;  // at or below it the red lamp latches
constexpr double demand_speed_pct = 20.0;   // an engine above it draws fuel
constexpr double low_level_kg = 200.0;      // main tank low level (amber lamp, main emergency pump)

// What differs between the two sides.
struct SideData {
    uint8_t main_tank, aux_tank;
    double suction_ceiling_ft;      // below it a running engine draws on its aux tank unpumped
    uint32_t selector_events[6];    // by tank code: off, -, left main, right main, left aux, right aux
};
constexpr SideData side_data[2] = {
    {left_main, left_aux, 17000.0,
     {event::fuel_selector_1_off, 0, event::fuel_selector_1_left_main, event::fuel_selector_1_right_main,
      event::fuel_selector_1_left_aux, event::fuel_selector_1_right_aux}},
    {right_main, right_aux, 20000.0,
     {event::fuel_selector_2_off, 0, event::fuel_selector_2_left_main, event::fuel_selector_2_right_main,
      event::fuel_selector_2_left_aux, event::fuel_selector_2_right_aux}},
};

// One side's variables in the state block.
struct FuelSide {
    const SideData& data;
    int16_t& pressure;
    uint8_t& demand;
    uint8_t& valve_switch;
    uint8_t& twin_switch;
    uint8_t& aux_pump_switch;
    uint8_t& main_emergency_pump_switch;
    uint8_t& main_pump_switch;
    uint8_t& aux_emergency_pump_switch;
    uint8_t& aux_pump_running;
    uint8_t& main_emergency_pump_running;
    uint8_t& main_pump_running;
    uint8_t& aux_emergency_pump_running;
    uint8_t& low_pressure_latch;
    uint8_t& feed;
    const double& main_tank_kg;
    const uint8_t& hp_cock_open;
};

constexpr FuelSide side_1(AircraftState& s) {
    return {.data = side_data[0],
            .pressure = s.fuel_pressure_1,
            .demand = s.fuel_demand_1,
            .valve_switch = s.fuel_valve_1_switch,
            .twin_switch = s.fuel_valve_1_twin_switch,
            .aux_pump_switch = s.aux_pump_1_switch,
            .main_emergency_pump_switch = s.main_emergency_pump_1_switch,
            .main_pump_switch = s.main_pump_1_switch,
            .aux_emergency_pump_switch = s.aux_emergency_pump_1_switch,
            .aux_pump_running = s.aux_pump_1_running,
            .main_emergency_pump_running = s.main_emergency_pump_1_running,
            .main_pump_running = s.main_pump_1_running,
            .aux_emergency_pump_running = s.aux_emergency_pump_1_running,
            .low_pressure_latch = s.fuel_low_pressure_lamp_1,
            .feed = s.engine_1_fuel_feed,
            .main_tank_kg = s.main_tank_1_kg,
            .hp_cock_open = s.hp_cock_open_1};
}

constexpr FuelSide side_2(AircraftState& s) {
    return {.data = side_data[1],
            .pressure = s.fuel_pressure_2,
            .demand = s.fuel_demand_2,
            .valve_switch = s.fuel_valve_2_switch,
            .twin_switch = s.fuel_valve_2_twin_switch,
            .aux_pump_switch = s.aux_pump_2_switch,
            .main_emergency_pump_switch = s.main_emergency_pump_2_switch,
            .main_pump_switch = s.main_pump_2_switch,
            .aux_emergency_pump_switch = s.aux_emergency_pump_2_switch,
            .aux_pump_running = s.aux_pump_2_running,
            .main_emergency_pump_running = s.main_emergency_pump_2_running,
            .main_pump_running = s.main_pump_2_running,
            .aux_emergency_pump_running = s.aux_emergency_pump_2_running,
            .low_pressure_latch = s.fuel_low_pressure_lamp_2,
            .feed = s.engine_2_fuel_feed,
            .main_tank_kg = s.main_tank_2_kg,
            .hp_cock_open = s.hp_cock_open_2};
}

// Both sides bound to the state block once (a variable's place in it never changes), so
// a cycle reads the bindings instead of building them again.
constexpr FuelSide left_side = side_1(state);
constexpr FuelSide right_side = side_2(state);

bool any_pump_running(const FuelSide& side) {
    return is_on(side.aux_pump_running) || is_on(side.main_emergency_pump_running) || is_on(side.main_pump_running) ||
           is_on(side.aux_emergency_pump_running);
}

// --- Pressure model ------------------------------------------------------------------------

// The main pump on the DC bus has priority and builds pressure at half the others' rate;
// every pumped state settles at the regulated pressure.
int16_t main_pump_pressure(int16_t p) { return p < 245 ? static_cast<int16_t>(p + 5) : regulated_pressure; }

int16_t other_pumps_pressure(int16_t p, bool demand) {
    if (p <= 240) return static_cast<int16_t>(p + 10);
    if (demand) return p >= 260 ? static_cast<int16_t>(p - 10) : regulated_pressure;
    return p >= 253 ? static_cast<int16_t>(p - 3) : regulated_pressure;
}

int16_t unpumped_pressure(int16_t p, bool demand) {
    return static_cast<int16_t>(std::max(0, p - (demand ? 10 : 3)));
}

// An unpumped side open to the crossfeed takes the other side's pressure, valve or not.
void step_side_pressure(const FuelSide& side, const FuelSide& other, bool crossfeed_open) {
    const bool valve_open = is_on(side.valve_switch);
    const bool demand = is_on(side.demand);
    if (is_on(other.valve_switch) && crossfeed_open && !any_pump_running(side)) {
        side.pressure = other.pressure;
    } else if (valve_open && is_on(side.main_pump_running)) {
        side.pressure = main_pump_pressure(side.pressure);
    } else if (valve_open && any_pump_running(side)) {
        side.pressure = other_pumps_pressure(side.pressure, demand);
    } else {
        side.pressure = unpumped_pressure(side.pressure, demand);
    }
}

MODULE_VAR pressure_turbine_1 = sim_var(var::turbine_speed_1);
MODULE_VAR pressure_turbine_2 = sim_var(var::turbine_speed_2);

void step_pressures(GAUGEHDR& g, AircraftState& s) {
    const bool crossfeed_open = is_on(s.fuel_crossfeed_open);
    // Engine 2's speed as last refreshed: the one of the previous cycle.
    const double engine_1 = refresh(pressure_turbine_1);
    s.fuel_demand_1 =
        engine_1 > demand_speed_pct || (crossfeed_open && value_of(pressure_turbine_2) > demand_speed_pct);
    const double engine_2 = refresh(pressure_turbine_2);
    s.fuel_demand_2 = engine_2 > demand_speed_pct || (crossfeed_open && engine_1 > demand_speed_pct);
    step_side_pressure(left_side, right_side, crossfeed_open);
    step_side_pressure(right_side, left_side, crossfeed_open);
    if (is_on(s.ac_instrument_bus_powered)) {
        s.fuel_pressure_1_shown = s.fuel_pressure_1;
        s.fuel_pressure_2_shown = s.fuel_pressure_2;
    }
    static constinit ImagesWritten<> written;
    ShownImages night_face;
    const bool night = is_on(s.panel_night_lighting);
    night_face.set_run(3, 5, night);
    written.write(g, night_face);
}

double pressure_needle(int16_t& shown) {
    shown = std::clamp<int16_t>(shown, 0, 500);
    return shown;
}

// --- Pumps ---------------------------------------------------------------------------------

// Three-position switches: 0 off (centre), 1 on (up), 2 auto (down).
constexpr uint8_t pump_off = 0;
constexpr uint8_t pump_on = 1;
constexpr uint8_t pump_auto = 2;

MODULE_VAR lamp_dimming = sim_var(var::lamp_dimming);
MODULE_VAR fuel_selector_1 = sim_var(var::fuel_selector_1);
MODULE_VAR fuel_selector_2 = sim_var(var::fuel_selector_2);
MODULE_VAR altitude = sim_var(var::altitude_ft);
MODULE_VAR turbine_1 = sim_var(var::turbine_speed_1);
MODULE_VAR turbine_2 = sim_var(var::turbine_speed_2);

// Pump panel elements: each switch's day images then its night images, then the lamps.
namespace pumps {
constexpr int aux_day = 1, aux_night = 4;                             // down, centre, up
constexpr int main_emergency_day = 7, main_emergency_night = 10;      // down, centre, up
constexpr int main_day = 13, main_night = 15;                         // down, up
constexpr int aux_emergency_day = 17, aux_emergency_night = 19;       // down, up
constexpr int amber_bright = 21, amber_dim = 22, red_bright = 23, red_dim = 24;
}  // namespace pumps

template <int day, int night>
void show_three_position(ShownImages& images, uint8_t position, bool night_lit) {
    images.show_day_or_night(day, night, 3, image_of(position, {pump_auto, pump_off, pump_on}), night_lit);
}

template <int day, int night>
void show_two_position(ShownImages& images, uint8_t position, bool night_lit) {
    images.show_day_or_night(day, night, 2, is_on(position) ? 1 : 0, night_lit);
}

// In auto the aux pump starts on low pressure and stops on regained pressure, unless the
// aux emergency pump is switched on: then, once started, it keeps running.
void step_aux_pump(const FuelSide& side, const AircraftState& s) {
    switch (side.aux_pump_switch) {
        case pump_on: side.aux_pump_running = is_on(s.dc_bus_powered); break;
        case pump_auto:
            if (!is_on(s.dc_bus_powered) || !is_on(side.hp_cock_open)) {
                side.aux_pump_running = 0;
            } else if (side.pressure <= aux_pump_start) {
                side.aux_pump_running = 1;
            } else if (side.pressure >= aux_pump_stop && side.aux_emergency_pump_switch == 0) {
                side.aux_pump_running = 0;
            }
            break;
        default: side.aux_pump_running = 0; break;
    }
}

void step_main_emergency_pump(const FuelSide& side, const AircraftState& s) {
    const bool bus = is_on(s.emergency_battery_bus_powered);
    switch (side.main_emergency_pump_switch) {
        case pump_on: side.main_emergency_pump_running = bus; break;
        case pump_auto: side.main_emergency_pump_running = bus && side.main_tank_kg < low_level_kg; break;
        default: side.main_emergency_pump_running = 0; break;
    }
}

// The latch is cleared only once the pump has run (its flag of the previous cycle).
void step_aux_emergency_pump(const FuelSide& side, const AircraftState& s) {
    const bool low = side.pressure <= low_pressure_lamp;
    if (!is_on(side.aux_emergency_pump_switch)) {
        side.aux_emergency_pump_running = 0;
        side.low_pressure_latch = low;
        return;
    }
    if (low) {
        side.low_pressure_latch = 1;
    } else if (is_on(side.aux_emergency_pump_running)) {
        side.low_pressure_latch = 0;
    }
    side.aux_emergency_pump_running = is_on(s.emergency_battery_bus_powered);
}

template <int bright_image, int dim_image>
void show_lamp(ShownImages& images, bool lit, bool dim) {
    images.set(bright_image, lit && !dim);
    images.set(dim_image, lit && dim);
}

uint8_t fuel_feed_code(int32_t selector) {
    switch (selector) {
        case tank_off: case left_main: case right_main: case left_aux: case right_aux:
            return static_cast<uint8_t>(selector);
        default: return other_tank;
    }
}

bool own_tank(const FuelSide& side, uint8_t tank) { return tank == side.data.main_tank || tank == side.data.aux_tank; }

// The tank the simulator should feed the engine from.
uint8_t wanted_tank(const FuelSide& side, const FuelSide& other, const AircraftState& s, double altitude_ft,
                    double engine_pct) {
    const bool valve_open = is_on(side.valve_switch);
    const bool pressurised = side.pressure >= feeding_pressure;
    const bool no_suction = altitude_ft >= side.data.suction_ceiling_ft || engine_pct < demand_speed_pct;
    const bool from_other_side =
        is_on(s.fuel_crossfeed_open) && is_on(s.dc_bus_powered) && (!valve_open || (!pressurised && no_suction));
    if (from_other_side) {
        if (!is_on(other.valve_switch) || other.pressure < feeding_pressure) return tank_off;
        return own_tank(other, other.feed) ? other.feed : tank_off;
    }
    if (!valve_open) return tank_off;
    if (!pressurised) return no_suction ? tank_off : side.data.aux_tank;
    const bool main_pumped = is_on(side.main_emergency_pump_running) || is_on(side.main_pump_running);
    return main_pumped ? side.data.main_tank : side.data.aux_tank;
}

void select_tank(const FuelSide& side, const FuelSide& other, const AircraftState& s,
                 MODULE_VAR& engine_speed) {
    const double altitude_ft = refresh(altitude);
    const uint8_t wanted = wanted_tank(side, other, s, altitude_ft, refresh(engine_speed));
    if (side.feed != wanted) send(side.data.selector_events[wanted]);
}

void step_pump_panel(GAUGEHDR& g, const FuelSide& side, const FuelSide& other, AircraftState& s,
                     MODULE_VAR& engine_speed, bool reads_selectors) {
    static constinit ImagesWritten<2> written;
    ShownImages images;
    const bool dim = refresh(lamp_dimming) == 1.0;
    const bool night = is_on(s.panel_night_lighting);
    using namespace pumps;
    show_three_position<aux_day, aux_night>(images, side.aux_pump_switch, night);
    step_aux_pump(side, s);
    show_three_position<main_emergency_day, main_emergency_night>(images, side.main_emergency_pump_switch,
                                                                  night);
    step_main_emergency_pump(side, s);
    show_two_position<main_day, main_night>(images, side.main_pump_switch, night);
    side.main_pump_running = is_on(side.main_pump_switch) && is_on(s.dc_bus_powered);
    show_two_position<aux_emergency_day, aux_emergency_night>(images, side.aux_emergency_pump_switch, night);
    step_aux_emergency_pump(side, s);
    show_lamp<red_bright, red_dim>(images, is_on(side.low_pressure_latch) && is_on(s.emergency_battery_bus_powered),
                                   dim);
    show_lamp<amber_bright, amber_dim>(images, side.main_tank_kg < low_level_kg && is_on(s.dc_bus_powered), dim);
    written.write(g, images);
    if (reads_selectors) {
        s.engine_1_fuel_feed = fuel_feed_code(refresh_integer(fuel_selector_1));
        s.engine_2_fuel_feed = fuel_feed_code(refresh_integer(fuel_selector_2));
    }
    select_tank(side, other, s, engine_speed);
}

// --- Valves and crossfeed -------------------------------------------------------------------

MODULE_VAR sim_valve_1 = sim_var(var::sim_fuel_valve_1);
MODULE_VAR sim_valve_2 = sim_var(var::sim_fuel_valve_2);

// A click on either switch of a ganged pair moves both.
void move_valve_pair(uint8_t& clicked, uint8_t& other, uint8_t to) {
    if (clicked == to) return;
    move_switch(clicked, to);
    other = to;
}

template <int down_image>
void show_up_or_down(ShownImages& images, uint8_t position) {
    images.set(down_image, !is_on(position));
    images.set(down_image + 1, is_on(position));
}

// Flow indicator images: closed, then open.
template <int closed_image>
void show_flow(ShownImages& images, bool powered, bool flowing) {
    images.set(closed_image, powered && !flowing);
    images.set(closed_image + 1, powered && flowing);
}

// The simulator's engine 2 valve follows its switch; with the switch closed it stays
// open while engine 2 is fed through the crossfeed from an open engine 1 valve.
void follow_engine_2_valve(const AircraftState& s, double valve_1, double valve_2) {
    bool wanted_open = is_on(s.fuel_valve_2_switch);
    if (!wanted_open && is_on(s.fuel_crossfeed_open) && valve_1 == 1.0) wanted_open = true;
    if (wanted_open ? valve_2 == 0.0 : valve_2 == 1.0) send(event::fuel_valve_2_toggle);
}

// Only the right panel (engine 2) operates the simulator's valve. Made for each panel, so
// its side's variables are constants.
template <const FuelSide& side, bool right_panel>
void step_valve_panel(GAUGEHDR& g, const AircraftState& s) {
    const double valve_1 = refresh(sim_valve_1);
    const double valve_2 = refresh(sim_valve_2);
    const double sim_valve = right_panel ? valve_2 : valve_1;
    const bool powered = is_on(s.dc_bus_powered);
    static constinit ImagesWritten<> written;
    ShownImages images;
    show_up_or_down<1>(images, side.twin_switch);
    show_up_or_down<3>(images, side.valve_switch);
    const bool flowing = sim_valve == 1.0 && is_on(side.valve_switch);
    show_flow<5>(images, powered, flowing);
    show_flow<7>(images, powered, flowing);
    written.write(g, images);
    if (right_panel && powered) follow_engine_2_valve(s, valve_1, valve_2);
}

void step_crossfeed_panel(GAUGEHDR& g, const AircraftState& s) {
    static constinit ImagesWritten<> written;
    ShownImages images;
    show_up_or_down<1>(images, s.fuel_crossfeed_open);
    show_flow<3>(images, is_on(s.dc_bus_powered), is_on(s.fuel_crossfeed_open));
    written.write(g, images);
}

// --- Definitions ---------------------------------------------------------------------------

constexpr NONLINEARITY pressure_dial[] = {
    {{27, 99}, 0, 0}, {{0, 53}, 100, 0}, {{28, 7}, 200, 0}, {{80, 8}, 300, 0}, {{107, 53}, 400, 0}, {{80, 98}, 500, 0},
};

template <class F>
constexpr ElementSpec pressure_needle_image(int32_t bitmap, uint32_t flags, F value) {
    return needle(bitmap,
                  {.pivot = {54, 53}, .flags = flags, .table = table(pressure_dial), .max_degrees_per_second = 6},
                  value);
}

constexpr int32_t lever_down = 12608, lever_centre = 4976, lever_up = 12624;
constexpr int32_t night_lever_down = 12912, night_lever_centre = 12896, night_lever_up = 12928;
constexpr int32_t valve_lever_down = 13120, valve_lever_up = 13136;
constexpr int32_t flow_closed = 13168, flow_open = 13152;
constexpr uint32_t lamp = transparent | erase | bright | hidden;

// Where a pump panel's parts sit; the right panel mirrors the left.
struct PumpPanelLayout {
    int32_t aux_column;        // aux and aux emergency switches: click area x, image x
    int32_t aux_image;
    int32_t main_column;       // main and main emergency switches
    int32_t main_image;
    int32_t amber_lamp, red_lamp;
};
constexpr PumpPanelLayout left_pumps{37, 44, 6, 13, 12, 46};
constexpr PumpPanelLayout right_pumps{6, 13, 37, 44, 44, 10};

// Initial positions are shown at load: aux and main emergency auto (down), main off
// (down), aux emergency on (up).
constexpr std::array<ElementSpec, 25> pump_panel_elements(PumpPanelLayout p) {
    const uint32_t off = transparent | hidden;
    return elements({
        background(12880),
        icon(lever_down, {p.aux_image, 21}),  // aux pump
        icon(lever_centre, {p.aux_image, 15}, off),
        icon(lever_up, {p.aux_image, 3}, off),
        icon(night_lever_down, {p.aux_image, 21}, off),
        icon(night_lever_centre, {p.aux_image, 15}, off),
        icon(night_lever_up, {p.aux_image, 3}, off),
        icon(lever_down, {p.main_image, 65}),  // main emergency pump
        icon(lever_centre, {p.main_image, 59}, off),
        icon(lever_up, {p.main_image, 48}, off),
        icon(night_lever_down, {p.main_image, 65}, off),
        icon(night_lever_centre, {p.main_image, 59}, off),
        icon(night_lever_up, {p.main_image, 48}, off),
        icon(lever_down, {p.main_image, 21}),  // main pump
        icon(lever_up, {p.main_image, 3}, off),
        icon(night_lever_down, {p.main_image, 21}, off),
        icon(night_lever_up, {p.main_image, 3}, off),
        icon(lever_down, {p.aux_image, 65}, off),  // aux emergency pump
        icon(lever_up, {p.aux_image, 48}),
        icon(night_lever_down, {p.aux_image, 65}, off),
        icon(night_lever_up, {p.aux_image, 48}, off),
        icon(4880, {p.amber_lamp, 96}, lamp),  // main tank low level
        icon(13056, {p.amber_lamp, 96}, lamp),
        icon(4912, {p.red_lamp, 96}, lamp),  // low pressure
        icon(13072, {p.red_lamp, 96}, lamp),
    });
}

template <class Side>
constexpr std::array<AreaSpec, 10> pump_panel_areas(PumpPanelLayout p, Side) {
    return areas({
        area({p.aux_column, 1, 27, 14}, CURSOR_UPARROW, MOUSE_LEFTSINGLE,
             [] { move_switch(Side::get(state).aux_pump_switch, pump_on); }),
        area({p.aux_column, 15, 27, 14}, CURSOR_HAND, MOUSE_LEFTSINGLE,
             [] { move_switch(Side::get(state).aux_pump_switch, pump_off); }),
        area({p.aux_column, 29, 27, 14}, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE,
             [] { move_switch(Side::get(state).aux_pump_switch, pump_auto); }),
        area({p.main_column, 45, 27, 14}, CURSOR_UPARROW, MOUSE_LEFTSINGLE,
             [] { move_switch(Side::get(state).main_emergency_pump_switch, pump_on); }),
        area({p.main_column, 59, 27, 14}, CURSOR_HAND, MOUSE_LEFTSINGLE,
             [] { move_switch(Side::get(state).main_emergency_pump_switch, pump_off); }),
        area({p.main_column, 73, 27, 14}, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE,
             [] { move_switch(Side::get(state).main_emergency_pump_switch, pump_auto); }),
        area({p.main_column, 1, 27, 21}, CURSOR_UPARROW, MOUSE_LEFTSINGLE,
             [] { move_switch(Side::get(state).main_pump_switch, 1); }),
        area({p.main_column, 22, 27, 21}, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE,
             [] { move_switch(Side::get(state).main_pump_switch, 0); }),
        area({p.aux_column, 45, 27, 21}, CURSOR_UPARROW, MOUSE_LEFTSINGLE,
             [] { move_switch(Side::get(state).aux_emergency_pump_switch, 1); }),
        area({p.aux_column, 66, 27, 21}, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE,
             [] { move_switch(Side::get(state).aux_emergency_pump_switch, 0); }),
    });
}

// The sides as types, so that captureless click lambdas can name them.
struct Side1 {
    static const FuelSide& get(AircraftState&) { return left_side; }
};
struct Side2 {
    static const FuelSide& get(AircraftState&) { return right_side; }
};

constexpr std::array<ElementSpec, 9> valve_panel_elements(int32_t a_x, int32_t b_down_x, int32_t b_up_x) {
    const uint32_t off = transparent | hidden;
    return elements({
        background(13104),
        icon(valve_lever_down, {a_x, 66}, off),  // switch A, the twin switch
        icon(valve_lever_up, {a_x + 1, 45}),
        icon(valve_lever_down, {b_down_x, 66}, off),  // switch B, the valve switch
        icon(valve_lever_up, {b_up_x, 45}),
        icon(flow_closed, {0, 0}, off),  // flow indicators, shown with the DC bus
        icon(flow_open, {0, 0}, off),
        icon(flow_closed, {38, 0}, off),
        icon(flow_open, {38, 0}, off),
    });
}

template <class Side>
constexpr std::array<AreaSpec, 4> valve_panel_areas(Side) {
    return areas({
        area({0, 26, 28, 41}, CURSOR_UPARROW, MOUSE_LEFTSINGLE, [] {
            FuelSide s = Side::get(state);
            move_valve_pair(s.twin_switch, s.valve_switch, 1);
        }),
        area({38, 26, 28, 41}, CURSOR_UPARROW, MOUSE_LEFTSINGLE, [] {
            FuelSide s = Side::get(state);
            move_valve_pair(s.valve_switch, s.twin_switch, 1);
        }),
        area({0, 67, 28, 41}, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] {
            FuelSide s = Side::get(state);
            move_valve_pair(s.twin_switch, s.valve_switch, 0);
        }),
        area({38, 67, 28, 41}, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] {
            FuelSide s = Side::get(state);
            move_valve_pair(s.valve_switch, s.twin_switch, 0);
        }),
    });
}

}  // namespace

ZV_GAUGE(fuel_press_tz,
         {.width_mm = 108, .callback = on_pre_update([](GAUGEHDR& g) { step_pressures(g, state); }), .help_id = 43854},
         elements({
             background(12848),
             pressure_needle_image(12672, transparent | erase, [] { return pressure_needle(state.fuel_pressure_1_shown); }),
             pressure_needle_image(12816, transparent | erase, [] { return pressure_needle(state.fuel_pressure_2_shown); }),
             icon(12864, {0, 0}, transparent | hidden),  // night face
             pressure_needle_image(12800, transparent | erase | hidden,
                                   [] { return pressure_needle(state.fuel_pressure_1_shown); }),
             pressure_needle_image(12832, transparent | erase | hidden,
                                   [] { return pressure_needle(state.fuel_pressure_2_shown); }),
         }),
         no_areas);

ZV_GAUGE(fuel_valves_lh_tz,
         {.width_mm = 66, .callback = on_pre_update([](GAUGEHDR& g) { step_valve_panel<left_side, false>(g, state); })},
         valve_panel_elements(4, 40, 41), valve_panel_areas(Side1{}));

ZV_GAUGE(fuel_valves_rh_tz,
         {.width_mm = 66, .callback = on_pre_update([](GAUGEHDR& g) { step_valve_panel<right_side, true>(g, state); })},
         valve_panel_elements(9, 45, 45), valve_panel_areas(Side2{}));

ZV_GAUGE(fuel_crossfeed_tz,
         {.width_mm = 28, .callback = on_pre_update([](GAUGEHDR& g) { step_crossfeed_panel(g, state); })},
         elements({
             background(13088),
             icon(valve_lever_down, {5, 39}),
             icon(valve_lever_up, {6, 19}, transparent | hidden),
             icon(flow_closed, {0, 79}, transparent | hidden),
             icon(flow_open, {0, 79}, transparent | hidden),
         }),
         areas({
             area({0, 0, 28, 41}, CURSOR_UPARROW, MOUSE_LEFTSINGLE, [] { move_switch(state.fuel_crossfeed_open, 1); }),
             area({0, 41, 28, 41}, CURSOR_DOWNARROW, MOUSE_LEFTSINGLE, [] { move_switch(state.fuel_crossfeed_open, 0); }),
         }));

ZV_GAUGE(fuel_pumps_lh_tz,
         {.width_mm = 70, .callback = on_pre_update([](GAUGEHDR& g) {
              step_pump_panel(g, left_side, right_side, state, turbine_1, true);
          })},
         pump_panel_elements(left_pumps), pump_panel_areas(left_pumps, Side1{}));

ZV_GAUGE(fuel_pumps_rh_tz,
         {.width_mm = 70, .callback = on_pre_update([](GAUGEHDR& g) {
              step_pump_panel(g, right_side, left_side, state, turbine_2, false);
          })},
         pump_panel_elements(right_pumps), pump_panel_areas(right_pumps, Side2{}));

}  // namespace zentavio
