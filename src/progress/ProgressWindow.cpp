#include "progress/ProgressWindow.h"

#include "history/HistoryCsv.h"
#include "history/HistoryExport.h"
#include "history/HistoryStore.h"
#include "history/LocalTime.h"
#include "history/ProgressSeries.h"
#include "progress/IProgressDialogs.h"
#include "progress/IReportPrinter.h"
#include "progress/ProgressCharts.h"
#include "progress/ProgressReport.h"
#include "progress/QuestionTableModel.h"
#include "progress/SessionFilterProxy.h"
#include "progress/SessionTableModel.h"
#include "progress/logic/FilePublishing.h"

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
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <fstream>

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

// The questions file that goes with a sessions file of an export: "sessions" in its name becomes "questions".
QString questionsFileOf(const QString& sessionsFile)
{
    const QFileInfo info(sessionsFile);
    QString name = info.fileName();
    const qsizetype at = name.lastIndexOf(u"sessions"_s, -1, Qt::CaseInsensitive);
    if (at < 0) {
        return {};
    }
    name.replace(at, 8, name.mid(at, 1).front().isUpper() ? u"Questions"_s : u"questions"_s);
    return info.dir().filePath(name);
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
}

ProgressWindow::~ProgressWindow() = default;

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
        QString name = QString::fromStdString(history::operationName(operation));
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
    auto add = [&](const QString& text, const QString& name, QKeySequence keys, QStyle::StandardPixmap icon,
                   void (ProgressWindow::*slot)()) {
        QAction* action = toolBar->addAction(style()->standardIcon(icon), text);
        action->setObjectName(name);
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, slot);
    };
    add(u"Open class files…"_s, u"openAction"_s, QKeySequence::Open, QStyle::SP_DialogOpenButton,
        &ProgressWindow::openFiles);
    add(u"Export CSV…"_s, u"exportAction"_s, QKeySequence(u"Ctrl+E"_s), QStyle::SP_DialogSaveButton,
        &ProgressWindow::exportCsv);
    add(u"Print report…"_s, u"printAction"_s, QKeySequence::Print, QStyle::SP_FileDialogDetailedView,
        &ProgressWindow::printReport);
}

void ProgressWindow::openFiles()
{
    const QStringList files = services_.dialogs.chooseHistoryFiles(this);
    if (!files.isEmpty()) {
        addFiles(files);
    }
}

void ProgressWindow::openOwnHistory(const fs::path& file)
{
    try {
        auto store = history::HistoryStore::openOwn(file, history::wallTimeNow());
        for (const std::string& notice : store->takeNotices()) {
            pendingMessages_ << QString::fromStdString(notice);
        }
        collection_.addStore(std::move(store));
    } catch (const std::exception& failure) {
        pendingMessages_ << u"The history %1 cannot be read: %2"_s.arg(QDir::toNativeSeparators(qtPath(file)),
                                                                       QString::fromUtf8(failure.what()));
    }
    showCollection();
}

void ProgressWindow::addFiles(const QStringList& files)
{
    QStringList failures;
    for (const QString& file : files) {
        addFile(file, failures);
    }
    showCollection();
    if (!failures.isEmpty()) {
        services_.dialogs.showMessage(this, IProgressDialogs::Icon::Warning,
                                      u"These files could not be added:\n\n"_s + failures.join(u"\n"_s));
    }
}

