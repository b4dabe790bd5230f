// Where a sound's WAV bytes come from: the module's own resources first, then a file
// whose path is the sound's name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace zentavio {

// The module's recording of that name (an RCDATA resource on Windows, bytes embedded at
// build time on Linux); empty when there is none. No I/O.
std::span<const uint8_t> module_resource(void* module_handle, const char* name);

// A read-only view of a whole file; empty when the file cannot be opened or mapped.
// The file's handles are closed as soon as the view exists; the view goes with it.
class FileView {
public:
    explicit FileView(const char* path);
    ~FileView();
    FileView(const FileView&) = delete;
    FileView& operator=(const FileView&) = delete;

    std::span<const uint8_t> bytes() const { return {static_cast<const uint8_t*>(base_), size_}; }

private:
    void* base_ = nullptr;
    size_t size_ = 0;
};

}  // namespace zentavio
