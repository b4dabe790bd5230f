// Hydraulic loss effects: what the simulator must do when the module's circuits are lost.
//
// Green at 1750 psi or less is lost, and with it the spoilers settle or retract; with red
// also lost (below 950) the nose-wheel steering and the wheel brakes go; with blue lost
// too and neither yellow pump at 1900 psi, the flight controls are held neutral. The
// circuit pressures are those the hydraulic panels published this cycle or the last.
#include "systems/hydraulic/hydraulic_loss_effects.h"

#include "module/host_services.h"

namespace zentavio {

namespace {

constexpr uint16_t circuit_lost_at_most = 1750;
constexpr uint16_t yellow_available_from = 1900;
constexpr uint16_t red_lost_below = 950;
constexpr double pedal_application = 5000.0;
constexpr uint32_t spoilers_in_flight = 7000;

// `brake_loss_state`: each change is one switch-over of the simulator's wheel brakes.
constexpr uint8_t brakes_normal = 0;
constexpr uint8_t brakes_lost = 1;
constexpr uint8_t brakes_lost_pedal_pressed = 2;

MODULE_VAR parking_brake = sim_var(var::parking_brake);
MODULE_VAR pedals = sim_var(var::wheel_brakes);
MODULE_VAR spoilers = sim_var(var::spoiler_position);
MODULE_VAR airspeed = sim_var(var::indicated_airspeed_kt);
MODULE_VAR rudder = sim_var(var::rudder_position);
MODULE_VAR on_ground = sim_var(var::on_ground);
MODULE_VAR ailerons = sim_var(var::aileron_position);
MODULE_VAR elevator = sim_var(var::elevator_position);

bool lost(uint16_t pressure) { return pressure <= circuit_lost_at_most; }

// Airborne the spoilers blow back to 7000; slow on the ground a deployment runs on to full;
// below 3000 they retract.
void settle_spoilers() {
    const double position = refresh(spoilers);
    if (position >= 3000.0) {
        const double speed_kt = refresh(airspeed);
        if (speed_kt > 60.0) {
            if (position > 4000.0) send(event::spoilers_set, spoilers_in_flight);
        } else if (speed_kt <= 60.0 && position > 6000.0 && position < 16382.0) {
            send(event::spoilers_extend);
        }
    } else if (position >= 1.0) {
        send(event::spoilers_retract);
    }
}

// Taxiing without the red circuit, the nose wheel cannot be steered. Returns whether
// the aircraft is on the ground.
bool lose_steering(const AircraftState& s) {
    const double rudder_deflection = refresh(rudder);
    const double speed_kt = refresh(airspeed);
    const bool grounded = refresh(on_ground) == 1.0;
    if (grounded && speed_kt >= 10.0 && speed_kt <= 60.0 && rudder_deflection != 0.0 &&
        s.hyd_red_pressure < red_lost_below) {
        send(event::rudder_centre);
    }
    return grounded;
}

void switch_wheel_brakes(AircraftState& s, uint8_t to) {
    send(event::wheel_brake_failure_switch_over);
    s.brake_loss_state = to;
}

bool wheel_brakes_out(const AircraftState& s) {
    return s.brake_loss_state == brakes_lost || s.brake_loss_state == brakes_lost_pedal_pressed;
}

void lose_brakes_with_red(AircraftState& s) {
    if (s.hyd_red_pressure < red_lost_below) {
        if (s.brake_loss_state == brakes_normal && refresh(parking_brake) == 0.0)
            switch_wheel_brakes(s, brakes_lost);
    } else if (wheel_brakes_out(s)) {
        switch_wheel_brakes(s, brakes_normal);
    }
}

// On the ground only a deflected surface is centred; in flight all three every cycle.
void hold_flight_controls(AircraftState& s, bool grounded) {
    const double aileron_deflection = refresh(ailerons);
    const double elevator_deflection = refresh(elevator);
    const bool servos_lost = lost(s.hyd_blue_pressure) &&
                             s.hyd_yellow_pump_2_pressure < yellow_available_from &&
                             s.hyd_yellow_pump_1_pressure < yellow_available_from;
    s.flight_controls_frozen = servos_lost;
    if (!servos_lost) return;
    if (grounded) {
        if (aileron_deflection != 0.0) send(event::ailerons_centre);
        if (elevator_deflection != 0.0) send(event::elevator_set, 0);
    } else {
        send(event::ailerons_centre);
        send(event::rudder_set, 0);
        send(event::elevator_set, 0);
    }
}

}  // namespace

void step_hydraulic_loss_effects(AircraftState& s) {
    refresh(parking_brake);
    refresh(pedals);
    if (lost(s.hyd_green_pressure)) {
        settle_spoilers();
        const bool grounded = lose_steering(s);
        lose_brakes_with_red(s);
        hold_flight_controls(s, grounded);
    } else {
        if (wheel_brakes_out(s)) switch_wheel_brakes(s, brakes_normal);
        s.flight_controls_frozen = 0;
    }
    // Parked with green available, the wheel brakes are switched in on every cycle.
    if (value_of(parking_brake) > 0.0 && !lost(s.hyd_green_pressure) &&
        value_of(pedals) < pedal_application) {
        switch_wheel_brakes(s, brakes_normal);
    }
    if (s.brake_loss_state == brakes_lost && value_of(pedals) > pedal_application) {
        switch_wheel_brakes(s, brakes_lost_pedal_pressed);
    }
}

}  // namespace zentavio
