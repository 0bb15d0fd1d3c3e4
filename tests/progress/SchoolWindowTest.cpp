// Quorbel Progress's window on the school's server, offscreen, against the private PostgreSQL of the school's tests:
// the teacher's classes listed and the one chosen shown in the views of a class's files, a session's questions read
// from the server, each failure told, and the window closed while the server is waited for or a class is chosen.
#include "facts/FactGrid.h"
#include "progress/ClassTableModel.h"
#include "progress/ClassTableView.h"
#include "progress/FactGridModel.h"
#include "progress/FactsView.h"
#include "progress/QuestionTableModel.h"
#include "progress/SessionTableModel.h"
#include "school/SchoolReader.h"
#include "school/SessionUpload.h"

#include "LoopbackPort.h"
#include "ProgressTestSupport.h"
#include "SchoolTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QPointer>
#include <QTableView>
#include <QTimer>

#include <fstream>

namespace quorbel::progress::testing {
namespace {

using namespace Qt::StringLiterals;
using history::SessionOutcome;
using school::FailureKind;
using school::testing::makeSession;
using school::testing::SchoolDatabase;

// Times here are in milliseconds, and a day is 24 × 60 × 60 × 1000 = 86'400'000 of them.
constexpr history::WallTimeMs day = 86'400'000;
// Read as milliseconds since the Unix epoch, this is 2 March 2026, 09:00 UTC. The sessions made at
// monday, monday + day and monday + 2 * day thus all fall inside the filter of 1 to 31 March that
// a test sets below.
constexpr history::WallTimeMs monday = 1772442000000;

// Class 4a: Ann with two finished sessions of 3 multiplications (1 × 2, 2 × 3, 3 × 4, the third first answered
// wrong), Bob with one left session whose second question he never answered; class 4b: Carl with one; class 4c
// given to no one. Lee was given 4a and 4b, Kim nothing.
class SchoolWindow : public school::testing::SchoolServerTest {
protected:
    void SetUp() override
    {
        SchoolServerTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it has to
        // be looked for here. Without this the lines below would use a school that may not have
        // been set up.
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        // 4c exists although no one is given it, so the case ClassNotGiven asks for a real class
        // that lee has no right to, not for an unknown name.
        for (const char* name : {"4a", "4b", "4c"}) {
            school().addClass(name);
        }
        school().addPupil("ann", "4a");
        school().addPupil("bob", "4a");
        school().addPupil("carl", "4b");
        school().addTeacher("lee", {"4a", "4b"});
        school().addTeacher("kim", {});
        auto ann = school().connect("ann");
        // Each child's sessions are stored over that child's own connection, so the data come in
        // under the pupil's login and not the teacher's.
        school::storeSessions(*ann, "4a",
                              outgoing({makeSession(3, SessionOutcome::Finished, monday),
                                        makeSession(3, SessionOutcome::Finished, monday + day)},
                                       "Ann"));
        auto bobs = makeSession(3, SessionOutcome::Left, monday + 2 * day);
        // Index 1 is the second question, 2 × 3. With its picks emptied, Bob counts for 2
        // questions and not 3, and 2 × 3 is left with Ann's two askings alone.
        bobs.questions[1].picks.clear();
        auto bob = school().connect("bob");
        school::storeSessions(*bob, "4a", outgoing({bobs}, "Bob"));
        auto carl = school().connect("carl");
        school::storeSessions(*carl, "4b", outgoing({makeSession(3, SessionOutcome::Finished, monday)}, "Carl"));

        settingFile_ = folder_.path() / "school.conf";
        // The stream is a temporary, closed and flushed at the end of this statement, so the file
        // is complete before a window reads it. The class named in it does not decide what is
        // opened: sue, given 4b alone, gets 4b.
        std::ofstream(settingFile_) << "host = localhost\nport = " << school().server().port()
                                    << "\ndatabase = " << school().name()
                                    << "\nclass = 4a\nca_certificate = " << school().server().caCertificate().string()
                                    << "\n";
    }

