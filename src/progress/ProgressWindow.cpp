/*
 * Shows the sessions of one or more history files in a filtered list, with the chosen session's
 * questions and views of the practised facts in tabs below. Readings run one at a time on a thread
 * of their own; readingDone puts the result into collection_, and showCollection brings it to the
 * screen. The facts table is made after the list has been painted, and updateViews draws just the
 * tab in front. The filter's controls all lead to applyFilter. While working_ is above zero an
 * export, print or save is under way and collection_ must not change.
 */
#include "progress/ProgressWindow.h"

#include "history/HistoryStore.h"
#include "history/LocalTime.h"
#include "progress/ChildProfileDialog.h"
#include "progress/ClassTableView.h"
#include "progress/FactTexts.h"
#include "progress/FactsView.h"
#include "progress/IProgressDialogs.h"
#include "progress/IReportPrinter.h"
#include "progress/ProgressLanguage.h"
#include "progress/ProgressReport.h"
#include "progress/QuestionTableModel.h"
#include "progress/SessionFilterProxy.h"
#include "progress/SessionTableModel.h"
#include "progress/TrendCharts.h"
#include "progress/TrendPlot.h"
#include "progress/WindowShortcuts.h"
#include "progress/logic/ClassTable.h"
#include "progress/logic/HistoryCsv.h"
#include "serving/BusyPointer.h"
#include "serving/WhileServing.h"
#include "texts/TranslatedText.h"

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
#include <QLocale>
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

// Goes by the bytes Qt uses for file names, and qtPath goes back the same way, so a path survives
// the journey in both directions.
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

// No day stays no day: an open end of the filter remains open in the query and the period.
std::optional<std::chrono::local_days> localDayOf(const std::optional<std::chrono::year_month_day>& day)
{
    return day ? std::optional<std::chrono::local_days>(std::chrono::local_days(*day)) : std::nullopt;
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
    // The row height follows the font, so larger desktop fonts are not cut off; 8 pixels are left
    // for the space around the text.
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

// The width a window needs for the filter's controls on one line, a child's among them.
constexpr int roomForOneFilterLine = 900;

// The width a window needs for the actions' icons beside their words; narrower, on a netbook's screen, the words alone.
constexpr int roomForActionIcons = 760;

// How long the facts wait for the list to be painted before they are worked out anyway.
constexpr std::chrono::milliseconds listPaintWait(500);

// The reading bar's words, the percentage in place of %p.
QString readingFormat()
{
    return ProgressWindow::tr("Reading files… %p%");
}

// Gives the window its roomy size where the screen's room for windows (without panels and docks) holds it with its
// frame, else as much as it holds, and puts it in the middle of that room.
void placeWithinTheScreen(QWidget& window)
{
    const QRect room = window.screen()->availableGeometry();
    // With room for 1366 by 768 the limit is 1354 by 720 and the window gets its full 1100 by 720.
    // With 1024 by 600 it gets 1012 by 552, which fills the room once the frame is added, so it is
    // moved to the room's corner.
    window.resize(roomyWindow.boundedTo(room.size() - frameAllowance));
    const QSize outer = window.size() + frameAllowance;
    window.move(room.x() + std::max(0, (room.width() - outer.width()) / 2),
                room.y() + std::max(0, (room.height() - outer.height()) / 2));
}

} // namespace

ProgressWindow::ProgressWindow(Services services, QWidget* parent) : QMainWindow(parent), services_(std::move(services))
{
    // Read while the window is being made, so that the list is there as it first shows.
    if (!services_.firstReading.ownHistory.empty() || !services_.firstReading.files.empty()) {
        // Copied before the request is moved away in the next statement.
        ownHistory_ = services_.firstReading.ownHistory;
        startReading(std::move(services_.firstReading));
    }
    setObjectName(u"progressWindow"_s);
    // The program's name, the same in every language (as its desktop entry's).
    setWindowTitle(u"Quorbel Progress"_s);
    // Has to come before the filter bar and the toolbar are built: both look at the window's width
    // to choose between one row and two, or between icons and words alone.
    placeWithinTheScreen(*this);

    sessions_ = new SessionTableModel(this);
    // The view's rows are the proxy's, sorted and filtered. A row taken from the view has to go
    // through mapToSource before it is used with sessions_.
    proxy_ = new SessionFilterProxy(*sessions_, this);
    questions_ = new QuestionTableModel(this);

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    auto* filterBar = new QWidget;
    buildFilterBar(filterBar);
    layout->addWidget(filterBar);

    sessionsView_ = newTable(u"sessionsTable"_s);
    sessionsView_->setAccessibleName(tr("Sessions"));
    sessionsView_->setModel(proxy_);
    sessionsView_->setSortingEnabled(true);
    // The newest session comes first until the user sorts by another column.
    sessionsView_->sortByColumn(SessionTableModel::Started, Qt::DescendingOrder);
    sessionsView_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    sessionsView_->horizontalHeader()->setStretchLastSection(true);
    const std::array<int, SessionTableModel::ColumnCount> widths{140, 110, 150, 100, 90, 90, 120, 100, 60, 80, 100};
    // Each at least as wide as its heading asks, whatever the language.
    for (int column = 0; column < SessionTableModel::ColumnCount; ++column) {
        // The listed width is a lower limit: a column of 60 whose heading asks for 85 becomes 85.
        sessionsView_->setColumnWidth(column, std::max(widths.at(static_cast<std::size_t>(column)),
                                                       sessionsView_->horizontalHeader()->sectionSizeHint(column)));
    }

    questionsView_ = newTable(u"questionsTable"_s);
    questionsView_->setAccessibleName(tr("Questions of the chosen session"));
    questionsView_->setModel(questions_);
    questionsView_->horizontalHeader()->setStretchLastSection(true);
    const std::array<int, QuestionTableModel::ColumnCount> questionWidths{40, 110, 380, 110, 100, 190, 260, 80};
    for (int column = 0; column < QuestionTableModel::ColumnCount; ++column) {
        questionsView_->setColumnWidth(column, std::max(questionWidths.at(static_cast<std::size_t>(column)),
                                                        questionsView_->horizontalHeader()->sectionSizeHint(column)));
    }
    sessionLabel_ = new QLabel(tr("Choose a session above to see its questions."));
    sessionLabel_->setObjectName(u"sessionLabel"_s);
    auto* questionsPage = new QWidget;
    auto* questionsLayout = new QVBoxLayout(questionsPage);
    questionsLayout->addWidget(sessionLabel_);
    questionsLayout->addWidget(questionsView_);

    tabs_ = new QTabWidget;
    tabs_->setObjectName(u"detailTabs"_s);
    // Has to be the first tab: openSession and a double click on a session go to index 0.
    tabs_->addTab(questionsPage, tr("Session"));
    buildTabs();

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

    // The views follow the filter a moment after it changes, so that typing into it is not held up.
    viewsTimer_ = new QTimer(this);
    viewsTimer_->setSingleShot(true);
    // Each filter change starts the timer anew, so typing a name quickly redraws the tab once, 150
    // ms after the last key.
    viewsTimer_->setInterval(150);
    connect(viewsTimer_, &QTimer::timeout, this, &ProgressWindow::updateViews);
    factTables_ = new FactTableMaker(services_.makeFacts, this);
    connect(factTables_, &FactTableMaker::progressed, this, &ProgressWindow::factsProgressed);
    connect(factTables_, &FactTableMaker::tableMade, this, &ProgressWindow::factsMade);
    // Connected after setModel, which gives the view a new selection model; a connection to the
    // earlier one would hear nothing.
    connect(sessionsView_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &ProgressWindow::sessionSelected);
    connect(sessionsView_, &QAbstractItemView::activated, this, [this] { tabs_->setCurrentIndex(0); });
    buildActions();
    buildReadingBar();
}

