/*
 * Runs the reading of a school's classes as a chain of steps, one at a time, each on a detached
 * thread. A step has two halves: its run function works on the thread with the shared Connection
 * alone, and returns a function that ended() then calls with this object to change the window, the
 * status line and the stored names. open() must come first, since it makes the connection the
 * other steps need. A request made while a step is running waits in waiting_. Failures travel the
 * same way, as a function that shows a message.
 */
#include "progress/SchoolClasses.h"

#include "history/LocalTime.h"
#include "progress/IProgressDialogs.h"
#include "progress/ProgressLanguage.h"
#include "progress/ProgressWindow.h"
#include "school/module/ClassSessions.h"
#include "school/module/LoadedSchoolReading.h"

#include <QFile>
#include <QInputDialog>
#include <QLabel>

#include <new>
#include <system_error>
#include <thread>

namespace quorbel::progress {

using namespace Qt::StringLiterals;
namespace fs = std::filesystem;

// The reading, which both the window and the thread own: the thread reads through it, the window breaks its waits
// off when it goes.
struct SchoolClasses::Connection {
    explicit Connection(const SchoolAccess& access) : reading(access.modulePaths, {access.settingFile, access.changes})
    {
    }
    school::LoadedSchoolReading reading;
};

namespace {

// A reading that gave nothing: carried to the thread's end as it is.
struct ReadingFailed {
    // This is no std::exception, so the thread in start() needs a catch of its own for it.
    school::ReadingFailure failure;
};

// The reading's answer, or ReadingFailed.
template <typename Answer, typename Read>
Answer readOrThrow(Read read)
{
    // The answer is returned only when the reading says it succeeded; one that was partly filled
    // before a failure is dropped with the throw.
    Answer answer{};
    school::ReadingFailure failure;
    if (!read(answer, failure)) {
        throw ReadingFailed{std::move(failure)};
    }
    return answer;
}

QString text(const std::string& value)
{
    return QString::fromStdString(value);
}

// Each sentence ends with what the teacher can do.
QString unreachableMessage(const QString& server)
{
    return SchoolClasses::tr("The school's server %1 cannot be reached: there is no route to it, it is not running, "
                             "or it did not answer in time.\n\nCheck that this computer is connected to the school's "
                             "network, then try again. If it goes on, tell the school's administrator.")
        .arg(server);
}

} // namespace

std::optional<int> SchoolAccess::chooseClassInDialog(QWidget* parent, const QStringList& classes)
{
    // The list is not editable, so an accepted item is one of the lines, and its place there is
    // what classesListed() uses as an index: the second line gives 1. Cancelling leaves chosen
    // false, whatever text came back.
    bool chosen = false;
    const QString item = QInputDialog::getItem(parent, SchoolClasses::tr("Open the school's classes"),
                                               SchoolClasses::tr("Class to open:"), classes, 0, false, &chosen);
    if (!chosen) {
        return std::nullopt;
    }
    const qsizetype place = classes.indexOf(item);
    return place < 0 ? std::nullopt : std::optional<int>(static_cast<int>(place));
}

// Being the window's child, this object is deleted with it. The label is kept in a QPointer
// because it may be destroyed earlier; the pointer is then null and setStatus() and statusText()
// test for that.
SchoolClasses::SchoolClasses(ProgressWindow& window, IProgressDialogs& dialogs, SchoolAccess access, QLabel& status)
    : QObject(&window), window_(window), dialogs_(dialogs), access_(std::move(access)), status_(&status)
{
}

SchoolClasses::~SchoolClasses()
{
    // The thread holds its own shared pointers to the worker and the connection, so neither goes
    // with this object's members.
    if (running_) {
        // Its wait for the server ends at once; it reports to no one.
        connection_->reading.breakOff();
        // The break-off has to come before this, or the thread could still be deep in a wait for
        // the network when it is left.
        running_->leave(std::chrono::seconds(2));
    }
}

QString SchoolClasses::serverName() const
{
    // The host is known only once a step has brought it back, so messages before that use the
    // general words.
    return host_.isEmpty() ? tr("of the school") : host_;
}

QString SchoolClasses::statusText() const
{
    return status_ ? status_->text() : QString();
}

QString SchoolClasses::countText(int shown, int all) const
{
    // The class and the server go in with one arg() call, which replaces both in a single pass; a
    // class name that happens to hold "%4" is then left as it is.
    return tr("%1 of %2 sessions of class %3 on %4").arg(shown).arg(all).arg(className_, serverName());
}

void SchoolClasses::setStatus(const QString& line)
{
    if (status_) {
        status_->setText(line);
        status_->show();
    }
}

bool SchoolClasses::isClassSource(const fs::path& source) const
{
    // Until a class has been delivered source_ is empty, and an empty path asked about is not
    // taken for the class.
    return !source_.empty() && source == source_;
}

void SchoolClasses::open()
{
    // One connection serves every later step. If making it throws, connection_ stays null, so the
    // next open() tries again.
    if (!connection_) {
        try {
            connection_ = std::make_shared<Connection>(access_);
        } catch (const std::system_error& failure) {
            failed(school::FailureKind::Other, failure.what(), {});
            return;
        }
    }
    setStatus(tr("Connecting to the school's server…"));
    Step step;
    // This part runs on the thread and must not touch the owner; what it found is moved into the
    // returned function, which ended() calls.
    step.run = [](Connection& connection) -> Deliver {
        std::vector<school::SchoolClass> classes = readOrThrow<std::vector<school::SchoolClass>>(
            [&](auto& answer, auto& failure) { return connection.reading.classes(answer, failure); });
        return [classes = std::move(classes), host = connection.reading.host()](SchoolClasses& owner) {
            // The host is stored first because classesListed() names the server in its status line
            // and messages.
            owner.host_ = text(host);
            owner.classesListed(classes);
        };
    };
    queue(std::move(step));
}

void SchoolClasses::classesListed(const std::vector<school::SchoolClass>& classes)
{
    // An account with no class is a successful connection, so it gets an information message and
    // not a failure.
    if (classes.empty()) {
        setStatus(tr("Connected to %1: no class given").arg(serverName()));
        dialogs_.showMessage(&window_, IProgressDialogs::Icon::Information,
                             tr("Your account has not been given any class to read on the school's server %1.\n\n"
                                "Ask the school's administrator to give your login the classes you teach.")
                                 .arg(serverName()));
        return;
    }
    setStatus(tr("Connected to %1").arg(serverName()));
    if (classes.size() == 1) {
        openClass(text(classes.front().name));
        return;
    }
    // The lines keep the order of classes, so that the place chosen can be used as an index into
    // it.
    QStringList lines;
    for (const school::SchoolClass& given : classes) {
        const QString latest =
            given.lastSession ? dateAndMinuteText(history::toLocal(*given.lastSession)) : tr("no session yet");
        lines << tr("%1: %2 pupils, %3 sessions, the latest %4")
                     .arg(text(given.name))
                     .arg(given.pupils)
                     .arg(given.sessions)
                     .arg(latest);
    }
    // The window may close while the teacher chooses.
    const QPointer<SchoolClasses> self(this);
    const std::optional<int> chosen = access_.chooseClass(&window_, lines);
    // The chooser can be replaced through SchoolAccess, so its answer is checked: of three classes
    // only 0, 1 and 2 are taken. A window closed meanwhile ends it here, before any member is
    // used.
    if (!self || !chosen || *chosen < 0 || *chosen >= static_cast<int>(classes.size())) {
        return;
    }
    openClass(text(classes.at(static_cast<std::size_t>(*chosen)).name));
}

void SchoolClasses::openClass(const QString& name)
{
    if (!connection_) {
        return;
    }
    setStatus(tr("Reading the class %1 from %2…").arg(name, serverName()));
    Step step;
    step.run = [name](Connection& connection) -> Deliver {
        // The class name is the one condition given; the three optional parts stay unset.
        const school::ClassQuery query{name.toStdString(), std::nullopt, std::nullopt, std::nullopt};
        std::vector<school::ServerSession> sessions;
        std::vector<school::ServerAttempt> attempts;
        school::ReadingFailure failure;
        // This reading fills two lists, so it cannot go through readOrThrow(), but it throws the
        // same ReadingFailed for start() to sort out.
        if (!connection.reading.readClass(query, sessions, attempts, failure)) {
            throw ReadingFailed{std::move(failure)};
        }
        // A std::function must be copyable, and start() copies the delivery when handing it over.
        // The shared pointer makes that copy cheap and lets the delivery move the sessions out at
        // the end, which also means that it can be run only once with its contents.
        auto read = std::make_shared<school::ClassSessions>(school::classSessionsOf(std::move(sessions), attempts));
        return [read, name](SchoolClasses& owner) {
            QString label = tr("%1 (%2)").arg(name, owner.serverName());
            // The label becomes a path, in which a slash would start a new component. A class
            // "4/5" therefore gets the division slash U+2215 in its label, while className_ keeps
            // the name as the server knows it.
            label.replace(u'/', QChar(0x2215));
            owner.source_ = QFile::encodeName(label).toStdString();
            owner.className_ = name;
            // By now source_ and className_ are set, so isClassSource() and countText() already
            // answer for the new class while the window is showing it.
            owner.setStatus(tr("Connected to %1, class %2").arg(owner.serverName(), name));
            ReadClassFile file;
            file.file = owner.source_;
            file.exported = std::move(read->sessions);
            file.exportedChildren = std::move(read->children);
            owner.window_.showServerClass(std::move(file));
        };
    };
    step.className = name;
    queue(std::move(step));
}

void SchoolClasses::readQuestions(const std::string& uuid)
{
    if (!connection_) {
        return;
    }
    Step step;
    // This mark lets queue() drop the request if a newer one for questions comes before it has
    // started.
    step.questions = true;
    step.className = className_;
    step.run = [uuid](Connection& connection) -> Deliver {
        auto questions =
            std::make_shared<std::vector<history::QuestionRecord>>(readOrThrow<std::vector<history::QuestionRecord>>(
                [&](auto& answer, auto& failure) { return connection.reading.questionsOf(uuid, answer, failure); }));
        // The uuid goes back with the questions, so the window is told which session they belong
        // to.
        return
            [uuid, questions](SchoolClasses& owner) { owner.window_.showServerQuestions(uuid, std::move(*questions)); };
    };
    queue(std::move(step));
}

void SchoolClasses::queue(Step step)
{
    // Only waiting requests for questions are replaced, never the running step. If A's questions
    // are being read and B's are waiting, asking for C's drops B's, and A's and C's are both
    // delivered. Listings and classes keep their turn.
    if (running_) {
        if (step.questions) {
            std::erase_if(waiting_, [](const Step& waiting) { return waiting.questions; });
        }
        waiting_.push_back(std::move(step));
        return;
    }
    start(std::move(step));
}

void SchoolClasses::start(Step step)
{
    auto worker = std::make_shared<Worker>();
    worker->work = std::move(step);
    worker->owner = this;
    // This is set before the thread starts, because ended() accepts a delivery only from the
    // worker held here.
    running_ = worker;
    try {
        // The thread captures the worker and the connection but not this object, which may be
        // deleted while the thread still runs.
        std::thread([worker, connection = connection_] {
            Deliver deliver;
            const QString className = worker->work.className;
            const auto failure = [&](school::FailureKind kind, std::string detail) {
                // The delivery outlives the thread function, so it captures everything by value.
                // The host is taken along even on failure, so that the message can name the
                // server; an empty one does not overwrite a name already known.
                deliver = [kind, detail = std::move(detail), className,
                           host = text(connection->reading.host())](SchoolClasses& owner) {
                    if (!host.isEmpty()) {
                        owner.host_ = host;
                    }
                    owner.failed(kind, detail, className);
                };
            };
            try {
                // An exception leaving a thread's function would end the whole program, so what
                // the step throws is turned into a delivery.
                deliver = worker->work.run(*connection);
            } catch (const ReadingFailed& refused) {
                switch (refused.failure.cause) {
                case school::ReadingFailure::Cause::Interrupted:
                    // An interrupted reading has nothing to tell. The empty delivery still reaches
                    // ended(), which clears the running step and starts the next.
                    deliver = {};
                    break;
                case school::ReadingFailure::Cause::Setting:
                    // A bad setting has its own message, which names the setting file and not a
                    // server.
                    deliver = [why = refused.failure.detail](SchoolClasses& owner) { owner.settingRefused(why); };
                    break;
                case school::ReadingFailure::Cause::Server:
                    failure(refused.failure.kind, refused.failure.detail);
                    break;
                }
            } catch (const std::bad_alloc&) {
                // bad_alloc is also a std::exception, so it has to be caught before the general
                // handler to get these words.
                failure(school::FailureKind::Other, "there is not enough memory for the class");
            } catch (const std::exception& other) {
                failure(school::FailureKind::Other, other.what());
            }
            worker->tellOwner([worker, deliver] { worker->owner->ended(worker, deliver); });
            worker->finish();
        }).detach();
    } catch (const std::system_error& noThread) {
        worker->finish();
        // The step is cleared before the message is shown, so that a request made while the
        // message stands does not wait behind a step that never ran. The local worker still holds
        // the class name.
        running_.reset();
        failed(school::FailureKind::Other, noThread.what(), worker->work.className);
    }
}

void SchoolClasses::ended(const std::shared_ptr<Worker>& worker, const Deliver& deliver)
{
    // A delivery from a worker that is no longer the running one is ignored.
    if (worker != running_) {
        return;
    }
    // The next step starts before this one's result is delivered, since a delivery may stand in a
    // dialog for long and the queue should not wait for it. isBusy() can therefore be true when
    // stepEnded() is emitted, as it also is when a single listed class has just been opened by the
    // delivery.
    running_.reset();
    if (!waiting_.empty()) {
        Step next = std::move(waiting_.front());
        waiting_.pop_front();
        start(std::move(next));
    }
    // What is delivered may ask the teacher (a class to choose, a message), during which the window may close.
    const QPointer<SchoolClasses> self(this);
    if (deliver) {
        deliver(*this);
    }
    // If the window closed during the delivery, this object is gone and must not emit.
    if (self) {
        Q_EMIT stepEnded();
    }
}

QString SchoolClasses::failureLine(school::FailureKind kind)
{
    // There is no default, so a compiler that checks switches over enums can point out a kind
    // added later. Other takes the closing line.
    switch (kind) {
    case school::FailureKind::Unreachable:
        return tr("Not connected: the school's server cannot be reached");
    case school::FailureKind::TlsRefused:
        return tr("Not connected: the school's server is not trusted");
    case school::FailureKind::WrongCredential:
        return tr("Not connected: the server did not accept this account's credential");
    case school::FailureKind::NoRight:
        return tr("Connected, but without the right to read that class");
    case school::FailureKind::Other:
        break;
    }
    return tr("Not connected: the school's server refused");
}

QString SchoolClasses::failureMessage(school::FailureKind kind, const QString& server, const QString& className,
                                      const QString& detail)
{
    // The class name is used only for NoRight and the detail only for Other; the remaining kinds
    // explain themselves with the server's name.
    switch (kind) {
    case school::FailureKind::Unreachable:
        return unreachableMessage(server);
    case school::FailureKind::TlsRefused:
        return tr("The school's server %1 could not be trusted: it offers no encrypted connection, or its certificate "
                  "is not signed by the school's certificate authority or is not for that server's name. Nothing was "
                  "read from it.\n\nTell the school's administrator: the server's certificate, or the certificate "
                  "authority named in the school's setting, needs to be put right.")
            .arg(server);
    case school::FailureKind::WrongCredential:
        return tr("The school's server %1 did not accept your account's credential, or your account has none.\n\n"
                  "Check the line for the server in the file .pgpass in your home folder (readable by you alone), "
                  "your client certificate or your Kerberos ticket. The school's administrator can give your login "
                  "a new password.")
            .arg(server);
    case school::FailureKind::NoRight:
        return tr("Your account has no right to read the class %1 on the school's server %2.\n\n"
                  "Ask the school's administrator to give your login that class.")
            .arg(className, server);
    case school::FailureKind::Other:
        break;
    }
    return tr("The school's server %1 refused: %2\n\nTell the school's administrator.").arg(server, detail);
}

void SchoolClasses::settingRefused(const std::string& why)
{
    // The status line comes first, because the window may close while the message stands; nothing
    // of this object is used after it.
    setStatus(tr("Not connected: the school's setting cannot be used"));
    dialogs_.showMessage(&window_, IProgressDialogs::Icon::Warning,
                         tr("The school's setting %1 cannot be used: %2.\n\nTell the school's administrator.")
                             .arg(QFile::decodeName(access_.settingFile.c_str()), text(why)));
}

void SchoolClasses::failed(school::FailureKind kind, const std::string& detail, const QString& className)
{
    // As in settingRefused(), the message comes last, since this object may not outlive it.
    setStatus(failureLine(kind));
    dialogs_.showMessage(&window_, IProgressDialogs::Icon::Warning,
                         failureMessage(kind, serverName(), className, text(detail)));
}

} // namespace quorbel::progress
