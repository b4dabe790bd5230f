// The ADF boxes when the simulator leaves their expression unanswered, which the stand-in
// host cannot do once it has answered: the box keeps the last frequency it was given.
#include "tests/module_fixture.h"

namespace zentavio {

extern GAUGEHDR radio_adf1_tz_gauge;
extern GAUGEHDR radio_adf2_tz_gauge;

namespace {

class AdfStateTest : public testing::ModuleTest {};

TEST_F(AdfStateTest, AnUnansweredExpressionLeavesEachBoxItsLastFrequency) {
    state.adf1_frequency_khz = 415.0;
    state.adf2_frequency_khz = 1234.5;
    pre_update(radio_adf1_tz_gauge);
    pre_update(radio_adf2_tz_gauge);
    EXPECT_EQ(state.adf1_frequency_khz, 415.0);
    EXPECT_EQ(state.adf2_frequency_khz, 1234.5);
    const uint8_t adf1_digits[] = {0, 5, 1, 4, 0};  // tenths, units, tens, hundreds, thousands
    const uint8_t adf2_digits[] = {5, 4, 3, 2, 1};
    for (size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(state.adf1_drums[k].target, adf1_digits[k]) << k;
        EXPECT_EQ(state.adf2_drums[k].target, adf2_digits[k]) << k;
    }
}

}  // namespace
}  // namespace zentavio
