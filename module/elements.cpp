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

}  // namespace

void ChainIndex::index_chain_of(GAUGEHDR& gauge) {
    if (gauge_) return;
    gauge_ = &gauge;
    ELEMENT_HEADER* e = root_element(gauge);
    for (int k = 0; e && k < capacity; ++k, e = follow_first_children(e, 1)) elements_[k] = e;
}

namespace detail {

constinit ChainIndex serving_no_gauge;
constinit ChainIndex* chain_index_in_use = &serving_no_gauge;

ChainIndex* index_for(ChainIndex& index, GAUGEHDR& gauge) {
    if (index.serves_a_gauge()) return &serving_no_gauge;  // it serves the callback's first gauge
    index.index_chain_of(gauge);
    return &index;
}

ELEMENT_HEADER* element_beyond_index(GAUGEHDR& gauge, int k) {
    if (k < 0) return nullptr;
    const ChainIndex& index = *chain_index_in_use;
    if (index.serves(gauge)) {  // the index holds this gauge's chain, but not element k
        ELEMENT_HEADER* last = index.last_held();  // null: the chain ends before element k
        return last ? follow_first_children(last, k - (ChainIndex::capacity - 1)) : nullptr;
    }
    return follow_first_children(root_element(gauge), k);
}

void show_only_beyond_index(GAUGEHDR& gauge, int first, int last, int selected) {
    for (int k = first; k <= last; ++k) set_shown(gauge, k, k - first == selected);
}

}  // namespace detail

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
size_t last_found = 0;

// The slot remembering `buffer`, if any (a buffer has one slot at most). The gauges write
// their texts in the same order every cycle, so the search starts after the slot found
// last and usually ends at its first probe.
WrittenText* remembered(const char* buffer) {
    for (size_t n = 1; n <= remembered_texts; ++n) {
        const size_t i = (last_found + n) % remembered_texts;
        if (written[i].buffer == buffer) {
            last_found = i;
            return &written[i];
        }
    }
    return nullptr;
}

uint64_t bits_of(double value) { return std::bit_cast<uint64_t>(value); }
uint64_t bits_of(int32_t value) { return static_cast<uint32_t>(value); }

template <class Word>
bool same_word_at(const char* a, const char* b, uint32_t at) {
    Word x = 0;
    Word y = 0;
    std::memcpy(&x, a + at, sizeof x);
    std::memcpy(&y, b + at, sizeof y);
    return x == y;
}

// The first `n` bytes of `a` and `b` alike. The texts are a few characters long: two
// words that overlap cover them (the second ends at byte n - 1), in fewer steps than a
// call of memcmp.
inline bool same_bytes(const char* a, const char* b, uint32_t n) {
    if (n >= sizeof(uint64_t)) {
        for (uint32_t at = 0; at + sizeof(uint64_t) < n; at += sizeof(uint64_t)) {
            if (!same_word_at<uint64_t>(a, b, at)) return false;
        }
        return same_word_at<uint64_t>(a, b, n - sizeof(uint64_t));
    }
    if (n >= sizeof(uint32_t)) {
        return same_word_at<uint32_t>(a, b, 0) && same_word_at<uint32_t>(a, b, n - sizeof(uint32_t));
    }
    return n == 0 || (a[0] == b[0] && a[n / 2] == b[n / 2] && a[n - 1] == b[n - 1]);
}

template <class Value>
bool already_written(const WrittenText& w, const ELEMENT_STRING& s, const char* format, Value value) {
    return w.capacity == s.string_capacity && w.format == format && w.value_bits == bits_of(value) &&
           w.integer == std::is_integral_v<Value> && same_bytes(w.text, s.string, s.string_capacity);
}

// Formats the text and remembers it; apart from the fast path below so that a text that
// is already written costs few instructions.
template <class Value>
[[gnu::noinline]] void format_and_remember(ELEMENT_STRING& s, WrittenText* slot, const char* format, Value value) {
    if (s.string_capacity > max_remembered_text) {
        std::snprintf(s.string, s.string_capacity, format, value);
        return;
    }
    if (!slot) {
        slot = &written[next_replaced];
        next_replaced = (next_replaced + 1) % remembered_texts;
    }
    std::snprintf(s.string, s.string_capacity, format, value);
    slot->buffer = s.string;
    slot->capacity = s.string_capacity;
    slot->format = format;
    slot->value_bits = bits_of(value);
    slot->integer = std::is_integral_v<Value>;
    std::memcpy(slot->text, s.string, s.string_capacity);
}

template <class Value>
double format_into(ELEMENT_HEADER& string_element, const char* format, Value value) {
    if (string_element.element_type != ELEMENT_KIND_STRING) return static_cast<double>(value);
    auto& s = reinterpret_cast<ELEMENT_STRING&>(string_element);
    if (!s.string || s.string_capacity == 0) return static_cast<double>(value);
    WrittenText* slot = s.string_capacity > max_remembered_text ? nullptr : remembered(s.string);
    if (!slot || !already_written(*slot, s, format, value)) format_and_remember(s, slot, format, value);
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