void ProgressWindow::buildFilterBar(QWidget* bar)
{
    // One line where the window is wide enough for all the filter's controls; two on a netbook's screen.
    auto* rows = new QVBoxLayout(bar);
    rows->setContentsMargins(0, 0, 0, 0);
    auto* layout = new QHBoxLayout;
    rows->addLayout(layout);
    // Stays the same layout on a wide window, so the controls below are added through it in either
    // case.
    QHBoxLayout* more = layout;
    if (width() < roomForOneFilterLine) {
        more = new QHBoxLayout;
        rows->addLayout(more);
    }
    nameEdit_ = new QLineEdit;
    nameEdit_->setObjectName(u"nameFilter"_s);
    nameEdit_->setPlaceholderText(tr("Name contains"));
    nameEdit_->setClearButtonEnabled(true);
    fromBox_ = new QCheckBox(tr("From"));
    fromBox_->setObjectName(u"fromFilter"_s);
    fromDate_ = new QDateEdit(QDate::currentDate().addMonths(-1));
    fromDate_->setObjectName(u"fromDate"_s);
    fromDate_->setAccessibleName(tr("Sessions from"));
    toBox_ = new QCheckBox(tr("to"));
    toBox_->setObjectName(u"toFilter"_s);
    toDate_ = new QDateEdit(QDate::currentDate());
    toDate_->setObjectName(u"toDate"_s);
    toDate_->setAccessibleName(tr("Sessions to"));
    for (QDateEdit* date : {fromDate_, toDate_}) {
        date->setCalendarPopup(true);
        // In English as the program has always shown a day; in another language as its locale writes one.
        date->setDisplayFormat(inProgramLanguage() ? QLocale().dateFormat(QLocale::ShortFormat) : u"yyyy-MM-dd"_s);
    }
    operationBox_ = new QComboBox;
    operationBox_->setObjectName(u"operationFilter"_s);
    // The item's data is what filterChanged reads: 0 for no limit, else the operation's number
    // from 1 to 4.
    operationBox_->addItem(tr("All operations"), 0);
    for (const Operation operation : history::allOperations) {
        operationBox_->addItem(operationLabel(operation), static_cast<int>(operation));
    }
    childBox_ = new QComboBox;
    childBox_->setObjectName(u"childFilter"_s);
    // The box keeps room for about twelve characters instead of growing with the longest child's
    // name, which could push the filter line beyond the window.
    childBox_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    childBox_->setMinimumContentsLength(12);
    // An empty name as data stands for no limit to one child. showChildren fills the box in the
    // same way.
    childBox_->addItem(tr("All children"), QString());
    childLabel_ = new QLabel(tr("C&hild:"));
    childLabel_->setBuddy(childBox_);
    auto* nameLabel = new QLabel(tr("&Name:"));
    nameLabel->setBuddy(nameEdit_);
    layout->addWidget(nameLabel);
    layout->addWidget(nameEdit_, 2);
    layout->addSpacing(12);
    layout->addWidget(fromBox_);
    layout->addWidget(fromDate_);
    layout->addWidget(toBox_);
    layout->addWidget(toDate_);
    if (more != layout) {
        layout->addStretch(1);
    } else {
        layout->addSpacing(12);
    }
    more->addWidget(operationBox_);
    more->addSpacing(12);
    more->addWidget(childLabel_);
    more->addWidget(childBox_);
    more->addStretch(1);
    // Shown once the view holds several children.
    childLabel_->hide();
    childBox_->hide();

    // The connections come after the controls are filled. filterChanged ends in applyFilter, which
    // uses the count label and the views' timer, and the constructor makes those only later.
    connect(nameEdit_, &QLineEdit::textChanged, this, &ProgressWindow::filterChanged);
    connect(fromBox_, &QCheckBox::toggled, this, &ProgressWindow::filterChanged);
    connect(toBox_, &QCheckBox::toggled, this, &ProgressWindow::filterChanged);
    // Choosing a day ticks its box, as the day would have no effect otherwise. filterChanged is
    // called besides, since a box that was ticked already sends no signal; a second call costs
    // little, as the timer gathers them.
    connect(fromDate_, &QDateEdit::dateChanged, this, [this] { fromBox_->setChecked(true), filterChanged(); });
    connect(toDate_, &QDateEdit::dateChanged, this, [this] { toBox_->setChecked(true), filterChanged(); });
    connect(operationBox_, &QComboBox::currentIndexChanged, this, &ProgressWindow::filterChanged);
    connect(childBox_, &QComboBox::currentIndexChanged, this, &ProgressWindow::filterChanged);
}

void ProgressWindow::buildTabs()
{
    // Each of these is made as it is first shown: the list is what the window shows first.
    for (const QString& title : {tr("Facts"), tr("Class"), tr("Progress")}) {
        // Empty pages for now. Their order has to agree with FactsTab, ClassTab and ChartsTab, the
        // indices by which factsView, classTableView and charts find the page to put their view
        // into.
        auto* page = new QWidget;
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        tabs_->addTab(page, title);
    }
    tabs_->setTabToolTip(FactsTab, tr("Which facts need practice"));
    tabs_->setTabToolTip(ClassTab, tr("Who needs help with what"));
    tabs_->setTabToolTip(ChartsTab, tr("Whether each operation is getting better"));
    // Marks every tab as not yet drawn, so the first visit to each draws it.
    outOfDate_.fill(true);
    connect(tabs_, &QTabWidget::currentChanged, this, [this] { updateViews(); });
}

// Makes the view at the first call and lets the page own it through its layout. Code that should
// not bring the view into being, such as factsProgressed, looks at facts_ instead; the class table
// and the charts follow the same pattern.
FactsView* ProgressWindow::factsView()
{
    if (facts_ == nullptr) {
        facts_ = new FactsView;
        tabs_->widget(FactsTab)->layout()->addWidget(facts_);
    }
    return facts_;
}

ClassTableView* ProgressWindow::classTableView()
{
    if (class_ == nullptr) {
        class_ = new ClassTableView;
        tabs_->widget(ClassTab)->layout()->addWidget(class_);
        // A child chosen in the class table becomes the window's filter, and the facts tab opens
        // on that child. chooseChild works through the box, so the list, the count and the other
        // tabs follow as if the user had chosen there.
        connect(class_, &ClassTableView::childChosen, this, [this](const QString& child) {
            chooseChild(child);
            showTab(FactsTab);
        });
    }
    return class_;
}

