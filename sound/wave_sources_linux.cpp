// Linux: the recordings are built into the module; files are mapped with mmap.
#if !defined(_WIN32)

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>

#include "sound/embedded_waves.h"
#include "sound/wave_sources.h"

namespace zentavio {

// The handle finds Windows resources; here the recordings are the module's own data.
std::span<const uint8_t> module_resource(void*, const char* name) {
    for (const EmbeddedWave& wave : embedded_waves()) {
        if (std::strcmp(wave.name, name) == 0) return {wave.bytes, wave.size};
    }
    return {};
}

FileView::FileView(const char* path) {
    const int file = open(path, O_RDONLY | O_CLOEXEC);
    if (file < 0) return;
    struct stat info {};
    const bool mappable = fstat(file, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0 &&
                          static_cast<uintmax_t>(info.st_size) <= SIZE_MAX;
    if (mappable) {
        const auto size = static_cast<size_t>(info.st_size);
        void* view = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0);
        if (view != MAP_FAILED) {
            base_ = view;
            size_ = size;
        }
    }
    close(file);  // the mapping keeps what it needs
}

FileView::~FileView() {
    if (base_) munmap(base_, size_);
}

}  // namespace zentavio

#endif
