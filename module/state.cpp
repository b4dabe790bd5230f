#include "module/state.h"

namespace zentavio {

AircraftState state{};

}  // namespace zentavio
