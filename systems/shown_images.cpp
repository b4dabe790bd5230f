/*
 * Writes into the gauge each element the set drives, shown or hidden as the set has it.
 */
#include "systems/shown_images.h"

#include "module/elements.h"

namespace zentavio {

void write_images(GAUGEHDR& gauge, const ShownImages& images) {
    for (int k = 0; k < ShownImages::capacity; ++k) {
        if (images.drives(k)) set_shown(gauge, k, images.shows(k));
    }
}

}  // namespace zentavio