TrendCharts* ProgressWindow::charts()
{
    if (charts_ == nullptr) {
        charts_ = new TrendCharts;
        tabs_->widget(ChartsTab)->layout()->addWidget(charts_);
    }
    return charts_;
}

void ProgressWindow::buildActions()
{
    QToolBar* toolBar = addToolBar(tr("Actions"));
    toolBar->setObjectName(u"actions"_s);
    toolBar->setMovable(false);
    toolBar->setToolButtonStyle(width() < roomForActionIcons ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextBesideIcon);
    QList<QAction*> actions;
    // Each action is also kept in the list, in the order of the toolbar, for the tooltip, the
    // second row and the shortcuts below.
    auto add = [&](const QString& text, const QString& name, QKeySequence keys, QStyle::StandardPixmap icon,
                   void (ProgressWindow::*slot)()) {
        QAction* action = toolBar->addAction(style()->standardIcon(icon), text);
        action->setObjectName(name);
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, slot);
        actions.append(action);
    };
    add(tr("Open class files…"), u"openAction"_s, QKeySequence::Open, QStyle::SP_DialogOpenButton,
        &ProgressWindow::openFiles);
    add(tr("Open class folder…"), u"openFolderAction"_s, QKeySequence(u"Ctrl+Shift+O"_s), QStyle::SP_DirOpenIcon,
        &ProgressWindow::openFolder);
    // Only on a machine of a school: the setting's file is there (one look, no reading).
    std::error_code noFile;
    // The overload with an error code does not throw, so a folder that cannot be looked into
    // counts as no file. Without the file schoolStatus_ stays null, which openSchoolClasses takes
    // as its sign to do nothing.
    if (fs::exists(services_.school.settingFile, noFile)) {
        add(tr("Open the school's classes…"), u"openSchoolAction"_s, QKeySequence(u"Ctrl+Shift+S"_s),
            QStyle::SP_DriveNetIcon, &ProgressWindow::openSchoolClasses);
        schoolStatus_ = new QLabel;
        schoolStatus_->setObjectName(u"schoolStatus"_s);
        statusBar()->addWidget(schoolStatus_);
        schoolStatus_->hide();
    }
    add(tr("Export CSV…"), u"exportAction"_s, QKeySequence(u"Ctrl+E"_s), QStyle::SP_DialogSaveButton,
        &ProgressWindow::exportCsv);
    add(tr("Print report…"), u"printAction"_s, QKeySequence::Print, QStyle::SP_FileDialogDetailedView,
        &ProgressWindow::printReport);
    add(tr("Child and practice…"), u"childProfileAction"_s, QKeySequence(u"Ctrl+Shift+P"_s),
        QStyle::SP_FileDialogContentsView, &ProgressWindow::editChildProfile);
    actions.back()->setToolTip(tr("The child's name and practice, kept in the history of this account"));
    // Nor where the words with their icons are wider than the window: a longer language, or the school's action
    // beside the others.
    if (toolBar->sizeHint().width() > width()) {
        toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    }
    // Still wider, on a netbook's screen with the school's action too: the actions that work on what is shown
    // (Export, Print, Child and practice) go to a second row, so that none is hidden behind the toolbar's overflow.
    if (toolBar->sizeHint().width() > width()) {
        addToolBarBreak();
        //: The name of the toolbar's second row (shown where toolbars are listed, as in its context menu).
        QToolBar* secondRow = addToolBar(tr("More actions"));
        secondRow->setObjectName(u"moreActions"_s);
        secondRow->setMovable(false);
        secondRow->setToolButtonStyle(Qt::ToolButtonTextOnly);
        for (QAction* action : actions) {
            if (action->objectName() == u"exportAction"_s || action->objectName() == u"printAction"_s ||
                action->objectName() == u"childProfileAction"_s) {
                // Taking an action off a toolbar does not delete it: it keeps its slot and its
                // shortcut and only changes its place.
                toolBar->removeAction(action);
                secondRow->addAction(action);
            }
        }
    }
    new WindowShortcuts(*this, actions);
}

// Nothing happens when the user cancels. Otherwise the folder of the first file chosen is kept as
// the place where the next dialog begins.
void ProgressWindow::openFiles()
{
    const QStringList files = services_.dialogs.chooseHistoryFiles(this, startFolder());
    if (!files.isEmpty()) {
        folderUsed(QFileInfo(files.front()).absolutePath());
        addFiles(files);
    }
}

void ProgressWindow::openFolder()
{
    const QString folder = services_.dialogs.chooseClassFolder(this, startFolder());
    if (!folder.isEmpty()) {
        folderUsed(folder);
        addFolder(folder);
    }
}

void ProgressWindow::openSchoolClasses()
{
    if (schoolStatus_ == nullptr) {
        return;
    }
    // Made at the first use and kept from then on. applyFilter and sessionSelected also ask it
    // whether a file in view came from the school's server.
    if (school_ == nullptr) {
        school_ = new SchoolClasses(*this, services_.dialogs, services_.school, *schoolStatus_);
    }
    school_->open();
}

// Puts the class in place of everything shown, where a reading adds to it. The new collection is
// complete before it takes the old one's place. With ownHistory_ cleared, editChildProfile no
// longer offers a profile to change.
void ProgressWindow::showServerClass(ReadClassFile file)
{
    if (working_ > 0) {
        // The export's or the print's worker reads the sessions shown: the class waits for its end.
        auto held = std::make_shared<ReadClassFile>(std::move(file));
        // Tries again every 100 ms until no work is under way. The shared pointer lets the file be
        // moved out of the captured value when its turn comes, and with the window as context the
        // call is dropped if the window has gone.
        QTimer::singleShot(100, this, [this, held] { showServerClass(std::move(*held)); });
        return;
    }
    std::vector<ReadClassFile> files;
    files.push_back(std::move(file));
    HistoryCollection shown;
    shown.addFiles(std::move(files));
    collection_ = std::move(shown);
    ownHistory_.clear();
    showCollection();
}

// Takes the answer to a request made in sessionSelected. The user may have gone on to another
// session by then, so an answer is shown only when its uuid is that of the current row; a late one
// is dropped.
void ProgressWindow::showServerQuestions(const std::string& uuid, std::vector<history::QuestionRecord> questions)
{
    const QModelIndex current = sessionsView_->currentIndex();
    if (!current.isValid()) {
        return;
    }
    const CollectedSession& session = sessions_->sessionAt(proxy_->mapToSource(current).row());
    if (session.record.uuid == uuid) {
        questions_->showQuestions(std::move(questions));
        showSessionLabel(session);
    }
}

void ProgressWindow::folderUsed(const QString& folder)
{
    services_.keepFolder(folder);
}

QString ProgressWindow::startFolder() const
{
    // Never the folder the program was started in: the one last used while it is there, else the user's home.
    const QString kept = services_.lastFolder();
    return !kept.isEmpty() && QFileInfo(kept).isDir() ? kept : QDir::homePath();
}

