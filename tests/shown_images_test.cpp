// A gauge's shown images as a set of bits, written into its elements only when it changes.
#include "systems/shown_images.h"

#include <gtest/gtest.h>

#include <vector>

#include "module/gauge_definition.h"

namespace zentavio {

// Both gauges have a background and four icons, with icons 2 and 4 defined transparent and hidden.
// The second gauge gives the slot tests a distinct gauge of the same shape.
ZV_GAUGE(images_gauge_a, {.width_mm = 10, .callback = does_nothing},
         elements({background(500), icon(510, {0, 0}), icon(520, {0, 0}, transparent | hidden),
                   icon(530, {0, 0}), icon(540, {0, 0}, transparent | hidden)}),
         no_areas);

ZV_GAUGE(images_gauge_b, {.width_mm = 10, .callback = does_nothing},
         elements({background(600), icon(610, {0, 0}), icon(620, {0, 0}, transparent | hidden),
                   icon(630, {0, 0}), icon(640, {0, 0}, transparent | hidden)}),
         no_areas);

namespace {

// element returns null past the last element, which ends the loop. The result lists the indices
// not hidden.
std::vector<int> shown_elements(GAUGEHDR& g) {
    std::vector<int> shown;
    for (int k = 0; element(g, k); ++k) {
        if (!is_hidden(*element(g, k))) shown.push_back(k);
    }
    return shown;
}

// The gauges are globals shared by every test, so each test first shows all elements to start from
// a known state.
void show_all(GAUGEHDR& g) {
    for (int k = 0; element(g, k); ++k) show(g, k);
}

ShownImages only(int first, int last, int selected) {
    ShownImages images;
    images.show_only(first, last, selected);
    return images;
}

TEST(ShownImages, ComposesLikeShowAndShowOnly) {
    ShownImages images;
    images.set(2, true);
    images.set(3, false);
    images.set(-1, true);  // outside the set: nothing
    images.set(ShownImages::capacity, true);
    EXPECT_TRUE(images.drives(2) && images.shows(2));
    EXPECT_TRUE(images.drives(3) && !images.shows(3));
    EXPECT_FALSE(images.drives(1) || images.drives(-1) || images.drives(ShownImages::capacity));
    images.set(2, false);
    EXPECT_FALSE(images.shows(2));

    // selected counts from first: only(1, 3, 1) shows 1 + 1 = 2, while only(1, 3, 3) points at 4,
    // past last, so all three are driven and hidden.
    const ShownImages selected = only(1, 3, 1);
    EXPECT_TRUE(!selected.shows(1) && selected.shows(2) && !selected.shows(3));
    const ShownImages out_of_range = only(1, 3, 3);
    for (int k = 1; k <= 3; ++k) EXPECT_TRUE(out_of_range.drives(k) && !out_of_range.shows(k)) << k;

    ShownImages night;
    night.show_day_or_night(1, 3, 2, 1, true);
    EXPECT_TRUE(!night.shows(1) && !night.shows(2) && !night.shows(3) && night.shows(4));
}

// Elements outside the driven range (0, 3 and 4) keep whatever show_all left.
TEST(ImagesWritten, WritesTheDrivenElementsOnTheFirstCycleAndOnEveryChangeOnly) {
    GAUGEHDR& g = images_gauge_a_gauge;
    show_all(g);
    ImagesWritten<> written;
    written.write(g, only(1, 2, 1));
    EXPECT_EQ(shown_elements(g), (std::vector<int>{0, 2, 3, 4}));  // 0, 3 and 4 not driven

    hide(g, 2);  // not the gauge's doing: an unchanged set writes nothing
    written.write(g, only(1, 2, 1));
    EXPECT_EQ(shown_elements(g), (std::vector<int>{0, 3, 4}));

    written.write(g, only(1, 2, 0));
    EXPECT_EQ(shown_elements(g), (std::vector<int>{0, 1, 3, 4}));
    ShownImages more = only(1, 2, 0);
    // Because the set changed, every driven element is written again, so element 2, shown by hand,
    // is hidden once more.
    more.set(4, false);  // another element driven: written in full
    show(g, 2);
    written.write(g, more);
    EXPECT_EQ(shown_elements(g), (std::vector<int>{0, 1, 3}));
}

// With a slot per gauge, each gauge's repeated, unchanged set finds its own previous set. Shared
// by two gauges, one slot always holds the other gauge's set, and show_all every cycle proves each
// write is a full one.
TEST(ImagesWritten, KeepsASlotForEachGaugeAStepServes) {
    GAUGEHDR& a = images_gauge_a_gauge;
    GAUGEHDR& b = images_gauge_b_gauge;
    show_all(a);
    show_all(b);
    ImagesWritten<2> two_sides;
    for (int cycle = 0; cycle < 3; ++cycle) {
        two_sides.write(a, only(1, 4, 0));
        two_sides.write(b, only(1, 4, 3));
        EXPECT_EQ(shown_elements(a), (std::vector<int>{0, 1})) << cycle;
        EXPECT_EQ(shown_elements(b), (std::vector<int>{0, 4})) << cycle;
    }

    // Two gauges on one slot: each cycle finds the other gauge's set and writes in full.
    ImagesWritten<1> one_slot;
    for (int cycle = 0; cycle < 3; ++cycle) {
        show_all(a);
        show_all(b);
        one_slot.write(a, only(1, 4, 1));
        one_slot.write(b, only(1, 4, 2));
        EXPECT_EQ(shown_elements(a), (std::vector<int>{0, 2})) << cycle;
        EXPECT_EQ(shown_elements(b), (std::vector<int>{0, 3})) << cycle;
    }
}

}  // namespace

}  // namespace zentavio
