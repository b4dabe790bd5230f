// Loads the module library through its two exports, as the simulator does.
#pragma once

#include <string>

#include "module/gauges.h"

namespace zentavio::host {

class LoadedModule {
public:
    // Loads a fresh copy of the module: every variable and image flag at its initial value.
    // Throws std::runtime_error when the library or one of its exports cannot be found.
    explicit LoadedModule(const std::string& path);
    ~LoadedModule();
    LoadedModule(const LoadedModule&) = delete;
    LoadedModule& operator=(const LoadedModule&) = delete;

    GAUGESLINKAGE& linkage() const { return *linkage_; }
    GAUGESIMPORT& import_table() const { return *import_table_; }
    void* handle() const { return handle_; }

private:
    void* handle_ = nullptr;
    GAUGESLINKAGE* linkage_ = nullptr;
    GAUGESIMPORT* import_table_ = nullptr;
};

// The module library next to the stand-in host's build, unless ZENTAVIO_MODULE names another.
std::string default_module_path();

}  // namespace zentavio::host
