/*
 * Builds placeholder BMP files for bitmap ids: a size is derived from the gauge data, a Canvas of
 * one ink byte per pixel gets a frame and the id in small digits, and one_bit_bmp packs the canvas
 * into a 1-bit BMP whose reserved header bytes carry a mark. is_placeholder reads that mark back,
 * so that a caller can tell a placeholder from other files with the same name.
 */
#include "tools/placeholder_bitmaps.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>

namespace zentavio::tools {

namespace {

// A five-digit id is 5 * 4 - 1 = 19 pixels wide and 5 high; adding the 6 pixels of frame and air
// on each axis gives 25 by 11.
constexpr PixelSize smallest{25, 11};     // room for a frame round a five-digit id
constexpr PixelSize plain_image{32, 16};  // icons, moving images, sliders: the data says no more
constexpr int32_t largest_side = 1280;
// Caps the height that background_size gives a gauge when nothing else sets it.
constexpr int32_t tallest_unknown_background = 128;

// --- Sizes --------------------------------------------------------------------------------

PixelSize clamped(PixelSize s) {
    // Each side is held to the range smallest..1280 on its own.
    return {std::clamp(s.width, smallest.width, largest_side),
            std::clamp(s.height, smallest.height, largest_side)};
}

// Needles turn round their pivot and sprites round their texture centre: both lie in
// the middle of the placeholder.
PixelSize element_size(const ELEMENT_HEADER& e) {
    // Element 0 of a gauge is not passed here; background_size covers it instead.
    switch (e.element_type) {
        case ELEMENT_KIND_NEEDLE:
        case ELEMENT_KIND_SPRITE:
            // Doubling the offset and adding one puts the pivot on the middle pixel: an offset of
            // (10, -4) gives 21 by 9, which is clamped up to 25 by 11.
            return clamped({2 * std::abs(e.offset.x) + 1, 2 * std::abs(e.offset.y) + 1});
        case ELEMENT_KIND_STRING: {
            const auto& s = reinterpret_cast<const ELEMENT_STRING&>(e);
            // A string's own size is used unclamped, so it can be smaller than smallest.
            return {s.size.x, s.size.y};
        }
        default:
            return plain_image;
    }
}

void grow_to(PixelSize& extent, int32_t right, int32_t bottom) {
    extent.width = std::max(extent.width, right);
    extent.height = std::max(extent.height, bottom);
}

// What the gauge puts on its background: the other elements and the click areas. A
// gauge that says nothing of its height gets one as tall as it is wide, up to a limit.
PixelSize background_size(const host::GaugeEntry& g) {
    // Width starts from the header's size_x_mm and height from zero; both only grow from here.
    PixelSize extent{static_cast<int32_t>(g.header->size_x_mm), 0};
    // Starts at 1 because element 0 is the background being sized.
    for (size_t k = 1; k < g.elements.size(); ++k) {
        const ELEMENT_HEADER& e = *g.elements[k];
        const PixelSize own = element_size(e);
        grow_to(extent, e.position.x + own.width, e.position.y + own.height);
    }
    // A null mouse_rect skips the walk; otherwise it stops at the MOUSE_RECT_EOL entry.
    for (const MOUSERECT* r = g.header->mouse_rect; r && r->rect_type != MOUSE_RECT_EOL; ++r) {
        if (r->rect_type != MOUSE_RECT_CHILD) continue;
        const PIXBOX& box = r->relative_box;
        grow_to(extent, box.x + box.width, box.y + box.height);
    }
    // With nothing below, a 200-wide gauge becomes 128 tall and a 60-wide one 60 tall.
    extent.height = std::max(extent.height, std::min(extent.width, tallest_unknown_background));
    return clamped(extent);
}

bool is_background(const host::BitmapUse& use) { return use.element == 0; }

// --- Drawing ----------------------------------------------------------------------------

// Digits three pixels wide and five high; bit 2 is the left column.
constexpr uint8_t digit_rows[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
};
constexpr int32_t digit_width = 3;
constexpr int32_t digit_height = 5;
constexpr int32_t digit_advance = digit_width + 1;
constexpr int32_t largest_digit_scale = 4;

// Ink is 1 and paper 0, one byte per pixel, row by row from the top.
class Canvas {
public:
    explicit Canvas(PixelSize size)
        : size_(size), ink_(static_cast<size_t>(size.width) * static_cast<size_t>(size.height), 0) {}

