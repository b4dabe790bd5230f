// The live view. Two sides meet in LiveCockpit:
// - the cycle thread (the program's main thread) plays the scenario and then runs the
//   cockpit free at the panel rate; between two cycles it carries out what the browser
//   asked for and publishes the picture, the timeline, the windows and the traces;
// - the HTTP threads only read what was published and queue requests; they never touch
//   the host, so the module is never called from two threads.
// Nothing a request says reaches the file system: the bitmaps are read once at the start
// and served from memory by number.
#include "tools/cockpit_server.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <deque>
#include <future>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "host/scenario.h"
#include "host/svg_renderer.h"

namespace zentavio::tools {

namespace {

using namespace std::chrono_literals;
using json = nlohmann::json;
namespace scenario = host::scenario;
using Clock = std::chrono::steady_clock;

// The length of one cycle, 1/cycles_per_second seconds, converted from a double to the clock's own
// tick so it can be added to time points.
constexpr auto cycle_period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / host::cycles_per_second));
constexpr size_t timeline_kept = 5000;                         // lines a newly opened page gets
// At most one sample is kept per published cycle, so this limit is a count of cycles.
constexpr size_t trace_samples_kept = 60 * 18;                 // a minute of every trace
// After this long, ask replies 503. The job stays in the queue and serve_jobs may still run it
// later, setting a promise nobody waits on.
constexpr auto request_timeout = 5s;                           // a request the cycles never reach
constexpr const char* bitmaps_prefix = "/bitmaps/";
constexpr size_t longest_request_body = 64 * 1024;
constexpr size_t worker_threads = 32;

// The page's HTML, compiled into the program and served at "/".
const char page[] =
#include "cockpit_page.inc"
    ;

// Written by the signal handler and read by the cycle thread without a lock, hence atomic.
std::atomic<bool> interrupted{false};

// The handler only sets the flag. The cycle thread sees it after each publish, and within 100 ms
// while it waits for jobs.
extern "C" void on_interrupt(int) { interrupted = true; }

void catch_interrupts() {
    // sa_flags is left at zero, so SA_RESTART is not requested.
    struct sigaction action {};
    action.sa_handler = on_interrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    // A page closed in the middle of an update is a failed write, not the end of the
    // program.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, nullptr);
}

// With the defaults, a reply is 200 plain text.
struct Reply {
    int status = 200;
    std::string body;
    std::string type = "text/plain; charset=utf-8";
};

// What the cycle thread publishes after each cycle, and the requests it takes.
class LiveCockpit {
public:
    using Job = std::function<Reply(scenario::Session&)>;

    // --- The HTTP side -------------------------------------------------------------------

    // Runs the job between two cycles and waits for its reply.
    Reply ask(Job job) {
        // The promise is shared with the queued Pending, so an early return on timeout leaves it
        // alive for serve_jobs to fulfil.
        auto promise = std::make_shared<std::promise<Reply>>();
        std::future<Reply> reply = promise->get_future();
        {
            std::lock_guard lock(mutex_);
            // stopping_ is checked under the lock that stop() takes. A job is therefore either
            // refused here, or queued before stop swaps the queue out and then answered 503 by
            // stop.
            if (stopping_) return {503, "the cockpit is stopping\n"};
            jobs_.push_back({std::move(job), promise});
        }
        // Wakes serve_jobs if it is waiting between cycles.
        jobs_waiting_.notify_all();
        if (reply.wait_for(request_timeout) != std::future_status::ready) return {503, "the cockpit did not answer\n"};
        return reply.get();
    }

    // What a page has seen so far.
    struct Seen {
        uint64_t cycle = 0;
        uint64_t picture = 0;
        uint64_t windows = 0;
        uint64_t trace_labels = 0;
        // timeline and samples are absolute counts over the whole run, not deque indices;
        // subtracting the matching _first_ offset gives the index.
        size_t timeline = 0;  // absolute line numbers
        size_t samples = 0;
        // A page's first update carries the picture, windows and labels whatever their versions,
        // and is sent even without a new cycle.
        bool first = true;
    };

