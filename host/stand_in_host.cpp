/*
 * Loads one gauge module and acts as its host: it hands the module a table of host functions,
 * reads the module's gauges and their element lists, places the gauges in windows, and runs panel
 * cycles that create, update, draw and kill them. The module's calls go through the table to the
 * single live Host held in current_host, and the busiest entries (variable lookup and the update
 * of the current gauge's own element list) read static state such as held_values_to_copy and
 * updating_ without searching. The constructor needs a fixed order: the table is installed and the
 * registry and drawing lists are built before any window opens, because opening a window creates
 * its gauges. Window requests made by gauges are queued and applied after each cycle's updates.
 * Variables, named variables, calculator answers and a journal of what happened are kept for the
 * caller to set and read.
 */
#include "host/stand_in_host.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <sstream>
#include <stdexcept>

#include "host/input_text.h"
#include "module/host_services.h"
#include "module/numeric.h"

namespace zentavio::host {

namespace {

// Removed from the front of a gauge's display name to form its registry name; a name that does not
// start with it is kept whole.
constexpr const char* display_prefix = "quorvane ";
constexpr size_t max_mouse_entries = 4096;  // a list without its terminator is not walked forever
// Elements nested more than this many levels below a list's root are neither collected nor walked;
// the root itself is depth 0.
constexpr int max_element_depth = 256;

// The one Host alive: set once its module is loaded and cleared when the host ends or its
// construction fails. The table's entries reach it through current().
Host* current_host = nullptr;
// The held variables' value fields of the host that lives: a lookup of a held id is one
// copy from them.
const MODULE_VAR_VALUE* held_values_to_copy = nullptr;

// Kept out of line and cold so that the check in current() stays small on the path every call
// takes.
[[noreturn, gnu::cold, gnu::noinline]] void called_outside_a_host() {
    throw std::logic_error("the module called the host outside a host's lifetime");
}

Host& current() {
    if (!current_host) [[unlikely]] called_outside_a_host();
    return *current_host;
}

// (The module's table of flags: one byte read, not a search.)
bool integer_valued(uint32_t id) { return id < integer_valued_ids.size() && integer_valued_ids[id]; }

// The value field a lookup of the id hands over.
MODULE_VAR_VALUE delivered_value(uint32_t id, double value) {
    // The record starts zeroed, so only the chosen field carries the value.
    MODULE_VAR_VALUE out{};
    if (integer_valued(id)) {
        out.n = to_integer<int32_t>(value);
    } else {
        out.d = value;
    }
    return out;
}

// Upper-case hex with a 0x prefix, as traces print event ids and mouse flags; 255 gives 0xFF.
std::string hex(uint32_t n) {
    std::ostringstream s;
    s << "0x" << std::uppercase << std::hex << n;
    return s.str();
}

}  // namespace

// --- The function table: the module reaches the host through these ------------------------

// The entries a cycle calls hundreds of times reach the host's work directly.
struct FunctionTable {
    // The commonest call of all: a held id is a copy; anything else takes the full path.
    // (The table holds this entry while a host lives and traces nothing, the full path
    // otherwise.)
    static void ZV_CALL lookup_var(MODULE_VAR* var) {
        // A null var or an id past the held range goes to any_lookup, which ignores a null var and
        // otherwise fetches the value through deliver.
        if (!var || var->id >= Host::held_var_ids) [[unlikely]] {
            any_lookup(var);
            return;
        }
        var->var_value = held_values_to_copy[var->id];
    }
    // Also the table's lookup entry while tracing and once no host lives; in the second case
    // current() throws.
    [[gnu::noinline]] static void ZV_CALL any_lookup(MODULE_VAR* var) {
        Host& host = current();
        if (var) host.deliver(*var);
    }
    // The event goes to send_event; the module is always told 0.
    static int32_t ZV_CALL trigger_key_event(uint32_t id, uint32_t value) {
        current().send_event(id, value);
        return 0;
    }
    // The list of the gauge being updated, drawn once already and with no variables of
    // its own: its values alone. Anything else takes the full path.
    static void ZV_CALL element_list_update(ELEMENT_HEADER* root) {
        // updating_ is never null: between cycles it is no_list_ and outside a host it is
        // no_host_. A null root between cycles matches no_list_, whose values end at once, so
        // nothing is drawn.
        const Host::Drawing* drawing = Host::updating_;
        if (root == drawing->values_only_root) [[likely]] {
            Host::draw_values(*drawing);
            return;
        }
        any_update(root);
    }
    // Out of line so that element_list_update's fast path stays short; current() throws when no
    // host lives.
    [[gnu::noinline]] static void any_update(ELEMENT_HEADER* root) { current().element_list_update(root); }
};

namespace {

int32_t ZV_CALL table_panel_window_toggle(uint32_t id) {
    current().panel_window_toggle(id);
    return 0;
}
int32_t ZV_CALL table_register_named_variable(const char* name) {
    return current().register_named_variable(name);
}
double ZV_CALL table_get_named_variable_value(int32_t id) { return current().get_named_variable_value(id); }
void ZV_CALL table_set_named_variable_value(int32_t id, double value) {
    current().set_named_variable_value(id, value);
}
// Only the answer is passed back, and only when one is known. The module's other out-parameters
// are left untouched, and the call always reports 1.
int32_t ZV_CALL table_execute_calculator_code(const char* code, double* result, int32_t*, const char**) {
    current().execute_calculator_code(code, result);
    return 1;
}
// Installing, drawing and the rest are the simulator's drawing business: nothing to model.
void ZV_CALL table_element_list_query(ELEMENT_HEADER*) {}
void ZV_CALL table_element_list_install(ELEMENT_HEADER*, void*) {}
void ZV_CALL table_element_list_initialize(ELEMENT_HEADER*) {}
void ZV_CALL table_element_list_generate(ELEMENT_HEADER*, uint32_t) {}
void ZV_CALL table_element_list_plot(ELEMENT_HEADER*) {}
void ZV_CALL table_element_list_kill(ELEMENT_HEADER*) {}

// Filled into the host's own table_, whose address the constructor gives the module; the busy
// entries point at FunctionTable and the rest at the thin wrappers above.
HOST_FUNCTION_TABLE make_table() {
    HOST_FUNCTION_TABLE t{};
    t.lookup_var = &FunctionTable::lookup_var;
    t.trigger_key_event = &FunctionTable::trigger_key_event;
    t.panel_window_toggle = &table_panel_window_toggle;
    t.register_named_variable = &table_register_named_variable;
    t.get_named_variable_value = &table_get_named_variable_value;
    t.set_named_variable_value = &table_set_named_variable_value;
    t.execute_calculator_code = &table_execute_calculator_code;
    t.element_list_query = &table_element_list_query;
    t.element_list_install = &table_element_list_install;
    t.element_list_initialize = &table_element_list_initialize;
    t.element_list_update = &FunctionTable::element_list_update;
    t.element_list_generate = &table_element_list_generate;
    t.element_list_plot = &table_element_list_plot;
    t.element_list_kill = &table_element_list_kill;
    return t;
}

// Appends e before its children, which are read in order from the null-terminated array at
// next_element. Root R with children A and B gives R, A, A's children, then B. An element
// reachable from two parents is appended each time it is reached.
void collect_depth_first(ELEMENT_HEADER* e, std::vector<ELEMENT_HEADER*>& out, int depth) {
    if (!e || depth > max_element_depth) return;
    out.push_back(e);
    if (!e->next_element) return;
    for (ELEMENT_HEADER** child = e->next_element; *child; ++child) {
        collect_depth_first(*child, out, depth + 1);
    }
}

// The position of the id, searched from `from` round to just before it; ids.size() when
// it is not there.
[[gnu::noinline]] size_t index_of(const std::vector<uint32_t>& ids, uint32_t id, size_t from) {
    // Example: ids {5, 7, 9}, from 2, id 5. The first loop checks only 9; the second checks 5 at 0
    // and returns 0. A from past the end makes the second loop search the whole vector.
    const size_t n = ids.size();
    for (size_t k = from; k < n; ++k) {
        if (ids[k] == id) return k;
    }
    for (size_t k = 0; k < std::min(from, n); ++k) {
        if (ids[k] == id) return k;
    }
    return n;
}

std::string registry_name(const char* display_name) {
    // A null display name gives an empty registry name.
    std::string name = display_name ? display_name : "";
    if (name.rfind(display_prefix, 0) == 0) name.erase(0, std::strlen(display_prefix));
    return name;
}

}  // namespace

std::string shipped_panel_config_path() {
    // A set, non-empty ZENTAVIO_PANEL_CFG wins over the path built in.
    if (const char* path = std::getenv("ZENTAVIO_PANEL_CFG"); path && *path) return path;
    return ZV_SHIPPED_PANEL_CFG;
}

Host::Host(Layout layout, const std::string& module_path) {
    // Checked before anything is touched, so a second host leaves the first one's state alone.
    if (current_host) throw std::logic_error("only one stand-in host at a time");
    stand_in_sound_device().reset();
    // Loaded before current_host is set, so a module that fails to load leaves no host behind.
    module_ = std::make_unique<LoadedModule>(module_path);
    current_host = this;
    try {
        // The held copies and updating_ must point at this host before any gauge runs, because the
        // module's fast table entries read them directly.
        held_values_to_copy = delivered_.data();
        updating_ = &no_list_;
        table_ = make_table();
        module_->import_table().host_table = &table_;
        load_registry();
        build_windows(layout);
    } catch (...) {
        // Undoes every global setting above, so that a failed construction leaves module calls on
        // the path that finds no host.
        table_.lookup_var = &FunctionTable::any_lookup;
        current_host = nullptr;
        held_values_to_copy = nullptr;
        updating_ = &no_host_;
        throw;
    }
    // Room for one cycle's window requests in the common case.
    pending_.reserve(64);
}

Host::~Host() {
    // The simulator kills what is live before it lets go of the module.
    try {
        // Runs while current_host is still this host, so a gauge's kill routine that calls back
        // still finds it. Its exceptions are dropped because a destructor must not throw.
        unload();
    } catch (...) {
    }
    table_.lookup_var = &FunctionTable::any_lookup;  // the module's calls from here on find no host
    current_host = nullptr;
    held_values_to_copy = nullptr;
    updating_ = &no_host_;
}

void Host::set_trace(std::function<void(const std::string&)> trace) {
    trace_ = std::move(trace);
    // Every lookup is traced: the table's entry is then the full path.
    table_.lookup_var = trace_ ? &FunctionTable::any_lookup : &FunctionTable::lookup_var;
}

void Host::load_registry() {
    const GAUGESLINKAGE& link = module_->linkage();
    // Stops at the first null header or after GAUGE_COUNT + 1 entries. Each gauge's index equals
    // its position in gauges_, which drawing_of and value() rely on.
    for (size_t i = 0; i < GAUGE_COUNT + 1 && link.gauge_header_ptr[i]; ++i) {
        GaugeEntry g;
        g.header = link.gauge_header_ptr[i];
        g.index = i;
        g.name = registry_name(g.header->gauge_name);
        if (g.header->elements_list) collect_depth_first(*g.header->elements_list, g.elements, 0);
        gauges_.push_back(std::move(g));
    }
    // Built once the vector is complete; it maps each name to a position, not to an address.
    for (size_t i = 0; i < gauges_.size(); ++i) gauge_by_name_.emplace(gauges_[i].name, i);
    build_drawing_lists();
}

void Host::build_drawing_lists() {
    // One set of values per element record: an element that two lists share shows one value.
    size_t element_count = 0;
    for (const GaugeEntry& g : gauges_) element_count += g.elements.size();
    // Reserved to the number of element records there can be at most, so emplace_back never
    // reallocates and the pointers kept in values_of_ and drawn_ stay valid.
    element_values_.reserve(element_count);
    for (const GaugeEntry& g : gauges_) {
        // Each gauge's starting offsets into the shared vectors. Gauge i's entries run from entry
        // i up to entry i + 1.
        refreshed_first_.push_back(refreshed_.size());
        drawn_first_.push_back(drawn_.size());
        first_value_.push_back(values_of_.size());
        for (ELEMENT_HEADER* e : g.elements) {
            auto [it, fresh] = values_by_element_.try_emplace(e, nullptr);
            // Only the first list to reach an element makes its values; later lists reuse that
            // record.
            if (fresh) it->second = &element_values_.emplace_back();
            values_of_.push_back(it->second);
            const TakenDown taken = take_down(*e, it->second);
            refreshed_.insert(refreshed_.end(), taken.refreshed, taken.refreshed + taken.refreshed_count);
            drawn_.insert(drawn_.end(), taken.values, taken.values + taken.value_count);
        }
        // Its null callback is where draw_values stops for this gauge.
        drawn_.emplace_back();  // the closing value
    }
    // A closing offset, so that entry i + 1 minus entry i gives a count for the last gauge too.
    // first_value_ needs none, because value() adds k to it directly.
    refreshed_first_.push_back(refreshed_.size());
    drawn_first_.push_back(drawn_.size());
    list_drawn_.assign(gauges_.size(), 0);
}

namespace {
// Always 1: the static drawings count as already drawn, so draw_with_bookkeeping never marks
// anything through them.
uint8_t drawn_already = 1;
}  // namespace

// One zeroed value: its null callback ends any walk of these drawings at once.
const Host::DrawnValue Host::no_values_[1]{};
const ELEMENT_HEADER Host::no_root_{};
// The drawing between cycles and for gauges without elements. Its null root matches only a null
// list.
Host::Drawing Host::no_list_{.root = nullptr,
                             .values_only_root = nullptr,
                             .first = no_values_,
                             .end = no_values_,
                             .drawn_once = &drawn_already};
// Where no list matches: outside a host's lifetime every list the module hands over
// takes the full path (which finds no host), so its root is one no list has.
Host::Drawing Host::no_host_{.root = &no_root_,
                             .values_only_root = &no_root_,
                             .first = no_values_,
                             .end = no_values_,
                             .drawn_once = &drawn_already};
Host::Drawing* Host::updating_ = &Host::no_host_;
// A zeroed header with no routines: a gauge killed during a cycle points here, so the rest of that
// cycle calls nothing for it.
GAUGEHDR Host::not_live_{};

Host::Drawing Host::drawing_of(const GaugeEntry& g) {
    // A gauge without elements gets a copy of no_list_, so only a null list matches it during its
    // update.
    if (g.elements.empty()) return no_list_;
    const size_t i = g.index;
    // Example: refreshed_first_ {0, 2, 2} gives gauge 0 two variables of its own and gauge 1 none.
    const size_t refreshed_count = refreshed_first_[i + 1] - refreshed_first_[i];
    const ELEMENT_HEADER* root = g.elements.front();
    return {.root = root,
            .values_only_root = refreshed_count == 0 && list_drawn_[i] != 0 ? root : &no_root_,
            .refreshed_count = static_cast<uint32_t>(refreshed_count),
            .refreshed = refreshed_.data() + refreshed_first_[i],
            .first = drawn_.data() + drawn_first_[i],
            .end = drawn_.data() + drawn_first_[i + 1] - 1,
            .drawn_once = &list_drawn_[i]};
}

void Host::build_windows(const Layout& layout) {
    // The module holds one record per gauge: one gauge cannot be placed twice.
    std::vector<std::string> placed_at(gauges_.size());
    // The first placement of a gauge records where it came from, so a second one can name both
    // places in its error.
    auto place = [&](Window& w, const GaugeEntry& g, std::string where, const GaugePlacement* at = nullptr) {
        if (!placed_at[g.index].empty()) {
            throw std::runtime_error("gauge " + g.name + " is placed twice: " + placed_at[g.index] + " and " + where +
                                     " (the module has one instance of each gauge)");
        }
        placed_at[g.index] = std::move(where);
        w.placements.push_back({&gauges_[g.index], false, at});
    };
    if (layout.kind == Layout::Kind::panel_config) {
        // An empty configured path falls back to shipped_panel_config_path().
        const std::string path = layout.config_path.empty() ? shipped_panel_config_path() : layout.config_path;
        panel_config_ = load_panel_config(path);
        for (const PanelWindow& pw : panel_config_.windows) {
            Window w{.id = pw.id, .title = pw.title};
            for (const GaugePlacement& gp : pw.gauges) {
                // Placements for other modules are kept out of the window; only this module's
                // gauges are looked up and placed.
                if (gp.module != "zentavio") continue;  // another module's gauge
                const std::string where = path + ":" + std::to_string(gp.line);
                const GaugeEntry* g = find_gauge(gp.gauge);
                if (!g) throw std::runtime_error(where + ": unknown gauge " + quote_input(gp.gauge));
                place(w, *g, where, &gp);
            }
            window_ids_.push_back(w.id);
            windows_.push_back(std::move(w));
        }
        // Computed once all configured windows are known; windows added later by requests get new
        // ids.
        note_whether_window_ids_are_unique();
        for (Window& w : windows_) {
            // Only windows with the main panel's id open at load, and opening one creates its
            // gauges.
            if (w.id == main_panel_id) set_window_open(w, true);
        }
        return;
    }
    // This single window is always open, so close and toggle requests for its id change nothing.
    Window all{.id = main_panel_id, .title = "all gauges", .always_open = true};
    if (layout.kind == Layout::Kind::all) {
        // Every gauge once, in registry order, so no check for a repeated gauge is needed.
        for (GaugeEntry& g : gauges_) all.placements.push_back({&g, false});
    } else {
        for (size_t i = 0; i < layout.gauges.size(); ++i) {
            // Listed names go through gauge(), which throws invalid_argument for a name the module
            // does not have.
            place(all, gauge(layout.gauges[i]), "position " + std::to_string(i + 1) + " of the gauge list");
        }
    }
    window_ids_.push_back(all.id);
    windows_.push_back(std::move(all));
    note_whether_window_ids_are_unique();
    set_window_open(windows_.back(), true);
}

// (A window added later has an id no other has.)
void Host::note_whether_window_ids_are_unique() {
    // Sorted as a copy, so window_ids_ keeps the same order as windows_.
    std::vector<uint32_t> ids = window_ids_;
    std::sort(ids.begin(), ids.end());
    window_ids_unique_ = std::adjacent_find(ids.begin(), ids.end()) == ids.end();
}

const GaugeEntry* Host::find_gauge(const std::string& name) const {
    auto it = gauge_by_name_.find(name);
    return it == gauge_by_name_.end() ? nullptr : &gauges_[it->second];
}

const GaugeEntry& Host::gauge(const std::string& name) const {
    const GaugeEntry* g = find_gauge(name);
    if (!g) throw std::invalid_argument("unknown gauge " + quote_input(name));
    return *g;
}

// --- Windows and gauges --------------------------------------------------------------------

Host::Window& Host::window_for(uint32_t id, size_t from) {
    // An unknown id adds a new closed window without gauges. Opening it then records window_opened
    // with an empty title.
    const size_t k = index_of(window_ids_, id, from);
    return k < windows_.size() ? windows_[k] : new_window(id);
}

Host::Window& Host::new_window(uint32_t id) {
    windows_.push_back(Window{.id = id});
    window_ids_.push_back(id);
    return windows_.back();
}

const Host::Window* Host::find_window(uint32_t id) const {
    const size_t k = index_of(window_ids_, id, 0);
    return k < windows_.size() ? &windows_[k] : nullptr;
}

// (Inline: every cycle's window requests come here, and nearly all of them change nothing.)
[[gnu::always_inline]] inline void Host::set_window_open(Window& w, bool open) {
    const bool wanted = open || w.always_open;  // a window always open never closes
    // Only a real change reaches change_window, so repeated requests create, kill and record
    // nothing.
    if (w.open != wanted) change_window(w, wanted);
}

void Host::change_window(Window& w, bool open) {
    w.open = open;
    if (!w.always_open) {
        // Always-open windows never enter the journal.
        record(open ? JournalEntry::Kind::window_opened : JournalEntry::Kind::window_closed, w.id, 0.0, w.title);
    }
    // Gauges are created or killed in placement order; create and kill skip those already in the
    // wanted state.
    for (Placement& p : w.placements) {
        if (open) {
            create(p);
        } else {
            kill(p);
        }
    }
}

void Host::open_window(uint32_t id) { set_window_open(window_for(id), true); }
void Host::close_window(uint32_t id) { set_window_open(window_for(id), false); }

bool Host::window_open(uint32_t id) const {
    const Window* w = find_window(id);
    return w && w->open;
}

void Host::create(Placement& p) {
    if (p.live) return;
    // Marked live before any module routine runs, so a call back into create or kill from that
    // routine sees the new state and does nothing.
    p.live = true;
    follow_in_cycle_order(p);
    GAUGEHDR* h = p.gauge->header;
    if (trace_) trace_line([&] { return "service 2 (pre-install) " + p.gauge->name; });
    // Pre-install service, then install, then initialize, each only when the gauge has the
    // routine.
    if (h->gauge_callback) h->gauge_callback(h, PANEL_SERVICE_PRE_INSTALL, reinterpret_cast<uintptr_t>(module_handle()));
    if (h->install_routine) h->install_routine(h, module_handle());
    if (h->initialize_routine) h->initialize_routine(h);
    record(JournalEntry::Kind::gauge_created, 0, 0.0, p.gauge->name);
}

void Host::kill(Placement& p) {
    if (!p.live) return;
    p.live = false;
    follow_in_cycle_order(p);
    GAUGEHDR* h = p.gauge->header;
    if (trace_) trace_line([&] { return "service 12 (pre-kill) " + p.gauge->name; });
    // Pre-kill service, then the kill routine, each only when present.
    if (h->gauge_callback) h->gauge_callback(h, PANEL_SERVICE_PRE_KILL, 0);
    if (h->kill_routine) h->kill_routine(h);
    record(JournalEntry::Kind::gauge_killed, 0, 0.0, p.gauge->name);
}

// The first live placement in window order, then placement order.
Host::Placement* Host::live_placement(const std::string& name) {
    for (Window& w : windows_) {
        for (Placement& p : w.placements) {
            if (p.live && p.gauge->name == name) return &p;
        }
    }
    return nullptr;
}

const Host::Placement* Host::live_placement(const std::string& name) const {
    // The non-const version only searches, so calling it from a const host changes nothing.
    return const_cast<Host*>(this)->live_placement(name);
}

bool Host::is_live(const std::string& name) const { return live_placement(name) != nullptr; }

std::vector<PanelWindowView> Host::panel_windows() const {
    std::vector<PanelWindowView> views;
    for (const Window& w : windows_) {
        PanelWindowView v{w.id, w.title, w.open, {}};
        for (const Placement& p : w.placements) {
            PlacedGauge g{.gauge = p.gauge, .live = p.live};
            // Only placements from a panel configuration carry a position.
            if (p.where) {
                g.x = p.where->x;
                g.y = p.where->y;
                g.width = p.where->width;
                g.positioned = true;
            }
            v.gauges.push_back(g);
        }
        views.push_back(std::move(v));
    }
    return views;
}

void Host::create_gauge(const std::string& name) {
    // Throws invalid_argument for a name the module does not have.
    gauge(name);
    for (Window& w : windows_) {
        for (Placement& p : w.placements) {
            // The first placement in an open window is used; if it is already live, create does
            // nothing, and the call still returns.
            if (p.gauge->name == name && w.open) {
                create(p);
                return;
            }
        }
    }
    throw std::invalid_argument("gauge " + name + " is in no open window");
}

void Host::kill_gauge(const std::string& name) {
    // An unknown name throws; a known gauge that is not live is left as it is.
    gauge(name);
    if (Placement* p = live_placement(name)) kill(*p);
}

void Host::unload() {
    for (Window& w : windows_) {
        // Every placement in window order; those not live are skipped by kill.
        for (Placement& p : w.placements) kill(p);
    }
}

// --- Panel cycles ----------------------------------------------------------------------

void Host::cycles(int count) {
    // A count of zero or less runs no cycle.
    for (int i = 0; i < count; ++i) run_one_cycle();
}

// The number of cycles is seconds times cycles_per_second, rounded to the nearest whole number
// with halves away from zero; a negative time runs none.
void Host::wait(double seconds) { cycles(static_cast<int>(std::lround(seconds * cycles_per_second))); }

// A gauge created or killed while a cycle runs (by a hook) is visited, or not, for the
// rest of that cycle as it is live; the order itself is taken again at the next cycle.
void Host::follow_in_cycle_order(const Placement& p) {
    // Entries are updated in place and the vector is never resized here, so a cycle looping over
    // cycle_order_ stays valid. A newly created gauge joins the order only at the next rebuild.
    cycle_order_stale_ = true;
    for (CycleGauge& g : cycle_order_) {
        if (g.placement == &p) g.header = p.live ? p.gauge->header : &not_live_;
    }
}

void Host::build_cycle_order() {
    cycle_order_.clear();
    for (const Window& w : windows_) {
        if (!w.open) continue;
        for (const Placement& p : w.placements) {
            // The drawing is copied into the entry: values_only_root changes per entry, while
            // drawn_once still points at the shared list_drawn_ flag.
            if (p.live) cycle_order_.push_back({drawing_of(*p.gauge), p.gauge->header, &p});
        }
    }
    cycle_order_stale_ = false;
}

void Host::run_one_cycle() {
    if (on_cycle_start) on_cycle_start();
    if (cycle_order_stale_) build_cycle_order();
    // Every live gauge gets its pre-update service before any gauge is updated.
    for (const CycleGauge& g : cycle_order_) {
        GAUGEHDR* h = g.header;
        if (h->gauge_callback) h->gauge_callback(h, PANEL_SERVICE_PRE_UPDATE, 0);
    }
    for (CycleGauge& g : cycle_order_) {
        GAUGEHDR* h = g.header;
        // The module's element_list_update calls during this gauge's routines compare their list
        // against this drawing.
        updating_ = &g.drawing;
        if (h->update_routine) h->update_routine(h);
        if (h->draw_routine) h->draw_routine(h);
    }
    updating_ = &no_list_;
    // Applied after all updates, so gauges created by these requests are first updated in the next
    // cycle.
    apply_pending_window_ops();
    if (on_cycle_end) on_cycle_end();
    // The clock advances after on_cycle_end, so entries recorded in that hook still carry this
    // cycle's number.
    store(var::tick_counter, var(var::tick_counter) + 1.0);
    store(var::time_of_day_s, var(var::time_of_day_s) + 1.0 / cycles_per_second);
    ++cycle_;
}

void Host::apply_pending_window_ops() {
    // Operations requested while applying these (by a gauge being created) wait for the
    // next cycle. A cycle's requests come in the same order every cycle, so each search
    // starts after the window the last one found.
    const size_t count = pending_.size();
    if (count == 0) return;
    size_t from = 0;
    for (size_t i = 0; i < count; ++i) {
        const PendingWindowOp op = pending_[i];
        Window& w = window_for(op.id, from);
        // Example: the first request finds window 2, so the next search starts at 3 and finds a
        // window that follows at once with no wrap.
        from = static_cast<size_t>(&w - windows_.data()) + 1;
        // A toggle inverts the current state. For an always-open window the result is still open,
        // so nothing changes.
        set_window_open(w, op.op == WindowOp::toggle ? !w.open : op.op == WindowOp::open);
    }
    // Only the requests counted at the start are removed; those queued while they were applied
    // stay for the next cycle.
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(count));
}

