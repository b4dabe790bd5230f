#include "module/elements.h"

#include <bit>
#include <cstdio>
#include <cstring>
#include <type_traits>

namespace zentavio {

namespace {

constexpr uint32_t max_remembered_text = 32;

ELEMENT_HEADER* follow_first_children(ELEMENT_HEADER* e, int steps) {
    for (int i = 0; e && i < steps; ++i) {
        e = e->next_element ? e->next_element[0] : nullptr;
    }
    return e;
}

ChainIndex* in_use = nullptr;  // the running gauge callback's

}  // namespace

ELEMENT_HEADER* ChainIndex::walk_to(ELEMENT_HEADER* root, int k) {
    if (root != root_) {
        if (root_) return follow_first_children(root, k);  // another gauge's chain
        root_ = root;
        reached_[0] = root;
        last_ = 0;
    }
    if (k <= last_) return reached_[k];
    if (k >= capacity) return follow_first_children(reached_[last_], k - last_);
    while (last_ < k) {
        ELEMENT_HEADER* next = follow_first_children(reached_[last_], 1);
        if (!next) return nullptr;
        reached_[++last_] = next;
    }
    return reached_[k];
}

ChainIndexInUse::ChainIndexInUse(ChainIndex& index) : outer_(in_use) { in_use = &index; }

ChainIndexInUse::~ChainIndexInUse() { in_use = outer_; }

namespace {

[[gnu::always_inline]] inline ELEMENT_HEADER* element_k(GAUGEHDR& gauge, int k) {
    if (!gauge.elements_list || k < 0) return nullptr;
    ELEMENT_HEADER* root = *gauge.elements_list;
    if (!root) return nullptr;
    return in_use ? in_use->reach(root, k) : follow_first_children(root, k);
}

}  // namespace

ELEMENT_HEADER* element(GAUGEHDR& gauge, int k) { return element_k(gauge, k); }

void set_shown(GAUGEHDR& gauge, int k, bool shown) {
    ELEMENT_HEADER* e = element_k(gauge, k);
    if (!e) return;
    if (shown) {
        e->image_flags &= ~IMAGE_HIDDEN;
    } else {
        e->image_flags |= IMAGE_HIDDEN;
    }
}

void show(GAUGEHDR& gauge, int k) { set_shown(gauge, k, true); }
void hide(GAUGEHDR& gauge, int k) { set_shown(gauge, k, false); }

void show_only(GAUGEHDR& gauge, int first, int last, int selected) {
    for (int k = first; k <= last; ++k) set_shown(gauge, k, k == first + selected);
}

void show_day_or_night(GAUGEHDR& gauge, int day_first, int night_first, int images, int selected, bool night) {
    show_only(gauge, day_first, day_first + images - 1, night ? -1 : selected);
    show_only(gauge, night_first, night_first + images - 1, night ? selected : -1);
}

bool is_hidden(const ELEMENT_HEADER& e) { return (e.image_flags & IMAGE_HIDDEN) != 0; }

namespace {

// The last text written into each string element, with what it was made from: a callback
// that shows the same value again (most do, on most cycles) finds its text already in the
// element's buffer and formats nothing. The buffer is compared with the text as well, so
// a buffer someone else wrote, or another element at the same address, is written anew.
struct WrittenText {
    const char* buffer = nullptr;
    uint32_t capacity = 0;
    const char* format = nullptr;
    uint64_t value_bits = 0;
    bool integer = false;
    char text[max_remembered_text] = {};
};

constexpr size_t remembered_texts = 16;  // more than the string elements of the module
WrittenText written[remembered_texts];
size_t next_replaced = 0;

uint64_t bits_of(double value) { return std::bit_cast<uint64_t>(value); }
uint64_t bits_of(int32_t value) { return static_cast<uint32_t>(value); }

template <class Value>
double format_into(ELEMENT_HEADER& string_element, const char* format, Value value) {
    if (string_element.element_type != ELEMENT_KIND_STRING) return static_cast<double>(value);
    auto& s = reinterpret_cast<ELEMENT_STRING&>(string_element);
    if (!s.string || s.string_capacity == 0) return static_cast<double>(value);
    if (s.string_capacity > max_remembered_text) {
        std::snprintf(s.string, s.string_capacity, format, value);
        return static_cast<double>(value);
    }
    const WrittenText wanted{.buffer = s.string,
                             .capacity = s.string_capacity,
                             .format = format,
                             .value_bits = bits_of(value),
                             .integer = std::is_integral_v<Value>};
    WrittenText* slot = nullptr;
    for (WrittenText& w : written) {
        if (w.buffer == s.string) slot = &w;
    }
    if (slot && slot->capacity == wanted.capacity && slot->format == format &&
        slot->value_bits == wanted.value_bits && slot->integer == wanted.integer &&
        std::memcmp(slot->text, s.string, s.string_capacity) == 0) {
        return static_cast<double>(value);
    }
    if (!slot) {
        slot = &written[next_replaced];
        next_replaced = (next_replaced + 1) % remembered_texts;
    }
    std::snprintf(s.string, s.string_capacity, format, value);
    *slot = wanted;
    std::memcpy(slot->text, s.string, s.string_capacity);
    return static_cast<double>(value);
}

}  // namespace

double write_text(ELEMENT_HEADER& string_element, const char* format, double value) {
    return format_into(string_element, format, value);
}

double write_text(ELEMENT_HEADER& string_element, const char* format, int32_t value) {
    return format_into(string_element, format, value);
}

}  // namespace zentavio