    // The next update for a page as JSON, after waiting up to `patience` for a cycle;
    // empty when nothing new (or stopping).
    std::string next_update(Seen& seen, std::chrono::milliseconds patience) {
        std::unique_lock lock(mutex_);
        // The predicate is rechecked on every wakeup. The wait ends on a cycle newer than the page
        // has seen, on stop, or when patience runs out.
        published_.wait_for(lock, patience, [&] { return stopping_ || cycle_ != seen.cycle; });
        if (stopping_ || (cycle_ == seen.cycle && !seen.first)) return {};
        json update{{"cycle", cycle_}, {"time", static_cast<double>(cycle_) / host::cycles_per_second}};
        if (seen.first || seen.picture != picture_version_) update["svg"] = picture_;
        if (seen.first || seen.windows != windows_version_) update["windows"] = windows_;
        if (seen.first || seen.trace_labels != labels_version_) update["trace_labels"] = labels_;
        seen.timeline = std::max(seen.timeline, timeline_first_);
        json lines = json::array();
        for (size_t i = seen.timeline; i < timeline_first_ + timeline_.size(); ++i) lines.push_back(timeline_[i - timeline_first_]);
        if (!lines.empty()) update["timeline"] = std::move(lines);
        seen.samples = std::max(seen.samples, samples_first_);
        json samples = json::array();
        for (size_t i = seen.samples; i < samples_first_ + samples_.size(); ++i) samples.push_back(samples_[i - samples_first_]);
        if (!samples.empty()) update["samples"] = std::move(samples);
        // Records everything just sent, so the next update carries only newer versions, lines and
        // samples.
        seen = {cycle_, picture_version_, windows_version_, labels_version_, timeline_first_ + timeline_.size(),
                samples_first_ + samples_.size(), false};
        // Compact output; invalid UTF-8 in any string is replaced instead of throwing.
        return update.dump(-1, ' ', false, json::error_handler_t::replace);
    }

    bool stopping() const {
        std::lock_guard lock(mutex_);
        return stopping_;
    }

    // pages_ is atomic because the cycle thread reads it without the mutex.
    void page_opened() { ++pages_; }
    void page_closed() { --pages_; }

    // --- The cycle side ------------------------------------------------------------------

    bool anyone_watching() const { return pages_ > 0; }

    // Runs the queued jobs; until `deadline`, also those that arrive meanwhile.
    void serve_jobs(scenario::Session& session, Clock::time_point deadline) {
        std::unique_lock lock(mutex_);
        // Drains the queue, then waits for more jobs. The call ends when a wait times out (at the
        // deadline, or after 100 ms with no new job, whichever comes first) or when interrupted is
        // set.
        do {
            while (!jobs_.empty()) {
                Pending p = std::move(jobs_.front());
                jobs_.pop_front();
                // The lock is released while a job runs, so HTTP threads can queue and read
                // published state meanwhile. The job itself runs here on the cycle thread.
                lock.unlock();
                p.reply->set_value(run_job(p.job, session));
                lock.lock();
            }
        } while (!interrupted && jobs_waiting_.wait_until(lock, std::min(deadline, Clock::now() + 100ms)) ==
                                     std::cv_status::no_timeout);
    }

    // One cycle's snapshot, built by CycleTurn::publish and handed over by value.
    struct Frame {
        uint64_t cycle = 0;
        std::optional<std::string> picture;  // none: nobody watching
        json windows;
        json labels;
        json sample;
        std::vector<std::string> timeline;
    };

    // A version is bumped only when the content differs from what was last published, so pages
    // receive svg, windows and labels only on change.
    void publish(Frame f) {
        {
            std::lock_guard lock(mutex_);
            cycle_ = f.cycle;
            if (f.picture && *f.picture != picture_) {
                picture_ = std::move(*f.picture);
                ++picture_version_;
            }
            if (f.windows != windows_) {
                windows_ = std::move(f.windows);
                ++windows_version_;
            }
            if (f.labels != labels_) {
                labels_ = std::move(f.labels);
                ++labels_version_;
            }
            // Samples are kept only while at least one trace exists; otherwise the cycle's sample
            // is dropped.
            if (!labels_.empty()) keep(samples_, samples_first_, std::move(f.sample), trace_samples_kept);
            for (std::string& line : f.timeline) keep(timeline_, timeline_first_, std::move(line), timeline_kept);
        }
        published_.notify_all();
    }

    // The swapped-out jobs are answered outside the lock. The notify wakes next_update waiters,
    // which then return empty.
    void stop() {
        std::deque<Pending> left;
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            left.swap(jobs_);
        }
        for (Pending& p : left) p.reply->set_value({503, "the cockpit is stopping\n"});
        published_.notify_all();
    }