    // The window of `who`, its connection changed by `change` after it is made from the setting.
    std::unique_ptr<ProgressWindow> windowOf(const std::string& who,
                                             std::function<void(school::ConnectionChanges&)> change = {})
    {
        // The date is fixed, so results do not depend on the day the tests run. The services use
        // the fixture's own members, so a window must not outlive the fixture.
        ProgressWindow::Services services{dialogs_, printer_, [this] { return qtPath(folder_.path()); },
                                          [] { return u"2026-03-31"_s; }};
        services.school.settingFile = settingFile_;
        services.school.modulePaths = {QUORBEL_TEST_SCHOOL_READER_MODULE};
        services.school.changes.user = school().login(who);
        services.school.changes.passwordFile = school().passwordFile(who);
        // Runs after the login and password file are set, so a case can replace either of them, or
        // add a port, a timeout or a certificate.
        if (change) {
            change(services.school.changes);
        }
        // Stands in for the chooser: it notes the lines offered before it answers, so a test can
        // see that it was asked even while choose_ is still running. Without choose_ it answers
        // nullopt, which is a cancelled choice. As choose_ is looked up at the call, a test may
        // set it after the window is made.
        services.school.chooseClass = [this](QWidget*, const QStringList& lines) -> std::optional<int> {
            offered_ = lines;
            return choose_ ? choose_() : std::nullopt;
        };
        auto window = std::make_unique<ProgressWindow>(std::move(services));
        window->show();
        return window;
    }

public:
    // Public because the lambdas of the failure table, which are not members of the fixture, call
    // it.
    std::filesystem::path wrongPasswordFile()
    {
        const auto file = folder_.path() / "wrong.pgpass";
        std::ofstream(file, std::ios::trunc) << "*:*:*:" << school().login("lee") << ":not-the-password\n";
        // libpq ignores a password file that group or others can read. The connection would then
        // have no password at all, instead of the wrong one this case needs.
        std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        return file;
    }

protected:
    static QString qtPath(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

    // Turns the event loop until the status line is exactly `status`, and gives false after 60 s.
    // The null check is for a window made without the setting file, which has no status line.
    static bool waitForStatus(ProgressWindow& window, const QString& status)
    {
        return QTest::qWaitFor(
            [&] { return window.schoolStatus() != nullptr && window.schoolStatus()->text() == status; }, 60000);
    }

    static QString classStatus(const QString& name) { return u"Connected to localhost, class %1"_s.arg(name); }

    std::filesystem::path settingFile_;
    quorbel::testing::TemporaryFolder folder_;
    ScriptedProgressDialogs dialogs_;
    RecordingReportPrinter printer_;
    QStringList offered_;
    // Held by the fixture and not by the window, so it survives when the window is deleted while
    // it runs.
    std::function<std::optional<int>()> choose_;
};

// Reads the display text in the model's own row order. Given a view's model, it therefore checks
// the order of the rows as well as their words.
QStringList columnOf(const QAbstractItemModel& model, int column)
{
    QStringList values;
    for (int row = 0; row < model.rowCount(); ++row) {
        values << model.index(row, column).data().toString();
    }
    return values;
}

TEST_F(SchoolWindow, TheActionIsThereOnlyWithTheSchoolsSetting)
{
    const auto window = windowOf("lee");
    EXPECT_NE(window->findChild<QAction*>(u"openSchoolAction"_s), nullptr);
    // The first window keeps its action. Only a window made after the file is gone lacks it, which
    // is why a second one is made.
    std::filesystem::remove(settingFile_);
    const auto without = windowOf("lee");
    EXPECT_EQ(without->findChild<QAction*>(u"openSchoolAction"_s), nullptr);
    EXPECT_EQ(without->schoolStatus(), nullptr);
}

TEST_F(SchoolWindow, TheChosenClassShowsItsSessionsTheClassTableAndTheFacts)
{
    const auto window = windowOf("lee");
    // The answer is an index into the lines offered, so 0 picks 4a.
    choose_ = [] { return 0; };
    window->findChild<QAction*>(u"openSchoolAction"_s)->trigger();
    // Read straight after the trigger, before the test waits on the event loop: the line must
    // change at once and not when the server answers.
    EXPECT_EQ(window->schoolStatus()->text(), u"Connecting to the school's server…"_s);
    ASSERT_TRUE(waitForStatus(*window, classStatus(u"4a"_s))) << window->schoolStatus()->text().toStdString();
    // Two lines and not three, since lee was not given 4c.
    ASSERT_EQ(offered_.size(), 2);
    EXPECT_TRUE(offered_[0].startsWith(u"4a: 2 pupils, 3 sessions, the latest "_s)) << offered_[0].toStdString();
    EXPECT_TRUE(offered_[1].startsWith(u"4b: 1 pupils, 1 sessions"_s)) << offered_[1].toStdString();
    EXPECT_TRUE(dialogs_.messages.empty());

    EXPECT_EQ(window->sessionsTable()->model()->rowCount(), 3);
    EXPECT_EQ(window->findChild<QLabel*>(u"countLabel"_s)->text(), u"3 of 3 sessions of class 4a on localhost"_s);
    // The facts are waited for on their own, as the status line naming the class does not say that
    // they are worked out.
    ASSERT_TRUE(waitForFacts(*window));
    SessionFilter march;
    march.from = std::chrono::year(2026) / std::chrono::March / 1;
    march.to = std::chrono::year(2026) / std::chrono::March / 31;
    window->setFilter(march);
    window->showTab(ProgressWindow::ClassTab);
    const QAbstractItemModel* rows = window->classTableView()->table()->model();
    EXPECT_EQ(columnOf(*rows, ClassTableModel::Child), (QStringList{u"Ann"_s, u"Bob"_s, u"The class together"_s}));
    // Bob's question never answered is no question: 6 of Ann's and 2 of Bob's.
    EXPECT_EQ(columnOf(*rows, ClassTableModel::Questions), (QStringList{u"6"_s, u"2"_s, u"8"_s}));

    window->showTab(ProgressWindow::FactsTab);
    QTableView* grid = window->factsView()->gridOf(Operation::Multiplication);
    ASSERT_NE(grid, nullptr);
    const facts::FactGrid& cells = static_cast<const FactGridModel*>(grid->model())->grid();
    // Gives how often a fact was asked and how often it was right at the first pick. A fact the
    // grid lacks gives -1, -1, which no expectation matches, so it cannot pass for one asked 0
    // times.
    const auto cell = [&](int a, int b) {
        for (const facts::FactSummary& summary : cells.cells) {
            if (summary.fact.a == a && summary.fact.b == b) {
                return std::make_pair(summary.asked, summary.rightAtFirstPick);
            }
        }
        return std::make_pair(-1, -1);
    };
    // 1 × 2 was asked in all three sessions and right each time, 3 and 3. 2 × 3 lacks Bob's, so 2
    // and 2. 3 × 4 was asked three times and always first answered wrong, so 3 and 0.
    EXPECT_EQ(cell(1, 2), std::make_pair(3, 3));
    EXPECT_EQ(cell(2, 3), std::make_pair(2, 2));
    EXPECT_EQ(cell(3, 4), std::make_pair(3, 0));
    // Cells asked 0 times are taken off the total. The 3 that remain show that no fact besides the
    // three above was counted.
    EXPECT_EQ(cells.cells.size() - static_cast<std::size_t>(std::count_if(
                                       cells.cells.begin(), cells.cells.end(),
                                       [](const facts::FactSummary& summary) { return summary.asked == 0; })),
              3u);

    // A session opened has its questions, with their words and every pick, read from the server.
    window->openSession(0);
    const QAbstractItemModel* questions = window->questionsTable()->model();
    // The questions come in after openSession returns, so the rows are waited for. Each session of
    // the class has 3, and a question without picks still has its row.
    ASSERT_TRUE(QTest::qWaitFor([&] { return questions->rowCount() == 3; }, 60000));
    const auto& read = static_cast<const QuestionTableModel*>(questions)->questions();
    // rfind from position 0 finds the text only at the very start, so this is a test of the
    // prefix.
    EXPECT_EQ(read[0].sentence.rfind("Question 1 with", 0), 0u) << read[0].sentence;
    // Two picks: the wrong one first, then a second.
    EXPECT_EQ(read[2].picks.size(), 2u);
}

TEST_F(SchoolWindow, ASingleClassIsOpenedWithoutAsking)
{
    school().addTeacher("sue", {"4b"});
    const auto window = windowOf("sue");
    window->openSchoolClasses();
    ASSERT_TRUE(waitForStatus(*window, classStatus(u"4b"_s)));
    // An empty list shows that the chooser was not called at all; a cancelled choice would have
    // left its lines here.
    EXPECT_TRUE(offered_.isEmpty());
    EXPECT_EQ(columnOf(*window->sessionsTable()->model(), SessionTableModel::Child), (QStringList{u"Carl"_s}));
}

TEST_F(SchoolWindow, ATeacherWithoutClassesIsToldWhomToAsk)
{
    const auto window = windowOf("kim");
    window->openSchoolClasses();
    ASSERT_TRUE(waitForStatus(*window, u"Connected to localhost: no class given"_s));
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_TRUE(dialogs_.messages[0].text.contains(u"Ask the school's administrator"_s));
}

// Each failure: the status line's words and the message for the teacher, and nothing shown of the class.
struct FailureCase {
    // Also becomes the name of the test in GoogleTest, so it may hold only letters, digits and
    // underscores, and must differ from row to row.
    const char* name;
    // Gets the fixture too, as a case may need a file made in its folder.
    std::function<void(SchoolWindow&, school::ConnectionChanges&)> change;
    FailureKind kind;
    // Empty when the connection itself fails. Otherwise the connection must succeed first, and the
    // failure comes from opening this class.
    const char* className = "";
};

class FailingSchoolWindow : public SchoolWindow, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FailingSchoolWindow, SaysWhatWentWrongAndWhatToDo)
{
    const FailureCase& row = GetParam();
    const auto window = windowOf("lee", [&](school::ConnectionChanges& changes) { row.change(*this, changes); });
    window->openSchoolClasses();
    const QString className = QString::fromUtf8(row.className);
    // choose_ is not set here, so the chooser is cancelled and the status names the server without
    // a class.
    if (!className.isEmpty()) {
        // Connected, the chooser cancelled; then a class that was not given.
        ASSERT_TRUE(waitForStatus(*window, u"Connected to localhost"_s));
        window->schoolClasses()->openClass(className);
    }
    ASSERT_TRUE(waitForStatus(*window, SchoolClasses::failureLine(row.kind)))
        << window->schoolStatus()->text().toStdString();
    // Exactly one message: neither the cancelled choice before it nor the failure itself may add
    // another.
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].text, SchoolClasses::failureMessage(row.kind, u"localhost"_s, className, {}));
    EXPECT_EQ(window->sessionsTable()->model()->rowCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, FailingSchoolWindow,
                         ::testing::Values(FailureCase{"ServerDown",
                                                       [](SchoolWindow&, school::ConnectionChanges& changes) {
                                                           // Static, so that it outlives this lambda: the
                                                           // connection is tried later, in openSchoolClasses,
                                                           // when the lambda has long returned.
                                                           static const quorbel::testing::ClosedPort closed;
                                                           changes.port = closed.port();
                                                       },
                                                       FailureKind::Unreachable},
                                           FailureCase{"WrongCredential",
                                                       [](SchoolWindow& test, school::ConnectionChanges& changes) {
                                                           changes.passwordFile = test.wrongPasswordFile();
                                                       },
                                                       FailureKind::WrongCredential},
                                           FailureCase{"CertificateNotTrusted",
                                                       [](SchoolWindow&, school::ConnectionChanges& changes) {
                                                           // Takes the place of the certificate named in the
                                                           // setting file. The server's own certificate then
                                                           // fails the check against it, and the connection is
                                                           // refused before any class is listed.
                                                           changes.caCertificate =
                                                               SchoolDatabase::server().otherCaCertificate();
                                                       },
                                                       FailureKind::TlsRefused},
                                           FailureCase{"ClassNotGiven",
                                                       [](SchoolWindow&, school::ConnectionChanges&) {},
                                                       FailureKind::NoRight, "4c"}),
                         [](const ::testing::TestParamInfo<FailureCase>& row) { return std::string(row.param.name); });

TEST_F(SchoolWindow, TheWindowAnswersWhileTheServerDoesNot)
{
    // Declared before the window, so it is destroyed after it and the port stays held for as long
    // as the window may be connecting.
    quorbel::testing::SilentServer silent;
    const auto window = windowOf("lee", [&](school::ConnectionChanges& changes) {
        changes.port = silent.port();
        // Short, so that the failure expected at the end comes well within the 60 s of
        // waitForStatus.
        changes.connectTimeout = std::chrono::seconds(2);
    });
    window->openSchoolClasses();
    ASSERT_TRUE(window->schoolClasses()->isBusy());
    // A call posted to the window's thread is run while the connection waits.
    bool answered = false;
    // Queued, so it runs only when the window's thread gets back to its event loop. It notes
    // whether the connection was still being waited for at that moment, and a call that came too
    // late leaves `answered` false.
    QMetaObject::invokeMethod(
        window.get(), [&] { answered = window->schoolClasses()->isBusy(); }, Qt::QueuedConnection);
    // Ends also when the connection is given up, so a window that did not answer fails the next
    // check without sitting out the minute.
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered || !window->schoolClasses()->isBusy(); }, 60000));
    EXPECT_TRUE(answered);
    // Given up within its bound.
    ASSERT_TRUE(waitForStatus(*window, SchoolClasses::failureLine(FailureKind::Unreachable)));
}

