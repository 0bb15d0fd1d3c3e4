#pragma once

#include "ChildProcess.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <glob.h>
#include <netinet/in.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace quorbel::testing {

// A PostgreSQL server of the test's own, as a school would run it but on this machine alone: a private folder (owned
// by `postgres` when the test runs as root, as the server refuses to run as root), its own port on 127.0.0.1 and its
// own socket folder, TLS with a certificate for "localhost" signed by a certificate authority made for it (and a
// second authority that signed nothing, for a client that trusts the wrong one), passwords checked by SCRAM, and an
// administrator `admin` whose password is in a ~/.pgpass-like file of its own. Started with pg_ctl, which waits
// until it takes connections; stopped when the object goes, and, should the test die first, by a watchdog that
// notices the test's end (a pipe closing) and stops it, so that no server outlives its test.
//
// With a folder given, the server's data is kept there between runs (for benchmarks with a large load): a folder
// that already holds a server is started as it is.
class PostgresServer {
public:
    static constexpr const char* administrator = "admin";
    static constexpr const char* hostName = "localhost"; // the name in the server's certificate

    // Why no server can run here, or nothing when one can.
    static std::optional<std::string> unavailable()
    {
        if (binaries().empty()) {
            return "PostgreSQL's server is not installed (Debian's postgresql)";
        }
        if (::access("/usr/bin/openssl", X_OK) != 0) {
            return "openssl is not installed";
        }
        if (::geteuid() == 0 && (::getpwnam("postgres") == nullptr || ::access("/usr/sbin/runuser", X_OK) != 0)) {
            return "as root the server must run as the user postgres, and there is none (or no runuser)";
        }
        return std::nullopt;
    }

    explicit PostgresServer(std::vector<std::string> settings = {}, std::filesystem::path keptFolder = {})
        : settings_(std::move(settings))
    {
        if (unavailable()) {
            failure_ = *unavailable();
            return;
        }
        bin_ = binaries();
        if (!keptFolder.empty()) {
            folder_ = keptFolder;
            kept_ = true;
            std::error_code ignored;
            std::filesystem::create_directories(folder_, ignored);
        } else {
            char pattern[] = "/tmp/quorbel-pg-XXXXXX"; // short: the socket's path must fit 108 bytes
            if (::mkdtemp(pattern) == nullptr) {
                failure_ = "no temporary folder";
                return;
            }
            folder_ = pattern;
        }
        const bool made = std::filesystem::exists(folder_ / "data" / "PG_VERSION");
        if (!made && !initialise()) {
            return;
        }
        adminPassword_ = contentOf(folder_ / "admin.pw");
        writePasswordFile();
        startWatchdog();
        port_ = freePort();
        start();
    }

    ~PostgresServer()
    {
        if (!folder_.empty() && std::filesystem::exists(folder_ / "data" / "postmaster.pid")) {
            pgCtl({"-m", "fast", "stop"});
        }
        stopWatchdog();
        if (!kept_ && !folder_.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(folder_, ignored);
        }
    }
    PostgresServer(const PostgresServer&) = delete;
    PostgresServer& operator=(const PostgresServer&) = delete;

    bool isReady() const { return running_; }
    // What went wrong, with the end of the server's log.
    const std::string& failure() const { return failure_; }

    int port() const { return port_; }
    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path socketFolder() const { return folder_; }
    std::filesystem::path caCertificate() const { return folder_ / "tls" / "ca.crt"; }
    std::filesystem::path otherCaCertificate() const { return folder_ / "tls" / "other-ca.crt"; }
    // A password file with the administrator's line, readable by the test alone.
    std::filesystem::path administratorPasswordFile() const { return folder_ / "admin.pgpass"; }

    // libpq's "key=value" address of the administrator's connection to a database, over the Unix socket.
    std::string administratorAddress(const std::string& database) const
    {
        return "host=" + socketFolder().string() + " port=" + std::to_string(port_) + " user=" + administrator +
               " dbname=" + database + " passfile=" + administratorPasswordFile().string();
    }

    // Stops the server as its administrator would (fast: sessions are ended, transactions rolled back).
    bool stop()
    {
        running_ = false;
        return pgCtl({"-m", "fast", "stop"}) == 0;
    }
    // Stops it at once, as a power cut or a crash of the server would.
    bool crash()
    {
        running_ = false;
        return pgCtl({"-m", "immediate", "stop"}) == 0;
    }
    // Starts it again on the same port; true once it takes connections.
    bool start()
    {
        const std::string options = "-p " + std::to_string(port_) + " -k " + socketFolder().string();
        running_ = pgCtl({"-w", "-t", "120", "-l", (folder_ / "log").string(), "-o", options, "start"}) == 0;
        if (!running_) {
            failure_ = "the server did not start: " + tail(contentOf(folder_ / "log"));
        }
        return running_;
    }

