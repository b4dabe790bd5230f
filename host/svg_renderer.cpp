/*
 * Renders the host's panel windows as one SVG document, with the open windows stacked top to
 * bottom, each under a title bar. Gauges sit where the panel configuration places them or flow in
 * rows, and their elements are drawn from the host's current values over bitmaps loaded by
 * resource id. A Renderer first lays out each open window, then draws it into a body string while
 * it notes every bitmap id it draws. Only after that does it emit the definitions (the
 * transparency filter and one image per noted id) ahead of the body. BitmapLibrary caches the
 * outcome of each id's file read, failures included, and needle_angle turns a needle's value into
 * a rotation through its nonlinearity table.
 */
#include "host/svg_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <set>

namespace zentavio::host {

namespace {

// Bounds the walk of a gauge's mouse-rectangle list: at most 4096 entries are read even if no end
// marker comes.
constexpr size_t max_mouse_entries = 4096;  // a list without its terminator is not walked forever
// A needle's nonlinearity count is clamped to this, so a large count never reads more than 256
// entries.
constexpr int32_t max_nonlinearity_entries = 256;
constexpr double title_bar = 20.0;
constexpr double window_gap = 12.0;
// Gauges with no position (all/only layouts) are placed left to right, and a new row starts once
// this width would be passed.
constexpr double flow_row_width = 1280.0;  // all/only layouts: gauges in rows this wide
constexpr double missing_width = 32.0, missing_height = 16.0;

// --- Text --------------------------------------------------------------------------------

std::string number(double v) {
    // NaN and infinities print as "0", so the SVG never holds a non-numeric coordinate.
    if (!std::isfinite(v)) return "0";
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", v);
    std::string s = text;
    while (s.back() == '0') s.pop_back();
    // "%.3f" always prints a point, so trimming zeros stops there at the latest: 2.5 gives
    // "2.500", then "2.5"; 3.0 gives "3.000", then "3." and finally "3".
    if (s.back() == '.') s.pop_back();
    // A small negative such as -0.0004 prints "-0.000" and trims to "-0", which is written as "0".
    return s == "-0" ? "0" : s;
}

// The module's texts are 8-bit (Windows ANSI): each byte as its Latin-1 character;
// control characters are left out, the XML specials escaped.
std::string xml_text(std::string_view text) {
    std::string out;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default:
                // Control bytes (below 0x20, and 0x7F) are dropped because XML 1.0 allows almost
                // none of them.
                if (c < 0x20 || c == 0x7F) break;
                if (c < 0x80) {
                    out += static_cast<char>(c);
                } else {
                    // Each byte from 0x80 up is the Latin-1 code point of the same value, written
                    // as two UTF-8 bytes: 0xE9 becomes 0xC3 0xA9.
                    out += static_cast<char>(0xC0 | (c >> 6));
                    out += static_cast<char>(0x80 | (c & 0x3F));
                }
        }
    }
    return out;
}

std::string base64(const std::vector<uint8_t>& bytes) {
    static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Every 3 input bytes become 4 characters, rounded up: 5 bytes reserve 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t left = bytes.size() - i;
        // Packs up to three bytes into 24 bits, with bytes past the end read as zero.
        const uint32_t n = static_cast<uint32_t>(bytes[i]) << 16 | (left > 1 ? static_cast<uint32_t>(bytes[i + 1]) << 8 : 0) |
                           (left > 2 ? bytes[i + 2] : 0);
        out += alphabet[(n >> 18) & 63];
        out += alphabet[(n >> 12) & 63];
        // A final group of 1 byte ends in "==" and one of 2 bytes in "=", as standard base64 pads.
        out += left > 1 ? alphabet[(n >> 6) & 63] : '=';
        out += left > 2 ? alphabet[n & 63] : '=';
    }
    return out;
}

// Windows RGB (0x00BBGGRR) as "#rrggbb".
std::string colour(uint32_t rgb) {
    char text[8];
    // The low byte is red: 0x000000FF prints "#ff0000", and 0x00FF0000 prints "#0000ff".
    std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
    return text;
}