ProgressWindow::~ProgressWindow()
{
    // Before the views the fact table's thread reports to go.
    delete factTables_;
    // The reading's thread is detached and holds the Reading by a shared pointer of its own, so it
    // can outlast the window. The window therefore has to leave the Reading before its members go.
    if (reading_) {
        // A reading stops at its next step once cancelled.
        reading_->leave(std::chrono::seconds(2));
    }
}

void ProgressWindow::buildReadingBar()
{
    readingBar_ = new QProgressBar;
    readingBar_->setObjectName(u"readingProgress"_s);
    readingBar_->setAccessibleName(tr("Reading the files"));
    readingBar_->setRange(0, 100);
    readingBar_->setFormat(readingFormat());
    readingBar_->setMaximumWidth(260);
    cancelButton_ = new QPushButton(tr("Cancel"));
    cancelButton_->setObjectName(u"cancelReading"_s);
    cancelButton_->setToolTip(tr("Stop reading the files; nothing of them is added"));
    statusBar()->addPermanentWidget(readingBar_);
    statusBar()->addPermanentWidget(cancelButton_);
    readingBar_->hide();
    cancelButton_->hide();
    connect(cancelButton_, &QPushButton::clicked, this, &ProgressWindow::cancelReading);
    if (reading_) {
        showReadingBar();
    }
}

void ProgressWindow::showReadingBar()
{
    // A reading begun as the window is made has no bar yet: it is shown once there is one.
    if (readingBar_ == nullptr) {
        return;
    }
    readingBar_->setValue(0);
    readingBar_->show();
    cancelButton_->setEnabled(true);
    cancelButton_->show();
}

// The path is remembered at once, before the reading ends, so editChildProfile can tell a history
// still being read from none at all. The request names nothing but the own history, by which
// readingDone chooses the words for a failure.
void ProgressWindow::openOwnHistory(const fs::path& file)
{
    ownHistory_ = file;
    startReading({file, {}});
}

void ProgressWindow::addFolder(const QString& folder)
{
    ClassFileRequest request;
    request.folders.push_back(localPath(folder));
    startReading(std::move(request));
}

void ProgressWindow::addFiles(const QStringList& files)
{
    ClassFileRequest request;
    for (const QString& file : files) {
        request.files.push_back(localPath(file));
    }
    startReading(std::move(request));
}

// Runs one reading at a time: a request that comes meanwhile waits its turn in waiting_, from
// which readingDone starts the next. The files are thus added in the order they were asked for,
// and the bar shows one reading's progress.
void ProgressWindow::startReading(ClassFileRequest request)
{
    if (reading_) {
        waiting_.push_back(std::move(request));
        return;
    }
    // Shared by the window and the thread, so whichever ends first leaves the other a valid
    // object.
    auto reading = std::make_shared<Reading>();
    reading->work = std::move(request);
    reading->owner = this;
    reading_ = reading;
    showReadingBar();
    try {
        // The function is copied into the thread, which therefore does not reach into services_.
        // The window itself is touched only inside the calls handed to tellOwner.
        std::thread([reading, readFiles = services_.readFiles] {
            int shown = 0;
            // The share runs from 0 to 1 and is cut to whole percents: 0.374 gives 37, and a
            // following 0.378 gives 37 again and is not told.
            const auto progress = [&](double share) {
                // Told only as the percentage changes, so that the window's queue holds a hundred steps at most.
                const int percent = static_cast<int>(share * 100);
                if (percent != shown) {
                    shown = percent;
                    reading->tellOwner([reading, percent] { reading->owner->readingBar_->setValue(percent); });
                }
            };
            // A failure becomes an entry among the refused files, so readingDone still hears of
            // the end and the next request can start. An exception leaving the thread's function
            // would end the whole program.
            auto read = std::make_shared<ClassFilesRead>();
            try {
                *read = readFiles(reading->work, reading->cancel, progress);
            } catch (const std::exception& failure) {
                read->refused.push_back(UserText::verbatim(failure.what()));
            }
            reading->tellOwner([reading, read] { reading->owner->readingDone(std::move(*read)); });
            reading->finish();
        }).detach();
    } catch (const std::system_error& failure) {
        // No thread to be had (the process's limits): said as the reading's end would say it.
        reading->finish();
        ClassFilesRead refused;
        refused.refused.push_back(UserText::verbatim(
            tr("The files cannot be read now: %1").arg(QString::fromUtf8(failure.what())).toStdString()));
        // Queued and not called directly: startReading may be running inside the constructor,
        // before the widgets exist, or inside readingDone, which would then be entered a second
        // time.
        QMetaObject::invokeMethod(
            this,
            [this, refused = std::make_shared<ClassFilesRead>(std::move(refused))] {
                readingDone(std::move(*refused));
            },
            Qt::QueuedConnection);
    }
}

// Only sets the flag; the reading notices it and still ends through readingDone, which puts the
// bar's words back. The button is disabled so that the request is made once. Requests in waiting_
// are not affected and run afterwards.
void ProgressWindow::cancelReading()
{
    if (reading_) {
        reading_->cancel = true;
        cancelButton_->setEnabled(false);
        readingBar_->setFormat(tr("Cancelling…"));
    }
}

// Ends a reading: adds its files to the collection, gathers what went wrong into messages, shows
// the new state and starts the next request that waits. While work is under way it only keeps the
// result, and the last WorkScope to end calls it again.
void ProgressWindow::readingDone(ClassFilesRead read)
{
    // While the export's worker reads the sessions, nothing may change them: what was read waits for the work's end.
    if (working_ > 0) {
        readAfterWork_ = std::move(read);
        return;
    }
    const ClassFileRequest& asked = reading_->work;
    // Worked out before the reset below: asked refers into the Reading, which may be gone after
    // it.
    const bool own = !asked.ownHistory.empty() && asked.files.empty() && asked.folders.empty();
    reading_.reset();
    // A cancelled reading is emptied, so nothing of it is added and none of its messages is shown.
    if (read.cancelled) {
        read = {};
    }
    readingBar_->setFormat(readingFormat());
    QStringList refused;
    for (const UserText& why : read.refused) {
        refused << translated(why);
    }
    QStringList leftOut;
    // Gathered before the files are moved into the collection, as are the names below, which a
    // message about missing memory needs.
    for (const ReadClassFile& file : read.files) {
        if (file.leftOut) {
            leftOut << translated(*file.leftOut);
        }
    }
    // Noted now because read.files is moved from below and says nothing afterwards.
    const bool added = !read.files.empty();
    if (added) {
        QStringList names;
        for (const ReadClassFile& file : read.files) {
            names << qtPath(file.file);
        }
        try {
            collection_.addFiles(std::move(read.files));
        } catch (const std::bad_alloc&) {
            for (const QString& name : names) {
                refused << tr("%1: there is not enough memory to add it").arg(name);
            }
        }
    }
    for (const std::string& notice : read.notices) {
        pendingMessages_ << QString::fromStdString(notice);
    }
    if (!refused.isEmpty()) {
        pendingMessages_ << (own ? tr("The history cannot be read:") : tr("These files could not be added:")) +
                                u"\n\n"_s + refused.join(u"\n\n"_s);
    }
    if (!leftOut.isEmpty()) {
        pendingMessages_ << tr("Some sessions could not be shown:") + u"\n\n"_s + leftOut.join(u"\n\n"_s);
    }
    if (!read.folderNotes.empty()) {
        QStringList notes;
        for (const UserText& note : read.folderNotes) {
            notes << translated(note);
        }
        pendingMessages_ << tr("Not everything in the folder was read:") + u"\n\n"_s + notes.join(u"\n\n"_s);
    }
    if (added) {
        showCollection();
    }
    // The next request starts before any message is shown, so it is already being read while the
    // user looks at a dialog. The bar goes once nothing waits.
    if (!waiting_.empty()) {
        ClassFileRequest next = std::move(waiting_.front());
        waiting_.pop_front();
        startReading(std::move(next));
    } else {
        readingBar_->hide();
        cancelButton_->hide();
    }
    // Before the window is on the screen the messages stay in pendingMessages_, where those of
    // later readings join them.
    if (isVisible()) {
        showPendingMessages();
    }
    // When a request waited, startReading has set reading_ again, so readingFinished is not sent
    // between two readings of a queue.
    if (!reading_) {
        Q_EMIT readingFinished();
    }
}

