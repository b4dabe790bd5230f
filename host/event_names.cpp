// Readable names of the simulator events, for the timeline.
#include "host/scenario.h"

namespace zentavio::host::scenario {

namespace {

struct EventName {
    uint32_t id;
    const char* name;
};

constexpr EventName event_names[] = {
    {0x103CA, "toggle window"},
    {0x103CB, "open window"},
    {0x103CC, "close window"},
    {0x103D1, "open ATC window"},
    {0x103D2, "close ATC window"},
    {0x102C1, "simulator switch 364 on"},
    {0x102C2, "simulator switch 363 on"},
    {0x102F5, "simulator switch 740 on"},
    {0x1033B, "simulator generator 1 switch on"},
    {0x1033C, "simulator generator 2 switch on"},
    {0x10020, "TADG"},
    {0x10208, "panel lights on"},
    {0x10209, "panel lights off"},
    {0x10348, "light 620 switch-over"},
    {0x10349, "light 622 switch-over"},
    {0x10413, "cabin light switch-over"},
    {0x102FC, "engine 1 starter"},
    {0x102FD, "engine 2 starter"},
    {0x101AC, "engine 1 throttle increase"},
    {0x101AE, "engine 1 throttle decrease"},
    {0x101AF, "engine 1 throttle to idle"},
    {0x101B1, "engine 2 throttle increase"},
    {0x101B3, "engine 2 throttle decrease"},
    {0x101B4, "engine 2 throttle to idle"},
    {0x101BF, "engine 1 mixture on"},
    {0x101C3, "engine 1 cut-off"},
    {0x101C4, "engine 2 mixture on"},
    {0x101C8, "engine 2 cut-off"},
    {0x10309, "engine 1 failure toggle"},
    {0x1021F, "gear up"},
    {0x10220, "gear down"},
    {0x100DE, "flaps one notch down"},
    {0x100DF, "flaps one notch up"},
    {0x10210, "spoilers extend"},
    {0x10211, "spoilers retract"},
    {0x100D8, "parking brake toggle"},
    {0x10305, "simulator hydraulic failure toggle"},
    {0x100B4, "NAV 1 course"},
    // Engine fire protection
    {0x1011C, "engine 1 throttle set"},
    {0x1030A, "engine 2 failure toggle"},
    // Autopilot
    {0x10100, "autopilot master on"},
    {0x100FF, "autopilot master off"},
    {0x10111, "wing leveller on"},
    {0x10119, "wing leveller off"},
    {0x1010F, "heading hold on"},
    {0x10117, "heading hold off"},
    {0x10113, "NAV1 hold on"},
    {0x1011B, "NAV1 hold off"},
    {0x1010D, "localizer hold on"},
    {0x10115, "localizer hold off"},
    {0x10116, "approach hold off"},
    {0x100BE, "altitude hold"},
    {0x101FA, "heading reference"},
    {0x101F4, "vertical-speed reference"},
    {0x1024C, "altitude reference"},
    {0x1009E, "elevator set"},
    {0x1009F, "aileron set"},
    {0x100A0, "rudder set"},
    {0x10048, "elevator step down"},
    {0x10050, "elevator step up"},
    {0x101A1, "second autopilot box engaged"},
    {0x101A0, "second autopilot box disengaged"},
    {0x1022E, "autopilot ready switch off"},
    // radios
    {0x10065, "COM 1 whole MHz up"},
    {0x10064, "COM 1 whole MHz down"},
    {0x10067, "COM 1 fraction up"},
    {0x10066, "COM 1 fraction down"},
    {0x10385, "COM 2 whole MHz up"},
    {0x10384, "COM 2 whole MHz down"},
    {0x10388, "COM 2 fraction up"},
    {0x10386, "COM 2 fraction down"},
    {0x10069, "NAV 1 whole MHz up"},
    {0x10068, "NAV 1 whole MHz down"},
    {0x1006B, "NAV 1 fraction up"},
    {0x1006A, "NAV 1 fraction down"},
    {0x1006D, "NAV 2 whole MHz up"},
    {0x1006C, "NAV 2 whole MHz down"},
    {0x1006F, "NAV 2 fraction up"},
    {0x1006E, "NAV 2 fraction down"},
    {0x1012D, "NAV 1 identification audio on"},
    {0x10128, "NAV 1 identification audio off"},
    {0x1012E, "NAV 2 identification audio on"},
    {0x10129, "NAV 2 identification audio off"},
    {0x1039F, "COM 1 transmits"},
    {0x103A0, "COM 2 transmits"},
    {0x103A1, "receive on both COM toggle"},
    {0x10070, "ADF 1 100 kHz up"},
    {0x10082, "ADF 1 100 kHz down"},
    {0x10071, "ADF 1 10 kHz up"},
    {0x10083, "ADF 1 10 kHz down"},
    {0x10072, "ADF 1 1 kHz up"},
    {0x10084, "ADF 1 1 kHz down"},
    {0x1039E, "ADF 1 0.1 kHz up"},
    {0x1039D, "ADF 1 0.1 kHz down"},
    {0x103F0, "ADF 2 100 kHz up"},
    {0x103F4, "ADF 2 100 kHz down"},
    {0x103F1, "ADF 2 10 kHz up"},
    {0x103F5, "ADF 2 10 kHz down"},
    {0x103F2, "ADF 2 1 kHz up"},
    {0x103F6, "ADF 2 1 kHz down"},
    {0x103FA, "ADF 2 0.1 kHz up"},
    {0x103FB, "ADF 2 0.1 kHz down"},
    {0x10131, "ADF 1 identification audio on"},
    {0x1012C, "ADF 1 identification audio off"},
    {0x10073, "transponder thousands up"},
    {0x10397, "transponder thousands down"},
    {0x10074, "transponder hundreds up"},
    {0x10398, "transponder hundreds down"},
    {0x10075, "transponder tens up"},
    {0x10399, "transponder tens down"},
    {0x10076, "transponder units up"},
    {0x1039A, "transponder units down"},
    {0x103AE, "marker audio"},
};

}  // namespace

std::string event_name(uint32_t id) {
    for (const EventName& e : event_names) {
        if (e.id == id) return e.name;
    }
    return {};
}

}  // namespace zentavio::host::scenario