std::string hex(uint32_t n) {
    char text[12];
    std::snprintf(text, sizeof text, "0x%08X", n);
    return text;
}

// Maps the module's cursor codes to CSS cursors. Any code not listed gets the default arrow.
const char* cursor_style(int32_t cursor) {
    switch (cursor) {
        case CURSOR_HAND: return "pointer";
        case CURSOR_UPARROW: return "n-resize";
        case CURSOR_DOWNARROW: return "s-resize";
        default: return "default";
    }
}

// Reads a little-endian 32-bit value. The caller must make sure that at + 3 lies inside the
// buffer.
uint32_t le32(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 | static_cast<uint32_t>(b[at + 2]) << 16 |
           static_cast<uint32_t>(b[at + 3]) << 24;
}

double degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

// --- Layout ------------------------------------------------------------------------------

struct GaugeBox {
    // Points into the PanelWindowView that render() holds, so a box is valid only during that
    // call.
    const PlacedGauge* placed = nullptr;
    double x = 0, y = 0;  // in the window, below its title bar
    double scale = 1.0;
    double width = 0, height = 0;  // drawn size
};

// The gauges' boxes in the window's drawing order, plus the extent they cover.
struct WindowBox {
    const PanelWindowView* window = nullptr;
    std::vector<GaugeBox> gauges{};
    double width = 0, height = 0;  // without the title bar
};

// Built for a single render_svg call. used_ fills while the body is drawn, which is why the
// definitions are written last yet placed first.
class Renderer {
public:
    Renderer(const Host& host, BitmapLibrary& bitmaps, const SvgOptions& options)
        : host_(host), bitmaps_(bitmaps), options_(options) {}

    std::string render() {
        // The window views are copies held here: every WindowBox and GaugeBox points into this
        // vector.
        const std::vector<PanelWindowView> windows = host_.panel_windows();
        std::string body;
        double top = 0, width = 0;
        for (const PanelWindowView& w : windows) {
            // Closed windows take no space at all.
            if (!w.open) continue;
            const WindowBox box = lay_out(w);
            draw_window(body, box, top);
            // Each window takes its title bar, its height and a gap. Windows 100 and 50 high sit
            // at tops 0 and 132, top ends at 214, and the trailing gap removed gives a height of
            // 202.
            top += title_bar + box.height + window_gap;
            width = std::max(width, box.width);
        }
        // With no open window, top stays 0 and the document is 0 by 0.
        const double height = std::max(top - window_gap, 0.0);
        std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\"";
        svg += " width=\"" + number(width) + "\" height=\"" + number(height) + "\" viewBox=\"0 0 " + number(width) +
               " " + number(height) + "\" font-family=\"Courier New, monospace\">\n";
        // definitions() reads used_, which only drawing the body has filled.
        svg += definitions();
        svg += body;
        svg += "</svg>\n";
        return svg;
    }

private:
    // --- Where things go ------------------------------------------------------------------

    // A gauge's background sets its size; the panel configuration's width scales it.
    GaugeBox natural_box(const PlacedGauge& p) {
        GaugeBox b;
        b.placed = &p;
        // Element 0 is the gauge's root, and its bitmap is taken as the gauge's face.
        const ELEMENT_HEADER* root = p.gauge->elements.empty() ? nullptr : p.gauge->elements[0];
        const Bitmap* background = root ? bitmaps_.find(root->resource_id) : nullptr;
        // Without a face bitmap, the header's size_x_mm is used for both sides, making a square.
        // Either side is at least 1, so the scale never divides by zero.
        double w = background ? background->width : p.gauge->header->size_x_mm;
        double h = background ? background->height : w;
        w = std::max(w, 1.0);
        h = std::max(h, 1.0);
        // Only a positioned gauge with a configured width is scaled: a 200-wide face given width
        // 100 gets scale 0.5, and its height halves too.
        if (p.positioned && p.width > 0) b.scale = p.width / w;
        b.width = w * b.scale;
        b.height = h * b.scale;
        return b;
    }