private:
    struct Pending {
        Job job;
        std::shared_ptr<std::promise<Reply>> reply;
    };

    template <class T>
    static void keep(std::deque<T>& kept, size_t& first, T item, size_t most) {
        kept.push_back(std::move(item));
        while (kept.size() > most) {
            kept.pop_front();
            ++first;
        }
    }

    // Scenario errors become 409 and other exceptions 500. No exception is ever set on a promise,
    // so ask's get() returns a Reply.
    static Reply run_job(const Job& job, scenario::Session& session) {
        try {
            return job(session);
        } catch (const scenario::Error& e) {
            return {409, std::string(e.what()) + "\n"};
        } catch (const std::exception& e) {
            return {500, std::string(e.what()) + "\n"};
        }
    }

    // Guards every field below except pages_.
    mutable std::mutex mutex_;
    std::condition_variable published_;
    std::condition_variable jobs_waiting_;
    std::deque<Pending> jobs_;
    bool stopping_ = false;
    std::atomic<int> pages_{0};

    uint64_t cycle_ = 0;
    std::string picture_;
    uint64_t picture_version_ = 0;
    json windows_ = json::array();
    uint64_t windows_version_ = 0;
    json labels_ = json::array();
    uint64_t labels_version_ = 0;
    std::deque<std::string> timeline_;
    // The absolute number of timeline_.front(); samples_first_ does the same for samples_.
    size_t timeline_first_ = 0;
    std::deque<json> samples_;
    size_t samples_first_ = 0;
};

// --- Requests --------------------------------------------------------------------------------

// What a page may ask of the cockpit, as the scenario line that does it: the parser's
// rules (numbers, ranges, mouse actions) apply. A line is built only from words of
// letters, digits and a few marks, so a request can never add a line or a command.
bool plain_word(const std::string& word) {
    // At most 64 ASCII letters, digits, '_', '-' or ':'. A '.' is refused too, so a value such as
    // 0.5 is rejected here.
    if (word.empty() || word.size() > 64) return false;
    for (const char c : word) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                        c == '-' || c == ':';
        if (!ok) return false;
    }
    return true;
}

struct LineRequest {
    std::optional<scenario::Command> command;
    std::string error;
};

LineRequest pilot_line(const std::vector<std::string>& words) {
    std::string line;
    for (const std::string& w : words) {
        // A missing query parameter arrives as an empty word and fails here, so each route needs
        // every one of its parameters.
        if (!plain_word(w)) return {std::nullopt, "malformed request: every value is a plain word or number\n"};
        line += (line.empty() ? "" : " ") + w;
    }
    try {
        std::istringstream in(line);
        scenario::Scenario s = scenario::parse(in, "browser");
        if (s.commands.size() != 1) return {std::nullopt, "malformed request\n"};
        // The command carries the exact line built from the request.
        s.commands.front().source = line;
        return {std::move(s.commands.front()), {}};
    } catch (const scenario::Error& e) {
        return {std::nullopt, std::string(e.what()) + "\n"};
    }
}

std::string param(const httplib::Request& req, const char* name) {
    return req.has_param(name) ? req.get_param_value(name) : std::string{};
}

void send(httplib::Response& res, const Reply& r) {
    res.status = r.status;
    res.set_content(r.body, r.type.c_str());
}

// Runs the pilot's line between two cycles.
void run_line(LiveCockpit& live, httplib::Response& res, const std::vector<std::string>& words) {
    // Parsing happens on the HTTP thread; only the parsed command crosses to the cycle thread,
    // inside the job's capture.
    LineRequest request = pilot_line(words);
    if (!request.command) return send(res, {400, request.error});
    send(res, live.ask([c = std::move(*request.command)](scenario::Session& s) {
        s.run_line(c);
        return Reply{200, "ok\n"};
    }));
}

// Built every cycle; publish compares it with the last list to decide whether pages get "windows".
json windows_json(const host::Host& h) {
    json list = json::array();
    for (const host::PanelWindowView& w : h.panel_windows()) {
        list.push_back({{"id", w.id}, {"title", w.title}, {"open", w.open}});
    }
    return list;
}

// --- The server ------------------------------------------------------------------------------

class CockpitServer {
public:
    CockpitServer(LiveCockpit& live, std::map<int32_t, std::string> bitmaps)
        : live_(live), bitmaps_(std::move(bitmaps)) {
        routes();
    }

    // The port listened on; throws when it cannot listen.
    int start(const std::string& address, int port) {
        // Port 0 lets httplib choose a free port and returns it. Otherwise the result is the given
        // port, or -1 when binding fails.
        const int bound = port == 0 ? server_.bind_to_any_port(address) : (server_.bind_to_port(address, port) ? port : -1);
        if (bound <= 0) {
            throw std::runtime_error("cannot listen on " + address + " port " + std::to_string(port) +
                                     " (in use, or not an address of this machine)");
        }
        // The listen loop runs on its own thread; handlers run on the pool's workers.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        return bound;
    }

