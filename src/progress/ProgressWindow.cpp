#include "progress/ProgressWindow.h"

#include "history/HistoryStore.h"
#include "history/LocalTime.h"
#include "progress/IProgressDialogs.h"
#include "progress/IReportPrinter.h"
#include "progress/ProgressCharts.h"
#include "progress/ProgressReport.h"
#include "progress/QuestionTableModel.h"
#include "progress/SessionFilterProxy.h"
#include "progress/SessionTableModel.h"
#include "progress/WindowShortcuts.h"
#include "progress/logic/HistoryCsv.h"
#include "progress/logic/HistoryExport.h"
#include "progress/logic/ProgressSeries.h"
#include "serving/BusyPointer.h"
#include "serving/WhileServing.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <system_error>
#include <thread>

namespace quorbel::progress {

using namespace Qt::StringLiterals;
namespace fs = std::filesystem;

namespace {

fs::path localPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

QString qtPath(const fs::path& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

std::chrono::year_month_day dayOf(const QDate& date)
{
    return {std::chrono::year(date.year()), std::chrono::month(static_cast<unsigned>(date.month())),
            std::chrono::day(static_cast<unsigned>(date.day()))};
}

QTableView* newTable(const QString& objectName)
{
    auto* table = new QTableView;
    table->setObjectName(objectName);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setAlternatingRowColors(true);
    table->setWordWrap(false);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
    table->horizontalHeader()->setHighlightSections(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return table;
}

// The size the window opens at on a screen with room for it: the sessions' columns and a session's questions side by
// side without scrolling.
constexpr QSize roomyWindow(1100, 720);

// Room kept for the frame the window system adds, which is not known before the window is on the screen: the title
// bars of the common desktops are up to 40 pixels high, their borders a few pixels wide.
constexpr QSize frameAllowance(12, 48);

// Gives the window its roomy size where the screen's room for windows (without panels and docks) holds it with its
// frame, else as much as it holds, and puts it in the middle of that room.
void placeWithinTheScreen(QWidget& window)
{
    const QRect room = window.screen()->availableGeometry();
    window.resize(roomyWindow.boundedTo(room.size() - frameAllowance));
    const QSize outer = window.size() + frameAllowance;
    window.move(room.x() + std::max(0, (room.width() - outer.width()) / 2),
                room.y() + std::max(0, (room.height() - outer.height()) / 2));
}

} // namespace

ProgressWindow::ProgressWindow(Services services, QWidget* parent) : QMainWindow(parent), services_(std::move(services))
{
    setObjectName(u"progressWindow"_s);
    setWindowTitle(u"Quorbel Progress"_s);
    placeWithinTheScreen(*this);

    sessions_ = new SessionTableModel(this);
    proxy_ = new SessionFilterProxy(*sessions_, this);
    questions_ = new QuestionTableModel(this);

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    auto* filterBar = new QWidget;
    buildFilterBar(filterBar);
    layout->addWidget(filterBar);

    sessionsView_ = newTable(u"sessionsTable"_s);
    sessionsView_->setAccessibleName(u"Sessions"_s);
    sessionsView_->setModel(proxy_);
    sessionsView_->setSortingEnabled(true);
    sessionsView_->sortByColumn(SessionTableModel::Started, Qt::DescendingOrder);
    sessionsView_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    sessionsView_->horizontalHeader()->setStretchLastSection(true);
    const std::array<int, SessionTableModel::ColumnCount> widths{140, 160, 110, 90, 90, 120, 100, 60, 80, 100};
    for (int column = 0; column < SessionTableModel::ColumnCount; ++column) {
        sessionsView_->setColumnWidth(column, widths.at(static_cast<std::size_t>(column)));
    }

    questionsView_ = newTable(u"questionsTable"_s);
    questionsView_->setAccessibleName(u"Questions of the chosen session"_s);
    questionsView_->setModel(questions_);
    questionsView_->horizontalHeader()->setStretchLastSection(true);
    const std::array<int, QuestionTableModel::ColumnCount> questionWidths{40, 110, 380, 110, 100, 190, 260, 80};
    for (int column = 0; column < QuestionTableModel::ColumnCount; ++column) {
        questionsView_->setColumnWidth(column, questionWidths.at(static_cast<std::size_t>(column)));
    }
    sessionLabel_ = new QLabel(u"Choose a session above to see its questions."_s);
    sessionLabel_->setObjectName(u"sessionLabel"_s);
    auto* questionsPage = new QWidget;
    auto* questionsLayout = new QVBoxLayout(questionsPage);
    questionsLayout->addWidget(sessionLabel_);
    questionsLayout->addWidget(questionsView_);

    charts_ = new ProgressCharts;
    tabs_ = new QTabWidget;
    tabs_->setObjectName(u"detailTabs"_s);
    tabs_->addTab(questionsPage, u"Session"_s);
    tabs_->addTab(charts_, u"Progress"_s);

    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->addWidget(sessionsView_);
    splitter->addWidget(tabs_);
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 3);
    layout->addWidget(splitter, 1);
    setCentralWidget(central);

    countLabel_ = new QLabel;
    countLabel_->setObjectName(u"countLabel"_s);
    statusBar()->addWidget(countLabel_);

    chartsTimer_ = new QTimer(this);
    chartsTimer_->setSingleShot(true);
    chartsTimer_->setInterval(150);
    connect(chartsTimer_, &QTimer::timeout, this, &ProgressWindow::updateCharts);
    connect(sessionsView_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &ProgressWindow::sessionSelected);
    connect(sessionsView_, &QAbstractItemView::activated, this, [this] { tabs_->setCurrentIndex(0); });
    buildActions();
    buildReadingBar();
}

void ProgressWindow::buildFilterBar(QWidget* bar)
{
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    nameEdit_ = new QLineEdit;
    nameEdit_->setObjectName(u"nameFilter"_s);
    nameEdit_->setPlaceholderText(u"Name contains"_s);
    nameEdit_->setClearButtonEnabled(true);
    fromBox_ = new QCheckBox(u"From"_s);
    fromBox_->setObjectName(u"fromFilter"_s);
    fromDate_ = new QDateEdit(QDate::currentDate().addMonths(-1));
    fromDate_->setObjectName(u"fromDate"_s);
    fromDate_->setAccessibleName(u"Sessions from"_s);
    toBox_ = new QCheckBox(u"to"_s);
    toBox_->setObjectName(u"toFilter"_s);
    toDate_ = new QDateEdit(QDate::currentDate());
    toDate_->setObjectName(u"toDate"_s);
    toDate_->setAccessibleName(u"Sessions to"_s);
    for (QDateEdit* date : {fromDate_, toDate_}) {
        date->setCalendarPopup(true);
        date->setDisplayFormat(u"yyyy-MM-dd"_s);
    }
    operationBox_ = new QComboBox;
    operationBox_->setObjectName(u"operationFilter"_s);
    operationBox_->addItem(u"All operations"_s, 0);
    for (const Operation operation : history::allOperations) {
        QString name = QString::fromStdString(operationName(operation));
        name[0] = name[0].toUpper();
        operationBox_->addItem(name, static_cast<int>(operation));
    }
    auto* nameLabel = new QLabel(u"&Name:"_s);
    nameLabel->setBuddy(nameEdit_);
    layout->addWidget(nameLabel);
    layout->addWidget(nameEdit_, 2);
    layout->addSpacing(12);
    layout->addWidget(fromBox_);
    layout->addWidget(fromDate_);
    layout->addWidget(toBox_);
    layout->addWidget(toDate_);
    layout->addSpacing(12);
    layout->addWidget(operationBox_);
    layout->addStretch(1);

    connect(nameEdit_, &QLineEdit::textChanged, this, &ProgressWindow::filterChanged);
    connect(fromBox_, &QCheckBox::toggled, this, &ProgressWindow::filterChanged);
    connect(toBox_, &QCheckBox::toggled, this, &ProgressWindow::filterChanged);
    connect(fromDate_, &QDateEdit::dateChanged, this, [this] { fromBox_->setChecked(true), filterChanged(); });
    connect(toDate_, &QDateEdit::dateChanged, this, [this] { toBox_->setChecked(true), filterChanged(); });
    connect(operationBox_, &QComboBox::currentIndexChanged, this, &ProgressWindow::filterChanged);
}

void ProgressWindow::buildActions()
{
    QToolBar* toolBar = addToolBar(u"Actions"_s);
    toolBar->setObjectName(u"actions"_s);
    toolBar->setMovable(false);
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QList<QAction*> actions;
    auto add = [&](const QString& text, const QString& name, QKeySequence keys, QStyle::StandardPixmap icon,
                   void (ProgressWindow::*slot)()) {
        QAction* action = toolBar->addAction(style()->standardIcon(icon), text);
        action->setObjectName(name);
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, slot);
        actions.append(action);
    };
    add(u"Open class files…"_s, u"openAction"_s, QKeySequence::Open, QStyle::SP_DialogOpenButton,
        &ProgressWindow::openFiles);
    add(u"Export CSV…"_s, u"exportAction"_s, QKeySequence(u"Ctrl+E"_s), QStyle::SP_DialogSaveButton,
        &ProgressWindow::exportCsv);
    add(u"Print report…"_s, u"printAction"_s, QKeySequence::Print, QStyle::SP_FileDialogDetailedView,
        &ProgressWindow::printReport);
    new WindowShortcuts(*this, actions);
}

void ProgressWindow::openFiles()
{
    const QStringList files = services_.dialogs.chooseHistoryFiles(this);
    if (!files.isEmpty()) {
        addFiles(files);
    }
}

// What the window and its reading thread share. The thread owns it with the window, so that a window closed
// while a file is read leaves the thread nothing that goes.
struct ProgressWindow::Reading {
    ClassFileRequest request;
    std::atomic<bool> cancel{false};
    std::mutex mutex;
    std::condition_variable ended;
    // The window, for the thread to hand it what it read; none once the window has gone. Under the mutex.
    ProgressWindow* window = nullptr;
    bool done = false;