    WindowBox lay_out(const PanelWindowView& w) {
        WindowBox box;
        box.window = &w;
        double flow_x = 0, flow_y = 0, row_height = 0;
        for (const PlacedGauge& p : w.gauges) {
            GaugeBox b = natural_box(p);
            if (p.positioned) {
                b.x = p.x;
                b.y = p.y;
            } else {
                // A row wraps only when it already holds a gauge, so a gauge wider than 1280 still
                // gets a row of its own.
                if (flow_x > 0 && flow_x + b.width > flow_row_width) {
                    flow_x = 0;
                    flow_y += row_height;
                    row_height = 0;
                }
                b.x = flow_x;
                b.y = flow_y;
                flow_x += b.width;
                row_height = std::max(row_height, b.height);
            }
            // The window covers every box, positioned or flowed, whether or not its gauge is live,
            // and is at least 160 by 20.
            box.width = std::max(box.width, b.x + b.width);
            box.height = std::max(box.height, b.y + b.height);
            box.gauges.push_back(b);
        }
        box.width = std::max(box.width, 160.0);
        box.height = std::max(box.height, 20.0);
        return box;
    }

    // --- Windows and gauges ---------------------------------------------------------------

    void draw_window(std::string& out, const WindowBox& box, double top) {
        const PanelWindowView& w = *box.window;
        // A window with no title is labelled "window " followed by its id.
        const std::string title = w.title.empty() ? "window " + std::to_string(w.id) : w.title;
        out += "<g class=\"window\" data-window=\"" + std::to_string(w.id) + "\" transform=\"translate(0," +
               number(top) + ")\">\n";
        out += "<rect class=\"frame\" x=\"0\" y=\"0\" width=\"" + number(box.width) + "\" height=\"" +
               number(title_bar + box.height) + "\" fill=\"#202226\" stroke=\"#808080\"/>\n";
        out += "<text class=\"title\" x=\"6\" y=\"14\" font-size=\"13\" fill=\"#e0e0e0\">" + xml_text(title) +
               "</text>\n";
        out += "<g transform=\"translate(0," + number(title_bar) + ")\">\n";
        for (const GaugeBox& g : box.gauges) {
            // A gauge that is not live keeps its place in the layout but draws nothing.
            if (g.placed->live) draw_gauge(out, g);
        }
        out += "</g>\n</g>\n";
    }

    void draw_gauge(std::string& out, const GaugeBox& box) {
        const GaugeEntry& g = *box.placed->gauge;
        out += "<g class=\"gauge\" data-gauge=\"" + xml_text(g.name) + "\" transform=\"translate(" + number(box.x) +
               "," + number(box.y) + ") scale(" + number(box.scale) + ")\">\n";
        // The simulator draws a gauge inside its own box: a sprite's texture or a needle
        // larger than the face is cut at the edge.
        const std::string clip = "zv-gauge-" + std::to_string(g.index);
        // The clip is inside the scale transform, so it uses the unscaled size (drawn size divided
        // by scale).
        out += "<clipPath id=\"" + clip + "\"><rect x=\"0\" y=\"0\" width=\"" + number(box.width / box.scale) +
               "\" height=\"" + number(box.height / box.scale) + "\"/></clipPath>\n<g clip-path=\"url(#" + clip + ")\">\n";
        for (size_t k = 0; k < g.elements.size(); ++k) {
            const ELEMENT_HEADER& e = *g.elements[k];
            // Hidden elements are skipped, but k still counts them, so data-element matches the
            // host's element index.
            if (e.image_flags & IMAGE_HIDDEN) continue;
            draw_element(out, g, k, e);
        }
        out += "</g>\n";
        // Click areas come after the clipped group, so they lie above every element and are not
        // clipped.
        draw_click_areas(out, g);
        out += "</g>\n";
    }

