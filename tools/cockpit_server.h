// zentavio-sim serve: the cockpit running in real time at the panel rate, shown live in
// a browser page that passes the pilot's clicks back to the host.
#pragma once

#include <string>

namespace zentavio::tools {

struct ServeOptions {
    std::string scenario;              // played first (in real time); empty: none
    std::string listen = "127.0.0.1";  // never another interface unless asked
    int port = 8018;                   // 0: any free port (the URL printed says which)
};

// Runs until Ctrl-C (SIGINT or SIGTERM); the exit status.
int serve(const ServeOptions& options);

}  // namespace zentavio::tools
