// The cockpit drawn as SVG: a small panel configuration rendered, then read back as XML
// (never compared pixel by pixel).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <numbers>
#include <unistd.h>

#include "host/stand_in_host.h"
#include "host/svg_renderer.h"
#include "tests/xml_reader.h"

namespace zentavio::host {
namespace {

namespace fs = std::filesystem;
using testing::XmlNode;
using testing::XmlReader;

constexpr uint32_t electrical_panel = 10080;

constexpr const char* fixture_panel = R"([Window Titles]
Window00=Fixture main
Window01=Fixture electrics

[Window00]
ident=MAIN_PANEL
gauge00=zentavio!testgauge2k, 0, 0
gauge01=zentavio!elec_dcvolt_sel_tz, 100, 10
gauge02=zentavio!elec_ext_pwr_tz, 240, 0, 168
gauge03=zentavio!commut_batt_tz, 420, 0

[Window01]
ident=10080
gauge00=zentavio!elec_bus_bat_tz, 0, 0
)";

class SvgRenderer : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the directory name keeps test processes running side by side from
        // writing into the same directory.
        dir_ = fs::temp_directory_path() / ("zentavio-svg-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        // The temporary ofstream is flushed and closed at the end of this statement, so the file
        // is complete before Layout::from_file reads it on the next line.
        std::ofstream(dir_ / "panel.cfg") << fixture_panel;
        host_ = std::make_unique<Host>(Layout::from_file((dir_ / "panel.cfg").string()));
        // One cycle runs every gauge once, so each gauge has computed its state before anything is
        // drawn.
        host_->cycles(1);
    }
    void TearDown() override {
        // The Host is destroyed before its directory and configuration file are removed.
        host_.reset();
        fs::remove_all(dir_);
    }

    // Renders with the fixture's own bitmap library and parses the result; the raw text is kept in
    // svg_ until the next call.
    std::unique_ptr<XmlNode> drawn(const SvgOptions& options = {}) {
        svg_ = render_svg(*host_, bitmaps_, options);
        return XmlReader::read(svg_);
    }

    // Takes the first <g> carrying data-gauge equal to name, in document order; null when the
    // gauge is not drawn at all, as happens to gauges of a closed window.
    static const XmlNode* gauge(const XmlNode& svg, const std::string& name) {
        const auto found = svg.all([&](const XmlNode& n) { return n.attribute("data-gauge") == name && n.name == "g"; });
        return found.empty() ? nullptr : found.front();
    }

    // The drawn element k of a gauge, or null when it is not drawn.
    static const XmlNode* element(const XmlNode& svg, const std::string& name, size_t k) {
        const XmlNode* g = gauge(svg, name);
        if (!g) return nullptr;
        // data-element is compared with the decimal text of k and searched anywhere beneath the
        // gauge's group, not only among its direct children.
        const auto found = g->all([&](const XmlNode& n) { return n.attribute("data-element") == std::to_string(k); });
        return found.empty() ? nullptr : found.front();
    }

    // "rotate(a x y)" -> a
    static double rotation(const XmlNode& n) {
        // NaN is the default because sscanf leaves angle untouched when the transform does not
        // start with "rotate(", so a missing rotation fails EXPECT_NEAR instead of passing as 0.
        double angle = std::numeric_limits<double>::quiet_NaN();
        std::sscanf(n.attribute("transform").c_str(), "rotate(%lf", &angle);
        return angle;
    }

    fs::path dir_;
    std::unique_ptr<Host> host_;
    // Default-constructed library used by drawn(); the test of missing bitmaps builds its own
    // library over an empty directory instead.
    BitmapLibrary bitmaps_;
    std::string svg_;
};

TEST_F(SvgRenderer, DrawsTheOpenWindowsWithTheirTitlesAndTheGaugesWhereThePanelPutsThem) {
    auto svg = drawn();
    EXPECT_EQ(svg->name, "svg");
    // Only window 0 starts open; window 1 appears only after open_window is called with its ident.
    auto windows = svg->all([](const XmlNode& n) { return n.attribute("class") == "window"; });
    ASSERT_EQ(windows.size(), 1u) << "the electrical panel is closed";
    EXPECT_EQ(windows[0]->attribute("data-window"), "0");
    auto titles = svg->all([](const XmlNode& n) { return n.attribute("class") == "title"; });
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_EQ(titles[0]->text, "Fixture main");

    // At its position; a width in the panel configuration scales the background (84 px
    // wide) to it, no width leaves it as drawn.
    EXPECT_EQ(gauge(*svg, "elec_ext_pwr_tz")->attribute("transform"), "translate(240,0) scale(2)");
    // No width on this gauge line, so the scale stays at 1; elec_ext_pwr_tz's width of 168 over
    // its 84 px background gives scale(2).
    EXPECT_EQ(gauge(*svg, "elec_dcvolt_sel_tz")->attribute("transform"), "translate(100,10) scale(1)");
    EXPECT_EQ(gauge(*svg, "elec_bus_bat_tz"), nullptr);

    // Opens the window by its ident; titles are then listed in window order, so the electrical
    // title comes second.
    host_->open_window(electrical_panel);
    svg = drawn();
    titles = svg->all([](const XmlNode& n) { return n.attribute("class") == "title"; });
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_EQ(titles[1]->text, "Fixture electrics");
    EXPECT_NE(gauge(*svg, "elec_bus_bat_tz"), nullptr);
}

