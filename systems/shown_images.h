// A gauge's images shown or hidden as one set of bits, written into the element records
// only when it differs from the set written on the gauge's last cycle.
//
// A panel's lamps, switches and selectors change far less often than the simulator runs
// its gauges, so a gauge composes the set every cycle (a few register instructions an
// image) and most cycles write no element at all:
//
//     void show_valves(GAUGEHDR& g, const AircraftState& s) {
//         static constinit ImagesWritten<> written;
//         ShownImages images;
//         images.show_only(1, 2, image_of(s.valve_selector, {1, 2}));
//         images.set(3, is_on(s.valve_lamp));
//         written.write(g, images);
//     }
//
// The set names the elements the gauge drives and which of them are shown; the others of
// its chain are left as they are, as with `set_shown`. The step that writes a set is the
// only writer of those elements' hidden bits (as every gauge is of its own elements):
// an unchanged set does not put back a bit changed behind its back.
#pragma once

#include <algorithm>
#include <cstdint>

#include "module/elements.h"  // image_of, LastShown
#include "module/gauges.h"

namespace zentavio {

class ShownImages {
public:
    static constexpr int capacity = 64;  // the longest chain has 35 elements

    // Element k shown or hidden (as `set_shown`); k outside the set is ignored.
    constexpr void set(int k, bool shown) {
        if (!holds(k)) return;
        driven_ |= bit(k);
        shown_ = shown ? shown_ | bit(k) : shown_ & ~bit(k);
    }

    // Elements first..last all shown or all hidden.
    constexpr void set_run(int first, int last, bool shown) {
        const uint64_t bits = run(first, last);
        driven_ |= bits;
        shown_ = shown ? shown_ | bits : shown_ & ~bits;
    }

    // Element `first + selected` shown and the others of first..last hidden (as
    // `show_only`); a selection outside the range hides all.
    constexpr void show_only(int first, int last, int selected) {
        set_run(first, last, false);
        if (first <= last && static_cast<unsigned>(selected) <= static_cast<unsigned>(last - first)) {
            set(first + selected, true);
        }
    }

    // The same switch drawn in a day set and a night set (as `show_day_or_night`).
    constexpr void show_day_or_night(int day_first, int night_first, int images, int selected, bool night) {
        show_only(day_first, day_first + images - 1, night ? -1 : selected);
        show_only(night_first, night_first + images - 1, night ? selected : -1);
    }

    constexpr bool drives(int k) const { return holds(k) && (driven_ & bit(k)) != 0; }
    constexpr bool shows(int k) const { return holds(k) && (shown_ & bit(k)) != 0; }
    constexpr bool operator==(const ShownImages&) const = default;

private:
    static constexpr bool holds(int k) { return k >= 0 && k < capacity; }
    static constexpr uint64_t bit(int k) { return uint64_t{1} << k; }
    // The bits of the elements of first..last the set holds.
    static constexpr uint64_t run(int first, int last) {
        const int from = std::max(first, 0);
        const int to = std::min(last, capacity - 1);
        if (from > to) return 0;
        return (~uint64_t{0} >> (capacity - 1 - (to - from))) << from;
    }

    uint64_t driven_ = 0;  // the elements this set shows or hides
    uint64_t shown_ = 0;   // of those, the ones shown
};

// Writes the set into the gauge's elements, every element the set drives.
void write_images(GAUGEHDR& gauge, const ShownImages& images);

// The sets last written into the elements of the gauges one step serves (one slot a
// gauge; a step serving both sides of the cockpit keeps two). Each step keeps one as a
// static. A gauge the slots do not hold yet (its first cycle, or more gauges than slots)
// has its set written in full.
template <int Gauges = 1>
class ImagesWritten {
public:
    void write(GAUGEHDR& gauge, const ShownImages& images) {
        if (last_.changes(gauge, images)) write_images(gauge, images);
    }

private:
    LastShown<ShownImages, Gauges> last_;
};

}  // namespace zentavio
