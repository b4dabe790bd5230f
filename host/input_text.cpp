/*
 * Quotes input for messages: quote_input copies at most longest_echoed_input bytes, each through
 * append_escaped, then notes the full length when the text was cut.
 */
#include "host/input_text.h"

#include <cstdio>

namespace zentavio::host {

namespace {

void append_escaped(std::string& out, char c) {
    const auto byte = static_cast<unsigned char>(c);
    // Printable ASCII and every byte above 0x7F pass unchanged, so UTF-8 text survives. Only the
    // C0 controls and DEL are escaped.
    if (byte >= 0x20 && byte != 0x7F) {
        out += c;
        return;
    }
    switch (c) {
        case '\t': out += "\\t"; return;
        case '\r': out += "\\r"; return;
        case '\n': out += "\\n"; return;
        case '\0': out += "\\0"; return;
        default: {
            // Five chars hold "\xNN" and its terminator, so byte 0x1B becomes \x1b.
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", byte);
            out += hex;
        }
    }
}

}  // namespace

std::string quote_input(std::string_view text) {
    std::string out = "'";
    const bool shortened = text.size() > longest_echoed_input;
    for (char c : text.substr(0, longest_echoed_input)) append_escaped(out, c);
    if (shortened) out += "...";
    out += "'";
    // A 100-character token shows its first 60, then "...'", then " (100 characters)".
    if (shortened) out += " (" + std::to_string(text.size()) + " characters)";
    return out;
}

}  // namespace zentavio::host
