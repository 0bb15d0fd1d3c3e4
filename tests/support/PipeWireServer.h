#pragma once

#include "ChildProcess.h"
#include "PulseServer.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace quorbel::testing {

// A PipeWire of the test's own, as a desktop runs it: in a private runtime folder (mode 700), a session bus
// (dbus-daemon, which the session manager needs), pipewire, the session manager wireplumber and pipewire-pulse, with
// a null sink `nullsink` (48 kHz, mono, the format the sound device plays) made the default output through
// pipewire-pulse. Without a session manager nothing links a stream to a sink, so no stream ever starts. Every
// process is stopped by its pid when the test is done with it, even if the test froze it.
class PipeWireServer {
public:
    enum class Manager { WirePlumber, None };
    // The processes a test may freeze.
    enum class Process { PipeWire, PipeWirePulse };

    static bool installed()
    {
        for (const char* program : {"/usr/bin/pipewire", "/usr/bin/pipewire-pulse", "/usr/bin/wireplumber",
                                    "/usr/bin/dbus-daemon", "/usr/bin/pactl"}) {
            if (!std::filesystem::exists(program))
                return false;
        }
        return true;
    }

    explicit PipeWireServer(Manager manager = Manager::WirePlumber)
    {
        char pattern[] = "/tmp/quorbel-pw-XXXXXX"; // short: the sockets' paths must fit 108 bytes
        if (mkdtemp(pattern) == nullptr)
            return;
        folder_ = pattern;
        chmod(folder_.c_str(), 0700);
        std::filesystem::create_directory(folder_ / "client");
        const std::string bus = "unix:path=" + (folder_ / "bus").string();
        const ChildProcess::Environment environment{{"XDG_RUNTIME_DIR", folder_.string()},
                                                    {"HOME", folder_.string()},
                                                    {"XDG_CONFIG_HOME", (folder_ / "config").string()},
                                                    {"XDG_STATE_HOME", (folder_ / "state").string()},
                                                    {"DBUS_SESSION_BUS_ADDRESS", bus},
                                                    {"PIPEWIRE_RUNTIME_DIR", folder_.string()}};
        bus_.emplace(std::vector<std::string>{"/usr/bin/dbus-daemon", "--session", "--address=" + bus, "--nofork"},
                     environment, folder_ / "dbus.log");
        if (!waitFor([&] { return std::filesystem::exists(folder_ / "bus"); })) {
            failure_ = "the session bus did not start";
            return;
        }
        pipewire_.emplace(std::vector<std::string>{"/usr/bin/pipewire"}, environment, folder_ / "pipewire.log");
        if (!waitFor([&] { return std::filesystem::exists(folder_ / "pipewire-0"); })) {
            failure_ = "pipewire did not start";
            return;
        }
        if (manager == Manager::WirePlumber)
            manager_.emplace(std::vector<std::string>{"/usr/bin/wireplumber"}, environment,
                             folder_ / "wireplumber.log");
        pulse_.emplace(std::vector<std::string>{"/usr/bin/pipewire-pulse"}, environment,
                       folder_ / "pipewire-pulse.log");
        if (!waitFor([&] { return pactl("info") == 0; })) {
            failure_ = "pipewire-pulse does not answer";
            return;
        }
        std::string said;
        if (pactl("load-module " + nullSinkModule("nullsink"), &said) != 0) {
            failure_ = "the null sink was not loaded: " + said;
            return;
        }
        // Without a session manager there is no default sink to set. With one, the new sink may take a moment to
        // be known to it.
        ready_ = manager == Manager::None ||
                 waitFor([&] { return pactl("set-default-sink nullsink") == 0 && defaultSinkIs("nullsink"); });
        if (!ready_)
            failure_ = "the null sink did not become the default";
    }

    ~PipeWireServer()
    {
        // The clients first, the bus last.
        for (std::optional<ChildProcess>* process : {&pulse_, &manager_, &pipewire_, &bus_}) {
            if (*process && (*process)->running()) {
                (*process)->signal(SIGCONT);
                (*process)->signal(SIGTERM);
                if (!(*process)->waitForExit(std::chrono::seconds(5)))
                    (*process)->signal(SIGKILL);
            }
            process->reset();
        }
        std::error_code ignored;
        if (!folder_.empty())
            std::filesystem::remove_all(folder_, ignored);
    }
    PipeWireServer(const PipeWireServer&) = delete;
    PipeWireServer& operator=(const PipeWireServer&) = delete;

    bool isReady() const { return ready_; }
    // What went wrong when it is not ready.
    const std::string& failure() const { return failure_; }
    const std::filesystem::path& folder() const { return folder_; }
    // The PulseAudio protocol of pipewire-pulse, for pactl and parec and for programs that play through it.
    std::string pulseAddress() const { return "unix:" + (folder_ / "pulse" / "native").string(); }

    // The environment of a program that plays through SDL on this PipeWire: with SDL's pipewire driver, or with
    // its pulseaudio driver through pipewire-pulse.
    ChildProcess::Environment clientEnvironment(bool throughPulse) const
    {
        ChildProcess::Environment environment = pulseClientEnvironment();
        if (throughPulse) {
            environment["SDL_AUDIODRIVER"] = "pulseaudio";
            return environment;
        }
        environment.erase("PULSE_SERVER");
        environment["XDG_RUNTIME_DIR"] = folder_.string();
        environment["PIPEWIRE_RUNTIME_DIR"] = folder_.string();
        environment["SDL_AUDIODRIVER"] = "pipewire";
        return environment;
    }

    // The environment of pactl and parec on pipewire-pulse.
    ChildProcess::Environment pulseClientEnvironment() const
    {
        return testing::pulseClientEnvironment(pulseAddress(), folder_ / "client");
    }

    int pactl(const std::string& arguments, std::string* output = nullptr) const
    {
        return pactlAs(pulseClientEnvironment(), arguments, output);
    }

    // SIGSTOP: the process answers nothing until it is thawed.
    void freeze(Process process) const { processOf(process).signal(SIGSTOP); }
    void thaw(Process process) const { processOf(process).signal(SIGCONT); }

private:
    template <typename Condition>
    static bool waitFor(Condition done)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < deadline) {
            if (done())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    bool defaultSinkIs(const std::string& sink) const
    {
        std::string info;
        return pactl("info", &info) == 0 && info.find("Default Sink: " + sink + "\n") != std::string::npos;
    }

    const ChildProcess& processOf(Process process) const { return process == Process::PipeWire ? *pipewire_ : *pulse_; }

    std::filesystem::path folder_;
    std::optional<ChildProcess> bus_;
    std::optional<ChildProcess> pipewire_;
    std::optional<ChildProcess> manager_;
    std::optional<ChildProcess> pulse_;
    bool ready_ = false;
    std::string failure_;
};

} // namespace quorbel::testing