void ProgressWindow::showPendingMessages()
{
    // The list is emptied before the first dialog opens. A dialog can let another reading end,
    // which calls this method again, and no message should then appear twice.
    const QStringList messages = std::exchange(pendingMessages_, {});
    for (const QString& message : messages) {
        services_.dialogs.showMessage(this, IProgressDialogs::Icon::Warning, message);
    }
}

// Brings a changed collection to the screen: the list at once, the facts later. The chosen session
// is given up, and its questions with it, since the rows are new.
void ProgressWindow::showCollection()
{
    sessions_->showSessions(collection_);
    questions_->showQuestions({});
    sessionLabel_->setText(tr("Choose a session above to see its questions."));
    // Before filterChanged, which reads the chosen child from the box: a child who is no longer
    // there must have given way to all children by then.
    showChildren();
    filterChanged();
    // The facts are worked out once the list is on the screen: the sources are copied after this event, and its
    // paint, are over.
    outOfDate_.fill(true);
    factsPercent_ = 0;
    // Stays set until makeFacts runs. It makes isWorkingOutFacts true during the wait for the
    // paint as well, so updateViews below shows the tab as being worked out and not the old table.
    factsAsked_ = true;
    if (isVisible()) {
        // Once the list has been painted with what it now shows (or a moment later, should it not be painted).
        sessionsView_->viewport()->installEventFilter(this);
        // The paint usually comes first. Whichever of the two calls makeFacts first clears
        // factsAsked_, and the other then does nothing.
        QTimer::singleShot(listPaintWait, this, &ProgressWindow::makeFacts);
    } else {
        QMetaObject::invokeMethod(this, &ProgressWindow::makeFacts, Qt::QueuedConnection);
    }
    updateViews();
    QStringList files;
    for (const fs::path& file : collection_.files()) {
        files << QFileInfo(qtPath(file)).fileName();
    }
    // A window stands for a file only when it shows exactly one; with several the path is empty.
    setWindowFilePath(files.size() == 1 ? qtPath(collection_.files().front()) : QString());
}

void ProgressWindow::setFilter(SessionFilter filter)
{
    // Shown in the filter's controls, from which it is taken again whenever one of them changes.
    const QSignalBlocker quietName(nameEdit_);
    // Without these each setter below would call filterChanged with the controls half set, and
    // setting a date would tick its box. The filter is applied once, at the end.
    const QSignalBlocker quietFrom(fromBox_);
    const QSignalBlocker quietFromDate(fromDate_);
    const QSignalBlocker quietTo(toBox_);
    const QSignalBlocker quietToDate(toDate_);
    const QSignalBlocker quietOperation(operationBox_);
    const QSignalBlocker quietChild(childBox_);
    nameEdit_->setText(QString::fromStdString(filter.nameContains));
    // Without a day only the tick goes; the date stays in its field, ready to be ticked again.
    const auto showDay = [](const std::optional<std::chrono::year_month_day>& day, QCheckBox* box, QDateEdit* date) {
        box->setChecked(day.has_value());
        if (day) {
            date->setDate(QDate(static_cast<int>(day->year()), static_cast<int>(static_cast<unsigned>(day->month())),
                                static_cast<int>(static_cast<unsigned>(day->day()))));
        }
    };
    showDay(filter.from, fromBox_, fromDate_);
    showDay(filter.to, toBox_, toDate_);
    // findData gives -1 for a value the box does not hold, which is raised to 0, the entry for
    // all.
    operationBox_->setCurrentIndex(
        std::max(0, operationBox_->findData(filter.operation ? static_cast<int>(*filter.operation) : 0)));
    childBox_->setCurrentIndex(std::max(0, childBox_->findData(QString::fromStdString(filter.child))));
    applyFilter(std::move(filter));
}

// The one place where a filter takes effect. The list and the count follow at once; the tabs are
// only marked as out of date and drawn when the timer runs out.
void ProgressWindow::applyFilter(SessionFilter filter)
{
    proxy_->setFilter(std::move(filter));
    const std::vector<std::filesystem::path> files = collection_.files();
    if (school_ != nullptr && files.size() == 1 && school_->isClassSource(files.front())) {
        countLabel_->setText(school_->countText(proxy_->rowCount(), sessions_->rowCount()));
    } else {
        const int count = static_cast<int>(files.size());
        // tr fills in %n and chooses the plural by it, which leaves %1 and %2 for the rows: "3 of
        // 40 sessions from 2 histories".
        countLabel_->setText((count == 1 ? tr("%1 of %2 sessions from %n history", nullptr, count)
                                         : tr("%1 of %2 sessions from %n histories", nullptr, count))
                                 .arg(proxy_->rowCount())
                                 .arg(sessions_->rowCount()));
    }
    outOfDate_.fill(true);
    viewsTimer_->start();
}

const SessionFilter& ProgressWindow::filter() const
{
    return proxy_->filter();
}

// Reads the whole filter anew from the controls, so it does not matter which of them changed. A
// date counts only while its box is ticked, and blanks around the name are dropped.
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
    // The entry for all operations carries 0, which falls outside the range and leaves the filter
    // without an operation.
    if (const int operation = operationBox_->currentData().toInt(); operation >= 1 && operation <= 4) {
        filter.operation = static_cast<Operation>(operation);
    }
    filter.child = childBox_->currentData().toString().toStdString();
    applyFilter(std::move(filter));
}

// Gives the sessions in the order of the list, with the filter and the sorting applied. The
// pointers lead into the sessions now held and are good only until these are replaced, so who
// keeps them over a longer piece of work needs a WorkScope.
std::vector<const CollectedSession*> ProgressWindow::shownSessions() const
{
    std::vector<const CollectedSession*> shown;
    shown.reserve(static_cast<std::size_t>(proxy_->rowCount()));
    for (int row = 0; row < proxy_->rowCount(); ++row) {
        shown.push_back(&sessions_->sessionAt(proxy_->mapToSource(proxy_->index(row, 0)).row()));
    }
    return shown;
}

