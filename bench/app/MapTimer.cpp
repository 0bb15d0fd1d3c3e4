// Starts a program and measures how long it takes until its window with a given caption is mapped on the X
// display, and the program's peak memory up to a moment after that.
//
// Usage: map_timer CAPTION SETTLE_MS PROGRAM [ARGUMENTS...]
// The program is given the moment it was launched (steady clock, ns) as QUORBEL_LAUNCHED_AT_NS, and MAP_TIMER_PRELOAD
// as its LD_PRELOAD.
// Prints one line: "mapped_ms=<milliseconds from the start of the process> peak_kib=<peak resident KiB>
// cpu_ms=<processor time the program used> map_peak_kib=<peak resident KiB> map_cpu_ms=<processor time>". The
// program is ended (SIGTERM) SETTLE_MS after its window was mapped, so with a settle time peak_kib and cpu_ms
// include its first paint and what follows; map_peak_kib and map_cpu_ms are read as the map is reported, before
// the window's caption is asked for, so they hold only what the program did before the window was on the screen
// (peak_kib and cpu_ms at SETTLE_MS 0 run on while the caption is asked and the program is ended: under a window
// manager, which frames the window, that takes a few milliseconds in which the program paints).
//
// The captions are asked for on a connection and a thread of their own: asking takes round trips to the X server,
// which under a window manager that is busy framing the windows take several milliseconds each, and the map of the
// window looked for, reported meanwhile, would otherwise be read only once they are over.

#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/eventfd.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <queue>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

std::string propertyText(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property)
{
    const auto cookie = xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    if (!reply)
        return {};
    const auto* text = static_cast<const char*>(xcb_get_property_value(reply.get()));
    return std::string(text, static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

// True when the window, or a window right inside it (the client, when a window manager framed it), has the
// caption.
bool hasCaption(xcb_connection_t* connection, xcb_window_t window, const std::string& caption, int depth = 0)
{
    if (propertyText(connection, window, XCB_ATOM_WM_NAME) == caption)
        return true;
    if (depth > 1)
        return false;
    std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr), &std::free);
    if (!tree)
        return false;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        if (hasCaption(connection, children[i], caption, depth + 1))
            return true;
    }
    return false;
}

// What a running process has used so far: the processor time of its threads (nanoseconds, from the scheduler) and
// its peak resident memory.
struct Usage {
    double cpuMs = 0;
    long peakKib = 0;
};

Usage usageOf(pid_t process)
{
    Usage usage;
    const std::filesystem::path folder = "/proc/" + std::to_string(process);
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(folder / "task", error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double runNs = 0;
        if (schedstat >> runNs)
            usage.cpuMs += runNs / 1e6;
    }
    std::ifstream status(folder / "status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0)
            usage.peakKib = std::atol(line.c_str() + 6);
    }
    return usage;
}

// Asks, in the background, whether each mapped window handed to it has the caption, and answers in the order the
// windows were handed in; `ready` (an eventfd) counts the answers.
class CaptionChecker {
public:
    explicit CaptionChecker(std::string caption)
        : caption_(std::move(caption)), connection_(xcb_connect(nullptr, nullptr)), ready_(eventfd(0, EFD_NONBLOCK))
    {
        thread_ = std::thread([this] { run(); });
    }
    ~CaptionChecker()
    {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        thread_.join();
        xcb_disconnect(connection_);
        close(ready_);
    }
    CaptionChecker(const CaptionChecker&) = delete;
    CaptionChecker& operator=(const CaptionChecker&) = delete;

    bool failed() const { return xcb_connection_has_error(connection_) != 0 || ready_ < 0; }
    int ready() const { return ready_; }

    void check(xcb_window_t window)
    {
        {
            const std::lock_guard lock(mutex_);
            windows_.push(window);
        }
        wake_.notify_one();
    }

    // The answers that came since the last call, oldest first.
    std::vector<bool> answers()
    {
        std::uint64_t count = 0;
        static_cast<void>(read(ready_, &count, sizeof count));
        const std::lock_guard lock(mutex_);
        return std::exchange(answers_, {});
    }

private:
    void run()
    {
        for (;;) {
            xcb_window_t window = 0;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !windows_.empty(); });
                if (stopping_)
                    return;
                window = windows_.front();
                windows_.pop();
            }
            const bool captioned = hasCaption(connection_, window, caption_);
            {
                const std::lock_guard lock(mutex_);
                answers_.push_back(captioned);
            }
            const std::uint64_t one = 1;
            static_cast<void>(write(ready_, &one, sizeof one));
        }
    }

    const std::string caption_;
    xcb_connection_t* const connection_;
    const int ready_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::queue<xcb_window_t> windows_;
    std::vector<bool> answers_;
    bool stopping_ = false;
    std::thread thread_;
};

// A window's map as it was reported: when, and what the program had used by then.
struct Map {
    double atMs = 0;
    Usage usage;
};

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s CAPTION SETTLE_MS PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    const std::string caption = argv[1];
    const auto settle = std::chrono::milliseconds(std::atoi(argv[2]));

    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "cannot open the display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    // Made before the program starts, so that its connection is set up by then.
    CaptionChecker checker(caption);
    if (checker.failed()) {
        std::fprintf(stderr, "cannot open the display\n");
        return 2;
    }

    const Clock::time_point started = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        // For a probe loaded into the program (bench/history/TablePaintProbe.cpp): the moment of the launch, and the
        // library to load, which this program itself does not load.
        setenv("QUORBEL_LAUNCHED_AT_NS",
               std::to_string(std::chrono::duration_cast<std::chrono::nanoseconds>(started.time_since_epoch()).count())
                   .c_str(),
               1);
        if (const char* preload = std::getenv("MAP_TIMER_PRELOAD")) {
            setenv("LD_PRELOAD", preload, 1);
        }
        execvp(argv[3], argv + 3);
        std::perror("exec");
        _exit(127);
    }

    double mappedMs = -1;
    Usage atMap;
    // The maps whose windows are being asked about, in the order they were reported.
    std::queue<Map> asked;
    std::vector<pollfd> inputs{{xcb_get_file_descriptor(connection), POLLIN, 0}, {checker.ready(), POLLIN, 0}};
    while (mappedMs < 0) {
        if (poll(inputs.data(), inputs.size(), 20000) <= 0) {
            std::fprintf(stderr, "no window \"%s\" was mapped\n", caption.c_str());
            kill(child, SIGKILL);
            return 1;
        }
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                const auto at = Clock::now();
                asked.push({std::chrono::duration<double, std::milli>(at - started).count(), usageOf(child)});
                checker.check(map->window);
            }
            std::free(event);
        }
        if (xcb_connection_has_error(connection))
            return 2;
        for (const bool captioned : checker.answers()) {
            if (captioned && mappedMs < 0) {
                mappedMs = asked.front().atMs;
                atMap = asked.front().usage;
            }
            asked.pop();
        }
    }

    // From the map, not from the answer about its caption, which may come later.
    std::this_thread::sleep_until(started + std::chrono::duration<double, std::milli>(mappedMs) + settle);
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const double cpuMs = (static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e6 +
                          static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec)) /
                         1e3;
    std::printf("mapped_ms=%.2f peak_kib=%ld cpu_ms=%.2f map_peak_kib=%ld map_cpu_ms=%.2f\n", mappedMs, usage.ru_maxrss,
                cpuMs, atMap.peakKib, atMap.cpuMs);
    xcb_disconnect(connection);
    return 0;
}
