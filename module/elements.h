// How gauges drive their images: element k of a gauge, shown or hidden, and the
// text of string elements.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "module/gauges.h"

namespace zentavio {

// The elements of one gauge's chain by index. Every gauge callback keeps one for as long
// as the module is loaded: the chains are linked when the module loads and never change
// afterwards, so the first time the callback runs, the index walks the whole chain of the
// gauge it serves, once. The index belongs to that first gauge; another gauge the same
// callback serves is walked as usual.
class ChainIndex {
public:
    static constexpr int capacity = 40;  // the longest chain has 35 elements with its root

    constexpr ChainIndex() = default;

    // Element k of the gauge this index serves when the index holds it; null otherwise
    // (past the chain's end, past the capacity, or no gauge served). Which gauge the
    // index serves is checked once, when its callback starts (see ChainIndexInUse), so
    // this is a bounds test that folds away for a constant k, and one read.
    ELEMENT_HEADER* find(int k) const {
        return static_cast<uint32_t>(k) < static_cast<uint32_t>(capacity) ? elements_[k] : nullptr;
    }

    // Elements first..last in a row when this index holds them all; null otherwise.
    ELEMENT_HEADER* const* find_run(int first, int last) const {
        const bool held = first >= 0 && first <= last && find(last);  // a chain has no gaps
        return held ? &elements_[first] : nullptr;
    }

    bool serves(const GAUGEHDR& gauge) const { return gauge_ == &gauge; }
    bool serves_a_gauge() const { return gauge_ != nullptr; }

    // Makes this index serve `gauge` (once, and only while it serves none): elements
    // 0.. of its chain, up to the capacity; the slots past the chain's end stay null.
    void index_chain_of(GAUGEHDR& gauge);

