// A table of inputs that must be refused, each with a fragment of the message that
// says why.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <stdexcept>
#include <string>

namespace zentavio::testing {

struct ErrorCase {
    const char* input;
    const char* message;  // a fragment the error must contain
};

// Runs `action` on every input; each must throw an exception of type `Error` whose text
// holds the case's fragment.
template <class Error, class Action>
void expect_refused(std::span<const ErrorCase> cases, Action action) {
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.input);
        try {
            action(c.input);
            ADD_FAILURE() << "accepted";
        } catch (const Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace zentavio::testing