    // --- Elements -------------------------------------------------------------------------

    double value(const GaugeEntry& g, size_t k, ValueAxis axis) const {
        // A missing value and a non-finite one both count as 0.
        const double v = host_.value(g.name, k, axis).value_or(0.0);
        return std::isfinite(v) ? v : 0.0;
    }

    static std::string element_attributes(const char* kind, size_t k, const ELEMENT_HEADER& e) {
        std::string a = " class=\"" + std::string(kind) + "\" data-element=\"" + std::to_string(k) + "\"";
        // Elements drawn with transparency use the filter from definitions(), which makes black
        // see-through.
        if (e.image_flags & IMAGE_USE_TRANSPARENCY) a += " filter=\"url(#zv-transparent)\"";
        return a;
    }

    void draw_element(std::string& out, const GaugeEntry& g, size_t k, const ELEMENT_HEADER& e) {
        switch (e.element_type) {
            // Static images and icons take no value and sit at their position.
            case ELEMENT_KIND_STATIC_IMAGE:
            case ELEMENT_KIND_ICON:
                image(out, e.resource_id, e.position.x, e.position.y, element_attributes("image", k, e));
                break;
            // The element_type tag picks the record type whose leading header e is.
            case ELEMENT_KIND_NEEDLE: draw_needle(out, g, k, reinterpret_cast<const ELEMENT_NEEDLE&>(e)); break;
            case ELEMENT_KIND_STRING: draw_string(out, g, k, reinterpret_cast<const ELEMENT_STRING&>(e)); break;
            case ELEMENT_KIND_SLIDER: draw_slider(out, g, k, reinterpret_cast<const ELEMENT_SLIDER&>(e)); break;
            case ELEMENT_KIND_MOVING_IMAGE:
                draw_moving_image(out, g, k, reinterpret_cast<const ELEMENT_MOVING_IMAGE&>(e));
                break;
            case ELEMENT_KIND_SPRITE: draw_sprite(out, g, k, reinterpret_cast<const ELEMENT_SPRITE&>(e)); break;
            default: break;
        }
    }

    // The bitmap at (x, y), or a labelled box where it has no file.
    void image(std::string& out, int32_t id, double x, double y, const std::string& attributes,
               const std::string& transform = {}) {
        const std::string t = transform.empty() ? "" : " transform=\"" + transform + "\"";
        // find() loads and caches the bitmap. The id is noted so that definitions() emits the
        // image that this use references.
        if (bitmaps_.find(id)) {
            used_.insert(id);
            out += "<use" + attributes + " xlink:href=\"#zv-bitmap-" + std::to_string(id) + "\" x=\"" + number(x) +
                   "\" y=\"" + number(y) + "\"" + t + "/>\n";
            return;
        }
        // A bitmap with no file shows as a 32 by 16 magenta outline labelled with its id.
        out += "<g" + attributes + t + "><rect x=\"" + number(x) + "\" y=\"" + number(y) + "\" width=\"" +
               number(missing_width) + "\" height=\"" + number(missing_height) +
               "\" fill=\"none\" stroke=\"#ff00ff\"/><text x=\"" + number(x + 2) + "\" y=\"" + number(y + 12) +
               "\" font-size=\"10\" fill=\"#ff00ff\">" + std::to_string(id) + "</text></g>\n";
    }

    void draw_needle(std::string& out, const GaugeEntry& g, size_t k, const ELEMENT_NEEDLE& n) {
        const ELEMENT_HEADER& e = n.header;
        // The needle turns about its position. Its bitmap is drawn at position minus offset, so
        // the offset point of the bitmap lands on the pivot.
        const double angle = needle_angle(n, value(g, k, ValueAxis::value));
        const std::string rotation = "rotate(" + number(angle) + " " + number(e.position.x) + " " +
                                     number(e.position.y) + ")";
        image(out, e.resource_id, e.position.x - e.offset.x, e.position.y - e.offset.y,
              element_attributes("needle", k, e), rotation);
    }

