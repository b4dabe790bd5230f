/*
 * Moves a switch to a new position, clicking only when the position actually changes.
 */
#include "module/cockpit_controls.h"

#include "sound/sound_bank.h"

namespace zentavio {

void move_switch(uint8_t& position, uint8_t to) {
    if (position == to) return;
    sound_play(Sound::click, false);
    position = to;
}

}  // namespace zentavio
