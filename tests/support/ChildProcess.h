#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace quorbel::testing {

// A program a test runs beside itself: its standard input is a pipe the test writes lines to, its
// standard output a pipe the test reads lines from (or a file), its environment the test's own with
// some variables set or changed. It is killed, if it still runs, when the test is done with it, and when
// the test dies.
class ChildProcess {
public:
    using Environment = std::map<std::string, std::string>;

    // Output to a pipe unless a file is named; standard error goes with standard output.
    ChildProcess(const std::vector<std::string>& arguments, const Environment& environment,
                 const std::optional<std::filesystem::path>& outputFile = std::nullopt)
    {
        // A program that has ended must not take the test with it when the test writes to it.
        ::signal(SIGPIPE, SIG_IGN);
        int input[2] = {-1, -1};
        int output[2] = {-1, -1};
        if (pipe2(input, O_CLOEXEC) != 0 || (!outputFile && pipe2(output, O_CLOEXEC) != 0))
            return;
        int outputFd = output[1];
        if (outputFile)
            outputFd = open(outputFile->c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);

        std::vector<char*> argv;
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        std::vector<std::string> variables = environmentWith(environment);
        std::vector<char*> envp;
        for (std::string& variable : variables)
            envp.push_back(variable.data());
        envp.push_back(nullptr);

        // fork and exec rather than posix_spawn, for the one thing posix_spawn cannot do: the program
        // is killed when the test dies, so that a test stopped by its timeout leaves no sound server
        // behind. Only async-signal-safe calls between fork and exec.
        const pid_t parent = getpid();
        pid_ = fork();
        if (pid_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (getppid() != parent)
                _exit(127);
            dup2(input[0], STDIN_FILENO);
            dup2(outputFd, STDOUT_FILENO);
            dup2(outputFd, STDERR_FILENO);
            execve(argv.front(), argv.data(), envp.data());
            _exit(127);
        }
        if (outputFile && outputFd >= 0)
            close(outputFd);
        close(input[0]);
        input_ = input[1];
        if (!outputFile) {
            close(output[1]);
            output_ = output[0];
        }
    }

    ~ChildProcess()
    {
        if (running()) {
            kill(pid_, SIGKILL);
            waitForExit(std::chrono::seconds(10));
        }
        for (int fd : {input_, output_}) {
            if (fd >= 0)
                close(fd);
        }
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }
    // The pipe the program's output comes through, for reading it other than by lines.
    int outputDescriptor() const { return output_; }
    bool started() const { return pid_ > 0; }
    bool running() const { return pid_ > 0 && !status_; }

    void send(const std::string& line)
    {
        const std::string text = line + "\n";
        (void)!write(input_, text.data(), text.size());
    }

    void closeInput()
    {
        close(input_);
        input_ = -1;
    }

    // The next line of output, or nothing if none came within the time.
    std::optional<std::string> readLine(std::chrono::milliseconds timeout)
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        for (;;) {
            const auto newline = buffered_.find('\n');
            if (newline != std::string::npos) {
                std::string line = buffered_.substr(0, newline);
                buffered_.erase(0, newline + 1);
                return line;
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || output_ < 0)
                return std::nullopt;
            pollfd ready{output_, POLLIN, 0};
            if (poll(&ready, 1, static_cast<int>(left.count())) <= 0)
                continue;
            char chunk[512];
            const ssize_t got = read(output_, chunk, sizeof chunk);
            if (got <= 0)
                return std::nullopt;
            buffered_.append(chunk, static_cast<std::size_t>(got));
        }
    }

    // The wait status once the program has ended, or nothing if it still runs after the time.
    std::optional<int> waitForExit(std::chrono::milliseconds timeout)
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (!status_ && pid_ > 0) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                status_ = status;
                break;
            }
            if (std::chrono::steady_clock::now() >= deadline)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return status_;
    }

    void signal(int number) const
    {
        if (running())
            kill(pid_, number);
    }

private:
    static std::vector<std::string> environmentWith(const Environment& changes)
    {
        std::vector<std::string> variables;
        for (char** variable = environ; *variable != nullptr; ++variable) {
            const std::string entry = *variable;
            if (changes.count(entry.substr(0, entry.find('='))) == 0)
                variables.push_back(entry);
        }
        for (const auto& [name, value] : changes)
            variables.push_back(name + "=" + value);
        return variables;
    }

    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    std::string buffered_;
    std::optional<int> status_;
};

} // namespace quorbel::testing