    PixelSize size() const { return size_; }
    bool inked(int32_t x, int32_t y) const { return ink_[index(x, y)] != 0; }

    // Clips the rectangle to the canvas, so parts that fall outside are dropped.
    void fill(int32_t x, int32_t y, int32_t width, int32_t height) {
        for (int32_t row = std::max(y, 0); row < std::min(y + height, size_.height); ++row) {
            for (int32_t col = std::max(x, 0); col < std::min(x + width, size_.width); ++col) {
                ink_[index(col, row)] = 1;
            }
        }
    }

    // A one-pixel border on all four edges.
    void frame() {
        fill(0, 0, size_.width, 1);
        fill(0, size_.height - 1, size_.width, 1);
        fill(0, 0, 1, size_.height);
        fill(size_.width - 1, 0, 1, size_.height);
    }

    // The number centred, as large as fits inside the frame; nothing when nothing fits.
    void number(int32_t n) {
        const std::string digits = std::to_string(n);
        const auto count = static_cast<int32_t>(digits.size());
        const int32_t text_width = count * digit_advance - 1;
        constexpr int32_t margins = 6;  // the frame and two pixels of air on either side
        const int32_t room_w = size_.width - margins;
        const int32_t room_h = size_.height - margins;
        // For id 123 on a 40 by 16 canvas: text_width is 11, so 34 / 11 = 3 and 10 / 5 = 2, giving
        // scale 2.
        const int32_t scale = std::min({room_w / text_width, room_h / digit_height, largest_digit_scale});
        if (scale < 1) return;
        // Continuing that example: left is (40 - 22) / 2 = 9 and top is (16 - 10) / 2 = 3.
        const int32_t left = (size_.width - text_width * scale) / 2;
        const int32_t top = (size_.height - digit_height * scale) / 2;
        for (int32_t i = 0; i < count; ++i) {
            // A minus sign keeps its slot in the width but is not drawn.
            if (digits[static_cast<size_t>(i)] == '-') continue;
            glyph(digits[static_cast<size_t>(i)] - '0', left + i * digit_advance * scale, top, scale);
        }
    }

private:
    size_t index(int32_t x, int32_t y) const {
        return static_cast<size_t>(y) * static_cast<size_t>(size_.width) + static_cast<size_t>(x);
    }

    void glyph(int digit, int32_t x, int32_t y, int32_t scale) {
        for (int32_t row = 0; row < digit_height; ++row) {
            for (int32_t col = 0; col < digit_width; ++col) {
                // Column 0 reads bit 2, so a row value of 4 inks only the left column.
                const bool on = (digit_rows[digit][row] >> (digit_width - 1 - col)) & 1;
                if (on) fill(x + col * scale, y + row * scale, scale, scale);
            }
        }
    }

