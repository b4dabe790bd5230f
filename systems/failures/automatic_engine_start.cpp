// The automatic engine start of the easy start and the engines autostart: the starter
// cranks each engine to 25 % on ground power, and its HP cock opens from 20 % so that it
// lights off on the way. Engine 2 goes first; engine 1 waits until engine 2 turns.
#include "module/host_services.h"
#include "systems/failures/start_configurations.h"

namespace zentavio {

namespace {

constexpr double cranked_until_pct = 25.0;
constexpr double cock_opens_from_pct = 20.0;
constexpr double engine_2_turning_pct = 15.0;
constexpr double running_from_pct = 20.0;

MODULE_VAR engine_1_speed = sim_var(624);
MODULE_VAR engine_2_speed = sim_var(643);
MODULE_VAR turbine_1 = sim_var(var::turbine_speed_1);
MODULE_VAR turbine_2 = sim_var(var::turbine_speed_2);

void crank(AircraftState& s, double turbine, uint32_t starter, uint8_t& hp_cock) {
    if (is_on(s.ground_power_connected)) send(starter);
    if (turbine >= cock_opens_from_pct) hp_cock = 1;
}

}  // namespace

bool engine_start_step(AircraftState& s) {
    const double speed_1 = refresh(engine_1_speed);
    const double speed_2 = refresh(engine_2_speed);
    const double n1 = refresh(turbine_1);
    const double n2 = refresh(turbine_2);
    if (n2 <= cranked_until_pct) crank(s, n2, event::engine_2_starter, s.hp_cock_open_2);
    if (n1 <= cranked_until_pct && speed_2 > engine_2_turning_pct)
        crank(s, n1, event::engine_1_starter, s.hp_cock_open_1);
    return speed_1 >= running_from_pct && speed_2 >= running_from_pct;
}

}  // namespace zentavio
