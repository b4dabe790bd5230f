// Input echoed back in a message: quoted, control bytes and NUL shown escaped, and a long
// token shortened with its length, so that no input can flood or steer the terminal.
#pragma once

#include <string>
#include <string_view>

namespace zentavio::host {

inline constexpr size_t longest_echoed_input = 60;

// 'text', or 'first sixty characters...' (N characters).
std::string quote_input(std::string_view text);

}  // namespace zentavio::host
