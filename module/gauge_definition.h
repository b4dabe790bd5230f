// Gauge definitions that read like their tables.
//
// A gauge is written once, in its system's file:
//
//     ZV_GAUGE(elec_mas_sw_tz,
//              {.width_mm = 120, .callback = on_pre_update([](GAUGEHDR& g) { show_master_knob(g); })},
//              elements({
//                  background(848),
//                  icon(1056, {35, 26}, transparent | hidden),
//                  ...
//              }),
//              areas({
//                  area({3, 5, 37, 50}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { move_switch(state.master_switch_pos, 1); }),
//                  ...
//              }));
//
// The helpers build the static records the host reads: the gauge header, the elements
// (root first, then the chain in the order given) with their child lists linked, and
// the mouse-area list (parent, tooltip, click areas, end of parent, terminator).
// Callbacks are captureless lambdas (an element callback may take the element; a mouse
// callback nothing, the flags, or the point and the flags); small adapters turn them
// into the host's callback signatures. Element k of a gauge is the k-th entry of its
// `elements` list.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "module/elements.h"
#include "module/gauges.h"

namespace zentavio {

// --- Callback adapters ------------------------------------------------------------

namespace detail {

template <class F>
concept Stateless = std::is_empty_v<F> && std::is_default_constructible_v<F>;

template <Stateless F>
double ZV_CALL element_adapter(ELEMENT_HEADER* element) {
    if constexpr (std::is_invocable_v<F, ELEMENT_HEADER&>) {
        return static_cast<double>(F{}(*element));
    } else {
        return static_cast<double>(F{}());
    }
}

template <Stateless F>
int32_t ZV_CALL mouse_adapter(PIXPOINT* point, uint32_t flags) {
    if constexpr (std::is_invocable_v<F, PIXPOINT, uint32_t>) {
        F{}(point ? *point : PIXPOINT{}, flags);
    } else if constexpr (std::is_invocable_v<F, uint32_t>) {
        F{}(flags);
    } else {
        F{}();
    }
    return 0;
}

// The simulator calls a gauge's callback through the gauge's header, which it hands
// over: the header is there, and is not tested again on every cycle.
template <Stateless F>
void ZV_CALL pre_update_adapter(GAUGEHDR* gauge, int32_t service, uintptr_t) {
    if (service != PANEL_SERVICE_PRE_UPDATE) return;
    static constinit ChainIndex elements;
    const ChainIndexInUse in_use(elements, *gauge);
    F{}(*gauge);
}

template <Stateless F>
void ZV_CALL root_pre_update_adapter(GAUGEHDR* gauge, int32_t service, uintptr_t) {
    if (service != PANEL_SERVICE_PRE_UPDATE) return;
    F{}(*gauge);
}

template <Stateless F>
void ZV_CALL service_adapter(GAUGEHDR* gauge, int32_t service, uintptr_t extra) {
    static constinit ChainIndex elements;
    const ChainIndexInUse in_use(elements, *gauge);
    F{}(*gauge, service, extra);
}

inline void ZV_CALL ignore_services(GAUGEHDR*, int32_t, uintptr_t) {}

}  // namespace detail

// An element update callback from a lambda returning the value, taking the element or not.
template <detail::Stateless F>
constexpr ELEMENT_CALLBACK element_callback(F) {
    return &detail::element_adapter<F>;
}
constexpr ELEMENT_CALLBACK element_callback(ELEMENT_CALLBACK callback) { return callback; }
constexpr ELEMENT_CALLBACK element_callback(std::nullptr_t) { return nullptr; }

// A mouse callback from a lambda taking nothing, the flags, or the point and the flags.
template <detail::Stateless F>
constexpr MOUSE_FUNCTION mouse_action(F) {
    return &detail::mouse_adapter<F>;
}
constexpr MOUSE_FUNCTION mouse_action(MOUSE_FUNCTION callback) { return callback; }

// A gauge callback that acts on the pre-update service only (most gauges).
template <detail::Stateless F>
constexpr GAUGE_CALLBACK on_pre_update(F) {
    return &detail::pre_update_adapter<F>;
}

// The same for a gauge whose callback shows or hides its root only (element 0, reached
// without an index): no chain index is set up for it.
template <detail::Stateless F>
constexpr GAUGE_CALLBACK on_pre_update_of_root(F) {
    return &detail::root_pre_update_adapter<F>;
}

// A gauge callback that sees every service (gauge, service id, extra value).
template <detail::Stateless F>
constexpr GAUGE_CALLBACK on_services(F) {
    return &detail::service_adapter<F>;
}

// A gauge callback that exists and does nothing.
inline constexpr GAUGE_CALLBACK does_nothing = &detail::ignore_services;

// --- Element descriptions -------------------------------------------------------------

// Image flag shorthands as the tables write them.
inline constexpr uint32_t transparent = IMAGE_USE_TRANSPARENCY;
inline constexpr uint32_t erase = IMAGE_USE_ERASE;
inline constexpr uint32_t bright = IMAGE_USE_BRIGHT;
inline constexpr uint32_t filtered = IMAGE_BILINEAR_FILTER;
inline constexpr uint32_t luminous = IMAGE_USE_LUMINOUS;
inline constexpr uint32_t hidden = IMAGE_HIDDEN;

// "No source variable" on an element.
inline constexpr uint32_t no_variable = 0;

struct Axis {
    ELEMENT_CALLBACK callback = nullptr;
    double scale = 0.0;
    double maximum = 0.0;
    uint32_t source_var = no_variable;
};

// An axis of a moving image: offset from the callback, 0..maximum.
template <class F>
constexpr Axis ranged(F value, double maximum) {
    return {.callback = element_callback(value), .maximum = maximum};
}

// An axis of a slider or sprite: the callback's value times the scale.
template <class F>
constexpr Axis scaled(F value, double scale) {
    return {.callback = element_callback(value), .scale = scale};
}

// An axis that does not move.
inline constexpr Axis fixed{};

struct NonlinearityTable {
    const NONLINEARITY* entries = nullptr;
    int32_t count = 0;
};

template <size_t N>
constexpr NonlinearityTable table(const NONLINEARITY (&entries)[N]) {
    return {entries, static_cast<int32_t>(N)};
}

struct StringStyle {
    PIXPOINT size{};
    int32_t chars = 0;
    uint32_t fg_color = 0;
    uint32_t bg_color = 0;
    uint32_t hilite_color = 0;
};

// Windows RGB value, as the string colours are given.
constexpr uint32_t rgb(uint32_t red, uint32_t green, uint32_t blue) {
    return (red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16);
}

// One element as a definition gives it; the gauge definition turns it into its record.
struct ElementSpec {
    ELEMENT_KIND kind = ELEMENT_KIND_STATIC_IMAGE;
    int32_t bitmap = 0;
    PIXPOINT position{};
    PIXPOINT offset{};
    uint32_t flags = 0;
    uint32_t source_var = no_variable;
    ELEMENT_CALLBACK callback = nullptr;  // needles and strings
    NonlinearityTable nonlinearity{};
    int32_t max_degrees_per_second = 0;
    StringStyle text{};
    Axis x{};
    Axis y{};
    Axis rotation{};
    float texture_scale_x = 1.0f;
    float texture_scale_y = 1.0f;
};

// The background of every gauge: a static image at the gauge's origin.
constexpr ElementSpec background(int32_t bitmap, uint32_t flags = transparent) {
    return {.kind = ELEMENT_KIND_STATIC_IMAGE, .bitmap = bitmap, .flags = flags};
}

constexpr ElementSpec icon(int32_t bitmap, PIXPOINT at, uint32_t flags = transparent) {
    return {.kind = ELEMENT_KIND_ICON, .bitmap = bitmap, .position = at, .flags = flags};
}

struct NeedleSpec {
    PIXPOINT pivot{};         // on the gauge
    PIXPOINT bitmap_pivot{};  // in the needle bitmap
    uint32_t flags = transparent | erase;
    NonlinearityTable table{};
    int32_t max_degrees_per_second = 0;
    uint32_t source_var = no_variable;
};

template <class F>
constexpr ElementSpec needle(int32_t bitmap, NeedleSpec described, F value) {
    return {.kind = ELEMENT_KIND_NEEDLE,
            .bitmap = bitmap,
            .position = described.pivot,
            .offset = described.bitmap_pivot,
            .flags = described.flags,
            .source_var = described.source_var,
            .callback = element_callback(value),
            .nonlinearity = described.table,
            .max_degrees_per_second = described.max_degrees_per_second};
}

template <class F>
constexpr ElementSpec text(PIXPOINT at, StringStyle style, F value, uint32_t source_var = no_variable) {
    return {.kind = ELEMENT_KIND_STRING,
            .bitmap = -1,
            .position = at,
            .source_var = source_var,
            .callback = element_callback(value),
            .text = style};
}

constexpr ElementSpec slider(int32_t bitmap, PIXPOINT at, uint32_t flags, Axis x, Axis y) {
    return {.kind = ELEMENT_KIND_SLIDER, .bitmap = bitmap, .position = at, .flags = flags, .x = x, .y = y};
}

constexpr ElementSpec moving_image(int32_t bitmap, PIXPOINT at, uint32_t flags, Axis x, Axis y) {
    return {.kind = ELEMENT_KIND_MOVING_IMAGE, .bitmap = bitmap, .position = at, .flags = flags, .x = x, .y = y};
}

struct SpriteSpec {
    PIXPOINT at{};              // background position
    PIXPOINT texture_centre{};  // offset point
    uint32_t flags = transparent;
    float texture_scale_x = 1.0f;
    float texture_scale_y = 1.0f;
};

constexpr ElementSpec sprite(int32_t bitmap, SpriteSpec described, Axis x, Axis y, Axis rotation) {
    return {.kind = ELEMENT_KIND_SPRITE,
            .bitmap = bitmap,
            .position = described.at,
            .offset = described.texture_centre,
            .flags = described.flags,
            .x = x,
            .y = y,
            .rotation = rotation,
            .texture_scale_x = described.texture_scale_x,
            .texture_scale_y = described.texture_scale_y};
}

// --- Click areas ----------------------------------------------------------------------

struct AreaSpec {
    PIXBOX box{};
    int32_t cursor = CURSOR_NONE;
    uint32_t mouse_flags = MOUSE_LEFTSINGLE;
    MOUSE_FUNCTION callback = nullptr;
};

template <class Action>
constexpr AreaSpec area(PIXBOX box, int32_t cursor, uint32_t mouse_flags, Action action) {
    return {box, cursor, mouse_flags, mouse_action(action)};
}

// --- The gauge ------------------------------------------------------------------------

enum class MouseList : uint8_t {
    present,  // parent, (tooltip), click areas, end of parent, terminator
    absent,   // no mouse-area list at all
};

enum class Layout : uint8_t {
    chain,             // each element's child list holds the next one
    children_of_root,  // every element hangs directly below the root
};

struct GaugeInfo {
    uint32_t width_mm = 0;
    GAUGE_CALLBACK callback = nullptr;
    const char* tooltip = nullptr;
    uint32_t help_id = 0;
    MouseList mouse = MouseList::present;
    Layout layout = Layout::chain;
};

template <size_t N>
constexpr std::array<ElementSpec, N> elements(const ElementSpec (&list)[N]) {
    std::array<ElementSpec, N> out{};
    for (size_t i = 0; i < N; ++i) out[i] = list[i];
    return out;
}

template <size_t M>
constexpr std::array<AreaSpec, M> areas(const AreaSpec (&list)[M]) {
    std::array<AreaSpec, M> out{};
    for (size_t i = 0; i < M; ++i) out[i] = list[i];
    return out;
}

inline constexpr std::array<AreaSpec, 0> no_areas{};

// Storage for any kind of element; the host reaches it through its header.
inline constexpr size_t max_string_bytes = 32;

struct StringElementStorage {
    ELEMENT_STRING record;
    char buffer[max_string_bytes];
};

union AnyElement {
    ELEMENT_HEADER header;
    ELEMENT_STATIC_IMAGE image;
    ELEMENT_NEEDLE needle;
    StringElementStorage string;
    ELEMENT_SLIDER slider;
    ELEMENT_ICON icon;
    ELEMENT_MOVING_IMAGE moving;
    ELEMENT_SPRITE sprite;
};

// Fills one element record from its description.
void build_element(AnyElement& out, const ElementSpec& described, GAUGEHDR& gauge);

// Fills the gauge header's fixed fields (version, name, routines, width, callback).
void build_header(GAUGEHDR& header, const char* name, const GaugeInfo& info,
                  ELEMENT_HEADER** root, MOUSERECT* mouse);

// Fills the mouse list; `out` holds areas.size() + 5 entries.
void build_mouse_list(MOUSERECT* out, const GaugeInfo& info, const AreaSpec* list, size_t count);

template <size_t N, size_t M>
class GaugeDefinition {
public:
    static_assert(N >= 1, "every gauge has its background image");

