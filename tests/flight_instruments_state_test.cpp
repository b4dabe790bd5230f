// The flap transmitters' hydraulic gate at its pressure thresholds, with this test in the
// place of the hydraulic circuits: it writes the pressures and the emergency levers into the
// state block and drives the temperature indicator as the simulator would.
#include "tests/module_fixture.h"

namespace zentavio {

extern GAUGEHDR tat_tz_gauge;

namespace {

constexpr int right_needle = 5;
constexpr int left_needle = 6;

class FlapTransmitterTest : public testing::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        state.ac_instrument_bus_powered = 1;
    }
    static double draw(int k) {
        ELEMENT_HEADER* e = element(tat_tz_gauge, k);
        return reinterpret_cast<ELEMENT_NEEDLE*>(e)->update_cb(e);
    }
};

struct GateCase {
    uint16_t green;
    uint8_t motor_handle;
    uint16_t red;
    uint8_t lever;
    bool live;
};

TEST_F(FlapTransmitterTest, TheNeedlesMoveWithGreenAboveSeventeenFiftyTheHandleInOrTheRedDriveAboveNineFifty) {
    const GateCase cases[] = {
        {1751, 1, 0, 0, true},    {1750, 1, 2500, 0, false}, {0, 0, 0, 0, true},       {0, 2, 0, 0, false},
        {0, 1, 951, 1, true},     {0, 1, 951, 2, true},      {0, 1, 950, 2, false},    {0, 1, 951, 0, false},
        {1750, 1, 950, 1, false},
    };
    for (const GateCase& c : cases) {
        state.flap_indicator_left_deg = 0.0;
        state.flap_indicator_right_deg = 0.0;
        state.hyd_green_pressure = c.green;
        state.emergency_flap_motor_handle = c.motor_handle;
        state.hyd_red_pressure = c.red;
        state.emergency_flap_lever = c.lever;
        host.vars[907] = 12.0;
        host.vars[908] = 13.0;
        pre_update(tat_tz_gauge);
        EXPECT_EQ(state.flap_indicator_left_deg, c.live ? 12.0 : 0.0) << c.green << " " << int(c.motor_handle)
                                                                      << " " << c.red << " " << int(c.lever);
        EXPECT_EQ(state.flap_indicator_right_deg, c.live ? 13.0 : 0.0);
    }
    state.emergency_flap_motor_handle = 0;  // the gate open, but no AC instrument bus
    state.ac_instrument_bus_powered = 0;
    pre_update(tat_tz_gauge);
    EXPECT_EQ(state.flap_indicator_left_deg, 0.0);
}

TEST_F(FlapTransmitterTest, TheFlapNeedlesWriteTheirLimitsBackForTheFlapIndicator) {
    state.flap_indicator_left_deg = 40.0;
    state.flap_indicator_right_deg = -2.0;
    EXPECT_EQ(draw(left_needle), 35.0);
    EXPECT_EQ(draw(right_needle), 0.0);
    EXPECT_EQ(state.flap_indicator_left_deg, 35.0);
    EXPECT_EQ(state.flap_indicator_right_deg, 0.0);
}

}  // namespace
}  // namespace zentavio