// --- Mouse -----------------------------------------------------------------------------

bool Host::click(const std::string& name, int x, int y, uint32_t flags) {
    // An unknown name throws invalid_argument before live placements are searched.
    gauge(name);
    const Placement* p = live_placement(name);
    if (!p) throw std::invalid_argument("gauge " + name + " is not live");
    MOUSERECT* r = p->gauge->header->mouse_rect;
    // Stops at the end marker, at a null list, or after max_mouse_entries entries.
    for (size_t i = 0; r && i < max_mouse_entries && r[i].rect_type != MOUSE_RECT_EOL; ++i) {
        const MOUSERECT& m = r[i];
        if (m.rect_type != MOUSE_RECT_CHILD) continue;
        const PIXBOX& b = m.relative_box;
        // Boxes are half-open: x 10 with width 5 accepts x from 10 to 14.
        const bool inside = x >= b.x && x < b.x + b.width && y >= b.y && y < b.y + b.height;
        // The rect also needs at least one flag in common with the click, and a function.
        if (!inside || (m.mouse_flags & flags) == 0 || !m.mouse_function.function) continue;
        if (trace_)
            trace_line([&] {
                return "mouse " + name + " (" + std::to_string(x) + ", " + std::to_string(y) + ") " +
                       hex(flags);
            });
        PIXPOINT point{x, y};
        // Only the first matching rect is called; true means one was found, and false that none
        // matched.
        m.mouse_function.function(&point, flags);
        return true;
    }
    return false;
}