    // Runs a program as the server's user (postgres as root, else the test's own): its exit status, its output in
    // *output.
    int runAsServer(const std::vector<std::string>& command, std::string* output = nullptr) const
    {
        std::vector<std::string> arguments;
        if (::geteuid() == 0) {
            arguments = {"/usr/sbin/runuser", "-u", "postgres", "--"};
        }
        arguments.insert(arguments.end(), command.begin(), command.end());
        return run(arguments, output);
    }

    static int run(const std::vector<std::string>& arguments, std::string* output = nullptr)
    {
        char pattern[] = "/tmp/quorbel-pg-output-XXXXXX";
        const int descriptor = ::mkstemp(pattern);
        if (descriptor < 0) {
            return -1;
        }
        ::close(descriptor);
        int status = -1;
        {
            ChildProcess child(arguments, {}, std::filesystem::path(pattern));
            const auto waited = child.waitForExit(std::chrono::minutes(5));
            if (waited && WIFEXITED(*waited)) {
                status = WEXITSTATUS(*waited);
            }
        }
        if (output != nullptr) {
            *output = contentOf(pattern);
        }
        ::unlink(pattern);
        return status;
    }

private:
    static std::filesystem::path binaries()
    {
        glob_t found{};
        std::filesystem::path newest;
        if (::glob("/usr/lib/postgresql/*/bin/initdb", 0, nullptr, &found) == 0) {
            std::vector<std::filesystem::path> paths(found.gl_pathv, found.gl_pathv + found.gl_pathc);
            std::sort(paths.begin(), paths.end(), [](const auto& a, const auto& b) {
                return std::stoi(a.parent_path().parent_path().filename().string()) <
                       std::stoi(b.parent_path().parent_path().filename().string());
            });
            newest = paths.back().parent_path();
        }
        ::globfree(&found);
        return newest;
    }

