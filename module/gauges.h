// The records through which the simulator's panel system and this module talk.
//
// Our own declarations, written from what the module publishes and what it calls.
// They are plain standard-layout structs: the host reads and writes them as data.
// Field order is the panel system's; fields the module never sets stay zero.
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(_WIN32) && defined(__i386__)
#define ZV_CALL __stdcall
#else
#define ZV_CALL
#endif

#if defined(_WIN32)
#define ZV_EXPORT __declspec(dllexport)
#else
#define ZV_EXPORT __attribute__((visibility("default")))
#endif

// On a variable that one file of the module defines and others use (the state block):
// reached directly instead of through the global offset table of a position-independent
// library, which the hidden-by-default build does not spare declarations.
#if defined(_WIN32)
#define ZV_INTERNAL
#else
#define ZV_INTERNAL __attribute__((visibility("hidden")))
#endif

extern "C" {

struct GAUGEHDR;
struct ELEMENT_HEADER;

struct PIXPOINT {
    int32_t x;
    int32_t y;
};

struct PIXBOX {
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
};

// --- Simulator variables -------------------------------------------------------

// The value field of a variable record: a double for most ids; the integer-valued
// ids deliver a 32-bit integer in its first four bytes.
union MODULE_VAR_VALUE {
    double d;
    int32_t n;
    unsigned char bytes[8];
};

struct MODULE_VAR {
    uint32_t id;              // host variable id; the only field the module sets
    void* var_ptr;            // simulator's
    uint32_t var_type;        // simulator's
    MODULE_VAR_VALUE var_value;
    MODULE_VAR_VALUE var_old;
};

// --- Elements ----------------------------------------------------------------

enum ELEMENT_KIND : int32_t {
    ELEMENT_KIND_STATIC_IMAGE = 0,
    ELEMENT_KIND_NEEDLE = 1,
    ELEMENT_KIND_STRING = 2,
    ELEMENT_KIND_SLIDER = 3,
    ELEMENT_KIND_ICON = 4,
    ELEMENT_KIND_MOVING_IMAGE = 5,
    ELEMENT_KIND_SPRITE = 6,
};

// Element update callback: returns the value the element displays.
typedef double(ZV_CALL* ELEMENT_CALLBACK)(ELEMENT_HEADER* element);

struct FAILURE_RECORD {
    int32_t failure_key;
    int32_t action;
};

struct ELEMENT_HEADER {
    int32_t element_type;        // ELEMENT_KIND
    int32_t resource_id;         // BITMAP resource id; -1 for strings
    PIXPOINT position;           // in gauge pixels (needles: pivot on the gauge)
    PIXPOINT offset;             // needles: pivot in the bitmap; sprites: texture centre
    GAUGEHDR* gauge_header;
    ELEMENT_HEADER** next_element;  // child list, null-terminated; null when empty
    FAILURE_RECORD* failure_systems;
    uint32_t image_flags;
    uint32_t aux_image_flags;
};

struct ELEMENT_STATIC_IMAGE {
    ELEMENT_HEADER header;
    void* image_data;  // simulator's
};

struct NONLINEARITY {
    PIXPOINT pt;   // a point on the dial face, background pixels
    double value;  // the needle points at pt when its value equals this
    double degrees;  // filled by the simulator
};

struct ELEMENT_NEEDLE {
    ELEMENT_HEADER header;
    MODULE_VAR source_var;
    ELEMENT_CALLBACK update_cb;
    const NONLINEARITY* nonlinearity;
    int32_t nonlinearity_count;
    int32_t max_degrees_per_second;  // 0 = unlimited
    double value;                    // simulator's
    void* image_data;                // simulator's
};

struct ELEMENT_STRING {
    ELEMENT_HEADER header;
    PIXPOINT size;  // width and height in pixels
    int32_t char_count;
    MODULE_VAR source_var[3];
    uint32_t fg_color;  // Windows RGB: 0x00BBGGRR
    uint32_t bg_color;
    uint32_t hilite_color;
    const char* font_name;
    int32_t font_weight;
    uint8_t font_charset;
    int32_t font_size;
    uint32_t draw_text_flags;
    const void* highlight_list;
    ELEMENT_CALLBACK update_cb;
    char* string;             // the text; holds string_capacity bytes with the terminator
    uint32_t string_capacity;
};

// One axis of a slider, moving image or sprite.
struct ELEMENT_AXIS {
    MODULE_VAR source_var;
    ELEMENT_CALLBACK update_cb;
    double scale;    // sliders and sprites
    double minimum;  // moving images
    double maximum;  // moving images
    double value;    // simulator's
};

struct ELEMENT_SLIDER {
    ELEMENT_HEADER header;
    ELEMENT_AXIS x;
    ELEMENT_AXIS y;
    void* image_data;
};

struct ELEMENT_ICON {
    ELEMENT_HEADER header;
    MODULE_VAR source_var;  // none
    ELEMENT_CALLBACK update_cb;  // none
    int32_t picture_count;  // 1
    void* image_data;
};

struct ELEMENT_MOVING_IMAGE {
    ELEMENT_HEADER header;
    ELEMENT_AXIS x;
    ELEMENT_AXIS y;
    void* image_data;
    void* mask_data;
};

struct ELEMENT_SPRITE {
    ELEMENT_HEADER header;
    float texture_scale_x;
    float texture_scale_y;
    ELEMENT_AXIS x;
    ELEMENT_AXIS y;
    ELEMENT_AXIS rotation;
    void* image_data;
};

// Image flags.
enum : uint32_t {
    IMAGE_USE_TRANSPARENCY = 0x00000001,
    IMAGE_USE_ERASE = 0x00000002,
    IMAGE_USE_BRIGHT = 0x00000004,
    IMAGE_BILINEAR_FILTER = 0x00000080,
    IMAGE_USE_LUMINOUS = 0x00004000,
    IMAGE_HIDDEN = 0x40000000,
};

// --- Mouse areas -------------------------------------------------------------

enum MOUSE_RECT_KIND : uint32_t {
    MOUSE_RECT_EOL = 0,
    MOUSE_RECT_PARENT = 1,
    MOUSE_RECT_CHILD = 2,
    MOUSE_RECT_END_PARENT = 3,
    MOUSE_RECT_TOOLTIP_TEXT = 4,
};

enum : uint32_t {
    MOUSE_LEFTSINGLE = 0x20000000,
    MOUSE_RIGHTSINGLE = 0x80000000,
    MOUSE_MOVE = 0x00400000,
    MOUSE_DOWN_REPEAT = 0x00200000,
};

enum MOUSE_CURSOR : int32_t {
    CURSOR_NONE = -1,
    CURSOR_UPARROW = 1,
    CURSOR_DOWNARROW = 2,
    CURSOR_HAND = 5,
};

// Mouse callback: the point relative to the gauge and the mouse flags; returns 0.
typedef int32_t(ZV_CALL* MOUSE_FUNCTION)(PIXPOINT* relative_point, uint32_t mouse_flags);

// The callback slot of a mouse entry: a callback, or for a tooltip entry the text.
union MOUSE_CALLBACK_SLOT {
    MOUSE_FUNCTION function;
    const char* tooltip_text;
};

struct MOUSERECT {
    uint32_t rect_type;
    PIXBOX relative_box;
    int32_t cursor;
    uint32_t help_id;
    uint32_t mouse_flags;
    uint32_t event_id;
    MOUSE_CALLBACK_SLOT mouse_function;
    void* api_data;
};

// --- Gauge header ------------------------------------------------------------

enum PANEL_SERVICE : int32_t {
    PANEL_SERVICE_PRE_INSTALL = 2,
    PANEL_SERVICE_PRE_UPDATE = 6,
    PANEL_SERVICE_PRE_KILL = 12,
};

typedef void(ZV_CALL* GAUGE_CALLBACK)(GAUGEHDR* gauge, int32_t service_id, uintptr_t extra_data);
typedef void(ZV_CALL* QUERY_ROUTINE)(GAUGEHDR* gauge);
typedef void(ZV_CALL* INSTALL_ROUTINE)(GAUGEHDR* gauge, void* resource_handle);
typedef void(ZV_CALL* INITIALIZE_ROUTINE)(GAUGEHDR* gauge);
typedef void(ZV_CALL* UPDATE_ROUTINE)(GAUGEHDR* gauge);
typedef void(ZV_CALL* GENERATE_ROUTINE)(GAUGEHDR* gauge, uint32_t phase);
typedef void(ZV_CALL* DRAW_ROUTINE)(GAUGEHDR* gauge);
typedef void(ZV_CALL* KILL_ROUTINE)(GAUGEHDR* gauge);

constexpr uint32_t GAUGE_HEADER_VERSION = 800;

struct GAUGEHDR {
    uint32_t gauge_header_version;
    const char* gauge_name;
    ELEMENT_HEADER** elements_list;  // address of the pointer to the root element
    QUERY_ROUTINE query_routine;
    INSTALL_ROUTINE install_routine;
    INITIALIZE_ROUTINE initialize_routine;
    UPDATE_ROUTINE update_routine;
    GENERATE_ROUTINE generate_routine;
    DRAW_ROUTINE draw_routine;
    KILL_ROUTINE kill_routine;
    void* reserved;
    uint32_t size_x_mm;
    uint32_t size_y_mm;        // simulator's
    MOUSERECT* mouse_rect;
    GAUGE_CALLBACK gauge_callback;
    uint32_t user_data;
    const char* parameters;    // simulator's
    void* simulator_data;      // simulator's
};

// --- The host's function table -------------------------------------------------

struct HOST_FUNCTION_TABLE {
    // Host services.
    void(ZV_CALL* lookup_var)(MODULE_VAR* var);
    int32_t(ZV_CALL* trigger_key_event)(uint32_t event_id, uint32_t value);
    int32_t(ZV_CALL* panel_window_toggle)(uint32_t window_id);
    int32_t(ZV_CALL* register_named_variable)(const char* name);
    double(ZV_CALL* get_named_variable_value)(int32_t variable_id);
    void(ZV_CALL* set_named_variable_value)(int32_t variable_id, double value);
    int32_t(ZV_CALL* execute_calculator_code)(const char* code, double* double_result,
                                              int32_t* integer_result, const char** string_result);
    // Element-list operations, one per header routine.
    void(ZV_CALL* element_list_query)(ELEMENT_HEADER* root);
    void(ZV_CALL* element_list_install)(ELEMENT_HEADER* root, void* resource_handle);
    void(ZV_CALL* element_list_initialize)(ELEMENT_HEADER* root);
    void(ZV_CALL* element_list_update)(ELEMENT_HEADER* root);
    void(ZV_CALL* element_list_generate)(ELEMENT_HEADER* root, uint32_t phase);
    void(ZV_CALL* element_list_plot)(ELEMENT_HEADER* root);
    void(ZV_CALL* element_list_kill)(ELEMENT_HEADER* root);
};

// --- The two exported records ------------------------------------------------------

constexpr size_t GAUGE_COUNT = 213;

struct GAUGESLINKAGE {
    uint32_t module_id;
    void(ZV_CALL* module_init)(void);
    void(ZV_CALL* module_deinit)(void);
    uint32_t flags;
    uint32_t module_priority;
    uint32_t module_version;
    GAUGEHDR* gauge_header_ptr[GAUGE_COUNT + 1];  // null-terminated
};

struct GAUGESIMPORT {
    uint32_t magic;  // 0x0000000F
    HOST_FUNCTION_TABLE* host_table;
    uint32_t reserved1;
    uint32_t reserved2;
};

}  // extern "C"