TEST_F(SchoolWindow, TheWindowClosedWhileTheServerIsWaitedForGoesAtOnce)
{
    quorbel::testing::SilentServer silent;
    auto window = windowOf("lee", [&](school::ConnectionChanges& changes) {
        changes.port = silent.port();
        changes.connectTimeout = std::chrono::seconds(60);
    });
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The window deletes itself on closing, so the unique_ptr must let go of it or it would be
    // deleted twice. The QPointer turns null when the window is gone, which is what the test waits
    // for.
    QPointer<ProgressWindow> watched = window.release();
    watched->openSchoolClasses();
    ASSERT_TRUE(watched->schoolClasses()->isBusy());
    const auto closed = std::chrono::steady_clock::now();
    watched->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return watched.isNull(); }, 60000));
    // The wait was broken off, not sat out: far less than the connection's 60 s.
    EXPECT_LT(std::chrono::steady_clock::now() - closed, std::chrono::seconds(30));
    // Gives calls still queued by the broken-off connection time to run, so that a message shown
    // after the closing would be caught by the next line.
    QTest::qWait(50);
    EXPECT_TRUE(dialogs_.messages.empty());
}

TEST_F(SchoolWindow, TheWindowClosedWhileAClassIsChosen)
{
    auto window = windowOf("lee");
    window->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<ProgressWindow> watched = window.release();
    // The chooser's own loop, in which the window is closed and goes.
    choose_ = [&]() -> std::optional<int> {
        QEventLoop loop;
        // Tied to the window, so the call is dropped if the window is already gone.
        QTimer::singleShot(0, watched, [&] { watched->close(); });
        // The quit is put off by one more timer, so the loop ends only after the close has been
        // run.
        QTimer::singleShot(0, &loop, [&] { QTimer::singleShot(0, &loop, &QEventLoop::quit); });
        loop.exec();
        // Closing only posts the deletion. Carrying it out here means that the choice of 0 is
        // handed back to code whose window no longer exists, which is the case under test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return 0;
    };
    watched->openSchoolClasses();
    // Shows that the chooser was really reached; without it the test could not tell a window
    // closed during the choice from one that never got so far.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !offered_.isEmpty(); }, 60000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return watched.isNull(); }, 60000));
    QTest::qWait(50);
    EXPECT_TRUE(dialogs_.messages.empty());
}

} // namespace
} // namespace quorbel::progress::testing

int main(int argc, char** argv)
{
    // Asked before anything else is set up. 77 is the status commonly used for a skipped test,
    // distinct from the 0 and 1 of RUN_ALL_TESTS.
    if (const auto why = quorbel::testing::PostgresServer::unavailable()) {
        std::cout << "Skipped: " << *why << "\n";
        return 77;
    }
    // Must exist before the first widget is made, and so before the tests run. It takes its own
    // options out of argv, and GoogleTest then takes its own from what is left.
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
