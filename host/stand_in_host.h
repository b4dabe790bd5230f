// The stand-in simulator: loads the module, keeps the panel windows and their gauges,
// runs panel cycles, passes mouse actions on, answers the host services and records
// what the module did.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/event_counts.h"
#include "host/module_loader.h"
#include "host/panel_config.h"
#include "host/sound_device_stand_in.h"
#include "module/gauges.h"

namespace zentavio::host {

inline constexpr double cycles_per_second = 18.0;

// Which gauges are live.
struct Layout {
    enum class Kind { panel_config, all, only };
    Kind kind = Kind::panel_config;
    std::string config_path;         // panel_config: empty means the shipped panel.cfg
    std::vector<std::string> gauges;  // only: these gauges, in this order

    static Layout shipped() { return {}; }
    static Layout from_file(std::string path) { return {Kind::panel_config, std::move(path), {}}; }
    static Layout every_gauge() { return {Kind::all, {}, {}}; }
    static Layout only_these(std::vector<std::string> names) { return {Kind::only, {}, std::move(names)}; }
};

std::string shipped_panel_config_path();

// The axis of an element's value: needles and strings have one value; moving images,
// sliders and sprites name theirs.
enum class ValueAxis { value, x, y, rotation };

// What the module did, stamped with the cycle it happened in.
struct JournalEntry {
    enum class Kind {
        event,           // trigger_key_event: id, value
        window_toggle,   // panel_window_toggle: id
        window_opened,   // a window opened (id)
        window_closed,   // a window closed (id)
        gauge_created,   // service 2 to a gauge (text = name)
        gauge_killed,    // service 12 to a gauge (text = name)
        named_written,   // set_named_variable_value: text = name, value
        calculated,      // execute_calculator_code: text = expression, value = answer (if any)
    };
    uint64_t cycle = 0;
    Kind kind = Kind::event;
    uint32_t id = 0;
    double value = 0.0;
    std::string text;
};

// One gauge of the module as the host knows it.
struct GaugeEntry {
    std::string name;  // registry name (display name without the "quorvane " prefix)
    size_t index = 0;  // position in Linkage
    GAUGEHDR* header = nullptr;
    std::vector<ELEMENT_HEADER*> elements;  // depth-first from the root (root = 0)
};

// A gauge in a panel window, where the panel configuration places it (all/only layouts
// place nothing: positioned is false).
struct PlacedGauge {
    const GaugeEntry* gauge = nullptr;
    int x = 0;
    int y = 0;
    int width = 0;  // 0: the gauge's own width
    bool positioned = false;
    bool live = false;
};

struct PanelWindowView {
    uint32_t id = 0;
    std::string title;
    bool open = false;
    std::vector<PlacedGauge> gauges;  // in drawing order
};

class Host {
public:
    explicit Host(Layout layout = Layout::shipped(), const std::string& module_path = default_module_path());
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // --- The module --------------------------------------------------------------------
    const GAUGESLINKAGE& linkage() const { return module_->linkage(); }
    const GAUGESIMPORT& import_table() const { return module_->import_table(); }
    const std::vector<GaugeEntry>& gauges() const { return gauges_; }
    const GaugeEntry* find_gauge(const std::string& name) const;
    const GaugeEntry& gauge(const std::string& name) const;  // throws when unknown

    // --- Panel cycles and the pilot ----------------------------------------------------------
    void cycles(int count = 1);
    void wait(double seconds);
    uint64_t cycle_count() const { return cycle_; }
    // A mouse action at a gauge-relative point; false when no area takes it.
    // Throws when the gauge is not live.
    bool click(const std::string& gauge, int x, int y, uint32_t flags = MOUSE_LEFTSINGLE);
    void open_window(uint32_t id);
    void close_window(uint32_t id);
    bool window_open(uint32_t id) const;
    void create_gauge(const std::string& name);  // all/only layouts
    void kill_gauge(const std::string& name);
    void unload();  // every live gauge is killed
    bool is_live(const std::string& name) const;
    // Every window the host knows, in file order, with its gauges where they sit.
    std::vector<PanelWindowView> panel_windows() const;