    GaugeDefinition(GAUGEHDR& header, const char* name, const GaugeInfo& info,
                    const std::array<ElementSpec, N>& described_elements, const std::array<AreaSpec, M>& area_specs) {
        for (size_t i = 0; i < N; ++i) build_element(elements_[i], described_elements[i], header);
        link(info.layout);
        root_ = &elements_[0].header;
        build_mouse_list(mouse_.data(), info, area_specs.data(), M);
        build_header(header, name, info, &root_, info.mouse == MouseList::absent ? nullptr : mouse_.data());
    }
    GaugeDefinition(const GaugeDefinition&) = delete;
    GaugeDefinition& operator=(const GaugeDefinition&) = delete;

private:
    void link(Layout layout) {
        if (N == 1) return;
        if (layout == Layout::children_of_root) {
            for (size_t i = 1; i < N; ++i) child_lists_[i - 1] = &elements_[i].header;
            child_lists_[N - 1] = nullptr;
            elements_[0].header.next_element = &child_lists_[0];
            return;
        }
        for (size_t i = 0; i + 1 < N; ++i) {
            child_lists_[2 * i] = &elements_[i + 1].header;
            child_lists_[2 * i + 1] = nullptr;
            elements_[i].header.next_element = &child_lists_[2 * i];
        }
    }