TEST_F(SvgRenderer, HiddenElementsAreNotDrawnAndAppearWhenShown) {
    auto svg = drawn();
    EXPECT_NE(element(*svg, "commut_batt_tz", 0), nullptr);  // the background
    EXPECT_EQ(element(*svg, "commut_batt_tz", 1), nullptr);  // switch down: hidden
    EXPECT_EQ(element(*svg, "commut_batt_tz", 2), nullptr);  // centre: hidden
    const XmlNode* up = element(*svg, "commut_batt_tz", 3);
    ASSERT_NE(up, nullptr);
    // The switch-up bitmap sits at (49, 0) inside the gauge group and is drawn as a reference to
    // the bitmap's id.
    EXPECT_EQ(up->attribute("x"), "49");
    EXPECT_EQ(up->attribute("y"), "0");
    EXPECT_EQ(up->attribute("xlink:href"), "#zv-bitmap-1552");

    host_->click("commut_batt_tz", 40, 150);  // to the centre
    // The click only takes effect in the gauge on the next cycle, so one cycle is run before
    // drawing again.
    host_->cycles(1);
    svg = drawn();
    EXPECT_NE(element(*svg, "commut_batt_tz", 2), nullptr);
    EXPECT_EQ(element(*svg, "commut_batt_tz", 3), nullptr);
}

TEST_F(SvgRenderer, ANeedleTurnsAboutItsPivotToTheTablePointOfItsValue) {
    // The selector's table puts 0 at (41, 180) and 1 at (25, 140), seen from the pivot
    // (59, 141); the bitmap's own pivot (32, 31) sits on it.
    const double at_0 = std::atan2(180.0 - 141, 41.0 - 59) * 180 / std::numbers::pi;
    const double at_1 = std::atan2(140.0 - 141, 25.0 - 59) * 180 / std::numbers::pi + 360;  // the short way round
    auto svg = drawn();
    const XmlNode* needle = element(*svg, "elec_dcvolt_sel_tz", 1);
    ASSERT_NE(needle, nullptr);
    EXPECT_NEAR(rotation(*needle), at_0, 0.001);
    EXPECT_NE(needle->attribute("transform").find(" 59 141)"), std::string::npos) << needle->attribute("transform");
    // The bitmap is placed so its own pivot lands on the gauge pivot before rotating: 59 - 32 = 27
    // and 141 - 31 = 110.
    EXPECT_EQ(needle->attribute("x"), "27");
    EXPECT_EQ(needle->attribute("y"), "110");

    host_->click("elec_dcvolt_sel_tz", 80, 150);  // one step up
    host_->cycles(1);
    svg = drawn();
    EXPECT_NEAR(rotation(*element(*svg, "elec_dcvolt_sel_tz", 1)), at_1, 0.001);
}

TEST_F(SvgRenderer, ClickAreasAreInvisibleHitBoxesTitledWithTooltipAndHelpId) {
    auto svg = drawn();
    // Collects every click-area element belonging to one gauge, whichever window or group it sits
    // in.
    auto areas_of = [&](const XmlNode& doc, const std::string& name) {
        return doc.all([&](const XmlNode& n) {
            return n.attribute("class") == "click-area" && n.attribute("data-gauge") == name;
        });
    };
    const auto ground_power = areas_of(*svg, "elec_ext_pwr_tz");
    ASSERT_FALSE(ground_power.empty());
    for (const XmlNode* a : ground_power) {
        ASSERT_EQ(a->children.size(), 1u);
        EXPECT_EQ(a->children[0].name, "title");
        EXPECT_EQ(a->children[0].text, "ask to connect/disconnect ground power unit");
        // A transparent fill keeps the area clickable but invisible; a stroke appears only when
        // outline_click_areas is set.
        EXPECT_EQ(a->attribute("fill"), "transparent");
        EXPECT_FALSE(a->has("stroke"));
    }
    const auto diagnostic = areas_of(*svg, "testgauge2k");
    ASSERT_EQ(diagnostic.size(), 1u);
    // The diagnostic gauge's single area takes its title from its help id; its flags are written
    // in hexadecimal.
    EXPECT_EQ(diagnostic[0]->children.at(0).text, "(help id 43546)");
    EXPECT_EQ(diagnostic[0]->attribute("width"), "36");
    EXPECT_EQ(diagnostic[0]->attribute("data-flags"), "0x20000000");

    // The battery switch's areas have neither: no title.
    for (const XmlNode* a : areas_of(*svg, "commut_batt_tz")) EXPECT_TRUE(a->children.empty());

    // The outline option adds a stroke even to areas that have no title.
    svg = drawn({.outline_click_areas = true});
    for (const XmlNode* a : areas_of(*svg, "commut_batt_tz")) EXPECT_TRUE(a->has("stroke"));
}

