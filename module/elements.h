// How gauges drive their images: element k of a gauge, shown or hidden, and the
// text of string elements.
#pragma once

#include <cstdint>

#include "module/gauges.h"

namespace zentavio {

// Element k: the element reached from the root by following the first child k times
// (the root is element 0). Null when the chain is shorter.
ELEMENT_HEADER* element(GAUGEHDR& gauge, int k);

// Show clears the hidden bit of element k's image flags; hide sets it.
void show(GAUGEHDR& gauge, int k);
void hide(GAUGEHDR& gauge, int k);
void set_shown(GAUGEHDR& gauge, int k, bool shown);

// Shows element `first + selected` and hides the others of first..last (a knob or
// selector drawn as one image per position). A selection outside the range hides all.
void show_only(GAUGEHDR& gauge, int first, int last, int selected);

bool is_hidden(const ELEMENT_HEADER& element);

// Formats `value` with a printf format holding one double conversion into the
// string element's text, truncated to its buffer. Returns `value`.
double write_text(ELEMENT_HEADER& string_element, const char* format, double value);

}  // namespace zentavio
