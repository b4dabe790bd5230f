// How often each event (id and value) went out: a flat, open-addressed table, since
// every event of every cycle adds to it and a node-based map costs several times more
// per count. Its storage grows with the distinct events seen, never with the run's
// length, and stays when the counts are cleared.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace zentavio::host {

class EventCounts {
public:
    void add(uint32_t id, uint32_t value) {
        Slot& s = slot_of(key(id, value));
        if (s.count == 0) [[unlikely]] {
            add_first(id, value);
            return;
        }
        ++s.count;
    }
    // Events with this id (and value).
    size_t count(uint32_t id, std::optional<uint32_t> value = std::nullopt) const;
    void clear();

private:
    struct Slot {
        uint64_t key = 0;
        size_t count = 0;  // 0: empty
    };
    static constexpr uint64_t key(uint32_t id, uint32_t value) { return uint64_t{id} << 32 | value; }
    // The key's slot, or the empty one where it would go.
    Slot& slot_of(uint64_t k) {
        size_t i = static_cast<size_t>((k * 0x9E3779B97F4A7C15ull) >> 32) & mask_;
        while (slots_[i].count != 0 && slots_[i].key != k) i = (i + 1) & mask_;
        return slots_[i];
    }
    [[gnu::noinline]] void add_first(uint32_t id, uint32_t value);

    std::vector<Slot> slots_ = std::vector<Slot>(64);  // a power of two, at most 3/4 used
    size_t mask_ = 63;                                  // slots_.size() - 1
    size_t used_ = 0;
};

}  // namespace zentavio::host
