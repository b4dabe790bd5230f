// A freshly loaded module in the stand-in host for every test.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "host/stand_in_host.h"

namespace zentavio::testing {

using host::Host;
using host::Layout;
using host::ValueAxis;

class CockpitTest : public ::testing::Test {
public:
    // Replaces the host with a fresh one: a fresh load of the module.
    Host& load(Layout layout = Layout::every_gauge()) {
        host_.reset();
        host_ = std::make_unique<Host>(std::move(layout));
        return *host_;
    }
    Host& host() {
        if (!host_) load();
        return *host_;
    }

private:
    std::unique_ptr<Host> host_;
};

}  // namespace zentavio::testing
