#include "module/host_services.h"

#include <cstring>

#include "module/linkage.h"

namespace zentavio {

void lookup(MODULE_VAR& var) {
    if (auto* t = host_table(); t && t->lookup_var) t->lookup_var(&var);
}

int32_t integer_value_of(const MODULE_VAR& var) {
    int32_t n = 0;
    std::memcpy(&n, var.var_value.bytes, sizeof n);
    return n;
}

double value_of(const MODULE_VAR& var) {
    if (is_integer_valued(var.id)) return integer_value_of(var);
    double d = 0.0;
    std::memcpy(&d, var.var_value.bytes, sizeof d);
    return d;
}

double refresh(MODULE_VAR& var) {
    lookup(var);
    return value_of(var);
}

int32_t refresh_integer(MODULE_VAR& var) {
    lookup(var);
    return integer_value_of(var);
}

void send(uint32_t event_id, uint32_t value) {
    if (auto* t = host_table(); t && t->trigger_key_event) t->trigger_key_event(event_id, value);
}

void toggle_window_directly(uint32_t window_id) {
    if (auto* t = host_table(); t && t->panel_window_toggle) t->panel_window_toggle(window_id);
}

double read_named(const char* name) {
    auto* t = host_table();
    if (!t || !t->register_named_variable || !t->get_named_variable_value) return 0.0;
    const int32_t id = t->register_named_variable(name);
    return t->get_named_variable_value(id);
}

void write_named(const char* name, double value) {
    auto* t = host_table();
    if (!t || !t->register_named_variable || !t->set_named_variable_value) return;
    const int32_t id = t->register_named_variable(name);
    t->set_named_variable_value(id, value);
}

void calculate(const char* expression, double& result) {
    if (auto* t = host_table(); t && t->execute_calculator_code) {
        t->execute_calculator_code(expression, &result, nullptr, nullptr);
    }
}

}  // namespace zentavio