// --- Elements ----------------------------------------------------------------------------

ELEMENT_HEADER* Host::element(const std::string& name, size_t k) const {
    const GaugeEntry& g = gauge(name);
    // k counts elements in the depth-first order taken at load; past the end it gives null.
    return k < g.elements.size() ? g.elements[k] : nullptr;
}

bool Host::shown(const std::string& name, size_t k) const {
    const ELEMENT_HEADER* e = element(name, k);
    if (!e) throw std::out_of_range(name + " has no element " + std::to_string(k));
    return (e->image_flags & IMAGE_HIDDEN) == 0;
}

std::optional<double> Host::value(const std::string& name, size_t k, ValueAxis axis) const {
    const ELEMENT_HEADER* e = element(name, k);
    if (!e) throw std::out_of_range(name + " has no element " + std::to_string(k));
    // values_of_ holds gauge i's elements from first_value_[i] in that same order. An element
    // shared by two gauges reads the one record both use.
    const ElementValues& v = *values_of_[first_value_[gauge(name).index] + k];
    const auto a = static_cast<size_t>(axis);
    // An axis has no value until its element's list has been drawn once, or the element was
    // reached by a walk of another list.
    if (!v.drawn[a]) return std::nullopt;
    return v.value[a];
}

std::string Host::text(const std::string& name, size_t k) const {
    const ELEMENT_HEADER* e = element(name, k);
    if (!e || e->element_type != ELEMENT_KIND_STRING) {
        throw std::out_of_range(name + " has no string element " + std::to_string(k));
    }
    const auto* s = reinterpret_cast<const ELEMENT_STRING*>(e);
    // A string with no buffer or no capacity reads as empty; otherwise the text ends at the first
    // NUL or at the capacity.
    if (!s->string || s->string_capacity == 0) return {};
    return std::string(s->string, strnlen(s->string, s->string_capacity));
}