    // Runs `step` on the window's thread, unless the window has gone by then.
    template <typename Step>
    void tellWindow(Step step)
    {
        const std::lock_guard lock(mutex);
        if (window != nullptr) {
            QMetaObject::invokeMethod(window, std::move(step), Qt::QueuedConnection);
        }
    }
};

ProgressWindow::~ProgressWindow()
{
    if (!reading_) {
        return;
    }
    // A reading stops at its next step once cancelled: waited for a moment, so that it has ended before the program
    // may; one that does not end in that time (a disk that does not answer) is left to end on its own.
    std::unique_lock lock(reading_->mutex);
    reading_->window = nullptr;
    reading_->cancel = true;
    reading_->ended.wait_for(lock, std::chrono::seconds(2), [this] { return reading_->done; });
}

void ProgressWindow::buildReadingBar()
{
    readingBar_ = new QProgressBar;
    readingBar_->setObjectName(u"readingProgress"_s);
    readingBar_->setAccessibleName(u"Reading the files"_s);
    readingBar_->setRange(0, 100);
    readingBar_->setFormat(u"Reading files… %p%"_s);
    readingBar_->setMaximumWidth(260);
    cancelButton_ = new QPushButton(u"Cancel"_s);
    cancelButton_->setObjectName(u"cancelReading"_s);
    cancelButton_->setToolTip(u"Stop reading the files; nothing of them is added"_s);
    statusBar()->addPermanentWidget(readingBar_);
    statusBar()->addPermanentWidget(cancelButton_);
    readingBar_->hide();
    cancelButton_->hide();
    connect(cancelButton_, &QPushButton::clicked, this, &ProgressWindow::cancelReading);
}

void ProgressWindow::openOwnHistory(const fs::path& file)
{
    startReading({file, {}});
}

void ProgressWindow::addFiles(const QStringList& files)
{
    ClassFileRequest request;
    for (const QString& file : files) {
        request.files.push_back(localPath(file));
    }
    startReading(std::move(request));
}

void ProgressWindow::startReading(ClassFileRequest request)
{
    if (reading_) {
        waiting_.push_back(std::move(request));
        return;
    }
    auto reading = std::make_shared<Reading>();
    reading->request = std::move(request);
    reading->window = this;
    reading_ = reading;
    readingBar_->setValue(0);
    readingBar_->show();
    cancelButton_->setEnabled(true);
    cancelButton_->show();
    try {
        std::thread([reading, readFiles = services_.readFiles] {
            int shown = 0;
            const auto progress = [&](double share) {
                // Told only as the percentage changes, so that the window's queue holds a hundred steps at most.
                const int percent = static_cast<int>(share * 100);
                if (percent != shown) {
                    shown = percent;
                    reading->tellWindow([reading, percent] { reading->window->readingBar_->setValue(percent); });
                }
            };
            auto read = std::make_shared<ClassFilesRead>();
            try {
                *read = readFiles(reading->request, reading->cancel, progress);
            } catch (const std::exception& failure) {
                read->refused.push_back(failure.what());
            }
            reading->tellWindow([reading, read] { reading->window->readingDone(std::move(*read)); });
            const std::lock_guard lock(reading->mutex);
            reading->done = true;
            reading->ended.notify_all();
        }).detach();
    } catch (const std::system_error& failure) {
        // No thread to be had (the process's limits): said as the reading's end would say it.
        reading->done = true;
        ClassFilesRead refused;
        refused.refused.push_back(std::string("The files cannot be read now: ") + failure.what());
        QMetaObject::invokeMethod(
            this,
            [this, refused = std::make_shared<ClassFilesRead>(std::move(refused))] {
                readingDone(std::move(*refused));
            },
            Qt::QueuedConnection);
    }
}

void ProgressWindow::cancelReading()
{
    if (reading_) {
        reading_->cancel = true;
        cancelButton_->setEnabled(false);
        readingBar_->setFormat(u"Cancelling…"_s);
    }
}

void ProgressWindow::readingDone(ClassFilesRead read)
{
    // While the export's worker reads the sessions, nothing may change them: what was read waits for the work's end.
    if (working_ > 0) {
        readAfterWork_ = std::move(read);
        return;
    }
    const bool own = !reading_->request.ownHistory.empty();
    reading_.reset();
    if (read.cancelled) {
        read = {};
    }
    readingBar_->setFormat(u"Reading files… %p%"_s);
    QStringList refused;
    for (const std::string& why : read.refused) {
        refused << QString::fromStdString(why);
    }
    QStringList leftOut;
    for (ReadClassFile& file : read.files) {
        try {
            if (file.history) {
                collection_.addHistory(std::move(file.history), std::move(file.historySessions),
                                       std::move(file.profile), std::move(file.child));
            } else {
                collection_.addSessions(file.file, std::move(file.exported), file.exportedChildren);
            }
            if (!file.leftOut.empty()) {
                leftOut << QString::fromStdString(file.leftOut);
            }
        } catch (const std::bad_alloc&) {
            refused << u"%1: there is not enough memory to add it"_s.arg(qtPath(file.file));
        }
    }
    for (const std::string& notice : read.notices) {
        pendingMessages_ << QString::fromStdString(notice);
    }
    if (!refused.isEmpty()) {
        pendingMessages_ << (own ? u"The history cannot be read:\n\n"_s : u"These files could not be added:\n\n"_s) +
                                refused.join(u"\n\n"_s);
    }
    if (!leftOut.isEmpty()) {
        pendingMessages_ << u"Some sessions could not be shown:\n\n"_s + leftOut.join(u"\n\n"_s);
    }
    if (!read.files.empty()) {
        showCollection();
    }
    if (!waiting_.empty()) {
        ClassFileRequest next = std::move(waiting_.front());
        waiting_.pop_front();
        startReading(std::move(next));
    } else {
        readingBar_->hide();
        cancelButton_->hide();
    }
    if (isVisible()) {
        showPendingMessages();
    }
    if (!reading_) {
        Q_EMIT readingFinished();
    }
}

void ProgressWindow::showPendingMessages()
{
    const QStringList messages = std::exchange(pendingMessages_, {});
    for (const QString& message : messages) {
        services_.dialogs.showMessage(this, IProgressDialogs::Icon::Warning, message);
    }
}

void ProgressWindow::showCollection()
{
    sessions_->showSessions(collection_);
    questions_->showQuestions({});
    sessionLabel_->setText(u"Choose a session above to see its questions."_s);
    filterChanged();
    QStringList files;
    for (const fs::path& file : collection_.files()) {
        files << QFileInfo(qtPath(file)).fileName();
    }
    setWindowFilePath(files.size() == 1 ? qtPath(collection_.files().front()) : QString());
}

void ProgressWindow::setFilter(SessionFilter filter)
{
    proxy_->setFilter(std::move(filter));
    countLabel_->setText(u"%1 of %2 sessions from %3 %4"_s.arg(proxy_->rowCount())
                             .arg(sessions_->rowCount())
                             .arg(collection_.files().size())
                             .arg(collection_.files().size() == 1 ? u"history"_s : u"histories"_s));
    chartsTimer_->start();
}

void ProgressWindow::filterChanged()
{
    SessionFilter filter;
    filter.nameContains = nameEdit_->text().trimmed().toStdString();
    if (fromBox_->isChecked()) {
        filter.from = dayOf(fromDate_->date());
    }
    if (toBox_->isChecked()) {
        filter.to = dayOf(toDate_->date());
    }
    if (const int operation = operationBox_->currentData().toInt(); operation >= 1 && operation <= 4) {
        filter.operation = static_cast<Operation>(operation);
    }
    setFilter(std::move(filter));
}

std::vector<const CollectedSession*> ProgressWindow::shownSessions() const
{
    std::vector<const CollectedSession*> shown;
    shown.reserve(static_cast<std::size_t>(proxy_->rowCount()));
    for (int row = 0; row < proxy_->rowCount(); ++row) {
        shown.push_back(&sessions_->sessionAt(proxy_->mapToSource(proxy_->index(row, 0)).row()));
    }
    return shown;
}

void ProgressWindow::openSession(int row)
{
    sessionsView_->setCurrentIndex(proxy_->index(row, 0));
    tabs_->setCurrentIndex(0);
}

void ProgressWindow::sessionSelected()
{
    const QModelIndex current = sessionsView_->currentIndex();
    if (!current.isValid()) {
        questions_->showQuestions({});
        return;
    }
    const CollectedSession& session = sessions_->sessionAt(proxy_->mapToSource(current).row());
    try {
        questions_->showQuestions(collection_.questionsOf(session));
    } catch (const std::exception& failure) {
        questions_->showQuestions({});
        sessionLabel_->setText(u"The questions of this session cannot be read: %1"_s.arg(failure.what()));
        return;
    }
    int mistakes = 0;
    for (const history::QuestionRecord& question : questions_->questions()) {
        mistakes += QuestionTableModel::isMistake(question) ? 1 : 0;
    }
    const QString name = session.record.name.empty() ? u"no name"_s : QString::fromStdString(session.record.name);
    sessionLabel_->setText(
        u"Session of %1 (%2): %3 questions, %4 not right at the first pick"_s
            .arg(QString::fromStdString(history::dateAndMinute(history::toLocal(session.record.startedAt))), name)
            .arg(questions_->rowCount())
            .arg(mistakes));
}

void ProgressWindow::updateCharts()
{
    chartsTimer_->stop();
    std::vector<const history::SessionRecord*> records;
    for (const CollectedSession* session : shownSessions()) {
        records.push_back(&session->record);
    }
    charts_->showSeries(progressSeries(records));
}

void ProgressWindow::exportCsv()
{
    const QString folder = services_.dialogs.chooseExportFolder(this, services_.documentsFolder());
    if (folder.isEmpty()) {
        return;
    }
    const std::vector<const CollectedSession*> shown = shownSessions();
    const std::string date = services_.today().toStdString();
    CsvExport written;
    {
        // Ten years of sessions take a good part of a second to write and flush: the window is served meanwhile.
        const WorkScope work(*this);
        const BusyPointer busy;
        runWhileServing([&] { written = exportCsvFiles(collection_, shown, localPath(folder), date); });
        if (work.closedMeanwhile()) {
            return;
        }
    }
    if (written.sessionsFile.empty()) {
        services_.dialogs.showMessage(this, IProgressDialogs::Icon::Warning,
                                      u"The CSV files could not be written into %1: %2."_s.arg(
                                          QDir::toNativeSeparators(folder), QString::fromStdString(written.failure)));
        return;
    }
    services_.dialogs.showMessage(this, IProgressDialogs::Icon::Information,
                                  u"%1 sessions were exported:\n%2\n%3"_s.arg(shown.size())
                                      .arg(QDir::toNativeSeparators(qtPath(written.sessionsFile)),
                                           QDir::toNativeSeparators(qtPath(written.questionsFile))));
}

void ProgressWindow::printReport()
{
    std::vector<const history::SessionRecord*> records;
    for (const CollectedSession* session : shownSessions()) {
        records.push_back(&session->record);
    }
    const QString report = progressReportHtml(records, countLabel_->text(), services_.today());
    PrintOutcome outcome;
    {
        const WorkScope work(*this);
        outcome = services_.printer.print(report);
        if (work.closedMeanwhile()) {
            return;
        }
    }
    switch (outcome.kind) {
    case PrintOutcome::Kind::Printed:
        break;
    case PrintOutcome::Kind::SavedAsPdf:
        services_.dialogs.showMessage(
            this, IProgressDialogs::Icon::Information,
            u"%1, so the report has been saved as a PDF file:\n%2"_s.arg(outcome.notPrinted, outcome.detail));
        break;
    case PrintOutcome::Kind::Failed:
        services_.dialogs.showMessage(this, IProgressDialogs::Icon::Warning,
                                      u"The report could not be printed.\n%1"_s.arg(outcome.detail));
        break;
    }
}

ProgressWindow::WorkScope::WorkScope(ProgressWindow& window) : window_(window)
{
    ++window_.working_;
}

ProgressWindow::WorkScope::~WorkScope()
{
    if (--window_.working_ > 0) {
        return;
    }
    if (window_.deleteAfterWork_) {
        // Asked for from the loop the work was started in: done once control is back there.
        window_.deleteLater();
    } else if (window_.readAfterWork_) {
        QMetaObject::invokeMethod(
            &window_,
            [window = &window_] {
                if (window->readAfterWork_ && window->working_ == 0) {
                    ClassFilesRead read = std::move(*window->readAfterWork_);
                    window->readAfterWork_.reset();
                    window->readingDone(std::move(read));
                }
            },
            Qt::QueuedConnection);
    }
}

bool ProgressWindow::WorkScope::closedMeanwhile() const
{
    return window_.deleteAfterWork_;
}

bool ProgressWindow::event(QEvent* event)
{
    // The export and the print use the window's sessions on their worker and come back to the window: a deletion
    // asked for while they run waits for them.
    if (event->type() == QEvent::DeferredDelete && working_ > 0) {
        deleteAfterWork_ = true;
        return true;
    }
    return QMainWindow::event(event);
}

} // namespace quorbel::progress
