#pragma once

#include "facts/FactQuery.h"
#include "progress/FactTableMaker.h"
#include "progress/SchoolClasses.h"
#include "progress/ThreadHandOver.h"
#include "progress/logic/ClassFileReading.h"
#include "progress/logic/HistoryCollection.h"
#include "progress/logic/HistoryExport.h"
#include "progress/logic/OwnProfile.h"
#include "progress/logic/Period.h"
#include "progress/logic/SessionFilter.h"

#include <QDir>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include <array>
#include <atomic>
#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableView;
class QTimer;

namespace quorbel::progress {

class ChildProfileDialog;
class ClassTableView;
class FactsView;
class IProgressDialogs;
class IReportPrinter;
class QuestionTableModel;
class SessionFilterProxy;
class SessionTableModel;
class TrendCharts;

// The grown-ups' window: the sessions of one child's history, or of a class's histories gathered into one view,
// newest first, filtered and sorted; a session opened with each of its questions; which facts need practice (the
// facts view), which child (the class table), whether each operation is getting better (the charts); exported as CSV
// files and printed as a report. The list shows first; the facts behind the other views are worked out afterwards
// on a thread of their own (FactTableMaker), and each view is drawn when it is first looked at.
class ProgressWindow final : public QMainWindow {
    Q_OBJECT

public:
    enum Tab { SessionTab, FactsTab, ClassTab, ChartsTab };

    struct Services {
        IProgressDialogs& dialogs;
        IReportPrinter& printer;
        // The folder the CSV files are offered to go into; today as "2026-12-24" for their names.
        std::function<QString()> documentsFolder;
        std::function<QString()> today;
        // Reads the files asked for, on the window's reading thread.
        std::function<ClassFilesRead(const ClassFileRequest&, const std::atomic<bool>& cancel,
                                     const std::function<void(double)>& progress)>
            readFiles =
                [](const ClassFileRequest& request, const std::atomic<bool>& cancel,
                   const std::function<void(double)>& progress) { return readClassFiles(request, cancel, progress); };
        // Makes the fact table of what the window shows, on a thread of its own.
        FactTableMaker::Make makeFacts = [](const FactSources& sources, const std::atomic<bool>& cancel,
                                            const std::function<void(double)>& progress) {
            return makeFactTable(sources, cancel, progress);
        };
        // Writes the export, on a worker while the window is served.
        std::function<CsvExport(const HistoryCollection&, const std::vector<const CollectedSession*>&,
                                const std::filesystem::path& folder, const std::string& date)>
            exportFiles = [](const HistoryCollection& collection, const std::vector<const CollectedSession*>& shown,
                             const std::filesystem::path& folder,
                             const std::string& date) { return exportCsvFiles(collection, shown, folder, date); };
        // Where the dialogs that open files and folders begin (the folder last used, or the user's home), and the
        // folder to begin in next time.
        std::function<QString()> lastFolder = [] { return QDir::homePath(); };
        std::function<void(const QString&)> keepFolder = [](const QString&) {};
        // Writes the child's name and the practice setting into the user's own history, on a worker while the window
        // is served (bounded: a worker still writing past the bound is left to end on its own).
        std::function<ProfileWriting(const ProfileChange&)> writeProfile = [](const ProfileChange& change) {
            return writeOwnProfile(change);
        };
        // The quiz's settings file, whose numbers bound what the next session will hold (none: the quiz's defaults),
        // and the account's name, which a history that keeps none is given.
        std::function<std::filesystem::path()> settingsFile = [] { return std::filesystem::path(); };
        std::function<QString()> accountChildName = [] {
            return QString::fromStdString(childNameOfAccount(userAccount()));
        };
        // What is read as the window is made, so that it is there as the window first shows: the user's own history
        // (as openOwnHistory reads it) and the files named on the command line. Empty: the window begins empty.
        ClassFileRequest firstReading = {};
        // The school's server: "Open the school's classes…" is there when its setting's file is.
        SchoolAccess school = {};
    };

    explicit ProgressWindow(Services services, QWidget* parent = nullptr);
    ~ProgressWindow() override;

    // Files are read on a thread of the window's own, one request after the other, while the window goes on
    // answering; the status line shows how far the reading is, with a Cancel button. Each file read is added whole
    // when its request ends; one that cannot be, or is cancelled, adds nothing. What there is to tell (a file refused
    // and why, sessions left out, the own history's notices) is said then if the window is on the screen, otherwise
    // by showPendingMessages.
    //
    // Shows the user's own history. A damaged file is moved aside and a new one begun, and said.
    void openOwnHistory(const std::filesystem::path& file);
    // Adds history files, or sessions CSV files with their questions file beside them, to the view.
    void addFiles(const QStringList& files);
    // Adds every history file and export in the folder and below it, in one step.
    void addFolder(const QString& folder);
    void showPendingMessages();
    bool isReading() const { return reading_ != nullptr; }
    // Stops the reading under way; nothing of it is added.
    void cancelReading();
    // Whether the facts of what is shown are still being worked out.
    bool isWorkingOutFacts() const;
    // Whether files read while the export or the print runs wait for it to end before they are added.
    bool holdsReadingForWork() const { return readAfterWork_.has_value(); }

    // Shows the filter in its controls and applies it.
    void setFilter(SessionFilter filter);
    const SessionFilter& filter() const;
    // The sessions the list shows, in its order.
    std::vector<const CollectedSession*> shownSessions() const;
    // Opens the session on the given row of the list.
    void openSession(int row);
    // Shows a tab, drawing its view if it is out of date.
    void showTab(Tab tab);
    // Chooses the child the filter takes; empty for every child.
    void chooseChild(const QString& child);