    void draw_string(std::string& out, const GaugeEntry& g, size_t k, const ELEMENT_STRING& s) {
        const ELEMENT_HEADER& e = s.header;
        // Negative sizes become 0. The text is centred in the box at 80% of its height.
        const double w = std::max(s.size.x, 0), h = std::max(s.size.y, 0);
        out += "<g class=\"string\" data-element=\"" + std::to_string(k) + "\"><rect x=\"" + number(e.position.x) +
               "\" y=\"" + number(e.position.y) + "\" width=\"" + number(w) + "\" height=\"" + number(h) +
               "\" fill=\"" + colour(s.bg_color) + "\"/>";
        out += "<text x=\"" + number(e.position.x + w / 2) + "\" y=\"" + number(e.position.y + h / 2) +
               "\" text-anchor=\"middle\" dominant-baseline=\"central\" font-size=\"" + number(h * 0.8) +
               "\" fill=\"" + colour(s.fg_color) + "\">" + xml_text(host_.text(g.name, k)) + "</text></g>\n";
    }

    void draw_slider(std::string& out, const GaugeEntry& g, size_t k, const ELEMENT_SLIDER& s) {
        const ELEMENT_HEADER& e = s.header;
        // A slider moves by value times the axis scale in pixels from its position, with no
        // clamping.
        const double x = e.position.x + value(g, k, ValueAxis::x) * s.x.scale;
        const double y = e.position.y + value(g, k, ValueAxis::y) * s.y.scale;
        image(out, e.resource_id, x, y, element_attributes("slider", k, e));
    }

    // The strip slides behind a window the size of its companion bitmap (its mask), by
    // the share of each axis's range that the value covers; a value beyond the range
    // stops at its end.
    void draw_moving_image(std::string& out, const GaugeEntry& g, size_t k, const ELEMENT_MOVING_IMAGE& m) {
        const ELEMENT_HEADER& e = m.header;
        const Bitmap* strip = bitmaps_.find(e.resource_id);
        if (!strip) {
            image(out, e.resource_id, e.position.x, e.position.y, element_attributes("moving-image", k, e));
            return;
        }
        const Bitmap* mask = bitmaps_.find(e.resource_id + 1);
        // The visible window is the mask's size, but never more than the strip. With no mask, the
        // whole strip shows and no shift is possible.
        const double window_w = mask ? std::min(mask->width, strip->width) : strip->width;
        const double window_h = mask ? std::min(mask->height, strip->height) : strip->height;
        auto shift = [&](const ELEMENT_AXIS& axis, ValueAxis which, double travel) {
            // An axis whose maximum is not above its minimum (NaN included) does not shift.
            if (!(axis.maximum > axis.minimum)) return 0.0;
            // Axis 0 to 100 with value 25, a strip 400 wide and a window 100 wide: travel 300,
            // share 0.25, dx 75, so the strip is drawn 75 to the left and its part from 75 to 175
            // shows.
            const double share = (std::clamp(value(g, k, which), axis.minimum, axis.maximum) - axis.minimum) /
                                 (axis.maximum - axis.minimum);
            return share * travel;
        };
        const double dx = shift(m.x, ValueAxis::x, strip->width - window_w);
        const double dy = shift(m.y, ValueAxis::y, strip->height - window_h);
        // The id carries gauge index and element index, so each moving image gets its own clip.
        const std::string clip = "zv-clip-" + std::to_string(g.index) + "-" + std::to_string(k);
        out += "<clipPath id=\"" + clip + "\"><rect x=\"" + number(e.position.x) + "\" y=\"" + number(e.position.y) +
               "\" width=\"" + number(window_w) + "\" height=\"" + number(window_h) + "\"/></clipPath>";
        out += "<g clip-path=\"url(#" + clip + ")\">";
        image(out, e.resource_id, e.position.x - dx, e.position.y - dy, element_attributes("moving-image", k, e));
        out += "</g>\n";
    }

