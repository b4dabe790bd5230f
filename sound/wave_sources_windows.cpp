// Windows: the recordings are RCDATA resources of the module (FindResourceA,
// LoadResource, LockResource, SizeofResource for the real size); files are mapped with
// CreateFileA (read access, shared read), CreateFileMappingA and MapViewOfFile, their
// two handles closed as soon as the view exists.
#if defined(_WIN32)

#include <windows.h>

#include <cstdint>

#include "sound/wave_sources.h"

namespace zentavio {

// Resource data stays mapped with the module: nothing to release.
std::span<const uint8_t> module_resource(void* module_handle, const char* name) {
    if (!name) return {};
    const auto module = static_cast<HMODULE>(module_handle);
    HRSRC resource = FindResourceA(module, name, RT_RCDATA);
    HGLOBAL loaded = resource ? LoadResource(module, resource) : nullptr;
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes) return {};
    return {static_cast<const uint8_t*>(bytes), SizeofResource(module, resource)};
}

namespace {

// The file's size when it is one that can be mapped whole; 0 otherwise (an empty file
// has no mapping).
size_t mappable_size(HANDLE file) {
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file, &size) || size.QuadPart <= 0) return 0;
    if (static_cast<uint64_t>(size.QuadPart) > SIZE_MAX) return 0;
    return static_cast<size_t>(size.QuadPart);
}

}  // namespace

FileView::FileView(const char* path) {
    if (!path) return;
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    const size_t size = mappable_size(file);
    HANDLE mapping = size > 0 ? CreateFileMappingA(file, nullptr, PAGE_READONLY, 0, 0, nullptr) : nullptr;
    void* view = mapping ? MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0) : nullptr;
    // The view keeps what it needs of both.
    if (mapping) CloseHandle(mapping);
    CloseHandle(file);
    if (view) {
        base_ = view;
        size_ = size;
    }
}

FileView::~FileView() {
    if (base_) UnmapViewOfFile(base_);
}

}  // namespace zentavio

#endif
