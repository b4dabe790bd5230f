// The autopilot box under the pilot's hand: six push-buttons, the turn knob and the pitch
// wheel. A click whose condition fails does nothing, except that a pitch-wheel click
// always rolls the wheel's image. Engaged means the simulator's master reads exactly 1.0.
#include <algorithm>

#include "afcs/autopilot.h"

namespace zentavio::autopilot {

namespace {

// Each click reads the simulator's master afresh through its own record, changes the mode fields
// of the shared AircraftState, and sends the simulator's mode events at once, so that a mode
// starts on the click itself. The cycle in `step_autopilot` then reads the same fields on its next
// pass and keeps the references and the mode events going. Several clicks clear the other modes'
// fields, so that the cycle runs one vertical and one lateral mode.
SimVar<var::autopilot_master> master;
SimVar<var::loc_vor_uses_nav1_hold> loc_vor_nav1;

// Refreshed on every call, so a click sees the master as it is now, not as the last cycle read it.
bool engaged() { return refresh(master) == 1.0; }
bool ready(const AircraftState& s) { return is_on(s.ap_ready); }
bool knob_free(const AircraftState& s) { return !is_on(s.ap_turn_knob_active); }
bool receiver_on_a_beam(const AircraftState& s) {
    return is_on(s.nav_localizer_tuned) || is_on(s.nav_glideslope_available);
}

// Any turn-knob step takes the lateral guidance away from every other mode.
void step_turn_knob(AircraftState& s, int32_t step) {
    // While the knob is active, `run_roll_law` moves the aileron directly and
    // `level_wings_when_idle` leaves the simulator's wing leveller alone, so the leveller must be
    // off here.
    send(event::wing_leveller_off);
    send(event::heading_hold_off);
    s.ap_hdg_sel = 0;
    s.ap_nav_mode = nav_off;
    s.ap_glide_mode = 0;
    send(event::nav1_hold_off);
    send(event::approach_hold_off);
    // Clicks between two cycles may pass the stops; the next cycle clamps the knob.
    s.ap_selected_bank_deg = static_cast<int32_t>(
        std::clamp<int64_t>(int64_t{s.ap_selected_bank_deg} + step, INT32_MIN, INT32_MAX));
    // The next cycle clamps the bank to ±30 and picks the bias. Three left clicks from 0 give -15,
    // so the bias is -280.
    s.ap_turn_knob_active = 1;
}

void centre_turn_knob(AircraftState& s) {
    send(event::heading_hold_off);
    s.ap_hdg_sel = 0;
    s.ap_nav_mode = nav_off;
    s.ap_glide_mode = 0;
    send(event::nav1_hold_off);
    send(event::approach_hold_off);
    // With the knob inactive, the roll law stops and the wing leveller holds the wings again.
    send(event::wing_leveller_on);
    s.ap_selected_bank_deg = 0;
    s.ap_turn_knob_active = 0;
}

void disengage(Box box, AircraftState& s) {
    send(event::autopilot_master_off);
    // The second box sends its own event. The coordination flag is left alone here, but
    // `clear_when_disengaged` clears it on the next cycle once the master reads 0.
    if (box == Box::second) {
        send(event::second_box_disengaged);
    } else {
        s.ap_coordination_active = 0;
    }
    send(event::heading_reference, s.selected_heading_deg);
    s.ap_engaged_by_button = 0;
    s.ap_hdg_sel = 0;
    s.ap_nav_mode = nav_off;
    s.ap_alt_hold_selected = 0;
    s.ap_alt_soft_selected = 0;
    s.ap_glide_mode = 0;
    s.ap_turn_knob_active = 0;
    s.ap_selected_bank_deg = 0;
    send(event::wing_leveller_off);
    send(event::heading_hold_off);
    send(event::nav1_hold_off);
    send(event::localizer_hold_off);
    send(event::approach_hold_off);
}

void select_loc_vor(AircraftState& s) {
    // The same three-way choice that `run_loc_vor` makes again on every cycle while a nav mode is
    // set.
    if (refresh(loc_vor_nav1) == 1.0) {
        s.ap_nav_mode = nav_nav;
        send(event::nav1_hold_on);
        send(event::wing_leveller_off);
    } else if (receiver_on_a_beam(s)) {
        s.ap_nav_mode = nav_loc;
        send(event::localizer_hold_on);
        send(event::wing_leveller_off);
    } else {
        s.ap_nav_mode = nav_vor;
        // With HDG SEL on, `run_heading_select` keeps sending the selected heading, so the flight
        // director's heading would be overwritten.
        if (!is_on(s.ap_hdg_sel)) send_signed(event::heading_reference, s.fd_heading_command_deg);
        send(event::heading_hold_on);
        send(event::wing_leveller_off);
    }
}

}  // namespace

void click_pitch_wheel(Box box, Wheel side, AircraftState& s) {
    const bool on = engaged();
    const bool up = side == Wheel::up;
    if (box == Box::main) {
        (up ? s.ap_wheel_up_clicked : s.ap_wheel_dn_clicked) = 1;
    } else {
        (up ? s.ap2_wheel_up_clicked : s.ap2_wheel_dn_clicked) = 1;
    }
    // Everything past this point changes the pitch hold, which needs pitch hold engaged. Clearing
    // the altitude selections sends `run_vertical_mode` back to `hold_pitch`.
    if (!on || !is_on(s.ap_pitch_hold_engaged) || !ready(s)) return;
    s.ap_alt_soft_selected = 0;
    s.ap_alt_hold_selected = 0;
    s.ap_alt_capture_state = capture_idle;
    // With the nose at 2.0 degrees up, two UP clicks give a reference of 2.8. The error is -0.8
    // and the gain is 500, so the vertical-speed reference becomes v+400 ft/min.
    s.ap_pitch_reference_deg += up ? pitch_wheel_step_deg : -pitch_wheel_step_deg;
    // `hold_pitch` is skipped while glide mode is on, so glide mode is cleared here.
    s.ap_glide_mode = 0;
}

// Turning left needs no readiness; turning right and centring do.
void click_turn_knob(Knob position, AircraftState& s) {
    if (!engaged()) return;
    switch (position) {
        case Knob::left: step_turn_knob(s, -turn_knob_step_deg); break;
        case Knob::right:
            if (ready(s)) step_turn_knob(s, turn_knob_step_deg);
            break;
        case Knob::centre:
            if (ready(s)) centre_turn_knob(s);
            break;
    }
}

void click_engage(Box box, AircraftState& s) {
    const double master_value = refresh(master);
    // A master that reads neither 0.0 nor 1.0 makes the click do nothing.
    if (master_value == 0.0 && ready(s)) {
        send(event::autopilot_master_on);
        if (box == Box::second) {
            send(event::second_box_engaged);
        } else {
            s.ap_coordination_active = 1;
        }
        s.ap_engaged_by_button = 1;
    } else if (master_value == 1.0) {
        disengage(box, s);
    }
}

void click_heading_select(AircraftState& s) {
    if (!engaged()) return;
    // HDG SEL can't be turned on while the knob is active, but it can always be turned off.
    if (!is_on(s.ap_hdg_sel) && ready(s) && knob_free(s)) {
        s.ap_hdg_sel = 1;
        send(event::heading_hold_on);
        send(event::wing_leveller_off);
        s.ap_glide_mode = 0;
    } else if (is_on(s.ap_hdg_sel) && ready(s)) {
        s.ap_hdg_sel = 0;
        send(event::wing_leveller_on);
    }
}

void click_loc_vor(AircraftState& s) {
    if (!engaged()) return;
    // Selecting needs readiness and a free knob; cancelling needs only engagement.
    if (s.ap_nav_mode == nav_off && ready(s) && knob_free(s)) {
        select_loc_vor(s);
    } else if (s.ap_nav_mode != nav_off) {
        s.ap_nav_mode = nav_off;
        s.ap_glide_mode = 0;
        send(event::nav1_hold_off);
        send(event::localizer_hold_off);
        // The simulator's heading hold stays on under HDG SEL, so the selected heading is still
        // flown.
        if (!is_on(s.ap_hdg_sel)) send(event::heading_hold_off);
    }
}

void click_glide_path(Box box, AircraftState& s) {
    const bool on = engaged();
    // Only the main box resets the warning state, and it does so even when the autopilot is
    // disengaged.
    if (box == Box::main) s.ap_off_warning_state = 0;
    if (!on) return;
    if (!is_on(s.ap_glide_mode) && ready(s) && knob_free(s)) {
        s.ap_glide_mode = 1;
        send(event::wing_leveller_off);
        // LOC mode is set so that `run_loc_vor` also runs and re-chooses the lateral mode on every
        // cycle.
        s.ap_nav_mode = nav_loc;
    } else if (is_on(s.ap_glide_mode)) {
        s.ap_glide_mode = 0;
    }
}

void click_altitude_hold(AircraftState& s) {
    if (!engaged() || !ready(s)) return;
    if (!is_on(s.ap_alt_hold_selected)) {
        s.ap_alt_soft_selected = 0;
        s.ap_alt_hold_selected = 1;
        // `run_glide_path` does the reverse: with this state nonzero, it clears both altitude
        // selections.
        if (s.fd_glideslope_state != 0) s.ap_glide_mode = 0;
    } else {
        s.ap_alt_capture_state = capture_idle;
        s.ap_alt_hold_selected = 0;
    }
}

// ALTITUDE SOFT always captures afresh; ALTITUDE HOLD keeps an altitude SOFT captured.
void click_altitude_soft(AircraftState& s) {
    if (!engaged() || !ready(s)) return;
    if (!is_on(s.ap_alt_soft_selected)) {
        s.ap_alt_capture_state = capture_idle;
        s.ap_alt_hold_selected = 0;
        s.ap_alt_soft_selected = 1;
        if (s.fd_glideslope_state != 0) s.ap_glide_mode = 0;
    } else {
        s.ap_alt_soft_selected = 0;
    }
}

}  // namespace zentavio::autopilot
