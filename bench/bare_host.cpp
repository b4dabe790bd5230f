/*
 * Stands in for a simulator host with as little bookkeeping as possible: variables live in flat
 * file-scope tables, each gauge's element list is walked once at construction into a `List` of
 * variables to refresh and callbacks to call, and each cycle runs the pre-update pass, the drawing
 * pass and then the clock. The tables are shared by every `BareHost`, and the constructor clears
 * them. `drawing_pass` sets `drawn_now` before each gauge's routines run, so `element_list_update`
 * can find that gauge's list.
 */
#include "bench/bare_host.h"

#include <array>
#include <stdexcept>
#include <string_view>

#include "host/sound_device_stand_in.h"
#include "module/host_services.h"
#include "module/numeric.h"

namespace zentavio::bench {

namespace {

// Each cycle adds 1/18 s to the time of day, so 18 cycles make one simulated second.
constexpr double cycles_per_second = 18.0;

// Indexed by variable id; `set_var` ignores any id of 1024 or more.
std::array<double, 1024> vars{};
// The value field a lookup of each id hands over, kept ready as the stand-in host does.
std::array<MODULE_VAR_VALUE, 1024> delivered{};
// Named-variable ids are a position plus one, so 0 can mean that no variable was registered.
std::array<std::pair<std::string_view, double>, 64> named{};
size_t named_count = 0;

// Keeps both the raw double and the value a lookup hands over, so a lookup only copies and never
// converts.
void store(uint32_t id, double value) {
    vars[id] = value;
    // Cleared first so that nothing from an earlier value remains beside the newly written field.
    delivered[id] = {};
    if (is_integer_valued(id)) {
        delivered[id].n = to_integer<int32_t>(value);
    } else {
        delivered[id].d = value;
    }
}

// An id past the table gets an empty value rather than reading out of bounds.
void ZV_CALL lookup_var(MODULE_VAR* v) { v->var_value = v->id < delivered.size() ? delivered[v->id] : MODULE_VAR_VALUE{}; }
int32_t ZV_CALL trigger_key_event(uint32_t, uint32_t) { return 0; }
int32_t ZV_CALL panel_window_toggle(uint32_t) { return 0; }
// A null name counts as the empty name, and registering the same name again returns its first id.
int32_t ZV_CALL register_named_variable(const char* name) {
    const std::string_view n = name ? name : "";
    for (size_t i = 0; i < named_count; ++i) {
        if (named[i].first == n) return static_cast<int32_t>(i + 1);
    }
    // Once all 64 slots are used, new names get 0.
    if (named_count == named.size()) return 0;
    named[named_count++] = {n, 0.0};  // the module's names are its own constants
    return static_cast<int32_t>(named_count);
}
// Id 0 and unknown ids read as 0.0, and writes to them are dropped.
double ZV_CALL get_named_variable_value(int32_t id) {
    return id >= 1 && static_cast<size_t>(id) <= named_count ? named[static_cast<size_t>(id) - 1].second : 0.0;
}
void ZV_CALL set_named_variable_value(int32_t id, double value) {
    if (id >= 1 && static_cast<size_t>(id) <= named_count) named[static_cast<size_t>(id) - 1].second = value;
}
// Reports 1 without evaluating the code or writing any result.
int32_t ZV_CALL execute_calculator_code(const char*, double*, int32_t*, const char**) { return 1; }

// The callbacks and variables of an element and the elements below it, in drawing order.
void take_down(ELEMENT_HEADER* e, BareHost::List& list, int depth = 0) {
    // The depth cap stops the recursion on a list that loops back on itself.
    if (!e || depth > 256) return;
    auto add = [&](MODULE_VAR& v, ELEMENT_CALLBACK callback) {
        // A variable with id 0 is never refreshed.
        if (v.id != 0) list.refreshed.push_back(&v);
        if (callback) list.values.emplace_back(callback, e);
    };
    switch (e->element_type) {
        case ELEMENT_KIND_NEEDLE: {
            auto* n = reinterpret_cast<ELEMENT_NEEDLE*>(e);
            add(n->source_var, n->update_cb);
            break;
        }
        case ELEMENT_KIND_STRING: {
            auto* s = reinterpret_cast<ELEMENT_STRING*>(e);
            for (MODULE_VAR& v : s->source_var) add(v, nullptr);
            // A string's callback is added once, apart from its array of variables.
            if (s->update_cb) list.values.emplace_back(s->update_cb, e);
            break;
        }
        case ELEMENT_KIND_SLIDER:
            add(reinterpret_cast<ELEMENT_SLIDER*>(e)->x.source_var,
                reinterpret_cast<ELEMENT_SLIDER*>(e)->x.update_cb);
            add(reinterpret_cast<ELEMENT_SLIDER*>(e)->y.source_var,
                reinterpret_cast<ELEMENT_SLIDER*>(e)->y.update_cb);
            break;
        case ELEMENT_KIND_MOVING_IMAGE: {
            auto* m = reinterpret_cast<ELEMENT_MOVING_IMAGE*>(e);
            add(m->x.source_var, m->x.update_cb);
            add(m->y.source_var, m->y.update_cb);
            break;
        }
        case ELEMENT_KIND_SPRITE: {
            auto* s = reinterpret_cast<ELEMENT_SPRITE*>(e);
            add(s->x.source_var, s->x.update_cb);
            add(s->y.source_var, s->y.update_cb);
            add(s->rotation.source_var, s->rotation.update_cb);
            break;
        }
        default:
            break;
    }
    if (!e->next_element) return;
    // Children are a null-terminated array of element pointers.
    for (ELEMENT_HEADER** child = e->next_element; *child; ++child) take_down(*child, list, depth + 1);
}

const BareHost::List* drawn_now = nullptr;  // the list of the gauge whose routines run

void ZV_CALL element_list_update(ELEMENT_HEADER* root) {
    // Any other root is ignored, so a call made outside `drawing_pass` does nothing.
    if (!drawn_now || root != drawn_now->root) return;  // the module hands over no other list
    for (MODULE_VAR* v : drawn_now->refreshed) lookup_var(v);
    for (const auto& [callback, e] : drawn_now->values) callback(e);
}
void ZV_CALL no_list_work(ELEMENT_HEADER*) {}
void ZV_CALL no_install_work(ELEMENT_HEADER*, void*) {}
void ZV_CALL no_generate_work(ELEMENT_HEADER*, uint32_t) {}

template <class F>
void for_each_gauge(const GAUGESLINKAGE& linkage, F&& f) {
    // Stops at `GAUGE_COUNT` or at the first null header, whichever comes first.
    for (size_t i = 0; i < GAUGE_COUNT && linkage.gauge_header_ptr[i]; ++i) f(*linkage.gauge_header_ptr[i]);
}

}  // namespace

BareHost::BareHost() {
    host::stand_in_sound_device().reset();
    host::stand_in_sound_device().set_recording(false);  // nothing recorded
    vars.fill(0.0);
    delivered.fill({});
    named_count = 0;
    module_ = std::make_unique<host::LoadedModule>(host::default_module_path());
    table_ = {&lookup_var,         &trigger_key_event,     &panel_window_toggle, &register_named_variable,
              &get_named_variable_value, &set_named_variable_value, &execute_calculator_code,
              &no_list_work,       &no_install_work,       &no_list_work,        &element_list_update,
              &no_generate_work,   &no_list_work,          &no_list_work};
    // The table must be installed before any gauge routine runs, because those routines call
    // through it.
    module_->import_table().host_table = &table_;
    for_each_gauge(module_->linkage(), [this](GAUGEHDR& h) {
        List& list = lists_.emplace_back();
        // A list is added even for a gauge with no elements, keeping `lists_` aligned with the
        // linkage positions that `drawing_pass` steps through.
        list.root = h.elements_list ? *h.elements_list : nullptr;
        take_down(list.root ? *h.elements_list : nullptr, list);
    });
    for_each_gauge(module_->linkage(), [this](GAUGEHDR& h) {
        // Each gauge gets the pre-install service, then its install routine, then its initialize
        // routine.
        if (h.gauge_callback) h.gauge_callback(&h, PANEL_SERVICE_PRE_INSTALL, reinterpret_cast<uintptr_t>(module_->handle()));
        if (h.install_routine) h.install_routine(&h, module_->handle());
        if (h.initialize_routine) h.initialize_routine(&h);
    });
}

BareHost::~BareHost() {
    for_each_gauge(module_->linkage(), [](GAUGEHDR& h) {
        // Each gauge gets the pre-kill service before its kill routine.
        if (h.gauge_callback) h.gauge_callback(&h, PANEL_SERVICE_PRE_KILL, 0);
        if (h.kill_routine) h.kill_routine(&h);
    });
}

void BareHost::set_var(uint32_t id, double value) {
    if (id < vars.size()) store(id, value);
}

void BareHost::cycle() {
    pre_update_pass();
    drawing_pass();
    advance_clock();
}

void BareHost::pre_update_pass() {
    for_each_gauge(module_->linkage(), [](GAUGEHDR& h) {
        if (h.gauge_callback) h.gauge_callback(&h, PANEL_SERVICE_PRE_UPDATE, 0);
    });
}

void BareHost::drawing_pass() {
    const List* list = lists_.data();
    for_each_gauge(module_->linkage(), [&list](GAUGEHDR& h) {
        // Advances one `List` per gauge, in the same linkage order the constructor used to build
        // `lists_`.
        drawn_now = list++;
        if (h.update_routine) h.update_routine(&h);
        if (h.draw_routine) h.draw_routine(&h);
    });
    drawn_now = nullptr;
}

void BareHost::advance_clock() {
    // The tick counter rises by one each cycle, so a deadline of 77 ticks lasts 77 cycles.
    store(var::tick_counter, vars[var::tick_counter] + 1.0);
    store(var::time_of_day_s, vars[var::time_of_day_s] + 1.0 / cycles_per_second);
}

}  // namespace zentavio::bench