    // --- What the gauges show ------------------------------------------------------------------
    ELEMENT_HEADER* element(const std::string& gauge, size_t k) const;  // null when out of range
    bool shown(const std::string& gauge, size_t k) const;
    std::optional<double> value(const std::string& gauge, size_t k, ValueAxis axis = ValueAxis::value) const;
    std::string text(const std::string& gauge, size_t k) const;

    // --- The simulator's side -------------------------------------------------------------
    void set_var(uint32_t id, double value);
    double var(uint32_t id) const {
        if (id < held_var_ids) [[likely]] {
            return held_values_[id];
        }
        return other_var(id);
    }
    bool has_var(uint32_t id) const;  // set by anyone since the load
    void set_named(std::string_view name, double value);
    // For a caller that sets a named variable every cycle: its id, found (or added) once
    // by its name, then set by the id as set_named sets it by name.
    int32_t named_variable(std::string_view name);
    void set_named(int32_t id, double value);
    double named(const std::string& name) const;
    void answer(std::string_view expression, double value);
    std::optional<double> calculator_answer(std::string_view expression) const;

    // Called for every event the module sends (the aircraft model), after it is recorded;
    // not for the window requests, which are the host's own business (it opens and closes
    // its windows) and most of the events a cycle sends.
    std::function<void(uint32_t id, uint32_t value)> on_event;
    // Called at the start of every cycle, before the first gauge (the aircraft model).
    std::function<void()> on_cycle_start;
    // Called at the end of every cycle, before the clocks advance (the aircraft model).
    std::function<void()> on_cycle_end;
    // Every host call as a line of text, when set (the runner's --trace).
    void set_trace(std::function<void(const std::string&)> trace);

    // --- Record -------------------------------------------------------------------------
    // What the module did since the reader last let go of the record (`forget_journal`).
    std::span<const JournalEntry> journal() const { return {journal_.data(), journal_size_}; }
    // The first entry of journal() since the mark (0 when the mark lies before the record).
    size_t mark_position() const { return mark_; }
    size_t sound_mark_position() const { return sound_mark_; }
    void mark();
    void set_recording(bool on) {
        recording_ = on;
        sound_device().set_recording(on && keeping_entries_);
    }
    // Off: events and sounds are still counted for the questions since the mark, but the
    // journal and the sound device's log keep no entry (for a reader that takes only
    // counts: the runner without a timeline).
    void set_keeping_entries(bool on) {
        keeping_entries_ = on;
        sound_device().set_recording(on && recording_);
    }
    // The reader has taken every entry so far: the journal and the sound device's log let
    // them go, and what happened since the mark lives on as counts. A long run that
    // calls this between slices keeps a record no larger than a slice.
    void forget_journal();
    // Events since the mark with this id (and value).
    size_t events_since_mark(uint32_t id, std::optional<uint32_t> value = std::nullopt) const;
    // The sound's plays and stops since the mark.
    SoundCallCounts sounds_since_mark(std::string_view sound) const;

    // --- Host services (the function table calls these) ------------------------------------
    void lookup_var(MODULE_VAR& var);
    void trigger_key_event(uint32_t id, uint32_t value);
    void panel_window_toggle(uint32_t id);
    int32_t register_named_variable(const char* name);
    double get_named_variable_value(int32_t id);
    void set_named_variable_value(int32_t id, double value);
    void execute_calculator_code(const char* code, double* result);
    void element_list_update(ELEMENT_HEADER* root);

    void* module_handle() const { return module_->handle(); }

    // The sound device the module plays through (fresh for every host).
    StandInSoundDevice& sound_device() const { return stand_in_sound_device(); }

private:
    friend struct FunctionTable;  // the entries the module calls, in stand_in_host.cpp

    struct Placement {
        GaugeEntry* gauge = nullptr;
        bool live = false;
        const GaugePlacement* where = nullptr;  // in panel_config_; null for all/only
    };
    struct Window {
        uint32_t id = 0;
        std::string title{};
        bool open = false;
        bool always_open = false;
        std::vector<Placement> placements{};
    };
    struct ElementValues {
        double value[4] = {0, 0, 0, 0};
        bool drawn[4] = {false, false, false, false};
    };
    enum class WindowOp { toggle, open, close };
    struct PendingWindowOp {
        WindowOp op;
        uint32_t id;
    };