    PixelSize size_;
    std::vector<uint8_t> ink_;
};

// --- The file ---------------------------------------------------------------------------

// In the file header's two reserved words.
constexpr uint8_t placeholder_mark[4] = {'z', 'v', 'p', 'h'};
// Offset 6 comes right after "BM" and the four-byte file size.
constexpr size_t placeholder_mark_at = 6;

struct Rgb {
    uint8_t red, green, blue;
};

constexpr Rgb panel_grey{64, 64, 64};
constexpr Rgb legend_grey{208, 208, 208};
constexpr Rgb transparent_black{0, 0, 0};
constexpr Rgb marker_yellow{255, 208, 0};

// Little-endian, as BMP headers are.
void put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// BMP palette entries are stored blue, green, red, then a zero byte.
void put_colour(std::vector<uint8_t>& out, Rgb c) { out.insert(out.end(), {c.blue, c.green, c.red, 0}); }

// Two colours: paper (index 0) and ink (index 1); rows bottom-up, each padded to four
// bytes.
std::vector<uint8_t> one_bit_bmp(const Canvas& canvas, Rgb paper, Rgb ink) {
    constexpr uint32_t file_header_bytes = 14;
    constexpr uint32_t info_header_bytes = 40;
    constexpr uint32_t palette_bytes = 2 * 4;
    constexpr uint32_t pixels_per_metre = 2835;  // 72 dpi
    const PixelSize size = canvas.size();
    // Rows of 1-bit pixels are padded to whole 32-bit words: a width of 25 takes 4 bytes and a
    // width of 40 takes 8.
    const auto row_bytes = static_cast<uint32_t>((size.width + 31) / 32 * 4);
    const uint32_t pixel_bytes = row_bytes * static_cast<uint32_t>(size.height);
    // 14 + 40 + 8 = 62 bytes come before the first pixel row.
    const uint32_t pixels_at = file_header_bytes + info_header_bytes + palette_bytes;

    std::vector<uint8_t> out;
    out.reserve(pixels_at + pixel_bytes);
    out.push_back('B');
    out.push_back('M');
    put32(out, pixels_at + pixel_bytes);
    out.insert(out.end(), std::begin(placeholder_mark), std::end(placeholder_mark));
    put32(out, pixels_at);
    put32(out, info_header_bytes);
    put32(out, static_cast<uint32_t>(size.width));
    // A positive height marks the rows as stored bottom-up, which is why the loop below starts at
    // the last row.
    put32(out, static_cast<uint32_t>(size.height));
    put16(out, 1);  // planes
    put16(out, 1);  // bits per pixel
    put32(out, 0);  // uncompressed
    put32(out, pixel_bytes);
    put32(out, pixels_per_metre);
    put32(out, pixels_per_metre);
    put32(out, 2);  // colours used
    put32(out, 2);  // colours important
    put_colour(out, paper);
    put_colour(out, ink);
    for (int32_t y = size.height - 1; y >= 0; --y) {
        std::vector<uint8_t> row(row_bytes, 0);
        for (int32_t x = 0; x < size.width; ++x) {
            // Bit 7 of each byte is the leftmost of its eight pixels.
            if (canvas.inked(x, y)) row[static_cast<size_t>(x / 8)] |= static_cast<uint8_t>(0x80 >> (x % 8));
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

}  // namespace

PixelSize placeholder_size(const host::BitmapUse& use) {
    // A background is sized to cover its whole gauge; any other image takes the size of the one
    // element that names it.
    if (is_background(use)) return background_size(*use.gauge);
    return element_size(*use.gauge->elements[use.element]);
}

std::vector<uint8_t> placeholder_bitmap(const host::BitmapUse& use) {
    Canvas canvas(placeholder_size(use));
    canvas.frame();
    canvas.number(use.id);
    // Palette index 0 is paper and 1 is ink: grey legend on panel grey for a background, yellow on
    // black for every other image.
    if (is_background(use)) return one_bit_bmp(canvas, panel_grey, legend_grey);
    return one_bit_bmp(canvas, transparent_black, marker_yellow);
}

bool is_placeholder(const std::vector<uint8_t>& file) {
    // The length test keeps the mark's four bytes, from offset 6 to 9, inside the file before they
    // are compared.
    return file.size() > placeholder_mark_at + sizeof placeholder_mark && file[0] == 'B' && file[1] == 'M' &&
           std::equal(std::begin(placeholder_mark), std::end(placeholder_mark),
                      file.begin() + placeholder_mark_at);
}

}  // namespace zentavio::tools