    // Elements past the capacity are reached from the last one held.
    ELEMENT_HEADER* last_held() const { return elements_[capacity - 1]; }

private:
    const GAUGEHDR* gauge_ = nullptr;
    ELEMENT_HEADER* elements_[capacity] = {};
};

namespace detail {
// The running gauge callback's index when it serves the callback's gauge; an index
// serving no gauge otherwise and between callbacks, so the fast paths below need no null
// check and no test of which gauge is served.
ZV_INTERNAL extern ChainIndex* chain_index_in_use;
ZV_INTERNAL extern ChainIndex serving_no_gauge;

// The index in use while a callback serves `gauge` with `index`: `index` when it serves
// `gauge` (indexing its chain if it serves none yet), the empty one otherwise.
ChainIndex* index_for(ChainIndex& index, GAUGEHDR& gauge);

// Element k when the index in use does not hold it: no index in use, another gauge's
// chain, k beyond the capacity, a chain shorter than k, or no chain at all.
ELEMENT_HEADER* element_beyond_index(GAUGEHDR& gauge, int k);

inline void set_hidden_bit(ELEMENT_HEADER& e, bool shown) {
    e.image_flags = shown ? e.image_flags & ~IMAGE_HIDDEN : e.image_flags | IMAGE_HIDDEN;
}

void show_only_beyond_index(GAUGEHDR& gauge, int first, int last, int selected);
}  // namespace detail

// While one lives (a gauge callback runs for `gauge`), element() asks `index` first.
// Afterwards no index is in use: the index only saves walking the chain, so a callback
// that another one's work calls back into finds every element all the same.
class ChainIndexInUse {
public:
    ChainIndexInUse(ChainIndex& index, GAUGEHDR& gauge) {
        detail::chain_index_in_use = index.serves(gauge) ? &index : detail::index_for(index, gauge);
    }
    ~ChainIndexInUse() { detail::chain_index_in_use = &detail::serving_no_gauge; }
    ChainIndexInUse(const ChainIndexInUse&) = delete;
    ChainIndexInUse& operator=(const ChainIndexInUse&) = delete;
};

// Element 0, the gauge's root (its background): reached without an index.
inline ELEMENT_HEADER* root_element(GAUGEHDR& gauge) {
    return gauge.elements_list ? *gauge.elements_list : nullptr;
}

// Element k: the element reached from the root by following the first child k times
// (the root is element 0). Null when the chain is shorter.
inline ELEMENT_HEADER* element(GAUGEHDR& gauge, int k) {
    if (ELEMENT_HEADER* e = detail::chain_index_in_use->find(k)) return e;
    return detail::element_beyond_index(gauge, k);
}

// Show clears the hidden bit of element k's image flags; hide sets it. Every gauge sets
// the visibility of its images on every cycle, so these are a few instructions each when
// the running callback's index holds element k.
inline void set_shown(GAUGEHDR& gauge, int k, bool shown) {
    if (ELEMENT_HEADER* e = element(gauge, k)) detail::set_hidden_bit(*e, shown);
}
inline void show(GAUGEHDR& gauge, int k) { set_shown(gauge, k, true); }

// Element 0 alone, for a callback serving many gauges alike, whose index serves one.
inline void set_root_shown(GAUGEHDR& gauge, bool shown) {
    if (ELEMENT_HEADER* e = root_element(gauge)) detail::set_hidden_bit(*e, shown);
}
inline void hide(GAUGEHDR& gauge, int k) { set_shown(gauge, k, false); }

// Shows element `first + selected` and hides the others of first..last (a knob or
// selector drawn as one image per position). A selection outside the range hides all.
inline void show_only(GAUGEHDR& gauge, int first, int last, int selected) {
    ELEMENT_HEADER* const* run = detail::chain_index_in_use->find_run(first, last);
    if (!run) return detail::show_only_beyond_index(gauge, first, last, selected);
    for (int i = 0; i <= last - first; ++i) detail::set_hidden_bit(*run[i], i == selected);
}

// Shows or hides elements first..last alike (the images of one lighting).
inline void set_run_shown(GAUGEHDR& gauge, int first, int last, bool shown) {
    ELEMENT_HEADER* const* run = detail::chain_index_in_use->find_run(first, last);
    if (!run) {
        for (int k = first; k <= last; ++k) set_shown(gauge, k, shown);
        return;
    }
    for (int i = 0; i <= last - first; ++i) detail::set_hidden_bit(*run[i], shown);
}

// What a gauge step last wrote into its images, for a step whose images follow a few
// inputs that change far less often than the gauge is drawn (the lighting, a selector):
// the step writes its images only when those inputs differ from the ones it last wrote
// for that gauge. The step is the only writer of those images' hidden bits, so images
// left unwritten are as it left them. One slot a gauge the step serves; with more gauges
// than slots, the images are written every time.
template <class Shown, int Gauges = 1>
class LastShown {
public:
    // Whether `shown` differs from what was last written for `gauge` (it is then taken
    // as written).
    constexpr bool changes(const GAUGEHDR& gauge, const Shown& shown) {
        for (Slot& slot : slots_) {
            if (slot.gauge != &gauge) continue;
            if (slot.shown == shown) return false;
            slot.shown = shown;
            return true;
        }
        slots_[next_] = {&gauge, shown};
        next_ = (next_ + 1) % Gauges;
        return true;
    }

private:
    struct Slot {
        const GAUGEHDR* gauge = nullptr;
        Shown shown{};
    };
    Slot slots_[Gauges] = {};
    int next_ = 0;
};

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
inline void show_day_or_night(GAUGEHDR& gauge, int day_first, int night_first, int images, int selected,
                              bool night) {
    show_only(gauge, day_first, day_first + images - 1, night ? -1 : selected);
    show_only(gauge, night_first, night_first + images - 1, night ? selected : -1);
}

inline bool is_hidden(const ELEMENT_HEADER& e) { return (e.image_flags & IMAGE_HIDDEN) != 0; }

// Formats `value` with a printf format holding one double conversion into the
// string element's text, truncated to its buffer. Returns `value`.
double write_text(ELEMENT_HEADER& string_element, const char* format, double value);

// The same with a printf format holding one int conversion ("%3d").
double write_text(ELEMENT_HEADER& string_element, const char* format, int32_t value);

}  // namespace zentavio
