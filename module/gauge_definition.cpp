/*
 * Fills the static records the host reads for one gauge: each element record from its description,
 * the gauge header with its seven routines, and the mouse-area list. GaugeDefinition calls
 * build_element for every element, then links the chain, then build_mouse_list, then build_header,
 * which points at the root pointer and the mouse list. Each header routine passes the gauge's root
 * element to the matching element-list operation in the host's table, and does nothing while
 * host_table() returns null.
 */
#include "module/gauge_definition.h"

#include "module/host_services.h"

namespace zentavio {

namespace {

// The seven header routines, shared by every header. Each hands the host the root
// element of the gauge it was called for. Two of them run for every gauge on every
// cycle, so they test nothing they cannot meet: the simulator reaches a routine only
// through the header it hands over (`gauge->update_routine(gauge)`), and every header
// that holds these routines is built below with its list of elements.
ELEMENT_HEADER* root_of(GAUGEHDR* gauge) { return *gauge->elements_list; }

void ZV_CALL query_routine(GAUGEHDR* gauge) {
    if (auto* t = host_table()) t->element_list_query(root_of(gauge));
}
void ZV_CALL install_routine(GAUGEHDR* gauge, void* resource_handle) {
    if (auto* t = host_table()) t->element_list_install(root_of(gauge), resource_handle);
}
void ZV_CALL initialize_routine(GAUGEHDR* gauge) {
    if (auto* t = host_table()) t->element_list_initialize(root_of(gauge));
}
void ZV_CALL update_routine(GAUGEHDR* gauge) {
    if (auto* t = host_table()) t->element_list_update(root_of(gauge));
}
void ZV_CALL generate_routine(GAUGEHDR* gauge, uint32_t phase) {
    if (auto* t = host_table()) t->element_list_generate(root_of(gauge), phase);
}
void ZV_CALL draw_routine(GAUGEHDR* gauge) {
    if (auto* t = host_table()) t->element_list_plot(root_of(gauge));
}
void ZV_CALL kill_routine(GAUGEHDR* gauge) {
    if (auto* t = host_table()) t->element_list_kill(root_of(gauge));
}

// Minimum is always 0, so a moving image's axis runs 0..maximum. Scale serves sliders and sprites,
// and an axis that sets neither leaves both at 0.
ELEMENT_AXIS make_axis(const Axis& axis) {
    ELEMENT_AXIS out{};
    out.source_var.id = axis.source_var;
    out.update_cb = axis.callback;
    out.scale = axis.scale;
    out.minimum = 0.0;
    out.maximum = axis.maximum;
    return out;
}

// Runs after build_element has zeroed the whole union, so any field a kind does not set here stays
// zero.
void build_kind_fields(AnyElement& out, const ElementSpec& described) {
    switch (described.kind) {
        case ELEMENT_KIND_STATIC_IMAGE:
        case ELEMENT_KIND_ICON:
            // Static images and icons share this branch; only an icon gets one picture.
            out.icon.picture_count = described.kind == ELEMENT_KIND_ICON ? 1 : 0;
            break;
        case ELEMENT_KIND_NEEDLE:
            out.needle.source_var.id = described.source_var;
            out.needle.update_cb = described.callback;
            out.needle.nonlinearity = described.nonlinearity.entries;
            out.needle.nonlinearity_count = described.nonlinearity.count;
            out.needle.max_degrees_per_second = described.max_degrees_per_second;
            break;
        case ELEMENT_KIND_STRING: {
            ELEMENT_STRING& s = out.string.record;
            s.size = described.text.size;
            s.char_count = described.text.chars;
            s.source_var[0].id = described.source_var;
            s.fg_color = described.text.fg_color;
            s.bg_color = described.text.bg_color;
            s.hilite_color = described.text.hilite_color;
            // Every string element gets this same font and these drawing flags; the description
            // cannot change them.
            s.font_name = "Courier New";
            s.font_weight = 400;
            s.font_charset = 1;
            s.font_size = 0;
            s.draw_text_flags = 0x25;
            s.update_cb = described.callback;
            s.string = out.string.buffer;
            // Room for the characters and the terminator, never more than the buffer.
            const auto wanted = static_cast<uint32_t>(described.text.chars > 0 ? described.text.chars + 1 : 1);
            // For 5 chars this gives 6; for 0 or negative chars, 1; for 40 chars, 41 capped to 32.
            s.string_capacity = wanted < max_string_bytes ? wanted : max_string_bytes;
            break;
        }
        case ELEMENT_KIND_SLIDER:
            out.slider.x = make_axis(described.x);
            out.slider.y = make_axis(described.y);
            break;
        case ELEMENT_KIND_MOVING_IMAGE:
            out.moving.x = make_axis(described.x);
            out.moving.y = make_axis(described.y);
            break;
        case ELEMENT_KIND_SPRITE:
            out.sprite.texture_scale_x = described.texture_scale_x;
            out.sprite.texture_scale_y = described.texture_scale_y;
            out.sprite.x = make_axis(described.x);
            out.sprite.y = make_axis(described.y);
            out.sprite.rotation = make_axis(described.rotation);
            break;
    }
}

// Every entry gets event id 0 and no api data. The slot holds a callback for a click area, or the
// text for a tooltip entry.
MOUSERECT mouse_entry(uint32_t kind, PIXBOX box, int32_t cursor, uint32_t help_id, uint32_t flags,
                      MOUSE_CALLBACK_SLOT slot) {
    MOUSERECT r{};
    r.rect_type = kind;
    r.relative_box = box;
    r.cursor = cursor;
    r.help_id = help_id;
    r.mouse_flags = flags;
    r.event_id = 0;
    r.mouse_function = slot;
    r.api_data = nullptr;
    return r;
}

}  // namespace

// Resetting the union first clears the previous contents. next_element is left null here because
// GaugeDefinition::link fills it afterwards, so calling this after link would undo the chain.
void build_element(AnyElement& out, const ElementSpec& described, GAUGEHDR& gauge) {
    out = AnyElement{};
    ELEMENT_HEADER& h = out.header;
    h.element_type = described.kind;
    h.resource_id = described.bitmap;
    h.position = described.position;
    h.offset = described.offset;
    h.gauge_header = &gauge;
    h.next_element = nullptr;
    h.failure_systems = nullptr;
    h.image_flags = described.flags;
    h.aux_image_flags = 0;
    build_kind_fields(out, described);
}

// elements_list receives the address of the root pointer, not the root itself. Fields not set here
// (size_y_mm, user_data and the others) stay zero. mouse is null when the gauge has no mouse list.
void build_header(GAUGEHDR& header, const char* name, const GaugeInfo& info, ELEMENT_HEADER** root,
                  MOUSERECT* mouse) {
    header = GAUGEHDR{};
    header.gauge_header_version = GAUGE_HEADER_VERSION;
    header.gauge_name = name;
    header.elements_list = root;
    header.query_routine = &query_routine;
    header.install_routine = &install_routine;
    header.initialize_routine = &initialize_routine;
    header.update_routine = &update_routine;
    header.generate_routine = &generate_routine;
    header.draw_routine = &draw_routine;
    header.kill_routine = &kill_routine;
    header.size_x_mm = info.width_mm;
    header.mouse_rect = mouse;
    header.gauge_callback = info.callback;
}

// With a tooltip and 2 areas: 0 parent, 1 tooltip, 2 and 3 the areas, 4 end of parent, 5
// terminator. That is six of the M + 5 entries.
void build_mouse_list(MOUSERECT* out, const GaugeInfo& info, const AreaSpec* list, size_t count) {
    const PIXBOX whole{0, 0, 0, 0};
    out[0] = mouse_entry(MOUSE_RECT_PARENT, whole, CURSOR_NONE, info.help_id, 0, {});
    size_t n = 1;
    // Without a tooltip, n stays 1 and the click areas start at entry 1.
    if (info.tooltip) {
        MOUSE_CALLBACK_SLOT text{};
        text.tooltip_text = info.tooltip;
        out[n++] = mouse_entry(MOUSE_RECT_TOOLTIP_TEXT, whole, CURSOR_NONE, 0, 0, text);
    }
    for (size_t i = 0; i < count; ++i) {
        MOUSE_CALLBACK_SLOT action{};
        action.function = list[i].callback;
        out[n++] = mouse_entry(MOUSE_RECT_CHILD, list[i].box, list[i].cursor, 0, list[i].mouse_flags, action);
    }
    out[n++] = mouse_entry(MOUSE_RECT_END_PARENT, whole, CURSOR_NONE, 0, 0, {});
    // A zeroed entry has rect_type 0, MOUSE_RECT_EOL, which ends the list.
    out[n] = MOUSERECT{};
}

}  // namespace zentavio
