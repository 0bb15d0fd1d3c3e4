#pragma once

#include "progress/logic/ClassFileReading.h"
#include "progress/logic/HistoryCollection.h"
#include "progress/logic/SessionFilter.h"

#include <QMainWindow>
#include <QStringList>

#include <atomic>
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

class IProgressDialogs;
class IReportPrinter;
class ProgressCharts;
class QuestionTableModel;
class SessionFilterProxy;
class SessionTableModel;

// The grown-ups' window: the sessions of one child's history, or of a class's histories gathered into one view,
// newest first, filtered and sorted; a session opened with each of its questions; the progress over time as
// charts; exported as CSV files and printed as a report.
class ProgressWindow final : public QMainWindow {
    Q_OBJECT

public:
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
    void showPendingMessages();
    bool isReading() const { return reading_ != nullptr; }
    // Stops the reading under way; nothing of it is added.
    void cancelReading();

    void setFilter(SessionFilter filter);
    // The sessions the list shows, in its order.
    std::vector<const CollectedSession*> shownSessions() const;
    // Opens the session on the given row of the list.
    void openSession(int row);

    // The file dialog for history files, then addFiles.
    void openFiles();
    void exportCsv();
    void printReport();
    // Redraws the charts from the sessions shown now (also done a moment after each change of the filter).
    void updateCharts();

    QTableView* sessionsTable() const { return sessionsView_; }
    QTableView* questionsTable() const { return questionsView_; }
    ProgressCharts* charts() const { return charts_; }
    QLineEdit* nameFilter() const { return nameEdit_; }
    QComboBox* operationFilter() const { return operationBox_; }
    QProgressBar* readingProgress() const { return readingBar_; }
    QPushButton* cancelReadingButton() const { return cancelButton_; }

Q_SIGNALS:
    // Every request asked for has been read and shown.
    void readingFinished();

protected:
    bool event(QEvent* event) override;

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
    struct Reading;
    void buildReadingBar();
    void startReading(ClassFileRequest request);
    void readingDone(ClassFilesRead read);

    void buildFilterBar(QWidget* bar);
    void buildActions();
    void filterChanged();
    void showCollection();
    void sessionSelected();

    Services services_;
    HistoryCollection collection_;
    QStringList pendingMessages_;

    SessionTableModel* sessions_ = nullptr;
    SessionFilterProxy* proxy_ = nullptr;
    QuestionTableModel* questions_ = nullptr;
    QTableView* sessionsView_ = nullptr;
    QTableView* questionsView_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    ProgressCharts* charts_ = nullptr;
    QLineEdit* nameEdit_ = nullptr;
    QCheckBox* fromBox_ = nullptr;
    QDateEdit* fromDate_ = nullptr;
    QCheckBox* toBox_ = nullptr;
    QDateEdit* toDate_ = nullptr;
    QComboBox* operationBox_ = nullptr;
    QLabel* countLabel_ = nullptr;
    QLabel* sessionLabel_ = nullptr;
    QTimer* chartsTimer_ = nullptr;
    int working_ = 0;
    bool deleteAfterWork_ = false;
    // Files read while the export or the print ran, added once it is over.
    std::optional<ClassFilesRead> readAfterWork_;
    QProgressBar* readingBar_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    std::shared_ptr<Reading> reading_;
    std::deque<ClassFileRequest> waiting_;
};

} // namespace quorbel::progress
