// The module's side of the host services, against a function table that records calls.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "module/host_services.h"
#include "module/linkage.h"
#include "module/numeric.h"

namespace zentavio {
namespace {

// Global record shared by the fake host functions below. SetUp resets it, so every test starts
// with no calls logged and next_value at 0.
struct Recorder {
    std::vector<std::string> calls;
    double next_value = 0.0;
} recorder;

// Answers a lookup with next_value. For ids that is_integer_valued reports, it clears d and stores
// the value truncated into n. A reader that took d for those ids would then see 0 instead of the
// value.
void ZV_CALL fake_lookup(MODULE_VAR* v) {
    recorder.calls.push_back("lookup " + std::to_string(v->id));
    if (is_integer_valued(v->id)) {
        v->var_value.d = 0.0;
        v->var_value.n = static_cast<int32_t>(recorder.next_value);
    } else {
        v->var_value.d = recorder.next_value;
    }
}
// Every registration returns 7, so each get or set that follows a registration is expected to log
// id 7.
int32_t ZV_CALL fake_register(const char* name) {
    recorder.calls.push_back(std::string("register ") + name);
    return 7;
}
double ZV_CALL fake_get(int32_t id) {
    recorder.calls.push_back("get " + std::to_string(id));
    return 1.0;
}
void ZV_CALL fake_set(int32_t id, double) { recorder.calls.push_back("set " + std::to_string(id)); }
// The log line gains " with other results" whenever n or s is non-null. An expectation of the bare
// "calc ..." line therefore also checks that the module passes null for both. The double result is
// always written as 5.0.
int32_t ZV_CALL fake_calculate(const char* code, double* d, int32_t* n, const char** s) {
    recorder.calls.push_back(std::string("calc ") + code + (n || s ? " with other results" : ""));
    *d = 5.0;
    return 1;
}

class HostServicesTest : public ::testing::Test {
protected:
    // Installs the recording table in the module's import table. TearDown clears it again, so no
    // later test finds these fakes.
    void SetUp() override {
        recorder = {};
        table_.lookup_var = &fake_lookup;
        table_.register_named_variable = &fake_register;
        table_.get_named_variable_value = &fake_get;
        table_.set_named_variable_value = &fake_set;
        table_.execute_calculator_code = &fake_calculate;
        ImportTable.host_table = &table_;
    }
    void TearDown() override { ImportTable.host_table = nullptr; }
    HOST_FUNCTION_TABLE table_{};
};

// Two records are built for each id, 24 and 331. The second record's lookup returns a different
// value, and the first record must still hold its own 3.0.
TEST_F(HostServicesTest, TwoRecordsOfOneIdAreIndependent) {
    for (const uint32_t id : {24u, 331u}) {
        MODULE_VAR first = sim_var(id);
        MODULE_VAR second = sim_var(id);
        recorder.next_value = 3.0;
        EXPECT_EQ(refresh(first), 3.0);
        recorder.next_value = 9.0;
        EXPECT_EQ(refresh(second), 9.0);
        EXPECT_EQ(value_of(first), 3.0);  // not refreshed by the other's lookup
    }
}

// 0xC1 is 193. Each listed id must come back through n as the integer 193, and value_of must give
// 193.0 for it. Id 60 is not in the list and reads 1.0 through d.
TEST_F(HostServicesTest, IntegerValuedIdsAreReadAsIntegers) {
    for (const uint32_t id : {43u, 46u, 274u, 276u, 279u, 282u, 288u, 307u, 906u}) {
        MODULE_VAR v = sim_var(id);
        recorder.next_value = 0xC1;
        EXPECT_EQ(refresh_integer(v), 0xC1) << id;
        EXPECT_EQ(value_of(v), 193.0) << id;
    }
    MODULE_VAR d = sim_var(60);
    recorder.next_value = 1.0;
    EXPECT_EQ(refresh(d), 1.0);
}

// Registration is not cached: the second write to Chute_deploy registers the name again before its
// set.
TEST_F(HostServicesTest, EveryNamedGetAndSetIsPrecededByItsRegistration) {
    EXPECT_EQ(read_named("forward_door_open"), 1.0);
    write_named("Chute_deploy", 1.0);
    write_named("Chute_deploy", 0.0);
    EXPECT_EQ(recorder.calls,
              (std::vector<std::string>{"register forward_door_open", "get 7", "register Chute_deploy", "set 7",
                                        "register Chute_deploy", "set 7"}));
}

TEST_F(HostServicesTest, CalculatorGetsOnlyTheDoubleResult) {
    double result = 0.0;
    calculate("(A:Light cabin,bool)", result);
    EXPECT_EQ(result, 5.0);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"calc (A:Light cabin,bool)"}));
}

// With a null table, refresh yields 0.0, send does nothing and calculate leaves result at its
// prior 2.0. No fake is ever reached.
TEST_F(HostServicesTest, WithoutAFunctionTableNothingHappens) {
    ImportTable.host_table = nullptr;
    MODULE_VAR v = sim_var(60);
    EXPECT_EQ(refresh(v), 0.0);
    send(0x10020);
    double result = 2.0;
    calculate("(A:Light cabin,bool)", result);
    EXPECT_EQ(result, 2.0);
    EXPECT_TRUE(recorder.calls.empty());
}

// Each value is cast to three widths. For example, -2.9 truncates toward zero to -2 for the signed
// types but clamps to 0 for uint8_t. 300.5 truncates to 300, which fits int16_t but saturates at
// 255 for uint8_t.
TEST(ToInteger, NaNIsZeroOutOfRangeSaturatesTheRestTruncates) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double in;
        int32_t as_i32;
        uint8_t as_u8;
        int16_t as_i16;
    };
    const Case cases[] = {
        {std::numeric_limits<double>::quiet_NaN(), 0, 0, 0},
        {inf, INT32_MAX, 255, INT16_MAX},
        {-inf, INT32_MIN, 0, INT16_MIN},
        {1e12, INT32_MAX, 255, INT16_MAX},
        {-1e12, INT32_MIN, 0, INT16_MIN},
        {2.9, 2, 2, 2},
        {-2.9, -2, 0, -2},
        {300.5, 300, 255, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(to_integer<int32_t>(c.in), c.as_i32);
        EXPECT_EQ(to_integer<uint8_t>(c.in), c.as_u8);
        EXPECT_EQ(to_integer<int16_t>(c.in), c.as_i16);
    }
}

}  // namespace
}  // namespace zentavio
