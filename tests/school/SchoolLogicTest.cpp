// What the school's library decides without a server: texts as the server keeps them, the kinds of its refusals, which
// copy of a session is the more complete, the administrator's command line and logins.
#include "school/AdminCommand.h"
#include "school/OutgoingSession.h"
#include "school/SchoolAdministration.h"
#include "school/SchoolFailure.h"
#include "school/ServerText.h"

#include <gtest/gtest.h>

namespace quorbel::school {
namespace {

struct TextCase {
    const char* name;
    std::string text;
    std::size_t longest;
    std::string kept;
};

class ServerTextCase : public ::testing::TestWithParam<TextCase> {};

TEST_P(ServerTextCase, IsValidUtf8WithinItsLength)
{
    EXPECT_EQ(serverText(GetParam().text, GetParam().longest), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ServerTextCase,
    ::testing::Values(TextCase{"Plain", "Ann", 200, "Ann"}, TextCase{"Accents", "Zoë Müller", 200, "Zoë Müller"},
                      TextCase{"FourBytes",
                               "a\xF0\x9F\x98\x80"
                               "b",
                               200,
                               "a\xF0\x9F\x98\x80"
                               "b"},
                      TextCase{"Latin1Byte", "Zo\xEB", 200, "Zo\xEF\xBF\xBD"},
                      TextCase{"Nul", std::string("a\0b", 3), 200,
                               "a\xEF\xBF\xBD"
                               "b"},
                      TextCase{"Overlong", "\xC0\xAF", 200, "\xEF\xBF\xBD\xEF\xBF\xBD"},
                      TextCase{"Surrogate", "\xED\xA0\x80", 200, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
                      TextCase{"CutSequence", "ab\xC3", 200, "ab\xEF\xBF\xBD"},
                      TextCase{"ShortenedByCharacters", "Zoë Müller", 3, "Zoë"}, TextCase{"Empty", "", 10, ""}),
    [](const ::testing::TestParamInfo<TextCase>& row) { return std::string(row.param.name); });

TEST(JsonString, EscapesQuotesBackslashesAndControlCharacters)
{
    EXPECT_EQ(jsonString("He said \"7\\8\"\n\tü"), "\"He said \\\"7\\\\8\\\"\\u000a\\u0009ü\"");
}

struct StateCase {
    const char* sqlState;
    FailureKind kind;
};

class SqlStateCase : public ::testing::TestWithParam<StateCase> {};

TEST_P(SqlStateCase, HasItsKind)
{
    EXPECT_EQ(kindOfSqlState(GetParam().sqlState), GetParam().kind) << GetParam().sqlState;
}

INSTANTIATE_TEST_SUITE_P(
    Table, SqlStateCase,
    ::testing::Values(StateCase{"42501", FailureKind::NoRight}, StateCase{"28P01", FailureKind::WrongCredential},
                      StateCase{"28000", FailureKind::WrongCredential}, StateCase{"08006", FailureKind::Unreachable},
                      StateCase{"57P01", FailureKind::Unreachable}, StateCase{"57P03", FailureKind::Unreachable},
                      StateCase{"57014", FailureKind::Unreachable}, StateCase{"53300", FailureKind::Unreachable},
                      StateCase{"3D000", FailureKind::Other}, StateCase{"42P01", FailureKind::Other},
                      StateCase{"23505", FailureKind::Other}, StateCase{"", FailureKind::Other}));

TEST(SchoolError, TellsTheUserAndKeepsTheDetail)
{
    const SchoolError error(FailureKind::TlsRefused, "certificate verify failed", "");
    EXPECT_EQ(error.kind(), FailureKind::TlsRefused);
    EXPECT_EQ(std::string(error.what()), userMessage(FailureKind::TlsRefused) + " (certificate verify failed)");
}

using history::SessionOutcome;

struct CompletenessCase {
    Completeness candidate;
    Completeness kept;
    bool more;
};

class MoreComplete : public ::testing::TestWithParam<CompletenessCase> {};

TEST_P(MoreComplete, FinishedBeforeLeftBeforeUnfinishedThenQuestionsThenTheName)
{
    EXPECT_EQ(moreComplete(GetParam().candidate, GetParam().kept), GetParam().more);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MoreComplete,
    ::testing::Values(
        CompletenessCase{{SessionOutcome::Finished, 3, false}, {SessionOutcome::Left, 40, true}, true},
        CompletenessCase{{SessionOutcome::Left, 1, false}, {SessionOutcome::Running, 49, true}, true},
        CompletenessCase{{SessionOutcome::Running, 49, true}, {SessionOutcome::Left, 1, false}, false},
        CompletenessCase{{SessionOutcome::Left, 5, false}, {SessionOutcome::Left, 4, true}, true},
        CompletenessCase{{SessionOutcome::Left, 4, true}, {SessionOutcome::Left, 5, false}, false},
        CompletenessCase{{SessionOutcome::Finished, 10, true}, {SessionOutcome::Finished, 10, false}, true},
        CompletenessCase{{SessionOutcome::Finished, 10, false}, {SessionOutcome::Finished, 10, false}, false}));

struct CommandCase {
    const char* name;
    std::vector<std::string> arguments;
    std::optional<AdminCommand> command; // none: refused
    std::string problem;
};

class AdminCommandLine : public ::testing::TestWithParam<CommandCase> {};

TEST_P(AdminCommandLine, IsReadOrRefused)
{
    const auto parsed = parseAdminCommand(GetParam().arguments);
    if (GetParam().command) {
        ASSERT_TRUE(std::holds_alternative<AdminCommand>(parsed)) << std::get<std::string>(parsed);
        EXPECT_EQ(std::get<AdminCommand>(parsed), *GetParam().command);
    } else {
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
        EXPECT_EQ(std::get<std::string>(parsed), GetParam().problem);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, AdminCommandLine,
    ::testing::Values(
        CommandCase{"SetUp",
                    {"--server", "postgresql://postgres@db/quorbel", "set-up"},
                    AdminCommand{"postgresql://postgres@db/quorbel", "set-up", {}, false},
                    ""},
        CommandCase{"ServerWithEquals",
                    {"--server=service=school", "list"},
                    AdminCommand{"service=school", "list", {}, false},
                    ""},
        CommandCase{"AddPupilWithPassword",
                    {"add-pupil", "ann", "4b", "--password"},
                    AdminCommand{"", "add-pupil", {"ann", "4b"}, true},
                    ""},
        CommandCase{
            "GiveClass", {"give-class", "mrs.lee", "4b"}, AdminCommand{"", "give-class", {"mrs.lee", "4b"}, false}, ""},
        CommandCase{"Nothing", {}, std::nullopt, "no command given"},
        CommandCase{"Unknown", {"drop-everything"}, std::nullopt, "unknown command drop-everything"},
        CommandCase{"UnknownOption", {"--verbose", "list"}, std::nullopt, "unknown option --verbose"},
        CommandCase{"ServerWithoutAddress", {"list", "--server"}, std::nullopt, "--server wants the server's address"},
        CommandCase{"TooFewArguments", {"add-pupil", "ann"}, std::nullopt, "add-pupil takes: LOGIN CLASS"},
        CommandCase{"TooManyArguments", {"set-up", "now"}, std::nullopt, "set-up takes no arguments"},
        CommandCase{"PasswordWhereNoneGoes",
                    {"remove-pupil", "ann", "--password"},
                    std::nullopt,
                    "--password goes only with add-pupil and add-teacher"}),
    [](const ::testing::TestParamInfo<CommandCase>& row) { return std::string(row.param.name); });

TEST(LoginName, LettersDigitsAndAFewSignsNotTheServersOwnNorOurGroups)
{
    for (const char* good : {"ann", "Ann.Lee", "a-b_c", "pupil@school", "x"}) {
        EXPECT_TRUE(isLoginName(good)) << good;
    }
    for (const std::string& bad : std::vector<std::string>{"", "pg_monitor", "quorbel_pupils", "quorbel_teachers",
                                                           "ann lee", "a\"b", "a;DROP", std::string(64, 'a')}) {
        EXPECT_FALSE(isLoginName(bad)) << bad;
    }
}

} // namespace
} // namespace quorbel::school
