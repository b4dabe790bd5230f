// Carries a loss of hydraulic pressure over to the simulator, whose flight model knows
// nothing of the module's circuits.
#pragma once

#include "module/state.h"

namespace zentavio {

// One panel cycle: spoilers, nose-wheel steering, wheel brakes and flight controls,
// each by simulator events sent on every cycle its condition holds. Runs in the
// pre-update of the start button, after its visibility.
void step_hydraulic_loss_effects(AircraftState& s);

}  // namespace zentavio
