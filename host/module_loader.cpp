/*
 * Opens the module library through the platform loader and keeps it loaded for the LoadedModule's
 * lifetime. The constructor first vets the file with check_library_file, then loads it and looks
 * up its Linkage and ImportTable exports. The destructor unloads the library, so those export
 * pointers are valid only while the object lives.
 */
#include "host/module_loader.h"

#include "host/library_check.h"

#include <cstdlib>
#include <stdexcept>

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace zentavio::host {

namespace {

// The platform's library loader: LoadLibraryA and GetProcAddress on Windows (the smoke
// host under Wine), dlopen and dlsym elsewhere.
#if defined(_WIN32)
void* open_library(const std::string& path) { return LoadLibraryA(path.c_str()); }

void* find_export(void* library, const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}

void close_library(void* library) { FreeLibrary(static_cast<HMODULE>(library)); }

std::string load_error() { return "error " + std::to_string(GetLastError()); }
#else
// RTLD_NOW resolves every symbol at load, so a missing import fails here and not on a later call.
// RTLD_LOCAL keeps the module's symbols out of later lookups.
void* open_library(const std::string& path) { return dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL); }

void* find_export(void* library, const char* name) { return dlsym(library, name); }

void close_library(void* library) { dlclose(library); }

std::string load_error() {
    const char* why = dlerror();
    return why ? why : "unknown error";
}
#endif

}  // namespace

LoadedModule::LoadedModule(const std::string& path) {
    check_library_file(path);
    handle_ = open_library(path);
    if (!handle_) throw std::runtime_error("cannot load module " + path + ": " + load_error());
    linkage_ = static_cast<GAUGESLINKAGE*>(find_export(handle_, "Linkage"));
    import_table_ = static_cast<GAUGESIMPORT*>(find_export(handle_, "ImportTable"));
    // Throwing from the constructor means the destructor never runs, so the handle is closed here
    // before the throw.
    if (!linkage_ || !import_table_) {
        close_library(handle_);
        throw std::runtime_error("module " + path + " lacks Linkage or ImportTable");
    }
}

LoadedModule::~LoadedModule() {
    if (handle_) close_library(handle_);
}

std::string default_module_path() {
    // An empty ZENTAVIO_MODULE counts as unset, so the build's default path is used.
    if (const char* path = std::getenv("ZENTAVIO_MODULE"); path && *path) return path;
    return ZV_DEFAULT_MODULE_PATH;
}

}  // namespace zentavio::host