    // LiveCockpit stops first, so streaming providers end and pending asks are answered 503 before
    // the server stops and the listen thread is joined.
    void stop() {
        live_.stop();
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }

    ~CockpitServer() { stop(); }

private:
    void routes() {
        // Every open page holds a worker for its stream of updates.
        server_.new_task_queue = [] { return new httplib::ThreadPool(worker_threads); };
        server_.set_payload_max_length(longest_request_body);
        server_.set_read_timeout(5s);
        server_.set_keep_alive_timeout(1);
        // Whatever a handler threw, the page sees only this fixed text.
        server_.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
            send(res, {500, "the request failed\n"});
        });
        server_.set_error_handler([](const httplib::Request&, httplib::Response& res) {
            // A body is filled in only when none was set, so replies made by send keep their text.
            if (res.body.empty()) res.set_content(std::to_string(res.status) + "\n", "text/plain");
        });
        server_.Get("/", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(page, "text/html; charset=utf-8");
        });
        // At most six digits, so stoi cannot overflow. The lookup is only in the copy made at
        // startup.
        server_.Get(R"(/bitmaps/(\d{1,6})\.bmp)", [this](const httplib::Request& req, httplib::Response& res) {
            const auto it = bitmaps_.find(std::stoi(req.matches[1].str()));
            if (it == bitmaps_.end()) return send(res, {404, "no such bitmap\n"});
            res.set_header("Cache-Control", "max-age=3600");
            res.set_content(it->second, "image/bmp");
        });
        server_.Get("/cockpit.svg", [this](const httplib::Request& req, httplib::Response& res) {
            const bool outlined = param(req, "areas") == "1";
            // Rendering is a job, so it runs on the cycle thread while the host is between cycles.
            send(res, live_.ask([this, outlined](scenario::Session& s) {
                return Reply{200, host::render_svg(s.host(), embedded_, {.outline_click_areas = outlined}),
                             "image/svg+xml"};
            }));
        });
        server_.Get("/events", [this](const httplib::Request&, httplib::Response& res) { stream_updates(res); });
        server_.Post("/click", [this](const httplib::Request& req, httplib::Response& res) {
            run_line(live_, res, {"click", param(req, "gauge"), param(req, "x"), param(req, "y"), param(req, "button")});
        });
        server_.Post("/window", [this](const httplib::Request& req, httplib::Response& res) {
            const std::string state = param(req, "state");
            // Only open or close can become the command word.
            if (state != "open" && state != "close") return send(res, {400, "state is open or close\n"});
            run_line(live_, res, {state, param(req, "id")});
        });
        server_.Post("/trace", [this](const httplib::Request& req, httplib::Response& res) {
            run_line(live_, res, {"trace", param(req, "gauge"), param(req, "element")});
        });
    }

    // Server-sent events: one JSON update per cycle that changed something.
    void stream_updates(httplib::Response& res) {
        // Paired with page_closed in the provider's done callback.
        live_.page_opened();
        // Shared so that every call of the provider uses one Seen for this page.
        auto seen = std::make_shared<LiveCockpit::Seen>();
        res.set_header("Cache-Control", "no-store");
        res.set_chunked_content_provider(
            "text/event-stream",
            [this, seen](size_t, httplib::DataSink& sink) {
                // Returning false ends the stream.
                if (live_.stopping()) return false;
                const std::string update = live_.next_update(*seen, 1000ms);
                // After a second with no news, an SSE comment line is sent. It keeps the
                // connection alive, and its failed write detects a closed page.
                const std::string message = update.empty() ? ": still here\n\n" : "data: " + update + "\n\n";
                return sink.write(message.data(), message.size());
            },
            [this](bool) { live_.page_closed(); });
    }

    LiveCockpit& live_;
    const std::map<int32_t, std::string> bitmaps_;
    host::BitmapLibrary embedded_;  // the cycle thread's own, for /cockpit.svg
    httplib::Server server_;
    std::thread thread_;
};

// --- The cycle side --------------------------------------------------------------------------

class CycleTurn {
public:
    // Passed to scenario::run through std::ref, so its state lasts across every cycle.
    CycleTurn(const ServeOptions& options, std::ostringstream& timeline) : options_(options), timeline_(timeline) {}

    // After every cycle: starts the server the first time, runs the requests until the
    // next cycle is due, publishes the cockpit. False ends the run.
    bool operator()(scenario::Session& s) {
        // The server starts after the first cycle, once the session's host can list its bitmap
        // ids. If it cannot start, false ends the run and failure_ holds the reason.
        if (!server_ && !start(s)) return false;
        publish(s);
        if (interrupted) return false;
        // next_ advances in fixed steps, so the average cycle rate stays steady despite jitter in
        // each wait.
        next_ += cycle_period;
        const auto now = Clock::now();
        if (now > next_ + 1s) next_ = now;  // fell far behind (a debugger, a busy machine): no catching up
        live_.serve_jobs(s, next_);
        return !interrupted;
    }

