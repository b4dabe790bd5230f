// testgauge2k: two pages of four read-outs, switched by its click area.
#include <limits>

#include "module/host_services.h"
#include "tests/cockpit_fixture.h"

namespace zentavio::testing {
namespace {

// Every test and the fixture address the gauge by this one name, so the layout entry and each host
// query must use the same string.
constexpr const char* gauge = "testgauge2k";

class DiagnosticGaugeTest : public CockpitTest {
protected:
    // Each test starts from a layout holding only this gauge, so no other gauge writes the
    // variables or elements checked here.
    void SetUp() override { load(Layout::only_these({gauge})); }
    // The point (10, 5) lies inside the click strip that OnlyTheTopStripTakesTheClick bounds at x
    // up to 35 and y up to 16; each accepted click flips the page.
    void click_page() { host().click(gauge, 10, 5); }
};

TEST_F(DiagnosticGaugeTest, PageZeroShowsTheNavCourseDeviationAndInitialValues) {
    host().set_var(var::nav1_course_deviation, 1.25);
    host().cycles(1);
    // Page zero formats with four decimals, so 1.25 becomes "1.2500", exactly the six characters
    // the element holds.
    EXPECT_EQ(host().text(gauge, 2), "1.2500");
    EXPECT_EQ(host().value(gauge, 2), 1.25);
    // Elements 3 to 5 are given no simulator value in this test, so after one cycle they still
    // show zero.
    for (size_t k = 3; k <= 5; ++k) {
        EXPECT_EQ(host().text(gauge, k), "0.0000") << k;
        EXPECT_EQ(host().value(gauge, k), 0.0) << k;
    }
}

// "%1.6f" of 1800 needs eleven characters; the six-character element keeps the first
// six and the callback still returns the whole value.
TEST_F(DiagnosticGaugeTest, PageOneShowsTheBatteryTruncatedToTheElement) {
    click_page();
    host().cycles(1);
    // Element 2 is the battery charge and element 3 the capacity, both 1800 before any time has
    // passed.
    EXPECT_EQ(host().text(gauge, 2), "1800.0");
    EXPECT_EQ(host().value(gauge, 2), 1800.0);
    EXPECT_EQ(host().text(gauge, 3), "1800.0");
    EXPECT_EQ(host().value(gauge, 4), 0.0);
    EXPECT_EQ(host().value(gauge, 5), 0.0);
}

TEST_F(DiagnosticGaugeTest, TwoClicksReturnToPageZero) {
    host().set_var(var::nav1_course_deviation, -3.0);
    click_page();
    click_page();
    host().cycles(1);
    EXPECT_EQ(host().value(gauge, 2), -3.0);
    // The minus sign takes one of the six characters: "-3.0000" loses its last digit and shows as
    // "-3.000".
    EXPECT_EQ(host().text(gauge, 2), "-3.000");
}

TEST_F(DiagnosticGaugeTest, OnlyTheTopStripTakesTheClick) {
    EXPECT_TRUE(host().click(gauge, 35, 16));
    EXPECT_FALSE(host().click(gauge, 35, 17));
    EXPECT_FALSE(host().click(gauge, 36, 0));
    host().cycles(1);
    EXPECT_EQ(host().value(gauge, 2), 1800.0);  // page 1 from the one click that landed
}

TEST_F(DiagnosticGaugeTest, ElementsAreTheIconThenFourStrings) {
    const auto& g = host().gauge(gauge);
    // Element 0 is not examined here: 1 is the icon and 2 to 5 are the four read-out strings.
    ASSERT_EQ(g.elements.size(), 6u);
    EXPECT_EQ(g.elements[1]->element_type, ELEMENT_KIND_ICON);
    // The icon is hidden straight after loading, before any cycle has run.
    EXPECT_FALSE(host().shown(gauge, 1));
    const int rows[] = {36, 72, 108, 144};
    for (size_t k = 2; k <= 5; ++k) {
        SCOPED_TRACE(k);
        const auto* s = reinterpret_cast<const ELEMENT_STRING*>(g.elements[k]);
        EXPECT_EQ(s->header.element_type, ELEMENT_KIND_STRING);
        // The rows step down by 36 from y = 36, one row for each read-out.
        EXPECT_EQ(s->header.position.y, rows[k - 2]);
        EXPECT_EQ(s->char_count, 6);
        EXPECT_EQ(s->fg_color, 0x000080FFu);
        EXPECT_EQ(s->hilite_color, 0x005C5C5Cu);
        EXPECT_STREQ(s->font_name, "Courier New");
        EXPECT_EQ(s->draw_text_flags, 0x25u);
    }
}

TEST_F(DiagnosticGaugeTest, OddSimulatorValuesStayWithinTheElement) {
    for (const double odd : {1e300, -1e300, std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()}) {
        host().set_var(var::nav1_course_deviation, odd);
        host().cycles(1);
        // Only the length is checked: for huge values, infinity or NaN, the text may read anything
        // as long as it fits the six characters.
        EXPECT_LE(host().text(gauge, 2).size(), 6u);
    }
}

}  // namespace
}  // namespace zentavio::testing