    void load_registry();
    void build_windows(const Layout& layout);
    // The window with this id (added when new), searched from position `from` round.
    Window& window_for(uint32_t id, size_t from = 0);
    [[gnu::noinline]] Window& new_window(uint32_t id);
    const Window* find_window(uint32_t id) const;
    void set_window_open(Window& w, bool open);
    [[gnu::noinline]] void change_window(Window& w, bool open);
    void create(Placement& p);
    void kill(Placement& p);
    Placement* live_placement(const std::string& name);
    const Placement* live_placement(const std::string& name) const;
    void run_one_cycle();
    void apply_pending_window_ops();
    // (Inline: without kept entries, a call ends at the test.)
    void record(JournalEntry::Kind kind, uint32_t id, double value, std::string_view text = {}) {
        if (recording_ && keeping_entries_) keep_entry(kind, id, value, text);
    }
    [[gnu::noinline]] void keep_entry(JournalEntry::Kind kind, uint32_t id, double value, std::string_view text);
    JournalEntry& next_entry();
    void record_event(uint32_t id, uint32_t value);
    void send_event(uint32_t id, uint32_t value);
    void queue_window_op(WindowOp op, uint32_t id);
    bool changes_nothing(WindowOp op, uint32_t id);
    [[gnu::cold]] void trace_lookup(uint32_t id, double value);
    // Hands `line()` to the trace (when one is set): the text is made out of the cycle's path.
    template <class Line>
    [[gnu::cold, gnu::noinline]] void trace_line(const Line& line) {
        trace_(line());
    }
    // One value drawing asks of an element: a needle's value, one axis of a moving image,
    // slider or sprite, a string's text.
    struct DrawnValue {
        ELEMENT_CALLBACK callback = nullptr;
        ELEMENT_HEADER* element = nullptr;
        double* value = nullptr;  // null: an element of no gauge's list, whose values nobody asks for
        bool* drawn = nullptr;
    };
    // What drawing asks of one element: the variables it names, refreshed first, then its values.
    struct TakenDown {
        MODULE_VAR* refreshed[3];
        size_t refreshed_count = 0;
        DrawnValue values[3];
        size_t value_count = 0;
    };
    static TakenDown take_down(ELEMENT_HEADER& e, ElementValues* values);
    void build_drawing_lists();
    [[gnu::noinline]] void walk_and_update(ELEMENT_HEADER* root);  // off the cycle's path
    void store(uint32_t id, double value);
    void deliver(MODULE_VAR& v);
    void refresh(MODULE_VAR& v) const;  // deliver, untraced
    [[gnu::noinline]] double other_var(uint32_t id) const;  // an id beyond those held by index
    void build_cycle_order();

