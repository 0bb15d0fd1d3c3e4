// quorbel-school, the administrator's command, run as the administrator runs it.
#include "SchoolTestSupport.h"

#include "ChildProcess.h"

#include <sys/wait.h>

namespace quorbel::school::testing {
namespace {

using quorbel::testing::ChildProcess;

struct CommandRun {
    int status = -1;
    std::string output;
};

class AdminCommandRun : public SchoolServerTest {
protected:
    // Runs quorbel-school with the arguments, `input` on its standard input (no terminal).
    CommandRun run(std::vector<std::string> arguments, const std::string& input = "")
    {
        arguments.insert(arguments.begin(), QUORBEL_SCHOOL_COMMAND);
        ChildProcess command(arguments, {});
        if (!input.empty()) {
            command.send(input);
        }
        command.closeInput();
        CommandRun result;
        while (const auto line = command.readLine(std::chrono::seconds(60))) {
            result.output += *line + "\n";
        }
        const auto status = command.waitForExit(std::chrono::seconds(60));
        result.status = status && WIFEXITED(*status) ? WEXITSTATUS(*status) : -1;
        return result;
    }

    std::vector<std::string> asAdministrator(std::vector<std::string> arguments)
    {
        arguments.insert(arguments.begin(), {"--server", school().server().administratorAddress(school().name())});
        return arguments;
    }
};

TEST_F(AdminCommandRun, SetsUpAClassWithItsPupilAndTeacher)
{
    const std::string ann = school().login("ann");
    const std::string lee = school().login("lee");
    const std::vector<std::pair<std::vector<std::string>, std::string>> steps{
        {{"set-up"}, "The server's schema for Quorbel has version 3.\n"},
        {{"add-class", "4c"}, "The class \"4c\" is there.\n"},
        {{"add-pupil", ann, "4c", "--password"}, ann + " is a pupil of \"4c\".\n"},
        {{"add-teacher", lee}, lee + " is a teacher.\n"},
        {{"give-class", lee, "4c"}, lee + " may read the class \"4c\".\n"},
        {{"list"}, "4c: 0 sessions\n  pupils: " + ann + "\n  teachers: " + lee + "\n"},
        {{"remove-pupil", ann}, "0 sessions of " + ann + " deleted; it is no longer a pupil.\n"},
    };
    for (const auto& [arguments, said] : steps) {
        const CommandRun result = run(asAdministrator(arguments), "a secret of Ann's");
        EXPECT_EQ(result.status, 0) << arguments.front() << ": " << result.output;
        EXPECT_EQ(result.output, said);
        if (arguments.front() == "add-pupil") {
            school().writePasswordFile("ann", "a secret of Ann's");
            EXPECT_TRUE(school().connect("ann")->usesTls());
        }
    }
}

TEST_F(AdminCommandRun, RefusesWithTheReason)
{
    struct Refusal {
        std::vector<std::string> arguments;
        int status;
        std::string said;
    };
    const std::vector<Refusal> refusals{
        {{"--server", "postgresql://admin:secret@localhost/quorbel", "list"}, 1, "may not hold a password"},
        {asAdministrator({"add-pupil", "ann", "no such class"}), 1, "there is no class \"no such class\""},
        {asAdministrator({"give-class", school().login("nobody"), "4a"}), 1, "there is no class"},
        {asAdministrator({"add-pupil", "pg_monitor", "4a"}), 1, "cannot be a login"},
        {asAdministrator({"add-pupil", "ann"}), 2, "add-pupil takes: LOGIN CLASS"},
        {asAdministrator({"add-teacher", school().login("lee"), "--password"}), 1, "no password given"},
    };
    for (const Refusal& refusal : refusals) {
        const CommandRun result = run(refusal.arguments);
        EXPECT_EQ(result.status, refusal.status) << result.output;
        EXPECT_NE(result.output.find(refusal.said), std::string::npos) << result.output;
    }
}

TEST(AdminCommandHelp, SaysWhatEachCommandDoes)
{
    ChildProcess command({QUORBEL_SCHOOL_COMMAND, "--help"}, {});
    std::string output;
    while (const auto line = command.readLine(std::chrono::seconds(30))) {
        output += *line + "\n";
    }
    for (const char* part : {"set-up", "add-class CLASS", "add-pupil LOGIN CLASS", "give-class TEACHER CLASS",
                             "remove-pupil LOGIN", "sslmode=verify-full"}) {
        EXPECT_NE(output.find(part), std::string::npos) << part;
    }
}

} // namespace
} // namespace quorbel::school::testing
