// Every heap allocation of the process, the module's and the host's alike, and the most
// heap the process held at once.
#pragma once

#include <cstddef>

namespace zentavio::bench {

size_t heap_allocations();
size_t heap_bytes_held();
size_t heap_peak_bytes();
// The peak starts again from what is held now.
void restart_heap_peak();

}  // namespace zentavio::bench
