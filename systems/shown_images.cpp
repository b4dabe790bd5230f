#include "systems/shown_images.h"

#include "module/elements.h"

namespace zentavio {

void ShownImages::set_each(int first, int last, bool shown) {
    for (int k = first; k <= last; ++k) set(k, shown);
}

void write_images(GAUGEHDR& gauge, const ShownImages& images) {
    for (int k = 0; k < ShownImages::capacity; ++k) {
        if (images.drives(k)) set_shown(gauge, k, images.shows(k));
    }
}

}  // namespace zentavio
