// The simulator's panel configuration (panel.cfg, INI format): which gauges sit in
// which panel window.
#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace zentavio::host {

// The main panel's ident ("ident=MAIN_PANEL").
inline constexpr uint32_t main_panel_id = 0;

struct GaugePlacement {
    std::string module;  // before the '!'
    std::string gauge;   // registry name
    int x = 0;
    int y = 0;
    int width = 0;       // 0: the gauge's default width
    int line = 0;        // where the file places it
};

struct PanelWindow {
    std::string section;  // "Window00"
    std::string title;
    uint32_t id = main_panel_id;
    std::vector<GaugePlacement> gauges;
};

struct PanelConfig {
    std::vector<PanelWindow> windows;  // in file order
};

// Throws std::runtime_error("line N: ...") on a line it cannot read, and refuses a file
// with no window sections or without a main window.
PanelConfig parse_panel_config(std::istream& in);
// The same, "path:line: ..." for a file.
PanelConfig load_panel_config(const std::string& path);

}  // namespace zentavio::host
