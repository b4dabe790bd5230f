/*
 * Counts go through the header's open-addressed table: add handles a repeat inline and sends a
 * key's first sighting here, while count and clear walk every slot.
 */
#include "host/event_counts.h"

#include <algorithm>

namespace zentavio::host {

void EventCounts::add_first(uint32_t id, uint32_t value) {
    // Doubles before the new key would fill more than 3/4 of the slots: with 64 slots, the 49th
    // key (49*4 = 196 > 192) moves every key to 128 slots.
    if ((used_ + 1) * 4 > slots_.size() * 3) {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        mask_ = slots_.size() - 1;
        for (const Slot& s : old) {
            if (s.count != 0) slot_of(s.key) = s;
        }
    }
    // The slot is looked up again because growing moves keys, so the slot that add found may be
    // stale.
    Slot& s = slot_of(key(id, value));
    s = {key(id, value), 1};
    ++used_;
}

size_t EventCounts::count(uint32_t id, std::optional<uint32_t> value) const {
    size_t n = 0;
    for (const Slot& s : slots_) {
        if (s.count != 0 && s.key >> 32 == id && (!value || static_cast<uint32_t>(s.key) == *value)) n += s.count;
    }
    return n;
}

void EventCounts::clear() {
    std::fill(slots_.begin(), slots_.end(), Slot{});
    used_ = 0;
}

}  // namespace zentavio::host
