#pragma once

#include "progress/logic/HistoryCollection.h"
#include "progress/logic/SessionFilter.h"

#include <QMainWindow>
#include <QStringList>

#include <filesystem>
#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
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
    };

    explicit ProgressWindow(Services services, QWidget* parent = nullptr);
    ~ProgressWindow() override;

    // Shows the user's own history. A damaged file is moved aside and a new one begun; that, and anything else the
    // store has to tell, is said in messages once the window is on the screen (showPendingMessages).
    void openOwnHistory(const std::filesystem::path& file);
    // Adds history files, or sessions CSV files with their questions file beside them, to the view.
    void addFiles(const QStringList& files);
    void showPendingMessages();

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

    void buildFilterBar(QWidget* bar);
    void buildActions();
    void filterChanged();
    void showCollection();
    void sessionSelected();
    void addFile(const QString& file, QStringList& failures);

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
};

} // namespace quorbel::progress