    std::unique_ptr<LoadedModule> module_;
    HOST_FUNCTION_TABLE table_{};
    std::vector<GaugeEntry> gauges_;
    std::unordered_map<std::string, size_t> gauge_by_name_;
    std::vector<Window> windows_;
    std::vector<uint32_t> window_ids_;  // windows_[i].id, apart: a window is found by a short scan
    PanelConfig panel_config_;
    // What drawing keeps of every gauge's list, taken down once at load as the simulator
    // does when it installs a gauge: the variables its elements name, then the values of
    // its needles, strings, sliders, moving images and sprites, each in list order.
    std::vector<ElementValues> element_values_;  // one per element record; never grows after load
    std::vector<MODULE_VAR*> refreshed_;         // gauge g's: from refreshed_first_[g] to [g + 1]
    std::vector<size_t> refreshed_first_;
    std::vector<DrawnValue> drawn_;  // gauge g's: from drawn_first_[g] to its closing value
    std::vector<size_t> drawn_first_;
    std::vector<uint8_t> list_drawn_;        // gauge g's list drawn once: its values are marked drawn
    std::vector<ElementValues*> values_of_;  // gauge g's element k: values_of_[first_value_[g] + k]
    std::vector<size_t> first_value_;
    std::unordered_map<const ELEMENT_HEADER*, ElementValues*> values_by_element_;  // another list
    // The list of a gauge as drawing keeps it. Its values end at one whose callback is
    // null: the drawing loop then keeps nothing but its place across the callbacks.
    struct Drawing {
        const ELEMENT_HEADER* root = nullptr;
        // The root again while drawing the list is its values alone (no variables of its
        // own and drawn once already: the usual case), else a root no list has: the
        // module's call then tests one thing.
        const ELEMENT_HEADER* values_only_root = &no_root_;
        uint32_t refreshed_count = 0;
        MODULE_VAR* const* refreshed = nullptr;
        const DrawnValue* first = nullptr;
        const DrawnValue* end = nullptr;  // the closing value
        uint8_t* drawn_once = nullptr;
    };
    Drawing drawing_of(const GaugeEntry& g);
    static void draw_values(const Drawing& d);
    [[gnu::noinline]] void draw_with_bookkeeping(Drawing& d);
    // The list of the gauge whose routines run now; between gauges an empty list (a
    // handed-over null list matches it harmlessly, any other does not), and outside a
    // host's lifetime a list nothing matches: the module's call tests nothing else.
    static const DrawnValue no_values_[1];  // the closing value alone
    static const ELEMENT_HEADER no_root_;   // the root of no list
    static Drawing no_list_;
    static Drawing no_host_;
    static Drawing* updating_;
    // The live gauges in the order a cycle visits them, taken again when a gauge is
    // created or killed. One cache line a gauge: its header, and its list as drawing
    // keeps it first, where the cycle hands it to the module's calls.
    struct alignas(64) CycleGauge {
        Drawing drawing;
        // The gauge's header; while the gauge is not live (killed during the cycle) a
        // header without routines, so the cycle's passes test no null.
        GAUGEHDR* header;
        const Placement* placement;
    };
    static GAUGEHDR not_live_;
    void follow_in_cycle_order(const Placement& p);
    std::vector<CycleGauge> cycle_order_;
    bool cycle_order_stale_ = true;
    std::vector<PendingWindowOp> pending_;
    // A request to open an open window (or close a closed one) asked with nothing queued
    // before it finds its window as it will be when the requests are applied: it is
    // dropped at once (the loading panel asks for its 14 windows every cycle). Only while
    // every window has its own id: with two of one id, which one a request reaches
    // depends on the requests before it. Requests are searched for from the window after
    // the one the last request found, as they come in the same order every cycle.
    bool window_ids_unique_ = false;
    void note_whether_window_ids_are_unique();
    size_t request_search_from_ = 0;
    // Simulator variables: the ids the simulator has, by index, each with the value field
    // a lookup hands over kept ready (an integer-valued id's integer in its first four
    // bytes), so that the module's many lookups a cycle are a copy; any other id by look-up.
    // (Three arrays rather than one of records: a lookup's address is then one scaled index.)
    static constexpr uint32_t held_var_ids = 1024;
    std::array<double, held_var_ids> held_values_{};
    std::array<MODULE_VAR_VALUE, held_var_ids> delivered_{};
    std::array<bool, held_var_ids> held_set_{};
    std::unordered_map<uint32_t, double> other_vars_;
    std::vector<std::pair<std::string, double>> named_;  // id = index + 1
    // The module names its variables with the same constant texts every cycle: a name met
    // before at the same address is checked against that one entry only (a few addresses).
    static constexpr size_t named_addresses_kept = 64;
    std::vector<std::pair<const char*, int32_t>> named_at_;
    int32_t named_id(std::string_view name);
    std::map<std::string, double, std::less<>> calculator_answers_;
    // The same holds for its calculator expressions: one met before at the same address
    // finds its answer (none yet: null) through that address, checked by its text.
    static constexpr size_t expressions_kept = 16;
    struct KnownExpression {
        const char* at;
        std::string text;
        const double* answer;  // in calculator_answers_, whose entries stay where they are
    };
    std::vector<KnownExpression> expressions_at_;
    void calculated(std::string_view expression, const double* answer, double* result);
    // Entries past journal_size_ are spent ones kept for their text's storage.
    std::vector<JournalEntry> journal_;
    size_t journal_size_ = 0;
    size_t mark_ = 0;
    size_t sound_mark_ = 0;
    // The events recorded since the mark, counted as they are recorded (the sounds are
    // counted by the sound device).
    EventCounts events_since_mark_;
    bool recording_ = true;
    bool keeping_entries_ = true;
    uint64_t cycle_ = 0;
    std::function<void(const std::string&)> trace_;
};

}  // namespace zentavio::host
