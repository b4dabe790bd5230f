// The least a simulator can do for a panel cycle: variables from a flat table, the
// element callbacks called in drawing order, named variables in a short list, and
// nothing recorded. What a cycle costs under it is the module's own share.
#pragma once

#include <cstdint>
#include <memory>

#include "host/module_loader.h"

namespace zentavio::bench {

class BareHost {
public:
    BareHost();  // every gauge created, as the stand-in host's `layout all`
    ~BareHost();
    BareHost(const BareHost&) = delete;
    BareHost& operator=(const BareHost&) = delete;

    void set_var(uint32_t id, double value);
    void cycle();

private:
    std::unique_ptr<host::LoadedModule> module_;
    HOST_FUNCTION_TABLE table_{};
};

}  // namespace zentavio::bench