    // The file dialog for history files, then addFiles; the folder dialog for a class's folder, then addFolder.
    void openFiles();
    void openFolder();
    void exportCsv();
    void printReport();
    // The child's name and practice of the user's own history (never of a class's files, which are only read), in a
    // dialog of their own; saved into the history, and then shown in the list.
    void editChildProfile();
    // The dialog while it is open.
    ChildProfileDialog* childProfileDialog() const;
    // Connects to the school's server and shows the class chosen (SchoolClasses).
    void openSchoolClasses();
    // Shows a class read from the school's server in place of what was shown, as a class's export would be shown.
    void showServerClass(ReadClassFile file);
    // The questions of a session of that class, read from the server, shown if it is still the one opened.
    void showServerQuestions(const std::string& uuid, std::vector<history::QuestionRecord> questions);
    // Draws the tab shown now from what the filter takes (also done a moment after each change of the filter).
    void updateViews();

    QTableView* sessionsTable() const { return sessionsView_; }
    QTableView* questionsTable() const { return questionsView_; }
    FactsView* factsView();
    ClassTableView* classTableView();
    TrendCharts* charts();
    QLineEdit* nameFilter() const { return nameEdit_; }
    QComboBox* operationFilter() const { return operationBox_; }
    QComboBox* childFilter() const { return childBox_; }
    QProgressBar* readingProgress() const { return readingBar_; }
    QPushButton* cancelReadingButton() const { return cancelButton_; }
    QTabWidget* tabs() const { return tabs_; }
    // None when the machine has no school setting (then the action is not shown), or before it is first used.
    SchoolClasses* schoolClasses() const { return school_; }
    QLabel* schoolStatus() const { return schoolStatus_; }

Q_SIGNALS:
    // Every request asked for has been read and shown.
    void readingFinished();
    // The facts of what is shown have been worked out.
    void factsReady();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The export's or the print's time, during which the window is served but must stay: a deletion asked for
    // meanwhile (a close with Qt::WA_DeleteOnClose, deleteLater) is held and done once the work is over.
    class WorkScope {
    public:
        explicit WorkScope(ProgressWindow& window);
        ~WorkScope();
        WorkScope(const WorkScope&) = delete;
        WorkScope& operator=(const WorkScope&) = delete;
        // True when the window is to go once the work is over: nothing more is to be shown in it.
        bool closedMeanwhile() const;

    private:
        ProgressWindow& window_;
    };
    // What the window and its reading thread share.
    using Reading = ThreadHandOver<ProgressWindow, ClassFileRequest>;
    void buildReadingBar();
    void showReadingBar();
    void startReading(ClassFileRequest request);
    void readingDone(ClassFilesRead read);

    void buildFilterBar(QWidget* bar);
    void buildActions();
    void buildTabs();
    void filterChanged();
    void applyFilter(SessionFilter filter);
    void showCollection();
    void showChildren();
    void sessionSelected();
    void showSessionLabel(const CollectedSession& session);
    void makeFacts();
    void factsProgressed(int percent);
    void factsMade();
    void folderUsed(const QString& folder);
    void saveChildProfile();
    void showOwnProfile(const ProfileChange& change);
    // The own history's place among the collection's files; none while it has not been read.
    std::optional<std::size_t> ownSource() const;
    QString startFolder() const;

    // What the views take of the facts: the filter's child (none for every child), days and operations.
    facts::FactQuery factQuery() const;
    std::optional<std::chrono::local_days> today() const;
    Period period() const;
    QString whoseText() const;
    QString coveringText(bool ofThePeriod) const;

    Services services_;
    HistoryCollection collection_;
    std::filesystem::path ownHistory_;
    QStringList pendingMessages_;

    SessionTableModel* sessions_ = nullptr;
    SessionFilterProxy* proxy_ = nullptr;
    QuestionTableModel* questions_ = nullptr;
    QTableView* sessionsView_ = nullptr;
    QTableView* questionsView_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    // Each view is made as its tab is first shown; `outOfDate` as what it shows changes.
    FactsView* facts_ = nullptr;
    ClassTableView* class_ = nullptr;
    TrendCharts* charts_ = nullptr;
    std::array<bool, 4> outOfDate_{};
    QLineEdit* nameEdit_ = nullptr;
    QCheckBox* fromBox_ = nullptr;
    QDateEdit* fromDate_ = nullptr;
    QCheckBox* toBox_ = nullptr;
    QDateEdit* toDate_ = nullptr;
    QComboBox* operationBox_ = nullptr;
    QLabel* childLabel_ = nullptr;
    QComboBox* childBox_ = nullptr;
    QLabel* countLabel_ = nullptr;
    QLabel* sessionLabel_ = nullptr;
    QTimer* viewsTimer_ = nullptr;
    FactTableMaker* factTables_ = nullptr;
    int factsPercent_ = 0;
    // A table asked for, whose making begins once the list has been shown.
    bool factsAsked_ = false;
    int working_ = 0;
    bool deleteAfterWork_ = false;
    // Files read while the export or the print ran, added once it is over.
    std::optional<ClassFilesRead> readAfterWork_;
    QProgressBar* readingBar_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    std::shared_ptr<Reading> reading_;
    std::deque<ClassFileRequest> waiting_;
    QPointer<ChildProfileDialog> profileDialog_;
    QLabel* schoolStatus_ = nullptr;
    SchoolClasses* school_ = nullptr;
};

} // namespace quorbel::progress