    // The texture's centre sits at the element's position plus its texture centre; the
    // texture turns about it by the rotation, shifts along its own axes and is scaled.
    void draw_sprite(std::string& out, const GaugeEntry& g, size_t k, const ELEMENT_SPRITE& s) {
        const ELEMENT_HEADER& e = s.header;
        const Bitmap* texture = bitmaps_.find(e.resource_id);
        const double w = texture ? texture->width : missing_width, h = texture ? texture->height : missing_height;
        // The pivot and centre of the texture is its position plus offset.
        const double cx = e.position.x + e.offset.x, cy = e.position.y + e.offset.y;
        const double turn = value(g, k, ValueAxis::rotation) * s.rotation.scale;
        const double dx = value(g, k, ValueAxis::x) * s.x.scale, dy = value(g, k, ValueAxis::y) * s.y.scale;
        // A non-finite texture scale is drawn as 1.
        const double sx = std::isfinite(s.texture_scale_x) ? s.texture_scale_x : 1.0;
        const double sy = std::isfinite(s.texture_scale_y) ? s.texture_scale_y : 1.0;
        // SVG applies these transforms from the right: the texture, centred on the origin, is
        // scaled, shifted along its own axes, rotated, then moved to the centre.
        const std::string transform = "translate(" + number(cx) + " " + number(cy) + ") rotate(" + number(turn) +
                                      ") translate(" + number(dx) + " " + number(dy) + ") scale(" + number(sx) + " " +
                                      number(sy) + ")";
        image(out, e.resource_id, -w / 2, -h / 2, element_attributes("sprite", k, e), transform);
    }

    // --- Click areas ----------------------------------------------------------------------

    void draw_click_areas(std::string& out, const GaugeEntry& g) {
        // The list ends at MOUSE_RECT_EOL, or after max_mouse_entries entries, or at once if the
        // header has none.
        const MOUSERECT* r = g.header->mouse_rect;
        std::string tooltip;
        uint32_t parent_help = 0;
        for (size_t i = 0; r && i < max_mouse_entries && r[i].rect_type != MOUSE_RECT_EOL; ++i) {
            const MOUSERECT& m = r[i];
            switch (m.rect_type) {
                // A parent entry starts a new group: its help id becomes the children's default,
                // and the previous tooltip no longer applies.
                case MOUSE_RECT_PARENT:
                    parent_help = m.help_id;
                    tooltip.clear();
                    break;
                case MOUSE_RECT_TOOLTIP_TEXT:
                    if (m.mouse_function.tooltip_text) tooltip = m.mouse_function.tooltip_text;
                    break;
                case MOUSE_RECT_CHILD:
                    // A child's own help id wins; otherwise the one from the latest parent
                    // applies.
                    draw_click_area(out, g, i, m, tooltip, m.help_id ? m.help_id : parent_help);
                    break;
                default: break;
            }
        }
    }

    void draw_click_area(std::string& out, const GaugeEntry& g, size_t i, const MOUSERECT& m,
                         const std::string& tooltip, uint32_t help_id) {
        const PIXBOX& b = m.relative_box;
        // data-area is the entry's index in the whole list, counting parent and tooltip entries as
        // well.
        out += "<rect class=\"click-area\" data-gauge=\"" + xml_text(g.name) + "\" data-area=\"" + std::to_string(i) +
               "\" data-flags=\"" + hex(m.mouse_flags) + "\" x=\"" + number(b.x) + "\" y=\"" + number(b.y) +
               "\" width=\"" + number(b.width) + "\" height=\"" + number(b.height) + "\" fill=\"transparent\"";
        // Click areas stay invisible unless outlining is asked for.
        if (options_.outline_click_areas) out += " stroke=\"#00e0ff\" stroke-dasharray=\"3 2\"";
        out += " style=\"cursor:" + std::string(cursor_style(m.cursor)) + "\">";
        std::string title = tooltip;
        // A tooltip "Gear" with help id 42 becomes the title "Gear (help id 42)". A help id of 0
        // adds nothing.
        if (help_id != 0) {
            // Appended piece by piece: GCC 12 at -O3 warns falsely of the concatenation.
            if (!title.empty()) title += ' ';
            title += "(help id ";
            title += std::to_string(help_id);
            title += ')';
        }
        if (!title.empty()) out += "<title>" + xml_text(title) + "</title>";
        out += "</rect>\n";
    }

