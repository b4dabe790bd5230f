// The registry the simulator reads: names, order, widths, display names, callbacks and
// mouse-area lists of all 213 gauges, and the shape of every definition.
#include <string>

#include "tests/cockpit_fixture.h"
#include "tests/documented_registry.h"

namespace zentavio::testing {
namespace {

// Compares the gauges the host loads with documented_registry, row by row and in order: names,
// display names, widths, callbacks, and for built gauges their element counts, click areas and
// tooltips. It also checks rules that every header must keep: one shared set of routines, a
// static-image root at the origin, a single chain of elements, and mouse lists of a fixed shape
// carrying documented help ids. Each test walks host().gauges(), which gives every gauge's name,
// header and flattened element list. The two helpers supply the expected display name and help id.
class RegistryTest : public CockpitTest {};

std::string display_name_of(const std::string& name) {
    // Every gauge except the diagnostic testgauge2k is shown as "quorvane " followed by its name.
    return name == "testgauge2k" ? name : "quorvane " + name;
}

uint32_t documented_help_id(const std::string& name) {
    struct HelpId {
        const char* gauge;
        uint32_t id;
    };
    // Twelve gauges have a help id, and some share one; the four fuel quantity gauges all use
    // 43814. Every other gauge expects 0.
    static constexpr HelpId help_ids[] = {
        {"testgauge2k", 43546},
        {"fdadi_tz", 43789},
        {"fdadimini_tz", 43789},
        {"fuel_press_tz", 43854},
        {"fuel_qtty_main_left_tz", 43814},
        {"fuel_qtty_main_right_tz", 43814},
        {"fuel_qtty_aux_left_tz", 43814},
        {"fuel_qtty_aux_right_tz", 43814},
        {"gearind_tz", 43825},
        {"surf_elev_tz", 43575},
        {"surf_ail_tz", 43575},
        {"surf_rud_tz", 43575},
    };
    for (const HelpId& h : help_ids) {
        if (name == h.gauge) return h.id;
    }
    return 0;
}

TEST_F(RegistryTest, PublishesEveryGaugeInOrderWithNameWidthAndCallback) {
    const auto& gauges = host().gauges();
    ASSERT_EQ(gauges.size(), std::size(documented_registry));
    // Gauge i is paired with row i, so a reordered registry fails even when every name is present.
    // The sizes are asserted equal first so that indexing stays within both lists.
    for (size_t i = 0; i < gauges.size(); ++i) {
        const RegistryRow& row = documented_registry[i];
        SCOPED_TRACE(row.name);
        const GAUGEHDR& h = *gauges[i].header;
        EXPECT_EQ(gauges[i].name, row.name);
        EXPECT_STREQ(h.gauge_name, display_name_of(row.name).c_str());
        EXPECT_EQ(h.size_x_mm, row.width_mm);
        EXPECT_EQ(h.gauge_callback != nullptr, row.has_callback);
        EXPECT_EQ(h.gauge_header_version, 800u);
    }
}

// A gauge whose system is built has exactly its documented elements, click areas and
// tooltip; one whose system is not built yet has its background alone.
TEST_F(RegistryTest, EveryBuiltGaugeHasItsDocumentedChainAreasAndTooltip) {
    const auto& gauges = host().gauges();
    for (size_t i = 0; i < gauges.size(); ++i) {
        const RegistryRow& row = documented_registry[i];
        SCOPED_TRACE(row.name);
        const MOUSERECT* r = gauges[i].header->mouse_rect;
        size_t areas = 0;
        const char* tooltip = nullptr;
        // The walk stops at the EOL entry, and a null list counts as zero areas with no tooltip.
        for (size_t k = 0; r && r[k].rect_type != MOUSE_RECT_EOL; ++k) {
            areas += r[k].rect_type == MOUSE_RECT_CHILD;
            if (r[k].rect_type == MOUSE_RECT_TOOLTIP_TEXT) tooltip = r[k].mouse_function.tooltip_text;
        }
        // The minus one drops the root, so a root plus three elements counts as 3. A gauge with no
        // elements, no areas and no tooltip is skipped as not yet built; any other gauge must
        // match all three values.
        const size_t elements = gauges[i].elements.size() - 1;
        if (elements == 0 && areas == 0 && !tooltip) continue;  // not built yet
        EXPECT_EQ(elements, row.elements);
        EXPECT_EQ(areas, row.click_areas);
        if (row.tooltip) {
            ASSERT_NE(tooltip, nullptr);
            EXPECT_STREQ(tooltip, row.tooltip);
        } else {
            EXPECT_EQ(tooltip, nullptr);
        }
    }
}

TEST_F(RegistryTest, EveryHeaderSharesTheSameSevenRoutines) {
    // Each header's seven routine pointers must equal the first gauge's. The non-null check on
    // query keeps the test from passing only because every pointer is null.
    const GAUGEHDR& first = *host().gauges().front().header;
    for (const auto& g : host().gauges()) {
        SCOPED_TRACE(g.name);
        const GAUGEHDR& h = *g.header;
        ASSERT_NE(h.query_routine, nullptr);
        EXPECT_EQ(h.query_routine, first.query_routine);
        EXPECT_EQ(h.install_routine, first.install_routine);
        EXPECT_EQ(h.initialize_routine, first.initialize_routine);
        EXPECT_EQ(h.update_routine, first.update_routine);
        EXPECT_EQ(h.generate_routine, first.generate_routine);
        EXPECT_EQ(h.draw_routine, first.draw_routine);
        EXPECT_EQ(h.kill_routine, first.kill_routine);
    }
}

TEST_F(RegistryTest, EveryRootIsAStaticImageAtTheOriginOwnedByItsGauge) {
    for (const auto& g : host().gauges()) {
        SCOPED_TRACE(g.name);
        ASSERT_NE(g.header->elements_list, nullptr);
        // The root is the first entry of elements_list. Every element in the flattened list must
        // point back to its own header and carry no aux image flags.
        const ELEMENT_HEADER* root = *g.header->elements_list;
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->element_type, ELEMENT_KIND_STATIC_IMAGE);
        EXPECT_GT(root->resource_id, 0);
        EXPECT_EQ(root->position.x, 0);
        EXPECT_EQ(root->position.y, 0);
        for (const ELEMENT_HEADER* e : g.elements) {
            EXPECT_EQ(e->gauge_header, g.header);
            EXPECT_EQ(e->aux_image_flags, 0u);
        }
    }
}

TEST_F(RegistryTest, BelowTheRootEveryGaugeButTheDiagnosticOneIsASingleChain) {
    for (const auto& g : host().gauges()) {
        if (g.name == "testgauge2k") continue;
        SCOPED_TRACE(g.name);
        // For every element except the last, next_element must be a null-terminated array holding
        // only the next element in the list. The last element may have a null array or an empty
        // one. testgauge2k is exempt from this.
        for (size_t k = 0; k < g.elements.size(); ++k) {
            ELEMENT_HEADER** children = g.elements[k]->next_element;
            const bool last = k + 1 == g.elements.size();
            if (last) {
                EXPECT_TRUE(children == nullptr || children[0] == nullptr);
            } else {
                ASSERT_NE(children, nullptr);
                EXPECT_EQ(children[0], g.elements[k + 1]);
                EXPECT_EQ(children[1], nullptr);
            }
        }
    }
}

// parent (kind 1, box 0, cursor -1), optional tooltip (kind 4), click areas (kind 2),
// end of parent (kind 3), then a zero entry; event id and extra always 0.
TEST_F(RegistryTest, MouseListsAreWellFormedAndOnlyTheHfBoxHasNone) {
    for (const auto& g : host().gauges()) {
        SCOPED_TRACE(g.name);
        const MOUSERECT* r = g.header->mouse_rect;
        // hfbox_tz is the only gauge allowed to have no list. Every other list is walked by index:
        // a parent at 0, an optional tooltip, children until a different kind appears, then
        // END_PARENT and EOL. For example, a parent, a tooltip and two children put END_PARENT at
        // 4 and EOL at 5.
        if (g.name == "hfbox_tz") {
            EXPECT_EQ(r, nullptr);
            continue;
        }
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r[0].rect_type, MOUSE_RECT_PARENT);
        EXPECT_EQ(r[0].cursor, CURSOR_NONE);
        EXPECT_EQ(r[0].relative_box.width, 0);
        EXPECT_EQ(r[0].help_id, documented_help_id(g.name));
        size_t i = 1;
        if (r[i].rect_type == MOUSE_RECT_TOOLTIP_TEXT) {
            EXPECT_NE(r[i].mouse_function.tooltip_text, nullptr);
            ++i;
        }
        for (; r[i].rect_type == MOUSE_RECT_CHILD; ++i) {
            EXPECT_NE(r[i].mouse_function.function, nullptr);
            EXPECT_EQ(r[i].event_id, 0u);
            EXPECT_EQ(r[i].api_data, nullptr);
            EXPECT_NE(r[i].mouse_flags, 0u);
        }
        EXPECT_EQ(r[i].rect_type, MOUSE_RECT_END_PARENT);
        EXPECT_EQ(r[i + 1].rect_type, MOUSE_RECT_EOL);
        EXPECT_EQ(r[i + 1].mouse_function.function, nullptr);
    }
}

}  // namespace
}  // namespace zentavio::testing
