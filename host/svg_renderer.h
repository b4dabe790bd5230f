// The cockpit as a picture: the open panel windows drawn as SVG from what the host
// knows every cycle (where each gauge sits, each element's kind, bitmap, visibility and
// value, each click area with its cursor and tooltip).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/stand_in_host.h"

namespace zentavio::host {

// resources/bitmaps of the source tree, or ZENTAVIO_BITMAPS when set.
std::string shipped_bitmaps_folder();

// A bitmap file: its size and its bytes.
struct Bitmap {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> bytes;  // the whole .bmp file
};

// The size of a .bmp file from its header; nullopt for anything that is not one.
std::optional<Bitmap> read_bitmap(std::vector<uint8_t> bytes);

// The gauges' bitmaps: <folder>/<id>.bmp, each read once. An id without a readable file
// has no bitmap (the renderer draws a labelled box in its place).
class BitmapLibrary {
public:
    explicit BitmapLibrary(std::string folder = shipped_bitmaps_folder()) : folder_(std::move(folder)) {}
    const Bitmap* find(int32_t id);

private:
    std::string folder_;
    std::map<int32_t, std::optional<Bitmap>> cache_;
};

struct SvgOptions {
    // Outlines every click area (for panel builders); otherwise they are invisible.
    bool outline_click_areas = false;
    // Empty: every bitmap is embedded as data (a file that stands alone). Otherwise
    // bitmaps are linked as <prefix><id>.bmp (the live view, which serves them).
    std::string linked_bitmaps_prefix{};
};

// Every bitmap id the open windows' gauges name (for a server that serves them).
std::vector<int32_t> bitmap_ids(const Host& host);

// The open windows, one below the other, each as a frame with its title.
std::string render_svg(const Host& host, BitmapLibrary& bitmaps, const SvgOptions& options = {});

// Where a needle points for a value, in degrees clockwise from the bitmap as drawn: its
// nonlinearity table (each entry's point seen from the pivot), or the value itself as
// the angle when it has no table.
double needle_angle(const ELEMENT_NEEDLE& needle, double value);

}  // namespace zentavio::host
