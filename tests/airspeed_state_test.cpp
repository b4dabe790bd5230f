// The approach speed with landing flaps depends on the airbrake threshold the flight-control
// indicators publish (1000 or 2000); with this test in their place, it writes the state
// block and drives the airspeed indicator as the simulator would.
#include "tests/module_fixture.h"

namespace zentavio {

extern GAUGEHDR ias_tz_gauge;

namespace {

class AirspeedStateTest : public testing::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        host.table.execute_calculator_code = [](const char*, double* result, int32_t*, const char**) -> int32_t {
            *result = 40000.0;  // VRF 119.5
            return 1;
        };
        host.vars[var::flap_angle_deg] = 35.0;
    }

    double vapp_with_airbrakes_at(double position) {
        host.vars[var::spoiler_position] = position;
        pre_update(ias_tz_gauge);
        return state.ias_vapp_kt;
    }
};

TEST_F(AirspeedStateTest, WithLandingFlapsVappIsVrfWhileTheAirbrakesStayWithinTheThreshold) {
    EXPECT_EQ(vapp_with_airbrakes_at(1000.0), 119.5);
    EXPECT_EQ(vapp_with_airbrakes_at(1001.0), 124.5);
    state.airbrake_position_threshold = 2000;
    EXPECT_EQ(vapp_with_airbrakes_at(2000.0), 119.5);
    EXPECT_EQ(vapp_with_airbrakes_at(2001.0), 124.5);
}

}  // namespace
}  // namespace zentavio