namespace {

// The value of a needle without callback: its variable's.
double ZV_CALL needle_variable(ELEMENT_HEADER* e) {
    // Reads the host's stored double, not the integer form a lookup hands the module.
    return current().var(reinterpret_cast<const ELEMENT_NEEDLE*>(e)->source_var.id);
}

}  // namespace

Host::TakenDown Host::take_down(ELEMENT_HEADER& e, ElementValues* values) {
    TakenDown out{};
    auto add = [&](MODULE_VAR* source, ELEMENT_CALLBACK callback, ValueAxis axis) {
        // Variables with id 0 are not refreshed; only an entry with a callback yields a value.
        if (source && source->id != 0) out.refreshed[out.refreshed_count++] = source;
        if (!callback) return;
        const auto a = static_cast<size_t>(axis);
        // Without a values record, the value and drawn pointers are null; walk_and_update then
        // calls the callback but keeps nothing.
        out.values[out.value_count++] = {callback, &e, values ? &values->value[a] : nullptr,
                                         values ? &values->drawn[a] : nullptr};
    };
    switch (e.element_type) {
        case ELEMENT_KIND_NEEDLE: {
            auto& needle = reinterpret_cast<ELEMENT_NEEDLE&>(e);
            // A needle always yields a value: without its own callback it reads its source
            // variable.
            add(&needle.source_var, needle.update_cb ? needle.update_cb : &needle_variable, ValueAxis::value);
            break;
        }
        case ELEMENT_KIND_STRING: {
            auto& s = reinterpret_cast<ELEMENT_STRING&>(e);
            // Every source variable of a string is refreshed, and it yields at most one value,
            // from its callback.
            for (MODULE_VAR& v : s.source_var) add(&v, nullptr, ValueAxis::value);
            add(nullptr, s.update_cb, ValueAxis::value);
            break;
        }
        case ELEMENT_KIND_SLIDER: {
            auto& s = reinterpret_cast<ELEMENT_SLIDER&>(e);
            add(&s.x.source_var, s.x.update_cb, ValueAxis::x);
            add(&s.y.source_var, s.y.update_cb, ValueAxis::y);
            break;
        }
        case ELEMENT_KIND_MOVING_IMAGE: {
            auto& m = reinterpret_cast<ELEMENT_MOVING_IMAGE&>(e);
            add(&m.x.source_var, m.x.update_cb, ValueAxis::x);
            add(&m.y.source_var, m.y.update_cb, ValueAxis::y);
            break;
        }
        case ELEMENT_KIND_SPRITE: {
            auto& s = reinterpret_cast<ELEMENT_SPRITE&>(e);
            add(&s.x.source_var, s.x.update_cb, ValueAxis::x);
            add(&s.y.source_var, s.y.update_cb, ValueAxis::y);
            add(&s.rotation.source_var, s.rotation.update_cb, ValueAxis::rotation);
            break;
        }
        // Elements of other kinds add no variables and no values.
        default:
            break;
    }
    return out;
}

