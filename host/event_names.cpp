// Readable names of the simulator events, for the timeline.
#include "host/scenario.h"

namespace zentavio::host::scenario {

namespace {

// One row of the table: an event id and its readable text, which points at a string literal that
// lasts the whole program.
struct EventName {
    uint32_t id;
    const char* name;
};

// The ids follow no order, so a lookup walks the rows. The first row with a matching id supplies
// the name. An id can be added with a new row, and a second row with the same id would never be
// reached.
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
    // Altimeters
    {0x101F8, "barometric setting"},
};

}  // namespace

// A linear scan of event_names, which costs time in proportion to the row count. This suits a
// timeline that is built for reading, not a per-cycle path.
std::string event_name(uint32_t id) {
    for (const EventName& e : event_names) {
        // The literal is copied into the returned std::string, so the caller owns the result.
        if (e.id == id) return e.name;
    }
    // An id with no row gives an empty string, not an error and not a placeholder built from the
    // number.
    return {};
}

}  // namespace zentavio::host::scenario