    void stop() {
        if (server_) server_->stop();
    }

    std::string failure() const { return failure_; }

private:
    bool start(scenario::Session& s) {
        std::map<int32_t, std::string> bitmaps;
        // Only ids the library finds are copied; any others get 404 from the bitmap route.
        for (const int32_t id : host::bitmap_ids(s.host())) {
            if (const host::Bitmap* b = library_.find(id)) bitmaps.emplace(id, std::string(b->bytes.begin(), b->bytes.end()));
        }
        server_ = std::make_unique<CockpitServer>(live_, std::move(bitmaps));
        try {
            const int port = server_->start(options_.listen, options_.port);
            const bool v6 = options_.listen.find(':') != std::string::npos;
            std::cout << "zentavio-sim: the cockpit is at http://" << (v6 ? "[" + options_.listen + "]" : options_.listen)
                      << ":" << port << "/  (Ctrl-C stops)" << std::endl;
            if (options_.listen != "127.0.0.1" && options_.listen != "::1" && options_.listen != "localhost") {
                std::cout << "zentavio-sim: listening on " << options_.listen
                          << ": other machines may reach this page and fly the cockpit" << std::endl;
            }
        } catch (const std::exception& e) {
            failure_ = e.what();
            // Dropping the server here makes a later stop() do nothing.
            server_.reset();
            return false;
        }
        // Pacing starts now, after the bitmaps were read and the server started.
        next_ = Clock::now();
        return true;
    }

    void publish(scenario::Session& s) {
        LiveCockpit::Frame f;
        f.cycle = s.host().cycle_count();
        if (live_.anyone_watching()) {
            // Bitmaps are linked under the same prefix the /bitmaps/ route serves.
            f.picture = host::render_svg(s.host(), library_, {.linked_bitmaps_prefix = bitmaps_prefix});
        }
        f.windows = windows_json(s.host());
        f.labels = json::array();
        json values = json::array();
        for (const scenario::TraceValue& t : s.traces()) {
            f.labels.push_back(t.label);
            // An absent or non-finite value becomes JSON null.
            values.push_back(t.value && std::isfinite(*t.value) ? json(*t.value) : json());
        }
        f.sample = {{"time", static_cast<double>(f.cycle) / host::cycles_per_second}, {"values", std::move(values)}};
        // Takes and clears what the run wrote to the timeline since the last cycle, echoes it to
        // stdout and splits it into lines for the pages.
        std::string text = timeline_.str();
        timeline_.str({});
        std::cout << text << std::flush;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) f.timeline.push_back(line);
        live_.publish(std::move(f));
    }

    const ServeOptions& options_;
    std::ostringstream& timeline_;
    LiveCockpit live_;
    host::BitmapLibrary library_;
    std::unique_ptr<CockpitServer> server_;
    Clock::time_point next_{};
    std::string failure_;
};

scenario::Scenario what_to_play(const ServeOptions& options) {
    // Without a scenario file, an empty scenario is parsed, so the cockpit just runs free.
    if (!options.scenario.empty()) return scenario::parse_file(options.scenario);
    std::istringstream nothing;
    return scenario::parse(nothing, "(no scenario)");
}

}  // namespace

int serve(const ServeOptions& options) {
    catch_interrupts();
    std::ostringstream timeline;
    CycleTurn turn(options, timeline);
    try {
        const scenario::Scenario s = what_to_play(options);
        // keep_running keeps cycling after the scenario's commands, and between_cycles gives each
        // pause to the CycleTurn.
        scenario::RunOptions run{.timeline = &timeline, .failures = nullptr, .trace = false, .csv = nullptr,
                                 .between_cycles = std::ref(turn), .keep_running = true};
        scenario::run(s, run);
    } catch (const std::exception& e) {
        turn.stop();
        std::cout << timeline.str() << std::flush;
        std::cerr << "zentavio-sim: " << e.what() << "\n";
        return 2;
    }
    turn.stop();
    // Set when the server could not listen; this is also exit code 2.
    if (!turn.failure().empty()) {
        std::cerr << "zentavio-sim: " << turn.failure() << "\n";
        return 2;
    }
    std::cout << "zentavio-sim: stopped" << std::endl;
    return 0;
}

}  // namespace zentavio::tools
