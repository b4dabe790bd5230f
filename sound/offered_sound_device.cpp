// Linux: the sound device is the loading program's. The module exports nothing but its
// two records and is handed nothing but the simulator's function table, so it asks the
// dynamic linker, at open, for a device the program offers under a known name. A lookup
// at open (rather than a weak undefined reference) keeps the dependency in this one
// place, works the same when the module is linked into a test program, and a program
// that offers nothing simply has no sound device.
#if !defined(_WIN32)

#include <dlfcn.h>

#include "sound/sound_device.h"

namespace zentavio {

const SoundDeviceOps* platform_sound_device() {
    return static_cast<const SoundDeviceOps*>(dlsym(RTLD_DEFAULT, offered_sound_device_symbol));
}

}  // namespace zentavio

#endif