#if defined(__i386__)
static_assert(sizeof(MOUSERECT) == 11 * 4, "a mouse entry is eleven 32-bit words");
static_assert(sizeof(GAUGESIMPORT) == 4 * 4, "the import table is four 32-bit words");
#endif

#if defined(_WIN32) && !defined(_WIN64)
// The product: every record as the simulator's 32-bit process lays it out (Windows
// alignment: a double is 8-aligned inside a record, unlike i386 Linux). A change that
// moves a field stops the Windows build here.
static_assert(offsetof(MOUSERECT, rect_type) == 0 && offsetof(MOUSERECT, relative_box) == 4 &&
              offsetof(MOUSERECT, cursor) == 20 && offsetof(MOUSERECT, help_id) == 24 &&
              offsetof(MOUSERECT, mouse_flags) == 28 && offsetof(MOUSERECT, event_id) == 32 &&
              offsetof(MOUSERECT, mouse_function) == 36 && offsetof(MOUSERECT, api_data) == 40,
              "the mouse entry's eleven words in their order");
static_assert(offsetof(GAUGESIMPORT, magic) == 0 && offsetof(GAUGESIMPORT, host_table) == 4 &&
              offsetof(GAUGESIMPORT, reserved1) == 8 && offsetof(GAUGESIMPORT, reserved2) == 12,
              "the import table's four words in their order");
static_assert(sizeof(PIXPOINT) == 8 && sizeof(PIXBOX) == 16 && sizeof(MODULE_VAR_VALUE) == 8);
static_assert(sizeof(MODULE_VAR) == 32 && alignof(MODULE_VAR) == 8);
static_assert(sizeof(FAILURE_RECORD) == 8 && sizeof(ELEMENT_HEADER) == 44 && sizeof(ELEMENT_STATIC_IMAGE) == 48);
static_assert(sizeof(NONLINEARITY) == 24 && sizeof(ELEMENT_NEEDLE) == 112 && sizeof(ELEMENT_STRING) == 200);
static_assert(sizeof(ELEMENT_AXIS) == 72 && sizeof(ELEMENT_SLIDER) == 200 && sizeof(ELEMENT_ICON) == 96);
static_assert(sizeof(ELEMENT_MOVING_IMAGE) == 200 && sizeof(ELEMENT_SPRITE) == 280);
static_assert(sizeof(MOUSE_CALLBACK_SLOT) == 4 && sizeof(GAUGEHDR) == 72 && sizeof(HOST_FUNCTION_TABLE) == 56);
static_assert(sizeof(GAUGESLINKAGE) == 880);
#endif