    // --- Definitions ---------------------------------------------------------------------

    // Images with transparency leave black out.
    std::string definitions() {
        // Alpha becomes 255 times (R + G + B), clamped to 1, so any pixel with a non-zero channel
        // is opaque and only pure black vanishes.
        std::string d = "<defs>\n<filter id=\"zv-transparent\" color-interpolation-filters=\"sRGB\">"
                        "<feColorMatrix type=\"matrix\" values=\"1 0 0 0 0  0 1 0 0 0  0 0 1 0 0  255 255 255 0 0\"/>"
                        "</filter>\n";
        for (const int32_t id : used_) {
            // Each id in used_ was found by find() while the body was drawn, and the cache gives
            // back that same entry.
            const Bitmap& b = *bitmaps_.find(id);
            // With no prefix, the whole BMP file is embedded as a data URI; otherwise the image
            // links to prefix + id + ".bmp".
            const std::string href = options_.linked_bitmaps_prefix.empty()
                                         ? "data:image/bmp;base64," + base64(b.bytes)
                                         : options_.linked_bitmaps_prefix + std::to_string(id) + ".bmp";
            d += "<image id=\"zv-bitmap-" + std::to_string(id) + "\" width=\"" + std::to_string(b.width) +
                 "\" height=\"" + std::to_string(b.height) + "\" preserveAspectRatio=\"none\" xlink:href=\"" + href +
                 "\"/>\n";
        }
        return d + "</defs>\n";
    }

    const Host& host_;
    BitmapLibrary& bitmaps_;
    const SvgOptions& options_;
    std::set<int32_t> used_;
};

}  // namespace

std::string shipped_bitmaps_folder() {
    // A non-empty ZENTAVIO_BITMAPS variable overrides the built-in folder.
    if (const char* path = std::getenv("ZENTAVIO_BITMAPS"); path && *path) return path;
    return ZV_SHIPPED_BITMAPS;
}

std::optional<Bitmap> read_bitmap(std::vector<uint8_t> bytes) {
    // The 14-byte file header plus the smallest info header (12 bytes) is the least that can be
    // read.
    constexpr size_t core_header_end = 14 + 12;
    if (bytes.size() < core_header_end || bytes[0] != 'B' || bytes[1] != 'M') return std::nullopt;
    // The info header's size at offset 14 tells which header follows.
    const uint32_t info_size = le32(bytes, 14);
    Bitmap b;
    if (info_size == 12) {  // the old core header: 16-bit sizes
        // The core header keeps width and height as 16-bit values at offsets 18 and 20.
        b.width = bytes[18] | bytes[19] << 8;
        b.height = bytes[20] | bytes[21] << 8;
    } else if (info_size >= 40 && bytes.size() >= 14 + 40) {
        b.width = static_cast<int32_t>(le32(bytes, 18));
        const auto height = static_cast<int32_t>(le32(bytes, 22));
        // INT32_MIN has no positive counterpart, so it becomes 0 and is refused below.
        b.height = height == INT32_MIN ? 0 : std::abs(height);  // negative: stored top-down
    } else {
        return std::nullopt;
    }
    // Sides are limited to 1 to 16384, so a broken header cannot announce a huge image.
    constexpr int32_t largest_side = 16384;
    if (b.width <= 0 || b.height <= 0 || b.width > largest_side || b.height > largest_side) return std::nullopt;
    // The whole file is kept, because the SVG embeds the bytes unchanged.
    b.bytes = std::move(bytes);
    return b;
}