// The row is one of the list as shown, not of the model behind it. Making it current leads to
// sessionSelected, which reads the questions.
void ProgressWindow::openSession(int row)
{
    sessionsView_->setCurrentIndex(proxy_->index(row, 0));
    tabs_->setCurrentIndex(0);
}

// Fills the questions table for the current row. No row gives an empty table, a session of the
// school's class is asked for and filled in later by showServerQuestions, and a session from a
// file is read here.
void ProgressWindow::sessionSelected()
{
    const QModelIndex current = sessionsView_->currentIndex();
    if (!current.isValid()) {
        questions_->showQuestions({});
        return;
    }
    const CollectedSession& session = sessions_->sessionAt(proxy_->mapToSource(current).row());
    if (school_ != nullptr && school_->isClassSource(collection_.fileOf(session))) {
        // The collection holds only what the facts need of them: the questions are read from the server.
        questions_->showQuestions({});
        sessionLabel_->setText(tr("Reading the session's questions from the school's server…"));
        school_->readQuestions(session.record.uuid);
        return;
    }
    // Reading the questions can fail though the session is in the list. The table is emptied then,
    // so that the questions of the session chosen before do not stay under the message.
    try {
        questions_->showQuestions(collection_.questionsOf(session));
    } catch (const std::exception& failure) {
        questions_->showQuestions({});
        sessionLabel_->setText(
            tr("The questions of this session cannot be read: %1").arg(QString::fromUtf8(failure.what())));
        return;
    }
    showSessionLabel(session);
}

// Counts what the questions table holds, so the questions have to be given to the table before
// this is called.
void ProgressWindow::showSessionLabel(const CollectedSession& session)
{
    int mistakes = 0;
    for (const history::QuestionRecord& question : questions_->questions()) {
        mistakes += QuestionTableModel::isMistake(question) ? 1 : 0;
    }
    const QString name = session.record.name.empty() ? tr("no name") : QString::fromStdString(session.record.name);
    sessionLabel_->setText(tr("Session of %1 (%2): %3 questions, %4 not right at the first pick")
                               .arg(dateAndMinuteText(history::toLocal(session.record.startedAt)), name)
                               .arg(questions_->rowCount())
                               .arg(mistakes));
}

void ProgressWindow::makeFacts()
{
    // Called by the paint, the timer and printReport, in whatever order they come. The first call
    // after showCollection does the work; the others find the flag cleared and return.
    if (!factsAsked_) {
        return;
    }
    factsAsked_ = false;
    sessionsView_->viewport()->removeEventFilter(this);
    factTables_->make(factSourcesOf(collection_, ownHistory_));
}

bool ProgressWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The call is queued because the filter sees the event before the view has painted. Several
    // paints may queue several calls, of which makeFacts heeds one.
    if (event->type() == QEvent::Paint && watched == sessionsView_->viewport() && factsAsked_) {
        // After this paint, which has the list on the screen.
        QMetaObject::invokeMethod(this, &ProgressWindow::makeFacts, Qt::QueuedConnection);
    }
    return QMainWindow::eventFilter(watched, event);
}

// Covers the wait before the making as well as the making itself; asking the maker alone would
// call an old table current during that wait.
bool ProgressWindow::isWorkingOutFacts() const
{
    return factsAsked_ || factTables_->isMaking();
}

// A child the box does not hold selects all children. The change of index is what applies the
// filter.
void ProgressWindow::chooseChild(const QString& child)
{
    const int found = childBox_->findData(child);
    childBox_->setCurrentIndex(found < 0 ? 0 : found);
}

void ProgressWindow::showChildren()
{
    const QString chosen = childBox_->currentData().toString();
    // clear() and the first addItem change the current index, which would apply a filter without
    // the child in the middle of the refill. The caller applies the filter once the box is
    // complete.
    const QSignalBlocker quiet(childBox_);
    childBox_->clear();
    childBox_->addItem(tr("All children"), QString());
    const std::vector<std::string> children = sessions_->children();
    for (const std::string& child : children) {
        childBox_->addItem(QString::fromStdString(child), QString::fromStdString(child));
    }
    const int found = childBox_->findData(chosen);
    childBox_->setCurrentIndex(found < 0 ? 0 : found);
    // With one child there is nothing to choose between, and the controls stay out of the way.
    childLabel_->setVisible(children.size() > 1);
    childBox_->setVisible(children.size() > 1);
}

// A tab already in front sends no change signal, so the update is asked for here too. When the
// signal did come, the second call finds the tab drawn and returns.
void ProgressWindow::showTab(Tab tab)
{
    tabs_->setCurrentIndex(tab);
    updateViews();
}

void ProgressWindow::factsProgressed(int percent)
{
    // Kept for a view that is made later and has to begin at the right percentage. Only views that
    // exist are told; none is made for it.
    factsPercent_ = percent;
    if (facts_ != nullptr) {
        facts_->showWorking(percent);
    }
    if (class_ != nullptr) {
        class_->showWorking(percent);
    }
    if (charts_ != nullptr) {
        charts_->showWorking(percent);
    }
}

// A new table makes every tab out of date, but only the one in front is drawn now. The others wait
// until they are shown.
void ProgressWindow::factsMade()
{
    outOfDate_.fill(true);
    updateViews();
    Q_EMIT factsReady();
}

std::optional<std::chrono::local_days> ProgressWindow::today() const
{
    // The service gives the day as ISO text. When it cannot be read as a date there is no day, and
    // the callers decide what that means.
    const QDate date = QDate::fromString(services_.today(), Qt::ISODate);
    if (!date.isValid()) {
        return std::nullopt;
    }
    return std::chrono::local_days(dayOf(date));
}

Period ProgressWindow::period() const
{
    // A period needs a day to end on, so the computer's own date takes the place of a missing one.
    const std::chrono::local_days now = today().value_or(std::chrono::local_days(dayOf(QDate::currentDate())));
    return periodOf(localDayOf(filter().from), localDayOf(filter().to), now);
}

facts::FactQuery ProgressWindow::factQuery() const
{
    const SessionFilter& shown = filter();
    facts::FactQuery query;
    // The facts take the filter's days, operation and child. The name filter is not among them: it
    // narrows the list but not these figures.
    query.operations = shown.operation ? facts::OperationSet::only(*shown.operation) : facts::OperationSet::all();
    query.firstDay = localDayOf(shown.from);
    query.lastDay = localDayOf(shown.to);
    // A child's id is valid only for the table it comes from, so it is looked up anew each time.
    // In a table of 3 children the ids are 0, 1 and 2, and an unknown name gets 3, which belongs
    // to no session. Without a table the id is 0.
    if (!shown.child.empty()) {
        const std::shared_ptr<const MadeFactTable>& made = factTables_->table();
        const auto child = made ? made->table.childNamed(shown.child) : std::nullopt;
        // A child the table does not know has no sessions in it: none is taken.
        query.child = child.value_or(made ? static_cast<facts::ChildId>(made->table.children().size()) : 0);
    }
    return query;
}

