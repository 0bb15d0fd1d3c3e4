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

#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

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
    pollfd display{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (mappedMs < 0) {
        if (poll(&display, 1, 20000) <= 0) {
            std::fprintf(stderr, "no window \"%s\" was mapped\n", caption.c_str());
            kill(child, SIGKILL);
            return 1;
        }
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY && mappedMs < 0) {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                const auto at = Clock::now();
                const Usage usage = usageOf(child);
                if (hasCaption(connection, map->window, caption)) {
                    mappedMs = std::chrono::duration<double, std::milli>(at - started).count();
                    atMap = usage;
                }
            }
            std::free(event);
        }
        if (xcb_connection_has_error(connection))
            return 2;
    }

    std::this_thread::sleep_for(settle);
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
