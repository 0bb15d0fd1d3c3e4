#pragma once

#include "ChildProcess.h"

#include <signal.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

namespace quorbel::testing {

// The environment of a PulseAudio client of a test's server (pactl, parec, a program playing through SDL): the
// server's address ("unix:PATH"), and a home, configuration and runtime folder of the client's own in `folder`, where
// libpulse makes its cookie and its runtime link, never in the user's home.
inline ChildProcess::Environment pulseClientEnvironment(const std::string& address, const std::filesystem::path& folder)
{
    return {{"PULSE_SERVER", address},
            {"HOME", folder.string()},
            {"XDG_CONFIG_HOME", (folder / "config").string()},
            {"XDG_CACHE_HOME", (folder / "cache").string()},
            {"XDG_RUNTIME_DIR", folder.string()}};
}

// Runs pactl as the client `client` (pulseClientEnvironment); its exit code, and what it printed into *output.
inline int pactlAs(const ChildProcess::Environment& client, const std::string& arguments, std::string* output = nullptr)
{
    std::string command = "env";
    for (const auto& [name, value] : client)
        command += " '" + name + "=" + value + "'";
    command += " pactl " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return -1;
    std::string text;
    char chunk[256];
    while (std::fgets(chunk, sizeof chunk, pipe) != nullptr)
        text += chunk;
    if (output != nullptr)
        *output = text;
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The null sink the tests play on: 48 kHz, mono, the format the sound device plays, so nothing is resampled.
// Without rewinds: after a moment in which a stream ran dry on a busy machine, PulseAudio rewrites what the sink
// has rendered ahead, and what its monitor had already recorded of that is lost to the recording; a sound card
// would play all of it.
inline std::string nullSinkModule(const std::string& name, bool rewinds = false)
{
    return "module-null-sink sink_name=" + name + " rate=48000 channels=1 format=s16le" +
           (rewinds ? "" : " norewinds=1");
}

// A PulseAudio server of the test's own: a private runtime folder, one null sink `nullsink` as the default
// output, and a socket that lets any client in. It is stopped by its pid when the test is done with it, even if
// the test froze it.
class PulseServer {
public:
    static constexpr const char* program = "/usr/bin/pulseaudio";

    static bool installed() { return std::filesystem::exists(program) && std::filesystem::exists("/usr/bin/pactl"); }

    // With `likeADesktop` the sink is as a desktop's server has it: it rewinds, and it suspends 5 s after its
    // last stream ended.
    explicit PulseServer(bool likeADesktop = false)
    {
        char pattern[] = "/tmp/quorbel-pulse-XXXXXX"; // short: the socket's path must fit 108 bytes
        if (mkdtemp(pattern) == nullptr)
            return;
        folder_ = pattern;
        std::filesystem::create_directory(folder_ / "client");
        {
            std::ofstream script{folder_ / "server.pa"};
            script << "load-module " << nullSinkModule("nullsink", likeADesktop) << "\n"
                   << "load-module module-native-protocol-unix socket=" << (folder_ / "native").string()
                   << " auth-anonymous=1\n"
                   << "set-default-sink nullsink\n";
            if (likeADesktop)
                script << "load-module module-suspend-on-idle timeout=5\n";
        }
        // As root the server only warns; its own HOME keeps it out of the real user's files.
        server_.emplace(std::vector<std::string>{program, "-n", "-F", (folder_ / "server.pa").string(),
                                                 "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit",
                                                 "--log-level=warning"},
                        ChildProcess::Environment{{"PULSE_RUNTIME_PATH", folder_.string()},
                                                  {"HOME", folder_.string()},
                                                  {"XDG_CONFIG_HOME", (folder_ / "config").string()},
                                                  {"XDG_RUNTIME_DIR", folder_.string()}},
                        folder_ / "server.log");
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (server_->running() && std::chrono::steady_clock::now() < deadline) {
            if (pactl("info") == 0) {
                ready_ = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            server_->waitForExit(std::chrono::milliseconds(0));
        }
    }

    ~PulseServer()
    {
        if (server_ && server_->running()) {
            server_->signal(SIGCONT);
            server_->signal(SIGTERM);
            if (!server_->waitForExit(std::chrono::seconds(5)))
                server_->signal(SIGKILL);
        }
        server_.reset();
        std::error_code ignored;
        if (!folder_.empty())
            std::filesystem::remove_all(folder_, ignored);
    }
    PulseServer(const PulseServer&) = delete;
    PulseServer& operator=(const PulseServer&) = delete;

    bool isReady() const { return ready_; }
    const std::filesystem::path& folder() const { return folder_; }
    std::string address() const { return "unix:" + (folder_ / "native").string(); }

    // The environment of pactl and parec on this server.
    ChildProcess::Environment pulseClientEnvironment() const
    {
        return testing::pulseClientEnvironment(address(), folder_ / "client");
    }

    // The environment of a program that plays through SDL on this server.
    ChildProcess::Environment clientEnvironment() const
    {
        ChildProcess::Environment environment = pulseClientEnvironment();
        environment["SDL_AUDIODRIVER"] = "pulseaudio";
        return environment;
    }

    // Runs pactl on this server; its exit code, and what it printed into *output.
    int pactl(const std::string& arguments, std::string* output = nullptr) const
    {
        return pactlAs(pulseClientEnvironment(), arguments, output);
    }

    // SIGSTOP: the server answers nothing until it is thawed.
    void freeze() const { server_->signal(SIGSTOP); }
    void thaw() const { server_->signal(SIGCONT); }

private:
    std::filesystem::path folder_;
    std::optional<ChildProcess> server_;
    bool ready_ = false;
};

// Records what a sink plays from its monitor, as 48 kHz mono 16-bit samples, into a file, as the PulseAudio client
// `client` (of a PulseAudio server, or of pipewire-pulse).
class SinkRecording {
public:
    SinkRecording(const ChildProcess::Environment& client, const std::string& sink, const std::filesystem::path& file)
        : file_(file), recorder_({"/usr/bin/parec", "--device=" + sink + ".monitor", "--format=s16le", "--rate=48000",
                                  "--channels=1", "--latency-msec=20", "--raw"},
                                 client, file)
    {
    }

    // Waits until the recorder is taking the monitor's samples.
    bool waitUntilRecording(std::chrono::milliseconds timeout)
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        std::error_code error;
        while (std::chrono::steady_clock::now() < deadline) {
            if (std::filesystem::exists(file_, error) && std::filesystem::file_size(file_, error) > 0)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    // Stops the recorder and gives what it recorded. What the sink played last reaches the monitor a
    // little later, so the recorder goes on a moment longer.
    std::vector<std::int16_t> stop()
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        recorder_.signal(SIGINT);
        if (!recorder_.waitForExit(std::chrono::seconds(5)))
            recorder_.signal(SIGKILL);
        recorder_.waitForExit(std::chrono::seconds(5));
        std::ifstream in{file_, std::ios::binary};
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::vector<std::int16_t> samples(bytes.size() / sizeof(std::int16_t));
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(std::int16_t));
        return samples;
    }

private:
    std::filesystem::path file_;
    ChildProcess recorder_;
};

} // namespace quorbel::testing