QString ProgressWindow::whoseText() const
{
    if (!filter().child.empty()) {
        return QString::fromStdString(filter().child);
    }
    // Without a chosen child, a view that holds a single child is named after that child and not
    // called all children.
    const std::size_t children = sessions_->children().size();
    if (children == 1) {
        return QString::fromStdString(sessions_->children().front());
    }
    return tr("all %1 children together").arg(children);
}

// With ofThePeriod it names the first and last day of the period worked out, for views that
// compare periods; otherwise the filter's own days, which may be open at either end. An empty
// filter gives "every session, all operations".
QString ProgressWindow::coveringText(bool ofThePeriod) const
{
    const SessionFilter& shown = filter();
    QString days;
    if (ofThePeriod) {
        const Period covered = period();
        days = tr("%1 to %2").arg(dateText(covered.first), dateText(covered.last));
    } else if (shown.from && shown.to) {
        days = tr("the sessions from %1 to %2")
                   .arg(dateText(std::chrono::local_days(*shown.from)), dateText(std::chrono::local_days(*shown.to)));
    } else if (shown.from) {
        days = tr("the sessions from %1 on").arg(dateText(std::chrono::local_days(*shown.from)));
    } else if (shown.to) {
        days = tr("the sessions up to %1").arg(dateText(std::chrono::local_days(*shown.to)));
    } else {
        days = tr("every session");
    }
    const QString operations =
        shown.operation ? tr("%1 only").arg(operationLabel(*shown.operation).toLower()) : tr("all operations");
    return tr("%1, %2").arg(days, operations);
}

// Draws the tab in front if it is out of date. Until there is a table it shows the progress and
// leaves the mark in place, so that the call from factsMade comes back to it.
void ProgressWindow::updateViews()
{
    // A direct call does what the timer was waiting to do, so a pending run is dropped.
    viewsTimer_->stop();
    const int tab = tabs_->currentIndex();
    if (tab == SessionTab || !outOfDate_.at(static_cast<std::size_t>(tab))) {
        return;
    }
    // Holding the pointer here keeps the table alive while it is drawn, even if the maker replaces
    // it. The pointer made from it below leads to the table inside but shares the same ownership,
    // so a view that keeps it keeps the whole.
    const std::shared_ptr<const MadeFactTable> made = factTables_->table();
    if (isWorkingOutFacts() || !made) {
        // Shown as the table is made; drawn once it has been.
        switch (tab) {
        case FactsTab:
            factsView()->showWorking(factsPercent_);
            break;
        case ClassTab:
            classTableView()->showWorking(factsPercent_);
            break;
        default:
            charts()->showWorking(factsPercent_);
            break;
        }
        return;
    }
    // Only this tab's mark goes; the others stay out of date until they are shown.
    outOfDate_.at(static_cast<std::size_t>(tab)) = false;
    // The table is shared with the views, which keep it while they show it.
    const std::shared_ptr<const facts::FactTable> table(made, &made->table);
    QStringList leftOut;
    for (const std::string& file : made->leftOut) {
        leftOut << QString::fromStdString(file);
    }
    const BusyPointer busy;
    switch (tab) {
    case FactsTab:
        factsView()->showFacts({table, factQuery(), period().last, whoseText(), coveringText(false), leftOut});
        break;
    case ClassTab:
        // The class table takes the period and the operations but not the chosen child: it
        // compares the children, so they all stay in it.
        classTableView()->showTable(classTable(*table, period(), factQuery().operations), coveringText(true));
        break;
    case ChartsTab:
        charts()->showTrend({table, factQuery(), today(), whoseText(), coveringText(false)});
        break;
    default:
        break;
    }
}

void ProgressWindow::exportCsv()
{
    const QString folder = services_.dialogs.chooseExportFolder(this, services_.documentsFolder());
    if (folder.isEmpty()) {
        return;
    }
    // Collected immediately before the WorkScope begins, with no events handled between, so the
    // pointers fit the collection the worker reads.
    const std::vector<const CollectedSession*> shown = shownSessions();
    const std::string date = services_.today().toStdString();
    CsvExport written;
    {
        // Ten years of sessions take a good part of a second to write and flush: the window is served meanwhile.
        const WorkScope work(*this);
        const BusyPointer busy;
        runWhileServing([&] { written = services_.exportFiles(collection_, shown, localPath(folder), date); });
        // Someone asked for the window's deletion while it was served. It goes once the scope
        // ends, so no dialog may open on it any more.
        if (work.closedMeanwhile()) {
            return;
        }
    }
    // An empty path means that the export failed. This comes after the scope, so a reading held
    // back meanwhile can go on while the message is open.
    if (written.sessionsFile.empty()) {
        services_.dialogs.showMessage(
            this, IProgressDialogs::Icon::Warning,
            tr("The CSV files could not be written into %1: %2.")
                .arg(QDir::toNativeSeparators(folder), QString::fromStdString(written.failure)));
        return;
    }
    services_.dialogs.showMessage(this, IProgressDialogs::Icon::Information,
                                  tr("%n sessions were exported:\n%1\n%2", nullptr, static_cast<int>(shown.size()))
                                      .arg(QDir::toNativeSeparators(qtPath(written.sessionsFile)),
                                           QDir::toNativeSeparators(qtPath(written.questionsFile))));
}

// Collects what the window shows into a ReportInput, turns it into HTML here and hands only that
// text to the printer. The scope spans the whole of it, since the input points into the collection
// and the facts table.
void ProgressWindow::printReport()
{
    PrintOutcome outcome;
    {
        const WorkScope work(*this);
        // A report holds the facts: while they are still being worked out, or wait for the list to be painted before
        // they are, they are waited for.
        makeFacts();
        // The waiting may let the window handle events, which is why the question whether it was
        // closed follows at once.
        factTables_->waitForTable();
        if (work.closedMeanwhile()) {
            return;
        }
        const std::shared_ptr<const MadeFactTable> made = factTables_->table();
        ReportInput input;
        // Without a finished table, or with another in the making, the report is given none: it
        // then says so and lists the sessions alone.
        input.table = made && !factTables_->isMaking() ? &made->table : nullptr;
        input.query = factQuery();
        input.period = period();
        input.today = today();
        input.covering = tr("%1; %2").arg(whoseText(), coveringText(false));
        if (!filter().nameContains.empty()) {
            input.covering =
                tr("%1; names containing \"%2\"").arg(input.covering, QString::fromStdString(filter().nameContains));
        }
        // Today as the program has always written it in English, as the language writes a day in another.
        input.printed = inProgramLanguage() ? QLocale().toString(QDate::fromString(services_.today(), Qt::ISODate),
                                                                 QLocale::ShortFormat)
                                            : services_.today();
        input.shown = countLabel_->text();
        for (const CollectedSession* session : shownSessions()) {
            input.sessions.push_back(&session->record);
        }
        if (made) {
            for (const std::string& file : made->leftOut) {
                input.leftOut << QString::fromStdString(file);
            }
        }
        outcome = services_.printer.print(progressReportHtml(input));
        if (work.closedMeanwhile()) {
            return;
        }
    }
    // A printed report needs no message, as the paper is the answer. One saved instead tells why
    // and where, and a failure tells the reason.
    switch (outcome.kind) {
    case PrintOutcome::Kind::Printed:
        break;
    case PrintOutcome::Kind::SavedAsPdf:
        services_.dialogs.showMessage(
            this, IProgressDialogs::Icon::Information,
            tr("%1, so the report has been saved as a PDF file:\n%2").arg(outcome.notPrinted, outcome.detail));
        break;
    case PrintOutcome::Kind::Failed:
        services_.dialogs.showMessage(this, IProgressDialogs::Icon::Warning,
                                      tr("The report could not be printed.\n%1").arg(outcome.detail));
        break;
    }
}