[[gnu::always_inline]] inline void Host::draw_values(const Drawing& d) {
    const DrawnValue* v = d.first;
    // Runs until the closing value's null callback; it writes values but leaves the drawn flags to
    // draw_with_bookkeeping.
    for (ELEMENT_CALLBACK callback = v->callback; callback; callback = v->callback) {
        const double value = callback(v->element);
        *v->value = value;
        ++v;
    }
}

// The list's own variables first; the first draw marks its values drawn.
void Host::draw_with_bookkeeping(Drawing& d) {
    // (The trace tested once: a variable's refresh writes memory the test would read again.)
    if (trace_) [[unlikely]] {
        // With a trace set, deliver refreshes each variable and traces it too.
        for (uint32_t i = 0; i < d.refreshed_count; ++i) deliver(*d.refreshed[i]);
    } else {
        for (uint32_t i = 0; i < d.refreshed_count; ++i) refresh(*d.refreshed[i]);
    }
    draw_values(d);
    // Only the first draw of a list marks its values drawn; the flag is shared by every cycle
    // entry of that gauge.
    if (!*d.drawn_once) {
        for (const DrawnValue* v = d.first; v != d.end; ++v) *v->drawn = true;
        *d.drawn_once = 1;
    }
    // From now on this cycle entry takes the values-only path, but only when the list has no
    // variables of its own to refresh.
    d.values_only_root = d.refreshed_count == 0 ? d.root : &no_root_;
}

