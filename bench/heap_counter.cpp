/*
 * Replaces the process's malloc family with wrappers that forward to glibc's __libc_ entry points.
 * On each success they count the allocation, add the block's usable size to the bytes held and
 * raise the peak; free and realloc subtract the old block's usable size. The counters are plain
 * globals with no locking, and the zentavio::bench functions read and reset them.
 */
#include "bench/heap_counter.h"

#include <malloc.h>

#include <algorithm>

namespace {

size_t allocations = 0;
size_t held = 0;
size_t peak = 0;

void taken(void* p) {
    if (!p) return;
    ++allocations;
    // Usable size, not the requested size, so that given_back subtracts exactly what was added
    // here: malloc_usable_size reports the same figure for a block at both ends of its life.
    held += malloc_usable_size(p);
    peak = std::max(peak, held);
}

void given_back(void* p) {
    if (p) held -= malloc_usable_size(p);
}

}  // namespace

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);
void __libc_free(void* p);
void* __libc_memalign(size_t alignment, size_t size);

void* malloc(size_t size) {
    void* p = __libc_malloc(size);
    taken(p);
    return p;
}
void* calloc(size_t count, size_t size) {
    void* p = __libc_calloc(count, size);
    taken(p);
    return p;
}
void* realloc(void* p, size_t size) {
    const size_t before = p ? malloc_usable_size(p) : 0;
    void* moved = __libc_realloc(p, size);
    // The old block is gone only on success, or when realloc(p, 0) returned null after freeing it;
    // a refused growth leaves the old block held and counted.
    if (moved || size == 0) held -= before;  // refused, the old block stays
    taken(moved);
    return moved;
}
void* memalign(size_t alignment, size_t size) {
    void* p = __libc_memalign(alignment, size);
    taken(p);
    return p;
}
void* aligned_alloc(size_t alignment, size_t size) { return memalign(alignment, size); }
int posix_memalign(void** out, size_t alignment, size_t size) {
    // Alignment must be a power of two and a multiple of the pointer size: on a 64-bit build 4
    // fails the first test and 24 fails the second.
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) return 22;  // EINVAL
    void* p = memalign(alignment, size);
    if (!p) return 12;  // ENOMEM
    *out = p;
    return 0;
}
void free(void* p) {
    given_back(p);
    __libc_free(p);
}
}

namespace zentavio::bench {

size_t heap_allocations() { return allocations; }
size_t heap_bytes_held() { return held; }
size_t heap_peak_bytes() { return peak; }
void restart_heap_peak() { peak = held; }

}  // namespace zentavio::bench