const Bitmap* BitmapLibrary::find(int32_t id) {
    auto it = cache_.find(id);
    if (it == cache_.end()) {
        std::optional<Bitmap> bitmap;
        // Ids of 0 or below are never looked for on disk and are cached as absent.
        if (id > 0) {
            std::ifstream in(std::filesystem::path(folder_) / (std::to_string(id) + ".bmp"), std::ios::binary);
            if (in) bitmap = read_bitmap({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
        }
        // Failed reads are cached as empty entries, so a missing or unreadable file is tried once
        // per library.
        it = cache_.emplace(id, std::move(bitmap)).first;
    }
    return it->second ? &*it->second : nullptr;
}

// Lists every element's bitmap id except strings', plus the mask id (id + 1) of each moving image,
// across every gauge, live or not, without duplicates and in ascending order.
std::vector<int32_t> bitmap_ids(const Host& host) {
    std::set<int32_t> ids;
    for (const GaugeEntry& g : host.gauges()) {
        for (const ELEMENT_HEADER* e : g.elements) {
            if (e->element_type == ELEMENT_KIND_STRING) continue;
            ids.insert(e->resource_id);
            if (e->element_type == ELEMENT_KIND_MOVING_IMAGE) ids.insert(e->resource_id + 1);
        }
    }
    return {ids.begin(), ids.end()};
}

std::string render_svg(const Host& host, BitmapLibrary& bitmaps, const SvgOptions& options) {
    // A fresh Renderer per call, so used_ starts empty each time.
    return Renderer(host, bitmaps, options).render();
}

double needle_angle(const ELEMENT_NEEDLE& needle, double value) {
    // A null table or a count of 0 or less means no table.
    const int32_t count = std::min(needle.nonlinearity_count, max_nonlinearity_entries);
    // With no table, the value is taken as degrees. fmod keeps the sign: 370 gives 10, and -30
    // stays -30.
    if (!needle.nonlinearity || count <= 0) return std::isfinite(value) ? std::fmod(value, 360.0) : 0.0;
    const NONLINEARITY* table = needle.nonlinearity;
    const PIXPOINT pivot = needle.header.position;
    // Each entry's direction, unwound so that the needle sweeps the short way from one
    // entry to the next.
    std::vector<double> angle(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        // Each entry's direction from the pivot, with y growing downwards, the same sense in which
        // rotate() turns.
        const double a = degrees(std::atan2(table[i].pt.y - pivot.y, table[i].pt.x - pivot.x));
        if (i == 0) {
            angle[0] = a;
            continue;
        }
        const double before = angle[static_cast<size_t>(i) - 1];
        // Unwinding keeps neighbours within 180 degrees: after 170, an entry at -170 becomes 190,
        // not -170.
        angle[static_cast<size_t>(i)] = before + std::remainder(a - before, 360.0);
    }
    // NaN matches no segment and points at the first entry.
    if (std::isnan(value)) return angle[0];
    for (int32_t i = 0; i + 1 < count; ++i) {
        const double v0 = table[i].value, v1 = table[i + 1].value;
        // Segments may rise or fall. The first one that holds the value decides.
        const bool within = (v0 <= value && value <= v1) || (v1 <= value && value <= v0);
        if (!within) continue;
        // Equal values on both ends would divide by zero, so the first end's angle is used.
        if (v0 == v1) return angle[static_cast<size_t>(i)];
        // Values 0 and 100 with angles 0 and 90: value 25 gives share 0.25 and 22.5 degrees.
        const double share = (value - v0) / (v1 - v0);
        return angle[static_cast<size_t>(i)] + share * (angle[static_cast<size_t>(i) + 1] - angle[static_cast<size_t>(i)]);
    }
    // Beyond the table: at the end nearer to the value.
    const double first = table[0].value, last = table[count - 1].value;
    // The table may run either way: with values 0 to 100, 150 is beyond the last entry and -5
    // falls back to the first.
    const bool beyond_last = first <= last ? value > last : value < last;
    return beyond_last ? angle.back() : angle.front();
}

}  // namespace zentavio::host
