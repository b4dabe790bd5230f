#include "host/module_loader.h"

#include <dlfcn.h>

#include <cstdlib>
#include <stdexcept>

namespace zentavio::host {

LoadedModule::LoadedModule(const std::string& path) {
    handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* why = dlerror();
        throw std::runtime_error("cannot load module " + path + ": " + (why ? why : "unknown error"));
    }
    linkage_ = static_cast<GAUGESLINKAGE*>(dlsym(handle_, "Linkage"));
    import_table_ = static_cast<GAUGESIMPORT*>(dlsym(handle_, "ImportTable"));
    if (!linkage_ || !import_table_) {
        dlclose(handle_);
        throw std::runtime_error("module " + path + " lacks Linkage or ImportTable");
    }
}

LoadedModule::~LoadedModule() {
    if (handle_) dlclose(handle_);
}

std::string default_module_path() {
    if (const char* path = std::getenv("ZENTAVIO_MODULE"); path && *path) return path;
    return ZV_DEFAULT_MODULE_PATH;
}

}  // namespace zentavio::host