    static std::string contentOf(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static std::string tail(const std::string& text)
    {
        return text.size() > 2000 ? text.substr(text.size() - 2000) : text;
    }

    void giveToServer(const std::filesystem::path& path) const
    {
        if (::geteuid() == 0) {
            const passwd* user = ::getpwnam("postgres");
            (void)!::chown(path.c_str(), user->pw_uid, user->pw_gid);
        }
    }

    bool initialise()
    {
        ::chmod(folder_.c_str(), 0700);
        giveToServer(folder_);
        std::filesystem::create_directories(folder_ / "tls");
        const auto certificate = [&](const std::string& name, const std::string& subject,
                                     const std::vector<std::string>& extra) {
            std::vector<std::string> command{"/usr/bin/openssl",
                                             "req",
                                             "-x509",
                                             "-newkey",
                                             "ec",
                                             "-pkeyopt",
                                             "ec_paramgen_curve:prime256v1",
                                             "-nodes",
                                             "-days",
                                             "3650",
                                             "-keyout",
                                             (folder_ / "tls" / (name + ".key")).string(),
                                             "-out",
                                             (folder_ / "tls" / (name + ".crt")).string(),
                                             "-subj",
                                             subject};
            command.insert(command.end(), extra.begin(), extra.end());
            std::string output;
            if (run(command, &output) != 0) {
                failure_ = "openssl could not make the certificate " + name + ": " + output;
                return false;
            }
            return true;
        };
        const std::string ca = (folder_ / "tls" / "ca").string();
        if (!certificate("ca", "/CN=Quorbel test school authority", {}) ||
            !certificate("other-ca", "/CN=Another authority", {}) ||
            !certificate("server", std::string("/CN=") + hostName,
                         {"-CA", ca + ".crt", "-CAkey", ca + ".key", "-addext",
                          std::string("subjectAltName=DNS:") + hostName})) {
            return false;
        }
        ::chmod((folder_ / "tls").c_str(), 0755);
        for (const char* file : {"server.key", "server.crt"}) {
            giveToServer(folder_ / "tls" / file);
        }
        ::chmod((folder_ / "tls" / "server.key").c_str(), 0600);

        std::random_device random;
        std::ostringstream password;
        for (int i = 0; i < 4; ++i) {
            password << std::hex << random();
        }
        std::ofstream(folder_ / "admin.pw") << password.str();
        ::chmod((folder_ / "admin.pw").c_str(), 0600);
        giveToServer(folder_ / "admin.pw");

        std::string output;
        if (runAsServer({(bin_ / "initdb").string(), "-D", (folder_ / "data").string(), "-U", administrator,
                         "--pwfile=" + (folder_ / "admin.pw").string(), "-A", "scram-sha-256", "-E", "UTF8",
                         "--locale=C", "-N", "--no-instructions"},
                        &output) != 0) {
            failure_ = "initdb failed: " + tail(output);
            return false;
        }
        {
            std::ofstream configuration(folder_ / "data" / "postgresql.conf", std::ios::app);
            configuration << "listen_addresses = '127.0.0.1'\n"
                          << "ssl = on\n"
                          << "ssl_cert_file = '" << (folder_ / "tls" / "server.crt").string() << "'\n"
                          << "ssl_key_file = '" << (folder_ / "tls" / "server.key").string() << "'\n"
                          << "password_encryption = 'scram-sha-256'\n"
                          << "lc_messages = 'C'\n"
                          // A test's server holds nothing worth a disk's flush; what it committed survives a crash of
                          // the server all the same (synchronous_commit stays on).
                          << "fsync = off\nfull_page_writes = off\n";
            for (const std::string& setting : settings_) {
                configuration << setting << "\n";
            }
        }
        // The administrator over the socket only; everyone else over TLS only.
        std::ofstream(folder_ / "data" / "pg_hba.conf", std::ios::trunc)
            << "local all " << administrator << " scram-sha-256\n"
            << "hostssl all all 127.0.0.1/32 scram-sha-256\n"
            << "host all all 127.0.0.1/32 reject\n";
        return true;
    }

    void writePasswordFile() const
    {
        const auto file = administratorPasswordFile();
        std::ofstream(file, std::ios::trunc) << "*:*:*:" << administrator << ":" << adminPassword_ << "\n";
        ::chmod(file.c_str(), 0600);
    }

    // A port no one listens on, outside the range the system hands out for outgoing connections.
    static int freePort()
    {
        std::random_device random;
        std::uniform_int_distribution<int> ports(20000, 32000);
        for (int attempt = 0; attempt < 200; ++attempt) {
            const int port = ports(random);
            const int probe = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(static_cast<std::uint16_t>(port));
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            const bool free = ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
            ::close(probe);
            if (free) {
                return port;
            }
        }
        return 0;
    }

    int pgCtl(std::vector<std::string> arguments) const
    {
        arguments.insert(arguments.begin(), {(bin_ / "pg_ctl").string(), "-D", (folder_ / "data").string()});
        return runAsServer(arguments);
    }

    // The watchdog is a process of its own, no child of the test (so that a test runner ending the test's processes
    // leaves it): it waits for the end of a pipe only the test holds, then stops the server at once.
    void startWatchdog()
    {
        std::vector<std::string> command;
        if (::geteuid() == 0) {
            command = {"/usr/sbin/runuser", "-u", "postgres", "--"};
        }
        // "done" when the test stopped the server itself. Otherwise the test died, perhaps while it started the
        // server: until a stop succeeds, tried for a while.
        command.insert(command.end(), {"/bin/sh", "-c",
                                       "read line; [ \"$line\" = done ] && exit 0; for try in 1 2 3 4 5 6 7 8 9 10; do "
                                       "\"$0\" -D \"$1\" -m immediate stop && exit 0; sleep 1; done",
                                       (bin_ / "pg_ctl").string(), (folder_ / "data").string()});
        std::vector<char*> argv;
        for (std::string& argument : command) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        int input[2] = {-1, -1};
        int done[2] = {-1, -1};
        if (::pipe2(input, O_CLOEXEC) != 0 || ::pipe2(done, O_CLOEXEC) != 0) {
            return;
        }
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        const pid_t child = ::fork();
        if (child == 0) {
            if (::fork() != 0) {
                ::_exit(0);
            }
            ::setsid();
            ::dup2(input[0], STDIN_FILENO);
            ::dup2(done[1], STDOUT_FILENO);
            ::dup2(nowhere, STDERR_FILENO);
            ::execv(argv.front(), argv.data());
            ::_exit(127);
        }
        ::waitpid(child, nullptr, 0);
        ::close(nowhere);
        ::close(input[0]);
        ::close(done[1]);
        watchdogInput_ = input[1];
        watchdogDone_ = done[0];
    }

    // Tells the watchdog that the server was stopped and waits for its end (its output closing).
    void stopWatchdog()
    {
        if (watchdogInput_ < 0) {
            return;
        }
        (void)!::write(watchdogInput_, "done\n", 5);
        ::close(watchdogInput_);
        watchdogInput_ = -1;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        char chunk[64];
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd ready{watchdogDone_, POLLIN, 0};
            if (::poll(&ready, 1, 1000) > 0 && ::read(watchdogDone_, chunk, sizeof chunk) <= 0) {
                break;
            }
        }
        ::close(watchdogDone_);
        watchdogDone_ = -1;
    }

    std::vector<std::string> settings_;
    std::filesystem::path bin_;
    std::filesystem::path folder_;
    bool kept_ = false;
    std::string adminPassword_;
    int port_ = 0;
    bool running_ = false;
    std::string failure_;
    int watchdogInput_ = -1;
    int watchdogDone_ = -1;
};

} // namespace quorbel::testing