TEST_F(SvgRenderer, StringsShowTheirTextInTheirBoxAndColours) {
    host_->set_var(40, 2.5);  // the diagnostic's first read-out
    host_->cycles(1);
    auto svg = drawn();
    const XmlNode* readout = element(*svg, "testgauge2k", 2);
    ASSERT_NE(readout, nullptr);
    // A string element is drawn as a group holding its background rectangle first and its text
    // second.
    const XmlNode& box = readout->children.at(0);
    const XmlNode& text = readout->children.at(1);
    EXPECT_EQ(box.attribute("fill"), "#000000");
    EXPECT_EQ(box.attribute("y"), "36");
    EXPECT_EQ(box.attribute("width"), "80");
    EXPECT_EQ(text.text, "2.5000");  // six characters
    EXPECT_EQ(text.attribute("fill"), "#ff8000");
}

TEST_F(SvgRenderer, BitmapsAreEmbeddedOnceOrLinkedAndEveryUseFindsItsImage) {
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "linked" : "embedded");
        const auto svg = drawn({.linked_bitmaps_prefix = linked ? "/bitmaps/" : ""});
        std::map<std::string, std::string> images;  // id -> href
        for (const XmlNode* i : svg->all([](const XmlNode& n) { return n.name == "image"; })) {
            // emplace fails on a repeated id, so this catches any bitmap that is output more than
            // once.
            EXPECT_TRUE(images.emplace(i->attribute("id"), i->attribute("xlink:href")).second) << "one image per bitmap";
        }
        const auto uses = svg->all([](const XmlNode& n) { return n.name == "use"; });
        ASSERT_FALSE(uses.empty());
        // Each use refers to "#id"; substr(1) drops the '#', and exactly one image must carry that
        // id.
        for (const XmlNode* u : uses) EXPECT_EQ(images.count(u->attribute("xlink:href").substr(1)), 1u);
        const std::string background = images.at("zv-bitmap-1536");
        if (linked) {
            // Linked mode writes the prefix, then the bitmap's number, then ".bmp", instead of
            // embedding the data.
            EXPECT_EQ(background, "/bitmaps/1536.bmp");
        } else {
            // rfind with position 0 returns 0 only when the string starts with the given prefix.
            EXPECT_EQ(background.rfind("data:image/bmp;base64,Qk", 0), 0u) << "the file itself, which begins BM";
        }
    }
}

TEST_F(SvgRenderer, ABitmapWithoutAFileIsALabelledBox) {
    const fs::path empty = dir_ / "no-bitmaps";
    fs::create_directories(empty);
    // A library over an empty directory finds no bitmap files at all.
    BitmapLibrary none(empty.string());
    const auto svg = XmlReader::read(render_svg(*host_, none));
    EXPECT_TRUE(svg->all([](const XmlNode& n) { return n.name == "use" || n.name == "image"; }).empty());
    const XmlNode* up = element(*svg, "commut_batt_tz", 3);
    ASSERT_NE(up, nullptr);
    // In place of the image, the bitmap's number is shown as the second child, the label of the
    // box.
    EXPECT_EQ(up->children.at(1).text, "1552");
}

