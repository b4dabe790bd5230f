// Odd simulator values and clicks anywhere never bring the cockpit down: every gauge live,
// every variable at an extreme, every click area pressed at its corners with every
// mouse action. Under the sanitizers this also proves no undefined behaviour.
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "host/aircraft_model.h"
#include "tests/cockpit_fixture.h"

namespace zentavio::testing {
namespace {

constexpr uint32_t highest_variable_id = 1000;

class RobustnessTest : public CockpitTest {
public:
    void SetUp() override {
        load(Layout::every_gauge());
        remember_image_flags();
    }

    void set_every_variable(double value) {
        for (uint32_t id = 2; id <= highest_variable_id; ++id) {
            if (id != 604) host().set_var(id, value);
        }
        host().set_named("airport_extpwr_connected", value);
        host().answer("(A:Light cabin,bool)", value);
    }

    // The image flags as defined, before any cycle: only the hidden bit may change later.
    void remember_image_flags() {
        for (const auto& g : host().gauges()) {
            for (const ELEMENT_HEADER* e : g.elements) defined_flags_.push_back(e->image_flags);
        }
    }

    void expect_drawing_data_intact() {
        size_t i = 0;
        for (const auto& g : host().gauges()) {
            for (size_t k = 0; k < g.elements.size(); ++k, ++i) {
                EXPECT_EQ(g.elements[k]->image_flags & ~IMAGE_HIDDEN, defined_flags_[i] & ~IMAGE_HIDDEN)
                    << g.name << " element " << k;
            }
        }
    }

    // Elements that show a simulator variable as it was delivered: their value is the
    // simulator's, not the module's. (So is a needle's without a callback.)
    static bool reads_out_the_simulator(const std::string& gauge, size_t k, const ELEMENT_HEADER& e) {
        if (gauge == "testgauge2k" && k == 2) return true;  // host variable 40, page 0
        return e.element_type == ELEMENT_KIND_NEEDLE && !reinterpret_cast<const ELEMENT_NEEDLE&>(e).update_cb;
    }

    // What an element callback returns is drawn: never NaN or infinite, whatever the
    // simulator delivered.
    void expect_every_callback_value_finite() {
        using host::ValueAxis;
        for (const auto& g : host().gauges()) {
            for (size_t k = 0; k < g.elements.size(); ++k) {
                if (reads_out_the_simulator(g.name, k, *g.elements[k])) continue;
                for (ValueAxis axis : {ValueAxis::value, ValueAxis::x, ValueAxis::y, ValueAxis::rotation}) {
                    const std::optional<double> v = host().value(g.name, k, axis);
                    if (!v) continue;
                    EXPECT_TRUE(std::isfinite(*v)) << g.name << " element " << k << " returned " << *v;
                }
            }
        }
    }

    std::vector<uint32_t> defined_flags_;

    // Every corner and the centre of every click area, with every mouse action.
    void press_everything() {
        const uint32_t actions[] = {MOUSE_LEFTSINGLE, MOUSE_RIGHTSINGLE, MOUSE_MOVE,
                                    MOUSE_LEFTSINGLE | MOUSE_MOVE | MOUSE_RIGHTSINGLE, 0xFFFFFFFF};
        for (const auto& g : host().gauges()) {
            for (const MOUSERECT* r = g.header->mouse_rect; r && r->rect_type != MOUSE_RECT_EOL; ++r) {
                if (r->rect_type != MOUSE_RECT_CHILD) continue;
                const PIXBOX& b = r->relative_box;
                const std::pair<int, int> points[] = {{b.x, b.y},
                                                      {b.x + b.width - 1, b.y + b.height - 1},
                                                      {b.x + b.width / 2, b.y + b.height / 2}};
                for (const auto& [x, y] : points) {
                    for (uint32_t action : actions) host().click(g.name, x, y, action);
                }
            }
            host().click(g.name, -5, -5);
            host().click(g.name, 100000, 100000);
        }
    }
};

TEST_F(RobustnessTest, ExtremeValuesAndClicksEverywhereNeverCrash) {
    const double odd[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity(), 1e300, -1e300, 16383.0, -1.0, 0.0};
    for (double value : odd) {
        SCOPED_TRACE(value);
        set_every_variable(value);
        host().set_var(604, value);
        host().cycles(3);
        press_everything();
        host().cycles(3);
        expect_drawing_data_intact();
        expect_every_callback_value_finite();
    }
}

TEST_F(RobustnessTest, TheTimeOfDayJumpingAnywhereKeepsTheBatteryInItsRange) {
    host::AircraftModel model(host());
    host().click("testgauge2k", 1, 1);  // battery page
    const double times[] = {0.0, 86399.0, 10.0, -500.0, 1e12, 3600.0, 0.5, 86400.0 * 40};
    for (double t : times) {
        host().set_var(604, t);
        host().cycles(2);
        const double charge = host().value("testgauge2k", 2).value_or(-1);
        EXPECT_GE(charge, 0.0) << t;
        EXPECT_LE(charge, 1800.0) << t;
    }
}

}  // namespace
}  // namespace zentavio::testing
