// A school's server for the tests of the whole program, run beside them:
//   school_server_probe LOGIN SETTING_FOLDER PASSWORD_FILE [TEACHER_PASSWORD_FILE]
// starts a private PostgreSQL (PostgresServer), sets up the database "quorbel" with the class "4b" and the pupil
// LOGIN (the account the program runs as) with a password, writes the school setting naming it as
// SETTING_FOLDER/school.conf (mode 0644) and the pupil's password line into PASSWORD_FILE (0600); with
// TEACHER_PASSWORD_FILE, also the teacher "teacher4b", given the class, whose password line it writes there (0600);
// and says "ready".
// Then it takes commands on its standard input, a line each:
//   stop, start          stops the server as its administrator would, starts it again ("stopped", "started")
//   sessions             a line "session UUID|CHILD|OUTCOME|QUESTIONS" for each session stored, then "end"
//   quit (or the end of its input)   stops the server and ends
// Status 77 when no server can run here.
#include "school/SchoolAdministration.h"
#include "school/ServerConnection.h"
#include "school/ServerSchema.h"

#include "PostgresServer.h"

#include <sys/stat.h>

#include <fstream>
#include <iostream>
#include <random>
#include <string>

namespace {

using namespace quorbel::school;
using quorbel::testing::PostgresServer;

std::unique_ptr<ServerConnection> administrator(const PostgresServer& server, const std::string& database)
{
    return ServerConnection::openAdministration(server.administratorAddress(database), {}, std::chrono::seconds(60));
}

void say(const std::string& line)
{
    std::cout << line << std::endl;
}

void listSessions(const PostgresServer& server)
{
    const QueryResult rows =
        administrator(server, "quorbel")
            ->run("SELECT s.uuid, s.child, s.outcome, (SELECT count(*) FROM quorbel.questions q WHERE "
                  "q.session_id = s.id) FROM quorbel.sessions s ORDER BY s.started_at");
    for (int row = 0; row < rows.rows(); ++row) {
        say("session " + rows.text(row, 0) + "|" + rows.text(row, 1) + "|" + rows.text(row, 2) + "|" +
            rows.text(row, 3));
    }
    say("end");
}

std::string newPassword()
{
    std::random_device random;
    return "pw-" + std::to_string(random()) + std::to_string(random());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4 && argc != 5) {
        std::cerr << "usage: school_server_probe LOGIN SETTING_FOLDER PASSWORD_FILE [TEACHER_PASSWORD_FILE]\n";
        return 2;
    }
    if (const auto why = PostgresServer::unavailable()) {
        std::cout << "Skipped: " << *why << std::endl;
        return 77;
    }
    const std::string login = argv[1];
    const std::filesystem::path settingFolder = argv[2];
    const std::filesystem::path passwordFile = argv[3];
    PostgresServer server;
    if (!server.isReady()) {
        std::cerr << server.failure() << "\n";
        return 1;
    }
    try {
        administrator(server, "postgres")->runScript("CREATE DATABASE quorbel");
        auto owner = administrator(server, "quorbel");
        setUpServer(*owner);
        SchoolAdministration administration(*owner);
        administration.addClass("4b");
        const std::string password = newPassword();
        administration.addPupil(login, "4b", password);
        const auto writePasswordLine = [](const std::filesystem::path& file, const std::string& role,
                                          const std::string& secret) {
            std::ofstream(file, std::ios::trunc) << "*:*:quorbel:" << role << ":" << secret << "\n";
            ::chmod(file.c_str(), 0600);
        };
        writePasswordLine(passwordFile, login, password);
        if (argc == 5) {
            const std::string teacherPassword = newPassword();
            administration.addTeacher("teacher4b", teacherPassword);
            administration.giveClass("teacher4b", "4b");
            writePasswordLine(argv[4], "teacher4b", teacherPassword);
        }
        std::filesystem::create_directories(settingFolder);
        const std::filesystem::path setting = settingFolder / "school.conf";
        std::ofstream(setting, std::ios::trunc)
            << "# The test's own server\nhost = " << PostgresServer::hostName << "\nport = " << server.port()
            << "\ndatabase = quorbel\nclass = 4b\nca_certificate = " << server.caCertificate().string() << "\n";
        ::chmod(setting.c_str(), 0644);
        say("ready");
        for (std::string command; std::getline(std::cin, command) && command != "quit";) {
            if (command == "stop") {
                say(server.stop() ? "stopped" : "not stopped");
            } else if (command == "start") {
                say(server.start() ? "started" : "not started: " + server.failure());
            } else if (command == "sessions") {
                try {
                    listSessions(server);
                } catch (const std::exception& failure) {
                    say(std::string("failed: ") + failure.what());
                    say("end");
                }
            } else {
                say("unknown command: " + command);
            }
        }
    } catch (const std::exception& failure) {
        std::cerr << "school_server_probe: " << failure.what() << "\n";
        return 1;
    }
    return 0;
}