void Host::element_list_update(ELEMENT_HEADER* root) {
    // The cycle hands over the list of the gauge it updates: drawn from what was taken
    // down at load. Any other list is walked depth-first, the depth bound guarding a
    // looping list.
    if (root == updating_->root) {
        if (root == updating_->values_only_root) {
            draw_values(*updating_);
        } else {
            draw_with_bookkeeping(*updating_);
        }
        return;
    }
    walk_and_update(root);
}

void Host::walk_and_update(ELEMENT_HEADER* root) {
    struct Walker {
        Host& host;
        void walk(ELEMENT_HEADER* e, int depth) {
            if (!e || depth > max_element_depth) return;
            const auto known = host.values_by_element_.find(e);
            const TakenDown taken =
                take_down(*e, known == host.values_by_element_.end() ? nullptr : known->second);
            // The element's variables are delivered before its callbacks run, so the callbacks
            // read fresh values.
            for (size_t i = 0; i < taken.refreshed_count; ++i) host.deliver(*taken.refreshed[i]);
            for (size_t i = 0; i < taken.value_count; ++i) {
                const DrawnValue& v = taken.values[i];
                const double value = v.callback(v.element);
                if (!v.value) continue;
                *v.value = value;
                *v.drawn = true;
            }
            if (!e->next_element) return;
            for (ELEMENT_HEADER** child = e->next_element; *child; ++child) walk(*child, depth + 1);
        }
    };
    Walker{*this}.walk(root, 0);
}

