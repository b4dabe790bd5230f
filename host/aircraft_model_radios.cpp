/*
 * Answers radio events from tables. Switch events set fixed values, and frequency knobs step
 * BCD-coded COM and NAV frequencies within their bands. ADF knobs step a kilohertz value read and
 * written through calculator expressions, and transponder knobs step one octal digit of the code.
 * apply_radio_event first checks the sorted radio_events list, then runs every table, so one event
 * may drive several rows.
 */
#include "host/aircraft_model_radios.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "host/aircraft_model_tables.h"
#include "host/stand_in_host.h"
#include "module/host_services.h"
#include "module/numeric.h"

namespace zentavio::host {

namespace {

// --- Switches ---------------------------------------------------------------------------

constexpr SetOnEvent set_on_event[] = {
    {event::nav1_ident_audio_on, var::nav1_ident_audio, 1.0},
    {event::nav1_ident_audio_off, var::nav1_ident_audio, 0.0},
    {event::nav2_ident_audio_on, var::nav2_ident_audio, 1.0},
    {event::nav2_ident_audio_off, var::nav2_ident_audio, 0.0},
    {event::adf1_ident_audio_on, var::adf1_ident_audio, 1.0},
    {event::adf1_ident_audio_off, var::adf1_ident_audio, 0.0},
    {event::com1_transmit_select, var::com1_transmit, 1.0},
    {event::com1_transmit_select, var::com2_transmit, 0.0},
    {event::com2_transmit_select, var::com2_transmit, 1.0},
    {event::com2_transmit_select, var::com1_transmit, 0.0},
};

// --- COM and NAV: four BCD digits, 118.925 MHz is 0x1892 ---------------------------------

struct Band {
    int lowest_mhz;
    int highest_mhz;
    int khz_per_step;
};
// COM covers 118..136 MHz in 25 kHz steps, giving 19 whole positions and 40 steps per MHz; NAV
// covers 108..117 in 50 kHz steps, giving 10 positions and 20 steps.
constexpr Band com_band{118, 136, 25};
constexpr Band nav_band{108, 117, 50};
constexpr int steps_per_mhz(const Band& band) { return 1000 / band.khz_per_step; }

enum class KnobPart { whole_mhz, fraction };

struct FrequencyKnob {
    uint32_t event;
    uint32_t var;
    const Band* band;
    KnobPart part;
    int direction;
};
// clang-format off
constexpr FrequencyKnob frequency_knobs[] = {
    {event::com1_whole_up,      var::com1_frequency, &com_band, KnobPart::whole_mhz, +1},
    {event::com1_whole_down,    var::com1_frequency, &com_band, KnobPart::whole_mhz, -1},
    {event::com1_fraction_up,   var::com1_frequency, &com_band, KnobPart::fraction,  +1},
    {event::com1_fraction_down, var::com1_frequency, &com_band, KnobPart::fraction,  -1},
    {event::com2_whole_up,      var::com2_frequency, &com_band, KnobPart::whole_mhz, +1},
    {event::com2_whole_down,    var::com2_frequency, &com_band, KnobPart::whole_mhz, -1},
    {event::com2_fraction_up,   var::com2_frequency, &com_band, KnobPart::fraction,  +1},
    {event::com2_fraction_down, var::com2_frequency, &com_band, KnobPart::fraction,  -1},
    {event::nav1_whole_up,      var::nav1_frequency, &nav_band, KnobPart::whole_mhz, +1},
    {event::nav1_whole_down,    var::nav1_frequency, &nav_band, KnobPart::whole_mhz, -1},
    {event::nav1_fraction_up,   var::nav1_frequency, &nav_band, KnobPart::fraction,  +1},
    {event::nav1_fraction_down, var::nav1_frequency, &nav_band, KnobPart::fraction,  -1},
    {event::nav2_whole_up,      var::nav2_frequency, &nav_band, KnobPart::whole_mhz, +1},
    {event::nav2_whole_down,    var::nav2_frequency, &nav_band, KnobPart::whole_mhz, -1},
    {event::nav2_fraction_up,   var::nav2_frequency, &nav_band, KnobPart::fraction,  +1},
    {event::nav2_fraction_down, var::nav2_frequency, &nav_band, KnobPart::fraction,  -1},
};
// clang-format on

int wrapped(int value, int count) { return ((value % count) + count) % count; }

// Two BCD digits per byte: 0x92 reads as 92 and 92 writes as 0x92; to_bcd is meaningful only for
// 0..99.
int from_bcd(int two_digits) { return (two_digits >> 4) * 10 + (two_digits & 0xF); }
int to_bcd(int number) { return ((number / 10) << 4) | (number % 10); }

// Keeps the low 16 bits of the integer value, which hold the four BCD or octal digits.
int packed(double value) {
    return static_cast<int>(static_cast<uint32_t>(to_integer<int32_t>(value)) & 0xFFFFu);
}

// The code keeps the tens of kilohertz (118.925 is ..92): the step is the first one at or
// above them. A code outside the band reads as its lowest frequency.
struct Tuned {
    int whole_step;
    int fraction_step;
};

// Example for COM 0x1892: 0x18 is 18, so 118 MHz and whole step 0; 0x92 is 920 kHz, and (920 + 24)
// / 25 = 37, the 925 kHz step. On NAV, tens 99 gives (990 + 49) / 50 = 20, which wraps to step 0
// of the same megahertz.
Tuned tuned_in(double value, const Band& band) {
    const int code = packed(value);
    const int mhz = 100 + from_bcd(code >> 8);
    const int tens_of_khz = from_bcd(code & 0xFF);
    const int whole_steps = band.highest_mhz - band.lowest_mhz + 1;
    return {std::clamp(mhz - band.lowest_mhz, 0, whole_steps - 1),
            wrapped((tens_of_khz * 10 + band.khz_per_step - 1) / band.khz_per_step, steps_per_mhz(band))};
}

// The inverse of tuned_in. COM step 37 gives 37 * 25 / 10 = 92 tens, so 118 MHz and 92 tens become
// 0x1892; the last 5 kHz is not stored.
double code_of(const Tuned& t, const Band& band) {
    const int mhz = band.lowest_mhz + t.whole_step;
    const int tens_of_khz = t.fraction_step * band.khz_per_step / 10;
    return (to_bcd(mhz - 100) << 8) | to_bcd(tens_of_khz);
}

void turn(Host& host, const FrequencyKnob& knob) {
    const Band& band = *knob.band;
    Tuned t = tuned_in(host.var(knob.var), band);
    if (knob.part == KnobPart::whole_mhz) {
        t.whole_step = wrapped(t.whole_step + knob.direction, band.highest_mhz - band.lowest_mhz + 1);
    } else {
        t.fraction_step = wrapped(t.fraction_step + knob.direction, steps_per_mhz(band));
    }
    host.set_var(knob.var, code_of(t, band));
}

// --- ADF: the kilohertz the simulator answers, in whole tenths ----------------------------

constexpr int lowest_adf_tenths = 1900;    // 190.0 kHz
constexpr int highest_adf_tenths = 17999;  // 1799.9 kHz

struct AdfKnob {
    uint32_t event;
    const char* expression;
    int tenths;
};
// Each expression is both the key read with calculator_answer and the one written with answer.
constexpr const char* adf1 = "(A:Adf active frequency:1,Kilohertz)";
constexpr const char* adf2 = "(A:Adf active frequency:2,Kilohertz)";
// clang-format off
constexpr AdfKnob adf_knobs[] = {
    {event::adf1_hundreds_up, adf1, +1000}, {event::adf1_hundreds_down, adf1, -1000},
    {event::adf1_tens_up,     adf1, +100},  {event::adf1_tens_down,     adf1, -100},
    {event::adf1_units_up,    adf1, +10},   {event::adf1_units_down,    adf1, -10},
    {event::adf1_tenths_up,   adf1, +1},    {event::adf1_tenths_down,   adf1, -1},
    {event::adf2_hundreds_up, adf2, +1000}, {event::adf2_hundreds_down, adf2, -1000},
    {event::adf2_tens_up,     adf2, +100},  {event::adf2_tens_down,     adf2, -100},
    {event::adf2_units_up,    adf2, +10},   {event::adf2_units_down,    adf2, -10},
    {event::adf2_tenths_up,   adf2, +1},    {event::adf2_tenths_down,   adf2, -1},
};
// clang-format on

// Unanswered, or an answer outside the band, reads as the band's nearest end.
void turn(Host& host, const AdfKnob& knob) {
    // Example: no answer gives 0.0, clamped to 1900 (190.0 kHz); tenths down then gives
    // wrapped(-1, 16100) = 16099, so 1799.9 kHz. Hundreds up from 1750.0 kHz gives 17500 - 1900 +
    // 1000 = 16600, wrapped to 500, so 240.0 kHz.
    const double khz = host.calculator_answer(knob.expression).value_or(0.0);
    const int tenths =
        std::clamp(to_integer<int32_t>(std::round(khz * 10.0)), lowest_adf_tenths, highest_adf_tenths);
    const int span = highest_adf_tenths - lowest_adf_tenths + 1;
    const int next = lowest_adf_tenths + wrapped(tenths - lowest_adf_tenths + knob.tenths, span);
    host.answer(knob.expression, next / 10.0);
}

// --- Transponder: four octal digits, 7700 is 0x7700 ---------------------------------------

struct CodeDigitKnob {
    uint32_t event;
    int digit;  // 0 units .. 3 thousands
    int direction;
};
// clang-format off
constexpr CodeDigitKnob code_knobs[] = {
    {event::transponder_thousands_up, 3, +1}, {event::transponder_thousands_down, 3, -1},
    {event::transponder_hundreds_up,  2, +1}, {event::transponder_hundreds_down,  2, -1},
    {event::transponder_tens_up,      1, +1}, {event::transponder_tens_down,      1, -1},
    {event::transponder_units_up,     0, +1}, {event::transponder_units_down,     0, -1},
};
// clang-format on
constexpr int octal_digits = 8;

// Each nibble holds one octal digit; a nibble above 7 reads as 7, and the mask keeps the other
// three nibbles. Example: units up on 0x7700 gives 0x7701, and thousands up gives 0x0700.
void turn(Host& host, const CodeDigitKnob& knob) {
    const int code = packed(host.var(var::transponder_code));
    const int shift = 4 * knob.digit;
    const int digit = std::min((code >> shift) & 0xF, octal_digits - 1);
    const int next = wrapped(digit + knob.direction, octal_digits);
    host.set_var(var::transponder_code, (code & ~(0xF << shift)) | (next << shift));
}

// Overload resolution picks the turn for the knob type; every row matching the id is turned.
template <class Knob, size_t N>
void turn_knobs_of(Host& host, const Knob (&knobs)[N], uint32_t id) {
    for (const Knob& knob : knobs) {
        if (knob.event == id) turn(host, knob);
    }
}

// Every event the radios answer, sorted: most of the events a cycle sends are not theirs.
constexpr auto radio_events = [] {
    // Sized exactly for every table row plus the two standalone events, so no slot stays zero.
    // Each row's event is copied, so the two transmit-select events each appear twice.
    std::array<uint32_t, std::size(set_on_event) + std::size(frequency_knobs) + std::size(adf_knobs) +
                             std::size(code_knobs) + 2>
        ids{};
    size_t n = 0;
    for (const auto& e : set_on_event) ids[n++] = e.event;
    for (const auto& knob : frequency_knobs) ids[n++] = knob.event;
    for (const auto& knob : adf_knobs) ids[n++] = knob.event;
    for (const auto& knob : code_knobs) ids[n++] = knob.event;
    ids[n++] = event::com_receive_both_toggle;
    ids[n++] = event::marker_audio_set;
    // binary_search in apply_radio_event needs this ascending order; duplicates do not disturb it.
    std::sort(ids.begin(), ids.end());
    return ids;
}();

}  // namespace

void apply_radio_event(Host& host, uint32_t id, uint32_t value) {
    // Ids outside the list return before any table is scanned.
    if (!std::binary_search(radio_events.begin(), radio_events.end(), id)) return;
    // Each transmit-select event has two rows: one sets its own transmitter to 1.0 and the other
    // sets the other transmitter to 0.0.
    apply_set_on_event(host, set_on_event, id);
    if (id == event::com_receive_both_toggle) {
        // Only exactly 1.0 turns off; any other value, NaN included, becomes 1.0.
        host.set_var(var::com_receive_both, host.var(var::com_receive_both) == 1.0 ? 0.0 : 1.0);
    }
    // The event value is stored as given.
    if (id == event::marker_audio_set) host.set_var(var::marker_audio, value);
    turn_knobs_of(host, frequency_knobs, id);
    turn_knobs_of(host, adf_knobs, id);
    turn_knobs_of(host, code_knobs, id);
}

// Returns the sorted list, duplicates included.
std::span<const uint32_t> events_answered_by_radios() { return radio_events; }

}  // namespace zentavio::host