TEST(SvgRendererExtremes, EveryGaugeUnderExtremeValuesDrawsAsWellFormedSvgWithFiniteNumbers) {
    const double extremes[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity(), 1e300};
    BitmapLibrary bitmaps;
    for (const double extreme : extremes) {
        SCOPED_TRACE(extreme);
        // A fresh Host for each extreme value, so values from an earlier pass cannot carry over
        // into the next.
        Host host(Layout::every_gauge());
        for (uint32_t id = 2; id < 1000; ++id) {
            // Every variable id from 2 to 999 except 604 gets the extreme value.
            if (id != 604) host.set_var(id, extreme);
        }
        host.cycles(2);
        const std::string svg = render_svg(host, bitmaps, {.outline_click_areas = true});
        const auto doc = XmlReader::read(svg);
        // Each gauge of the layout still yields exactly one group of class gauge.
        EXPECT_EQ(doc->all([](const XmlNode& n) { return n.attribute("class") == "gauge"; }).size(),
                  host.gauges().size());
        doc->visit([](const XmlNode& n) {
            for (const auto& [key, value] : n.attributes) {
                // These two attributes hold references and names rather than numbers, so only the
                // other attributes are searched for non-finite output.
                if (key == "xlink:href" || key == "data-gauge") continue;
                // Non-finite doubles print as text containing "nan" or "inf", so finding either
                // substring means a non-finite number reached the output.
                EXPECT_EQ(value.find("nan"), std::string::npos) << key << "=" << value;
                EXPECT_EQ(value.find("inf"), std::string::npos) << key << "=" << value;
            }
        });
    }
}

TEST(BitmapFiles, OnlyABitmapHeaderWithASensibleSizeIsTaken) {
    // Builds a 54-byte bitmap header: "BM", an info-header size of 40 at offset 14, and width and
    // height as little-endian 32-bit values at offsets 18 and 22.
    auto header = [](int32_t width, int32_t height) {
        std::vector<uint8_t> b(54, 0);
        b[0] = 'B';
        b[1] = 'M';
        b[14] = 40;
        for (int i = 0; i < 4; ++i) {
            // The cast to uint32_t keeps the two's-complement bytes, so negative heights are
            // encoded as they would be in a file.
            b[18 + i] = static_cast<uint8_t>(static_cast<uint32_t>(width) >> (8 * i));
            b[22 + i] = static_cast<uint8_t>(static_cast<uint32_t>(height) >> (8 * i));
        }
        return b;
    };
    // A negative height marks a top-down bitmap and is read back as its absolute value.
    const auto top_down = read_bitmap(header(20, -10));
    ASSERT_TRUE(top_down);
    EXPECT_EQ(top_down->width, 20);
    EXPECT_EQ(top_down->height, 10);
    EXPECT_FALSE(read_bitmap(header(0, 10)));
    // INT32_MIN has no positive int32 counterpart, so this height is rejected, just as a zero
    // width and a width of 100000 are.
    EXPECT_FALSE(read_bitmap(header(20, std::numeric_limits<int32_t>::min())));
    EXPECT_FALSE(read_bitmap(header(100000, 10)));
    auto not_bmp = header(20, 10);
    not_bmp[0] = 'P';
    EXPECT_FALSE(read_bitmap(not_bmp));
    // Four bytes are too short to hold a header, even though they start with "BM".
    EXPECT_FALSE(read_bitmap({'B', 'M', 0, 0}));
}

TEST(NeedleAngle, FollowsTheTableTheShortWayRoundAndStopsAtItsEnds) {
    // From the pivot (0, 0): east, south, west, north (screen axes: y grows downwards).
    const NONLINEARITY table[] = {{{10, 0}, 0, 0}, {{0, 10}, 10, 0}, {{-10, 0}, 20, 0}, {{0, -10}, 30, 0}};
    ELEMENT_NEEDLE needle{};
    needle.nonlinearity = table;
    needle.nonlinearity_count = 4;
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    const std::pair<double, double> cases[] = {
        {0, 0}, {5, 45}, {10, 90}, {25, 225}, {30, 270}, {-5, 0}, {99, 270}, {nan, 0}, {inf, 270}, {-inf, 0},
    };
    for (const auto& [value, degrees] : cases) EXPECT_NEAR(needle_angle(needle, value), degrees, 1e-9) << value;

    // A table whose values fall as the needle turns.
    const NONLINEARITY falling[] = {{{10, 0}, 30, 0}, {{0, 10}, 20, 0}};
    needle.nonlinearity = falling;
    needle.nonlinearity_count = 2;
    // 25 is halfway from 30 to 20, giving 45; 40 lies beyond the first entry and stays at 0; 0
    // lies beyond the last entry and stays at 90.
    EXPECT_NEAR(needle_angle(needle, 25), 45, 1e-9);
    EXPECT_NEAR(needle_angle(needle, 40), 0, 1e-9);
    EXPECT_NEAR(needle_angle(needle, 0), 90, 1e-9);

    // Without a table the value is the angle.
    needle.nonlinearity = nullptr;
    needle.nonlinearity_count = 0;
    EXPECT_EQ(needle_angle(needle, 30), 30);
    // Without a table, a non-finite value gives an angle of 0 instead of passing through.
    EXPECT_EQ(needle_angle(needle, inf), 0);
}

}  // namespace
}  // namespace zentavio::host