// --- Simulator variables, named variables, calculator ---------------------------------------

void Host::store(uint32_t id, double value) {
    // Ids past the held range go into a map; a lookup of one converts its value each time.
    if (id >= held_var_ids) {
        other_vars_[id] = value;
        return;
    }
    held_values_[id] = value;
    // The form a lookup hands the module is made once here, so a held lookup is only a copy.
    delivered_[id] = delivered_value(id, value);
    held_set_[id] = true;
}

void Host::set_var(uint32_t id, double value) {
    // Integer-valued ids are converted before storing, so var() reads back the same integer the
    // module sees.
    store(id, integer_valued(id) ? static_cast<double>(to_integer<int32_t>(value)) : value);
}

// Held ids answer whether they were ever stored; other ids answer whether the map has them.
bool Host::has_var(uint32_t id) const { return id < held_var_ids ? held_set_[id] : other_vars_.contains(id); }

double Host::other_var(uint32_t id) const {
    auto it = other_vars_.find(id);
    // An id never stored reads as 0.0.
    return it == other_vars_.end() ? 0.0 : it->second;
}

[[gnu::always_inline]] inline void Host::refresh(MODULE_VAR& v) const {
    const uint32_t id = v.id;
    if (id < held_var_ids) [[likely]] {
        v.var_value = delivered_[id];
    } else {
        v.var_value = delivered_value(id, other_var(id));
    }
}

[[gnu::always_inline]] inline void Host::deliver(MODULE_VAR& v) {
    refresh(v);
    // The trace shows the stored double, not the converted form handed over.
    if (trace_) [[unlikely]] {
        trace_lookup(v.id, var(v.id));
    }
}

void Host::lookup_var(MODULE_VAR& v) { deliver(v); }

void Host::trace_lookup(uint32_t id, double value) {
    trace_("lookup_var " + std::to_string(id) + " -> " + std::to_string(value));
}

// (Not for a window the host does not know yet: applying the request adds it.)
[[gnu::always_inline]] inline bool Host::changes_nothing(WindowOp op, uint32_t id) {
    // With repeated window ids the shortcut is off and every request is queued.
    if (!window_ids_unique_) return false;
    size_t k = request_search_from_;
    // Slot k is checked first and searched from only on a miss. A cycle that repeats its requests
    // in the same order hits that slot each time.
    if (k >= window_ids_.size() || window_ids_[k] != id) k = index_of(window_ids_, id, k);
    if (k == window_ids_.size()) return false;
    request_search_from_ = k + 1;
    const Window& w = windows_[k];
    // True only when the window already has the state set_window_open would give it.
    return w.open == (op == WindowOp::open || w.always_open);  // as set_window_open decides
}

[[gnu::always_inline]] inline void Host::queue_window_op(WindowOp op, uint32_t id) {
    // Toggles always queue, and the shortcut applies only to an empty queue, because an earlier
    // queued request could change the window before this one runs.
    if (op != WindowOp::toggle && pending_.empty() && changes_nothing(op, id)) return;
    pending_.push_back({op, id});
}

[[gnu::always_inline]] inline void Host::send_event(uint32_t id, uint32_t value) {
    if (trace_) [[unlikely]] {
        trace_line([&] { return "trigger_key_event " + hex(id) + " " + std::to_string(value); });
    }
    record_event(id, value);
    // Window events queue a request with the value as the window id and do not reach on_event;
    // every other event does.
    switch (id) {
        case event::window_toggle: queue_window_op(WindowOp::toggle, value); return;
        case event::window_open: queue_window_op(WindowOp::open, value); return;
        case event::window_close: queue_window_op(WindowOp::close, value); return;
        default: break;
    }
    if (on_event) on_event(id, value);
}

void Host::trigger_key_event(uint32_t id, uint32_t value) { send_event(id, value); }

void Host::panel_window_toggle(uint32_t id) {
    if (trace_) trace_line([&] { return "panel_window_toggle " + std::to_string(id); });
    // Recorded when asked, though the toggle itself waits for the end of the cycle.
    record(JournalEntry::Kind::window_toggle, id, 0.0);
    queue_window_op(WindowOp::toggle, id);
}

int32_t Host::register_named_variable(const char* name) {
    if (trace_) trace_line([&] { return "register_named_variable \"" + std::string(name ? name : "") + "\""; });
    // A null name is treated as the empty name.
    if (!name) return named_id("");
    for (const auto& [at, id] : named_at_) {
        // A kept address matches only if the text there still equals the stored name, because the
        // memory at that address may since hold another name.
        if (at == name && std::strcmp(name, named_[static_cast<size_t>(id) - 1].first.c_str()) == 0) return id;
    }
    const int32_t id = named_id(name);
    // At most named_addresses_kept addresses are kept; past that, every registration searches by
    // text.
    if (named_at_.size() < named_addresses_kept) named_at_.emplace_back(name, id);
    return id;
}

// The name's id, the name added when it is new.
int32_t Host::named_id(std::string_view name) {
    // Ids start at 1, so 0 is never a name's id; the search is by text, in order of first
    // registration.
    for (size_t i = 0; i < named_.size(); ++i) {
        if (named_[i].first == name) return static_cast<int32_t>(i + 1);
    }
    named_.emplace_back(std::string(name), 0.0);
    return static_cast<int32_t>(named_.size());
}

