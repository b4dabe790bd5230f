// The definition helpers and the show/hide of element k, on a small gauge of their own.
#include "module/elements.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "module/gauge_definition.h"

namespace zentavio {

namespace {
// Counts calls to the first area's lambda; only the test at the end calls it, and it expects
// exactly one.
int clicks = 0;
// Holds the flags that the second area's lambda last received.
uint32_t last_flags = 0;
}  // namespace

// Defines fixture_gauge_gauge, which the tests below read. Its chain is indexed in the order
// listed: 0 is the background 100, 1 is icon 110, 2 is icon 120 (declared hidden), 3 is the needle
// and 4 is the text. Its mouse rects hold the tooltip at 1, the two areas at 2 and 3, then the end
// markers.
ZV_GAUGE(fixture_gauge, {.width_mm = 50, .callback = does_nothing, .tooltip = "a tip"},
         elements({
             background(100),
             icon(110, {1, 2}),
             icon(120, {3, 4}, transparent | hidden),
             needle(130, {.pivot = {20, 20}, .bitmap_pivot = {3, 4}}, [] { return 42.0; }),
             text({0, 30}, {.size = {40, 12}, .chars = 4}, [](ELEMENT_HEADER& e) { return write_text(e, "%1.6f", 3.25); }),
         }),
         areas({
             area({0, 0, 10, 10}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { ++clicks; }),
             area({10, 0, 10, 10}, CURSOR_UPARROW, MOUSE_MOVE, [](uint32_t flags) { last_flags = flags; }),
         }));

// One callback for two gauges of different chain lengths: each shows its last image and
// hides the others, walking its chain from the far end and past it.
constexpr GAUGE_CALLBACK show_last_image = on_pre_update([](GAUGEHDR& g) {
    // Walks down from index 4. With three_images (elements 0..3): k=4 finds no element, so it is
    // hidden (no-op); k=3 has no successor, so it is shown; k=2 and k=1 have successors, so they
    // are hidden. With four_images, element 4 is shown and 1..3 are hidden.
    for (int k = 4; k >= 1; --k) set_shown(g, k, element(g, k) && !element(g, k + 1));
    show(g, 40);  // beyond every chain: nothing
});

// The last icon starts hidden, so the callback itself has to show it.
ZV_GAUGE(three_images, {.width_mm = 10, .callback = show_last_image},
         elements({background(200), icon(210, {0, 0}), icon(220, {0, 0}),
                   icon(230, {0, 0}, transparent | hidden)}),
         no_areas);

ZV_GAUGE(four_images, {.width_mm = 10, .callback = show_last_image},
         elements({background(300), icon(310, {0, 0}), icon(320, {0, 0}), icon(330, {0, 0}),
                   icon(340, {0, 0}, transparent | hidden)}),
         no_areas);

// A chain longer than a callback's index holds: the elements past it are walked to.
constexpr int past_index = ChainIndex::capacity + 3;

// Element k gets resource 400+k, which the long-chain test checks for every k.
constexpr std::array<ElementSpec, past_index> long_chain() {
    std::array<ElementSpec, past_index> out{};
    out[0] = background(400);
    for (int k = 1; k < past_index; ++k) out[k] = icon(400 + k, {0, 0});
    return out;
}

// Written by the callback: the number of elements found walking from index 0 until element()
// returns null.
int long_chain_length_seen = 0;

constexpr GAUGE_CALLBACK show_even_images_then_one_at_the_end = on_pre_update([](GAUGEHDR& g) {
    long_chain_length_seen = 0;
    while (element(g, long_chain_length_seen)) ++long_chain_length_seen;
    for (int k = 1; k < past_index; ++k) set_shown(g, k, k % 2 == 0);
    // The long-chain test expects every element from capacity-2 up to the chain's end to be hidden
    // except capacity+1, three past the first. This agrees with show_only(g, 1, 2, 1) hiding 1 and
    // showing 2.
    show_only(g, ChainIndex::capacity - 2, past_index + 2, 3);  // across the index's end and the chain's
});

ZV_GAUGE(long_chain_gauge, {.width_mm = 10, .callback = show_even_images_then_one_at_the_end}, long_chain());

namespace {

TEST(GaugeDefinition, LinksTheChainAndAddressesElementK) {
    GAUGEHDR& g = fixture_gauge_gauge;
    EXPECT_STREQ(g.gauge_name, "quorvane fixture_gauge");
    EXPECT_EQ(element(g, 0)->resource_id, 100);
    EXPECT_EQ(element(g, 2)->resource_id, 120);
    EXPECT_EQ(element(g, 3)->element_type, ELEMENT_KIND_NEEDLE);
    EXPECT_EQ(element(g, 3)->offset.y, 4);
    // Null because the chain has five elements, indices 0..4.
    EXPECT_EQ(element(g, 5), nullptr);
    EXPECT_EQ(element(g, -1), nullptr);
}

TEST(GaugeDefinition, ShowAndHideAreIdempotentAndTouchOnlyTheHiddenBit) {
    GAUGEHDR& g = fixture_gauge_gauge;
    // Element 2 was declared hidden, so before includes IMAGE_HIDDEN; show() must clear only that
    // bit.
    const uint32_t before = element(g, 2)->image_flags;
    show(g, 2);
    show(g, 2);
    EXPECT_EQ(element(g, 2)->image_flags, before & ~IMAGE_HIDDEN);
    hide(g, 2);
    hide(g, 2);
    EXPECT_EQ(element(g, 2)->image_flags, before);
    show(g, 99);  // beyond the chain: nothing
    // This leaves fixture_gauge's element 1 hidden and element 2 shown for any later test.
    show_only(g, 1, 2, 1);
    EXPECT_TRUE(is_hidden(*element(g, 1)));
    EXPECT_FALSE(is_hidden(*element(g, 2)));
}

TEST(GaugeDefinition, CallbacksFindElementKOnEveryCycleInAnyOrderAndOnEveryChainTheyServe) {
    GAUGEHDR* gauges[] = {&three_images_gauge, &four_images_gauge};
    auto shown_images = [](GAUGEHDR& g) {
        std::vector<int> shown;
        for (int k = 1; element(g, k); ++k) {
            if (!is_hidden(*element(g, k))) shown.push_back(k);
        }
        return shown;
    };
    // Between cycles every image is shown again, so each cycle has to hide them anew. Calling both
    // gauges in turn checks that one gauge's chain length does not leak into the other.
    for (int cycle = 0; cycle < 3; ++cycle) {
        for (GAUGEHDR* g : gauges) g->gauge_callback(g, PANEL_SERVICE_PRE_UPDATE, 0);
        EXPECT_EQ(shown_images(three_images_gauge), std::vector<int>{3}) << "cycle " << cycle;
        EXPECT_EQ(shown_images(four_images_gauge), std::vector<int>{4}) << "cycle " << cycle;
        for (GAUGEHDR* g : gauges) {
            for (int k = 1; element(*g, k); ++k) show(*g, k);
        }
    }
    EXPECT_EQ(element(four_images_gauge, 4)->resource_id, 340);
    EXPECT_EQ(element(three_images_gauge, 4), nullptr);
}

TEST(GaugeDefinition, CallbacksReachElementsPastWhatTheirIndexHolds) {
    GAUGEHDR& g = long_chain_gauge_gauge;
    for (int cycle = 0; cycle < 2; ++cycle) {
        g.gauge_callback(&g, PANEL_SERVICE_PRE_UPDATE, 0);
        // The callback finds all past_index elements, including those beyond ChainIndex::capacity.
        EXPECT_EQ(long_chain_length_seen, past_index);
        for (int k = 1; k < past_index; ++k) {
            // Below capacity-2 the parity rule from the callback holds; from capacity-2 on,
            // show_only overrides it, leaving only capacity+1 shown.
            const bool shown = k < ChainIndex::capacity - 2 ? k % 2 == 0 : k == ChainIndex::capacity + 1;
            EXPECT_EQ(is_hidden(*element(g, k)), !shown) << "element " << k << ", cycle " << cycle;
            EXPECT_EQ(element(g, k)->resource_id, 400 + k);
        }
        for (int k = 1; k < past_index; ++k) show(g, k);
    }
}

// A string element of its own: the record and its buffer.
struct StringElement {
    ELEMENT_STRING record{};
    char buffer[8] = {};
    StringElement() {
        record.header.element_type = ELEMENT_KIND_STRING;
        record.string = buffer;
        // Five bytes of the eight-byte buffer are usable: "3.25" plus its terminator fits exactly.
        record.string_capacity = 5;
    }
    ELEMENT_HEADER& header() { return record.header; }
};

TEST(WriteText, WritesWhatTheFormatGivesWhateverWasWrittenBeforeAndWhereverTheElementIs) {
    StringElement a;
    StringElement b;
    // write_text returns the value it formatted.
    EXPECT_EQ(write_text(a.header(), "%1.6f", 3.25), 3.25);
    EXPECT_STREQ(a.buffer, "3.25");
    write_text(b.header(), "%1.6f", 3.25);
    write_text(a.header(), "%1.6f", 7.5);
    write_text(a.header(), "%1.6f", 7.5);
    EXPECT_STREQ(a.buffer, "7.50");
    EXPECT_STREQ(b.buffer, "3.25");
    std::memset(a.buffer, 0, sizeof a.buffer);  // someone else's text: the same value writes again
    write_text(a.header(), "%1.6f", 7.5);
    EXPECT_STREQ(a.buffer, "7.50");
    write_text(a.header(), "%3d", int32_t{7});
    EXPECT_STREQ(a.buffer, "  7");
    a.record.string_capacity = 3;  // a shorter buffer: the text is cut there
    write_text(a.header(), "%3d", int32_t{7});
    // With a capacity of 3, two characters and the terminator remain.
    EXPECT_STREQ(a.buffer, "  ");
    for (int i = 0; i < 40; ++i) {  // more elements than the remembered texts
        StringElement other;
        write_text(other.header(), "%3d", int32_t{i});
        EXPECT_EQ(std::atoi(other.buffer), i);
    }
    // b's text still writes correctly after forty other elements have been formatted.
    write_text(b.header(), "%1.6f", 3.25);
    EXPECT_STREQ(b.buffer, "3.25");
}

TEST(GaugeDefinition, CallbacksReachTheDefinitionsLambdas) {
    GAUGEHDR& g = fixture_gauge_gauge;
    // The cast relies on the header being the record's first member, as the callback's
    // &needle->header argument implies.
    auto* needle = reinterpret_cast<ELEMENT_NEEDLE*>(element(g, 3));
    EXPECT_EQ(needle->update_cb(&needle->header), 42.0);
    auto* s = reinterpret_cast<ELEMENT_STRING*>(element(g, 4));
    EXPECT_EQ(s->update_cb(&s->header), 3.25);
    // Calling update_cb wrote the text into the element's own buffer.
    EXPECT_STREQ(s->string, "3.25");  // four characters and the terminator
    const MOUSERECT* m = g.mouse_rect;
    EXPECT_EQ(m[1].rect_type, MOUSE_RECT_TOOLTIP_TEXT);
    EXPECT_STREQ(m[1].mouse_function.tooltip_text, "a tip");
    PIXPOINT p{1, 1};
    m[2].mouse_function.function(&p, MOUSE_LEFTSINGLE);
    m[3].mouse_function.function(&p, MOUSE_MOVE);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(last_flags, MOUSE_MOVE);
    EXPECT_EQ(m[4].rect_type, MOUSE_RECT_END_PARENT);
    EXPECT_EQ(m[5].rect_type, MOUSE_RECT_EOL);
}

}  // namespace
}  // namespace zentavio
