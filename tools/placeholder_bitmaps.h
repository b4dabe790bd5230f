// Placeholder artwork: for a bitmap id that has no picture yet, a framed 1-bit BMP that
// shows the id, sized from what the gauge data says about the element (a background
// covers its gauge's elements and click areas; a needle or sprite is centred on its
// pivot). A panel builder replaces the file with real artwork of the same id.
//
// A placeholder carries a mark in the file header's reserved bytes (which windres
// drops), so that it can be told from artwork and redrawn as its gauge grows.
#pragma once

#include <cstdint>
#include <vector>

#include "host/resource_script.h"

namespace zentavio::tools {

struct PixelSize {
    int32_t width = 0;
    int32_t height = 0;
};

PixelSize placeholder_size(const host::BitmapUse& use);

// A whole .bmp file. Backgrounds are filled; every other image is drawn on black, the
// colour that images with transparency leave out.
std::vector<uint8_t> placeholder_bitmap(const host::BitmapUse& use);

bool is_placeholder(const std::vector<uint8_t>& file);

}  // namespace zentavio::tools