double Host::get_named_variable_value(int32_t id) {
    // An id that names no variable reads as 0.0.
    const double v = id >= 1 && static_cast<size_t>(id) <= named_.size() ? named_[static_cast<size_t>(id) - 1].second : 0.0;
    if (trace_)
        trace_line(
            [&] { return "get_named_variable_value " + std::to_string(id) + " -> " + std::to_string(v); });
    return v;
}

void Host::set_named_variable_value(int32_t id, double value) {
    if (trace_)
        trace_line(
            [&] { return "set_named_variable_value " + std::to_string(id) + " " + std::to_string(value); });
    // An id that names no variable is ignored and not recorded.
    if (id < 1 || static_cast<size_t>(id) > named_.size()) return;
    auto& [name, stored] = named_[static_cast<size_t>(id) - 1];
    stored = value;
    // Only the module's writes are journaled; set_named does not record.
    record(JournalEntry::Kind::named_written, 0, value, name);
}

// (As the module's registration of the name as a C string, without keeping its address:
// it is the caller's.)
void Host::set_named(std::string_view name, double value) {
    // Cut at the first NUL, as the module's C string would end there.
    name = name.substr(0, name.find('\0'));
    if (trace_) trace_line([&] { return "register_named_variable \"" + std::string(name) + "\""; });
    // A new name is added with this value.
    named_[static_cast<size_t>(named_id(name)) - 1].second = value;
}

int32_t Host::named_variable(std::string_view name) { return named_id(name.substr(0, name.find('\0'))); }

void Host::set_named(int32_t id, double value) {
    // An id that names no variable is ignored.
    if (id < 1 || static_cast<size_t>(id) > named_.size()) return;
    auto& named = named_[static_cast<size_t>(id) - 1];
    if (trace_) trace_line([&] { return "register_named_variable \"" + std::string(named.first) + "\""; });
    named.second = value;
}

double Host::named(const std::string& name) const {
    // An unknown name reads as 0.0 and is not added.
    for (const auto& [n, v] : named_) {
        if (n == name) return v;
    }
    return 0.0;
}

void Host::answer(std::string_view expression, double value) {
    if (const auto it = calculator_answers_.find(expression); it != calculator_answers_.end()) {
        it->second = value;
        return;
    }
    // A new expression's answer is also given to the kept calls of that text, so their next call
    // finds it without a lookup.
    const double* answer = &calculator_answers_.emplace(expression, value).first->second;
    for (KnownExpression& known : expressions_at_) {
        if (known.text == expression) known.answer = answer;
    }
}

std::optional<double> Host::calculator_answer(std::string_view expression) const {
    auto it = calculator_answers_.find(expression);
    if (it == calculator_answers_.end()) return std::nullopt;
    return it->second;
}

void Host::execute_calculator_code(const char* code, double* result) {
    if (trace_) trace_line([&] { return "execute_calculator_code \"" + std::string(code ? code : "") + "\""; });
    for (const KnownExpression& known : expressions_at_) {
        // A kept call matches only if its address still holds the same text.
        if (known.at == code && std::strcmp(code, known.text.c_str()) == 0) {
            calculated(known.text, known.answer, result);
            return;
        }
    }
    const std::string_view expression = code ? code : "";
    const auto it = calculator_answers_.find(expression);
    const double* answer = it == calculator_answers_.end() ? nullptr : &it->second;
    // Kept even without an answer, so a later answer() fills it in. A null code is never kept, and
    // at most expressions_kept calls are.
    if (code && expressions_at_.size() < expressions_kept) expressions_at_.push_back({code, std::string(expression), answer});
    calculated(expression, answer, result);
}

void Host::calculated(std::string_view expression, const double* answer, double* result) {
    // Without an answer, *result keeps whatever the module put there. The entry's id is 1 when the
    // expression was answered and 0 when not.
    if (answer && result) *result = *answer;
    record(JournalEntry::Kind::calculated, answer ? 1 : 0, answer ? *answer : 0.0, expression);
}

// --- Record ------------------------------------------------------------------------------

// The next entry: a spent one when there is one, its text's storage kept.
[[gnu::always_inline]] inline JournalEntry& Host::next_entry() {
    // Spent entries past journal_size_ are reused before the journal grows.
    if (journal_size_ == journal_.size()) [[unlikely]] journal_.emplace_back();
    return journal_[journal_size_++];
}

void Host::keep_entry(JournalEntry::Kind kind, uint32_t id, double value, std::string_view text) {
    JournalEntry& e = next_entry();
    e.cycle = cycle_;
    e.kind = kind;
    e.id = id;
    e.value = value;
    if (!text.empty() || !e.text.empty()) e.text.assign(text);  // into the storage a spent entry left
}

// An event: the commonest entry, recorded and counted at once.
[[gnu::always_inline]] inline void Host::record_event(uint32_t id, uint32_t value) {
    // Not counted at all while not recording. While recording it is always counted, but becomes an
    // entry only while entries are kept.
    if (!recording_) return;
    events_since_mark_.add(id, value);
    if (!keeping_entries_) return;
    JournalEntry& e = next_entry();
    e.cycle = cycle_;
    e.kind = JournalEntry::Kind::event;
    e.id = id;
    e.value = value;
    // A reused entry may still hold old text, and an event has none.
    if (!e.text.empty()) [[unlikely]] e.text.clear();
}

void Host::mark() {
    // Later queries count from here: journal entries after mark_, sounds after sound_mark_, and
    // events since the counts were cleared.
    mark_ = journal_size_;
    sound_mark_ = sound_device().log_position();
    events_since_mark_.clear();
    sound_device().restart_counts();
}

void Host::forget_journal() {
    // Entries are dropped by size only; their storage stays for reuse by next_entry.
    journal_size_ = 0;
    mark_ = 0;
    sound_device().forget_log();
    sound_mark_ = 0;
}

// With no value given, every event with the id counts; with one, only events with that value
// count.
size_t Host::events_since_mark(uint32_t id, std::optional<uint32_t> value) const {
    return events_since_mark_.count(id, value);
}

SoundCallCounts Host::sounds_since_mark(std::string_view sound) const {
    return sound_device().counted_calls(sound);
}

}  // namespace zentavio::host
