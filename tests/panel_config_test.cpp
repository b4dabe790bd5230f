// Reading the simulator's panel configuration, and the configuration we ship.
#include <map>
#include <set>
#include <sstream>

#include "host/panel_config.h"
#include "tests/cockpit_fixture.h"
#include "tests/error_cases.h"

namespace zentavio::testing {
namespace {

using host::PanelConfig;

// Each test passes its configuration as a literal string, wrapped in a stream for
// host::parse_panel_config.
PanelConfig parse(const std::string& text) {
    std::istringstream in(text);
    return host::parse_panel_config(in);
}

// Titles pair with the [WindowNN] sections by number. ident MAIN_PANEL maps to
// host::main_panel_id, and 10040 is read despite its trailing comment. Gauge lines give
// module!gauge, x and y, plus an optional width (36 here); other modules keep their module name.
// The file line is accepted without being checked.
TEST(PanelConfig, ReadsWindowsTitlesIdentsAndGauges) {
    const PanelConfig c = parse(
        "// comment\n"
        "[Window Titles]\nWindow00=Main panel\nWindow01=Pedestal\n\n"
        "[Window00]\nident=MAIN_PANEL\ngauge00=zentavio!testgauge2k, 0, 0, 36\n"
        "gauge01=other!clock, 5, 6\n\n"
        "[Window01]\nfile=pedestal.bmp\nident=10040 // the pedestal\n"
        "gauge00=zentavio!radio_navcom1_tz,10,20\n");
    ASSERT_EQ(c.windows.size(), 2u);
    EXPECT_EQ(c.windows[0].title, "Main panel");
    EXPECT_EQ(c.windows[0].id, host::main_panel_id);
    ASSERT_EQ(c.windows[0].gauges.size(), 2u);
    EXPECT_EQ(c.windows[0].gauges[0].gauge, "testgauge2k");
    EXPECT_EQ(c.windows[0].gauges[0].width, 36);
    EXPECT_EQ(c.windows[0].gauges[1].module, "other");
    EXPECT_EQ(c.windows[1].id, 10040u);
    EXPECT_EQ(c.windows[1].gauges[0].x, 10);
    EXPECT_EQ(c.windows[1].gauges[0].y, 20);
}

// Each case pairs a text with the line its refusal should name: a gauge without a module, an ident
// that is a word or negative, too few or non-numeric coordinates, an unclosed header, and a line
// with no key.
TEST(PanelConfig, TellsTheLineOfWhatItCannotRead) {
    const ErrorCase cases[] = {
        {"[Window00]\nident=MAIN_PANEL\ngauge00=testgauge2k, 0, 0\n", "line 3"},
        {"[Window00]\nident=ten\n", "line 2"},
        {"[Window00]\nident=-5\n", "line 2"},
        {"[Window00]\ngauge00=zentavio!a, 1\n", "line 2"},
        {"[Window00]\ngauge00=zentavio!a, 1, x2\n", "line 2"},
        {"[Window00\n", "line 1"},
        {"[Window00]\njust words\n", "line 2"},
    };
    expect_refused<std::runtime_error>(cases, [](const char* text) { parse(text); });
}

// The shipped file must hold 213 distinct gauges, each placed once, the same count the linkage
// record's gauge list holds. Every window id listed below must appear.
TEST(PanelConfig, ShippedConfigurationPlacesEveryGaugeOnceInItsWindows) {
    const PanelConfig c = host::load_panel_config(host::shipped_panel_config_path());
    std::map<std::string, int> placed;
    std::set<uint32_t> ids;
    for (const auto& w : c.windows) {
        ids.insert(w.id);
        for (const auto& g : w.gauges) ++placed[g.gauge];
    }
    EXPECT_EQ(placed.size(), 213u);
    for (const auto& [gauge, times] : placed) EXPECT_EQ(times, 1) << gauge;
    for (uint32_t id : {0u, 10040u, 10050u, 10060u, 10070u, 10080u, 10090u, 10100u, 10110u, 10120u, 10130u,
                        10140u, 10150u, 10160u, 10170u, 10180u, 10510u, 10520u}) {
        EXPECT_TRUE(ids.count(id)) << id;
    }
}

}  // namespace
}  // namespace zentavio::testing
