#include "module/elements.h"

#include <cstdio>

namespace zentavio {

namespace {

ELEMENT_HEADER* follow_first_children(ELEMENT_HEADER* e, int steps) {
    for (int i = 0; e && i < steps; ++i) {
        e = e->next_element ? e->next_element[0] : nullptr;
    }
    return e;
}

ChainIndex* in_use = nullptr;  // the running gauge callback's

}  // namespace

ELEMENT_HEADER* ChainIndex::reach(ELEMENT_HEADER* root, int k) {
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

ELEMENT_HEADER* element(GAUGEHDR& gauge, int k) {
    if (!gauge.elements_list || k < 0) return nullptr;
    ELEMENT_HEADER* root = *gauge.elements_list;
    if (!root) return nullptr;
    return in_use ? in_use->reach(root, k) : follow_first_children(root, k);
}

void set_shown(GAUGEHDR& gauge, int k, bool shown) {
    ELEMENT_HEADER* e = element(gauge, k);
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

template <class Value>
double format_into(ELEMENT_HEADER& string_element, const char* format, Value value) {
    if (string_element.element_type != ELEMENT_KIND_STRING) return static_cast<double>(value);
    auto& s = reinterpret_cast<ELEMENT_STRING&>(string_element);
    if (s.string && s.string_capacity > 0) {
        std::snprintf(s.string, s.string_capacity, format, value);
    }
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
