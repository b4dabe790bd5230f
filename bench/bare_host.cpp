#include "bench/bare_host.h"

#include <array>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include "host/sound_device_stand_in.h"
#include "module/host_services.h"
#include "module/numeric.h"

namespace zentavio::bench {

namespace {

constexpr double cycles_per_second = 18.0;

std::array<double, 1024> vars{};
std::array<std::pair<std::string_view, double>, 64> named{};
size_t named_count = 0;

void ZV_CALL lookup_var(MODULE_VAR* v) {
    const double value = v->id < vars.size() ? vars[v->id] : 0.0;
    std::memset(v->var_value.bytes, 0, sizeof v->var_value.bytes);
    if (is_integer_valued(v->id)) {
        const int32_t n = to_integer<int32_t>(value);
        std::memcpy(v->var_value.bytes, &n, sizeof n);
    } else {
        std::memcpy(v->var_value.bytes, &value, sizeof value);
    }
}
int32_t ZV_CALL trigger_key_event(uint32_t, uint32_t) { return 0; }
int32_t ZV_CALL panel_window_toggle(uint32_t) { return 0; }
int32_t ZV_CALL register_named_variable(const char* name) {
    const std::string_view n = name ? name : "";
    for (size_t i = 0; i < named_count; ++i) {
        if (named[i].first == n) return static_cast<int32_t>(i + 1);
    }
    if (named_count == named.size()) return 0;
    named[named_count++] = {n, 0.0};  // the module's names are its own constants
    return static_cast<int32_t>(named_count);
}
double ZV_CALL get_named_variable_value(int32_t id) {
    return id >= 1 && static_cast<size_t>(id) <= named_count ? named[static_cast<size_t>(id) - 1].second : 0.0;
}
void ZV_CALL set_named_variable_value(int32_t id, double value) {
    if (id >= 1 && static_cast<size_t>(id) <= named_count) named[static_cast<size_t>(id) - 1].second = value;
}
int32_t ZV_CALL execute_calculator_code(const char*, double*, int32_t*, const char**) { return 1; }

void update_axis(ELEMENT_AXIS& axis, ELEMENT_HEADER* e) {
    if (axis.source_var.id != 0) lookup_var(&axis.source_var);
    if (axis.update_cb) axis.update_cb(e);
}

void ZV_CALL element_list_update(ELEMENT_HEADER* e) {
    if (!e) return;
    switch (e->element_type) {
        case ELEMENT_KIND_NEEDLE: {
            auto* n = reinterpret_cast<ELEMENT_NEEDLE*>(e);
            if (n->source_var.id != 0) lookup_var(&n->source_var);
            if (n->update_cb) n->update_cb(e);
            break;
        }
        case ELEMENT_KIND_STRING: {
            auto* s = reinterpret_cast<ELEMENT_STRING*>(e);
            for (MODULE_VAR& v : s->source_var) {
                if (v.id != 0) lookup_var(&v);
            }
            if (s->update_cb) s->update_cb(e);
            break;
        }
        case ELEMENT_KIND_SLIDER:
            update_axis(reinterpret_cast<ELEMENT_SLIDER*>(e)->x, e);
            update_axis(reinterpret_cast<ELEMENT_SLIDER*>(e)->y, e);
            break;
        case ELEMENT_KIND_MOVING_IMAGE:
            update_axis(reinterpret_cast<ELEMENT_MOVING_IMAGE*>(e)->x, e);
            update_axis(reinterpret_cast<ELEMENT_MOVING_IMAGE*>(e)->y, e);
            break;
        case ELEMENT_KIND_SPRITE: {
            auto* s = reinterpret_cast<ELEMENT_SPRITE*>(e);
            update_axis(s->x, e);
            update_axis(s->y, e);
            update_axis(s->rotation, e);
            break;
        }
        default:
            break;
    }
    if (!e->next_element) return;
    for (ELEMENT_HEADER** child = e->next_element; *child; ++child) element_list_update(*child);
}
void ZV_CALL no_list_work(ELEMENT_HEADER*) {}
void ZV_CALL no_install_work(ELEMENT_HEADER*, void*) {}
void ZV_CALL no_generate_work(ELEMENT_HEADER*, uint32_t) {}

template <class F>
void for_each_gauge(const GAUGESLINKAGE& linkage, F&& f) {
    for (size_t i = 0; i < GAUGE_COUNT && linkage.gauge_header_ptr[i]; ++i) f(*linkage.gauge_header_ptr[i]);
}

}  // namespace

BareHost::BareHost() {
    host::stand_in_sound_device().reset();
    vars.fill(0.0);
    named_count = 0;
    module_ = std::make_unique<host::LoadedModule>(host::default_module_path());
    table_ = {&lookup_var,         &trigger_key_event,     &panel_window_toggle, &register_named_variable,
              &get_named_variable_value, &set_named_variable_value, &execute_calculator_code,
              &no_list_work,       &no_install_work,       &no_list_work,        &element_list_update,
              &no_generate_work,   &no_list_work,          &no_list_work};
    module_->import_table().host_table = &table_;
    for_each_gauge(module_->linkage(), [this](GAUGEHDR& h) {
        if (h.gauge_callback) h.gauge_callback(&h, PANEL_SERVICE_PRE_INSTALL, reinterpret_cast<uintptr_t>(module_->handle()));
        if (h.install_routine) h.install_routine(&h, module_->handle());
        if (h.initialize_routine) h.initialize_routine(&h);
    });
}

BareHost::~BareHost() {
    for_each_gauge(module_->linkage(), [](GAUGEHDR& h) {
        if (h.gauge_callback) h.gauge_callback(&h, PANEL_SERVICE_PRE_KILL, 0);
        if (h.kill_routine) h.kill_routine(&h);
    });
}

void BareHost::set_var(uint32_t id, double value) {
    if (id < vars.size()) vars[id] = value;
}

void BareHost::cycle() {
    const GAUGESLINKAGE& linkage = module_->linkage();
    for_each_gauge(linkage, [](GAUGEHDR& h) {
        if (h.gauge_callback) h.gauge_callback(&h, PANEL_SERVICE_PRE_UPDATE, 0);
    });
    for_each_gauge(linkage, [](GAUGEHDR& h) {
        if (h.update_routine) h.update_routine(&h);
        if (h.draw_routine) h.draw_routine(&h);
    });
    vars[var::tick_counter] += 1.0;
    vars[var::time_of_day_s] += 1.0 / cycles_per_second;
}

}  // namespace zentavio::bench
