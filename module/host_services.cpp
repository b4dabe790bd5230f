/*
 * Passes gauge requests through the simulator's function table to toggle a window, read or write a
 * named variable, or evaluate a calculator expression. Each call fetches the table again and does
 * nothing, or reads 0.0, while the table or the entry it needs is null.
 */
#include "module/host_services.h"

#include "module/linkage.h"

namespace zentavio {

void toggle_window_directly(uint32_t window_id) {
    if (auto* t = host_table(); t && t->panel_window_toggle) t->panel_window_toggle(window_id);
}

double read_named(const char* name) {
    auto* t = host_table();
    if (!t || !t->register_named_variable || !t->get_named_variable_value) return 0.0;
    // The id comes from registering the name on every call and is never cached.
    const int32_t id = t->register_named_variable(name);
    return t->get_named_variable_value(id);
}

void write_named(const char* name, double value) {
    auto* t = host_table();
    if (!t || !t->register_named_variable || !t->set_named_variable_value) return;
    const int32_t id = t->register_named_variable(name);
    t->set_named_variable_value(id, value);
}

// If the table or its calculator entry is missing, `result` keeps its prior value.
void calculate(const char* expression, double& result) {
    if (auto* t = host_table(); t && t->execute_calculator_code) {
        t->execute_calculator_code(expression, &result, nullptr, nullptr);
    }
}

}  // namespace zentavio