    ELEMENT_HEADER* root_ = nullptr;
    std::array<AnyElement, N> elements_{};
    std::array<ELEMENT_HEADER*, 2 * N> child_lists_{};
    std::array<MOUSERECT, M + 5> mouse_{};
};

template <size_t N, size_t M>
GaugeDefinition<N, M> define_gauge(GAUGEHDR& header, const char* name, const GaugeInfo& info,
                                   const std::array<ElementSpec, N>& described_elements,
                                   const std::array<AreaSpec, M>& area_specs) {
    return GaugeDefinition<N, M>(header, name, info, described_elements, area_specs);
}

template <size_t N>
GaugeDefinition<N, 0> define_gauge(GAUGEHDR& header, const char* name, const GaugeInfo& info,
                                   const std::array<ElementSpec, N>& described_elements) {
    return GaugeDefinition<N, 0>(header, name, info, described_elements, no_areas);
}

// A whole gauge from one helper, for families of gauges built alike (the window buttons).
template <size_t N, size_t M>
struct GaugeParts {
    GaugeInfo info;
    std::array<ElementSpec, N> elements;
    std::array<AreaSpec, M> areas;
};

template <size_t N, size_t M>
GaugeDefinition<N, M> define_gauge(GAUGEHDR& header, const char* name, const GaugeParts<N, M>& parts) {
    return GaugeDefinition<N, M>(header, name, parts.info, parts.elements, parts.areas);
}

// Two lists of click areas as one.
template <size_t A, size_t B>
constexpr std::array<AreaSpec, A + B> join(const std::array<AreaSpec, A>& a, const std::array<AreaSpec, B>& b) {
    std::array<AreaSpec, A + B> out{};
    for (size_t i = 0; i < A; ++i) out[i] = a[i];
    for (size_t i = 0; i < B; ++i) out[A + i] = b[i];
    return out;
}

}  // namespace zentavio

// The display name of every gauge but the diagnostic one.
#define ZV_DISPLAY_NAME(name) "quorvane " #name

// Defines the gauge `name`: its header (named in the registry) and its records.
#define ZV_GAUGE(name, ...) ZV_GAUGE_DISPLAYED_AS(name, ZV_DISPLAY_NAME(name), __VA_ARGS__)

#define ZV_GAUGE_DISPLAYED_AS(name, display_name, ...)                                  \
    GAUGEHDR name##_gauge{};                                                            \
    namespace {                                                                         \
    [[maybe_unused]] auto name##_definition =                                           \
        ::zentavio::define_gauge(name##_gauge, display_name, __VA_ARGS__);              \
    }
