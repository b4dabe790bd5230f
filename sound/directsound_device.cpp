// Windows: DirectSound 8. DirectSoundCreate8 on the default output, cooperative level
// normal for GetActiveWindow(); each sound a static secondary buffer with flags 0x100E2
// (static, volume, pan and frequency control, accurate play position); filling locks
// the whole buffer and copies into both parts of the lock.
//
// The Windows build brings the device, with our own declarations of the few DirectSound
// interfaces it calls. Until then this build has no sound device: nothing loads and
// every sound operation does nothing.
#if defined(_WIN32)

#include "sound/sound_device.h"

namespace zentavio {

const SoundDeviceOps* platform_sound_device() { return nullptr; }

}  // namespace zentavio

#endif