void ProgressWindow::addFile(const QString& file, QStringList& failures)
{
    try {
        if (file.endsWith(u".csv"_s, Qt::CaseInsensitive)) {
            const QString questionsFile = questionsFileOf(file);
            std::ifstream sessionsIn(localPath(file), std::ios::binary);
            std::ifstream questionsIn(localPath(questionsFile), std::ios::binary);
            if (!sessionsIn || questionsFile.isEmpty() || !questionsIn) {
                throw std::runtime_error("a sessions file needs its questions file beside it");
            }
            collection_.addSessions(localPath(file), history::readHistoryCsv(sessionsIn, questionsIn));
        } else {
            collection_.addStore(history::HistoryStore::openForReading(localPath(file)));
        }
    } catch (const std::exception& failure) {
        failures << u"%1: %2"_s.arg(QDir::toNativeSeparators(file), QString::fromUtf8(failure.what()));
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

void ProgressWindow::setFilter(history::SessionFilter filter)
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
    history::SessionFilter filter;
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

std::vector<const history::CollectedSession*> ProgressWindow::shownSessions() const
{
    std::vector<const history::CollectedSession*> shown;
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
    const history::CollectedSession& session = sessions_->sessionAt(proxy_->mapToSource(current).row());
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
    for (const history::CollectedSession* session : shownSessions()) {
        records.push_back(&session->record);
    }
    charts_->showSeries(history::progressSeries(records));
}

void ProgressWindow::exportCsv()
{
    const QString folder = services_.dialogs.chooseExportFolder(this, services_.documentsFolder());
    if (folder.isEmpty()) {
        return;
    }
    const fs::path place = localPath(folder);
    const fs::path sessionsTemporary = temporaryNameIn(place, "sessions");
    const fs::path questionsTemporary = temporaryNameIn(place, "questions");
    const std::vector<const history::CollectedSession*> shown = shownSessions();
    bool written = false;
    try {
        std::ofstream sessionsOut(sessionsTemporary, std::ios::binary | std::ios::trunc);
        std::ofstream questionsOut(questionsTemporary, std::ios::binary | std::ios::trunc);
        history::exportHistoryCsv(collection_, shown, sessionsOut, questionsOut);
        sessionsOut.close();
        questionsOut.close();
        written = sessionsOut && questionsOut;
    } catch (const std::exception&) {
        written = false;
    }
    std::optional<std::pair<fs::path, fs::path>> published;
    if (written) {
        const std::string date = services_.today().toStdString();
        published = publishPairWithoutReplacing(
            sessionsTemporary, [&](int n) { return numberedFileName("Quorbel sessions", date, n, "csv"); },
            questionsTemporary, [&](int n) { return numberedFileName("Quorbel questions", date, n, "csv"); });
    } else {
        std::error_code ignored;
        fs::remove(sessionsTemporary, ignored);
        fs::remove(questionsTemporary, ignored);
    }
    if (!published) {
        services_.dialogs.showMessage(
            this, IProgressDialogs::Icon::Warning,
            u"The CSV files could not be written into %1."_s.arg(QDir::toNativeSeparators(folder)));
        return;
    }
    services_.dialogs.showMessage(this, IProgressDialogs::Icon::Information,
                                  u"%1 sessions were exported:\n%2\n%3"_s.arg(shown.size())
                                      .arg(QDir::toNativeSeparators(qtPath(published->first)),
                                           QDir::toNativeSeparators(qtPath(published->second))));
}

void ProgressWindow::printReport()
{
    std::vector<const history::SessionRecord*> records;
    for (const history::CollectedSession* session : shownSessions()) {
        records.push_back(&session->record);
    }
    QTextDocument report;
    report.setHtml(progressReportHtml(records, countLabel_->text(), services_.today()));
    const ReportOutcome outcome = services_.printer.print(report);
    switch (outcome.kind) {
    case ReportOutcome::Kind::Printed:
        break;
    case ReportOutcome::Kind::SavedAsPdf:
        services_.dialogs.showMessage(
            this, IProgressDialogs::Icon::Information,
            u"No printer is set up, so the report has been saved as a PDF file:\n%1"_s.arg(outcome.detail));
        break;
    case ReportOutcome::Kind::Failed:
        services_.dialogs.showMessage(this, IProgressDialogs::Icon::Warning,
                                      u"The report could not be printed.\n%1"_s.arg(outcome.detail));
        break;
    }
}

} // namespace quorbel::progress