// Finds which of the collection's files is the account's own history, as an index for profileOf
// and setProfileOf. Empty while that history has not been added.
std::optional<std::size_t> ProgressWindow::ownSource() const
{
    const std::vector<fs::path> files = collection_.files();
    for (std::size_t source = 0; source < files.size(); ++source) {
        std::error_code unknown;
        // The same file may be reached by another path, through a link for instance, which
        // equivalent recognises. With the error code it gives false instead of throwing when a
        // file is not there.
        if (files[source] == ownHistory_ || fs::equivalent(files[source], ownHistory_, unknown)) {
            return source;
        }
    }
    return std::nullopt;
}

void ProgressWindow::editChildProfile()
{
    if (ownHistory_.empty()) {
        services_.dialogs.showMessage(this, IProgressDialogs::Icon::Information,
                                      tr("There is no history of this account to set the child's name and practice "
                                         "in: there is no home folder to keep it in. The files of a class are only "
                                         "read."));
        return;
    }
    // A second request brings the open dialog forward; two of them could save different answers to
    // the same history.
    if (profileDialog_) {
        profileDialog_->raise();
        profileDialog_->activateWindow();
        return;
    }
    const std::optional<std::size_t> own = ownSource();
    // The reading under way may be that of the own history. Opened now, the dialog would show no
    // name or practice for a history that has them.
    if (!own && reading_) {
        services_.dialogs.showMessage(this, IProgressDialogs::Icon::Information,
                                      tr("The history of this account is still being read: try again in a moment."));
        return;
    }
    ChildProfileDialog::Shown shown;
    shown.historyFile = qtPath(ownHistory_);
    std::error_code unknown;
    // A history counts as there when it is in the collection or at least on the disk. In the
    // second case the dialog opens without a name or setting, as these are read from the
    // collection.
    shown.historyThere = own.has_value() || fs::exists(ownHistory_, unknown);
    shown.defaultName = services_.accountChildName();
    if (own) {
        const history::HistoryProfile& profile = collection_.profileOf(*own);
        shown.childName = QString::fromStdString(profile.childName.value_or(std::string()));
        shown.setting = facts::parsePracticeSetting(profile.practiceSetting.value_or(std::string()));
    }
    // The function handed over holds copies of both paths, so it does not depend on the window
    // when it is called.
    auto* dialog = new ChildProfileDialog(
        std::move(shown),
        [history = ownHistory_, settings = services_.settingsFile()] { return readPracticeOutlook(history, settings); },
        this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    connect(dialog, &ChildProfileDialog::saveAsked, this, &ProgressWindow::saveChildProfile);
    profileDialog_ = dialog;
    // Returns at once; the answer comes later through saveAsked. The dialog stays open during the
    // save, so that a failure leaves what was typed in place.
    dialog->open();
}

ChildProfileDialog* ProgressWindow::childProfileDialog() const
{
    return profileDialog_;
}

void ProgressWindow::saveChildProfile()
{
    // As long as another program's lock is waited for (2 s) and a busy disk besides.
    constexpr std::chrono::seconds writingLimit(10);
    if (!profileDialog_) {
        return;
    }
    // Taken before the writing starts, since the window is served during it and the dialog may be
    // closed.
    const ProfileChange change = profileDialog_->change();
    // Shared with the worker, as are copies of the change and the writing function: the wait may
    // end at the limit while the worker still writes, and locals held by reference would then be
    // gone.
    auto written = std::make_shared<ProfileWriting>();
    bool ended = false;
    {
        const WorkScope work(*this);
        const BusyPointer busy;
        ended = runWhileServing([written, change, write = services_.writeProfile] { *written = write(change); },
                                writingLimit);
        // Either may have gone while events were handled: the window by a deletion that waits for
        // the scope's end, or the dialog because the user closed it.
        if (work.closedMeanwhile() || !profileDialog_) {
            return;
        }
    }
    // ended has to be asked first. As long as the worker has not ended it may still be writing the
    // result, which must not be read then.
    if (!ended || !written->written) {
        // A worker still writing owns what it writes: only its end is not waited for.
        const QString why = ended && written->failure ? translated(*written->failure)
                            : ended                   ? QString()
                                    : tr("the history did not answer within %1 s").arg(writingLimit.count());
        services_.dialogs.showMessage(profileDialog_, IProgressDialogs::Icon::Warning,
                                      tr("The child's name and practice could not be saved: %1.").arg(why));
        return;
    }
    showOwnProfile(change);
    profileDialog_->accept();
}

// Brings a saved profile into the view without reading the file again. If the history was not in
// the collection yet, it is read like any other.
void ProgressWindow::showOwnProfile(const ProfileChange& change)
{
    const std::optional<std::size_t> own = ownSource();
    if (!own) {
        // Made by the save: read as it is now.
        openOwnHistory(ownHistory_);
        return;
    }
    // A copy is changed and put back, so what else the profile holds is kept.
    history::HistoryProfile profile = collection_.profileOf(*own);
    profile.childName = change.childName;
    // Without a practice in the change, the text of a default setting is stored, the form
    // parsePracticeSetting reads when the dialog opens next.
    profile.practiceSetting = facts::practiceSettingText(change.practice.value_or(facts::PracticeSetting{}));
    collection_.setProfileOf(*own, std::move(profile), change.childName.value_or(std::string()));
    showCollection();
}

// Marks a piece of work that uses the collection while events are handled. It is a count and not a
// flag, because a second piece can begin while the first is served: a print during an export makes
// it 2.
ProgressWindow::WorkScope::WorkScope(ProgressWindow& window) : window_(window)
{
    ++window_.working_;
}

ProgressWindow::WorkScope::~WorkScope()
{
    // Only the last scope to end does what was put off; an inner one leaves it to the outer.
    if (--window_.working_ > 0) {
        return;
    }
    // A deletion goes before a reading that was kept: a window about to go has no use for its
    // files.
    if (window_.deleteAfterWork_) {
        // Asked for from the loop the work was started in: done once control is back there.
        window_.deleteLater();
    } else if (window_.readAfterWork_) {
        // Queued, so that the result is taken in after the method that held the scope has
        // returned. Other work may have begun by then, and the check inside leaves the result to
        // the end of that work.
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
        // Answering true without passing the event on uses up this request for deletion. The flag
        // makes the last WorkScope ask for it again, so the window is still deleted, only later.
        deleteAfterWork_ = true;
        return true;
    }
    return QMainWindow::event(event);
}

} // namespace quorbel::progress
