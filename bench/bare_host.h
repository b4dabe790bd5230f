// The least a simulator can do for a panel cycle: variables from a flat table, each
// gauge's list taken down once at load (the variables it names, the callbacks of its
// values) and drawn from there, named variables in a short list, and nothing recorded.
// What a cycle costs under it is the module's own share.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/module_loader.h"

namespace zentavio::bench {

class BareHost {
public:
    BareHost();  // every gauge created, as the stand-in host's `layout all`
    ~BareHost();
    BareHost(const BareHost&) = delete;
    BareHost& operator=(const BareHost&) = delete;

    void set_var(uint32_t id, double value);
    void cycle();  // the two passes below, then the clock

    // A cycle's two passes: service 6 to every gauge, then every gauge's update and draw
    // routines (its list's values drawn).
    void pre_update_pass();
    void drawing_pass();
    void advance_clock();

    // What drawing keeps of one gauge's list.
    struct List {
        const ELEMENT_HEADER* root = nullptr;
        std::vector<MODULE_VAR*> refreshed;
        std::vector<std::pair<ELEMENT_CALLBACK, ELEMENT_HEADER*>> values;
    };

private:
    std::unique_ptr<host::LoadedModule> module_;
    HOST_FUNCTION_TABLE table_{};
    std::vector<List> lists_;  // by position in the linkage
};

}  // namespace zentavio::bench
