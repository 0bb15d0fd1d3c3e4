#pragma once

#include "history/HistoryRecords.h"
#include "progress/ThreadHandOver.h"
#include "school/module/FailureKind.h"
#include "school/module/SchoolReaderModule.h"
#include "school/module/TeacherViews.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QWidget;

namespace quorbel::progress {

class IProgressDialogs;
class ProgressWindow;

// What the school's classes are opened with. The program uses the system's setting and the account's own credential,
// which libpq finds; tests name a setting file, a login with its password file, another port, shorter bounds.
struct SchoolAccess {
    std::filesystem::path settingFile = school::systemSchoolSettingFile;
    school::ConnectionChanges changes{};
    // Where the school's reader module is looked for, in turn (main: beside the program, then where it is installed).
    std::vector<std::filesystem::path> modulePaths{};
    // The class to open among those given (their lines as shown), by its place; none when the teacher cancels.
    // Asked only when there are several.
    std::function<std::optional<int>(QWidget* parent, const QStringList& classes)> chooseClass = chooseClassInDialog;

    static std::optional<int> chooseClassInDialog(QWidget* parent, const QStringList& classes);
};

// "Open the school's classes…": connects to the school's server as the teacher's account, lists the classes it was
// given, and hands the one chosen to the window to show as it shows a class's files; a session opened there has its
// questions read from the server. Every wait on the network is on a thread of its own, one step after the other, so
// the window goes on answering; the reader's module (and libpq with it) is loaded there at the first step. The state
// of the connection is in the window's status line, and each failure is told in words a teacher can act on. The
// thread shares with this object only what both own (the reading, which breaks its waits off), so that a window
// closed meanwhile leaves it nothing that goes.
class SchoolClasses final : public QObject {
    Q_OBJECT

public:
    SchoolClasses(ProgressWindow& window, IProgressDialogs& dialogs, SchoolAccess access, QLabel& status);
    // Breaks off a wait for the server and leaves its thread to end at once.
    ~SchoolClasses() override;

    // Connects and lists the classes; one class is opened at once, several are offered to choose from.
    void open();
    // Reads the class and shows it in the window.
    void openClass(const QString& name);
    // Reads a shown session's questions for the window; a newer request replaces one still waiting.
    void readQuestions(const std::string& uuid);

    // The name the window's view gives a class read from the server, "4a (school.example.org)": its only source.
    bool isClassSource(const std::filesystem::path& source) const;
    bool isBusy() const { return running_ != nullptr; }
    QString statusText() const;
    // The window's count of sessions shown for the class read from the server: "3 of 5 sessions of class 4a on …".
    QString countText(int shown, int all) const;

    // A short line of each failure for the status line, and the whole message a teacher can act on.
    static QString failureLine(school::FailureKind kind);
    static QString failureMessage(school::FailureKind kind, const QString& server, const QString& className,
                                  const QString& detail);

Q_SIGNALS:
    // The step asked for has ended: the classes listed (or chosen), a class shown, questions read, or a failure told.
    void stepEnded();

private:
    // What the threads share, one after the other.
    struct Connection;
    using Deliver = std::function<void(SchoolClasses&)>;
    struct Step {
        bool questions = false;
        QString className; // for the failure's words
        std::function<Deliver(Connection&)> run;
    };
    using Worker = ThreadHandOver<SchoolClasses, Step>;

    void queue(Step step);
    void start(Step step);
    void ended(const std::shared_ptr<Worker>& worker, const Deliver& deliver);
    void classesListed(const std::vector<school::SchoolClass>& classes);
    void failed(school::FailureKind kind, const std::string& detail, const QString& className);
    void settingRefused(const std::string& why);
    void setStatus(const QString& text);
    QString serverName() const;

    ProgressWindow& window_;
    IProgressDialogs& dialogs_;
    SchoolAccess access_;
    QPointer<QLabel> status_;
    std::shared_ptr<Connection> connection_;
    std::shared_ptr<Worker> running_;
    std::deque<Step> waiting_;
    QString host_;
    QString className_;
    std::filesystem::path source_;
};

} // namespace quorbel::progress
