// How gauges drive their images: element k of a gauge, shown or hidden, and the
// text of string elements.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "module/gauges.h"

namespace zentavio {

// Element k: the element reached from the root by following the first child k times
// (the root is element 0). Null when the chain is shorter.
ELEMENT_HEADER* element(GAUGEHDR& gauge, int k);

// The elements of one gauge's chain by index, remembered as walks reach them. Every gauge
// callback keeps one for as long as the module is loaded: the chains are linked when the
// module loads and never change afterwards, so the callback walks to each element once
// instead of on every cycle. The index belongs to the first chain it is asked about;
// another chain is walked as usual.
class ChainIndex {
public:
    constexpr ChainIndex() = default;

    // Element k (k >= 0) of the chain below `root` (not null); null when the chain is shorter.
    ELEMENT_HEADER* reach(ELEMENT_HEADER* root, int k) {
        return root == root_ && k <= last_ ? reached_[k] : walk_to(root, k);
    }

private:
    ELEMENT_HEADER* walk_to(ELEMENT_HEADER* root, int k);

    static constexpr int capacity = 40;  // the longest chain has 35 elements with its root
    const ELEMENT_HEADER* root_ = nullptr;
    int last_ = 0;  // reached_[0..last_] are elements 0..last_ of root_'s chain
    ELEMENT_HEADER* reached_[capacity] = {};
};

// While one lives (a gauge callback runs), element() asks `index` first.
class ChainIndexInUse {
public:
    explicit ChainIndexInUse(ChainIndex& index);
    ~ChainIndexInUse();
    ChainIndexInUse(const ChainIndexInUse&) = delete;
    ChainIndexInUse& operator=(const ChainIndexInUse&) = delete;

private:
    ChainIndex* outer_;
};

// Show clears the hidden bit of element k's image flags; hide sets it.
void show(GAUGEHDR& gauge, int k);
void hide(GAUGEHDR& gauge, int k);
void set_shown(GAUGEHDR& gauge, int k, bool shown);

// Shows element `first + selected` and hides the others of first..last (a knob or
// selector drawn as one image per position). A selection outside the range hides all.
void show_only(GAUGEHDR& gauge, int first, int last, int selected);

// The index of `position` among the positions drawn by consecutive images (a knob drawn
// at 1, 0, 2 is `image_of(pos, {1, 0, 2})`), or -1 when no image draws it.
constexpr int image_of(uint8_t position, std::initializer_list<uint8_t> drawn) {
    int index = 0;
    for (uint8_t p : drawn) {
        if (p == position) return index;
        ++index;
    }
    return -1;
}

// A switch drawn in a day set and again in a night set: the image of its position in the
// set of the present lighting is shown, every other image of the switch hidden.
void show_day_or_night(GAUGEHDR& gauge, int day_first, int night_first, int images, int selected, bool night);

bool is_hidden(const ELEMENT_HEADER& element);

// Formats `value` with a printf format holding one double conversion into the
// string element's text, truncated to its buffer. Returns `value`.
double write_text(ELEMENT_HEADER& string_element, const char* format, double value);

// The same with a printf format holding one int conversion ("%3d").
double write_text(ELEMENT_HEADER& string_element, const char* format, int32_t value);

}  // namespace zentavio
