/*
 * Copies the sessions of SQLite history files into one vector and shows them in a sortable table
 * that can be filtered by name. The window moves that vector into the model, puts the filter
 * between model and view, and hands the typed text to the filter. The model answers each cell
 * twice: as text for display, and under Qt::UserRole as a value to sort by. The column enum ties
 * model, headers, filter and initial sort together. Everything is read before the window is built,
 * and nothing is read again afterwards.
 */
#include "LeanSessionTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

#include <sqlite3.h>

#include <array>
#include <unordered_map>

namespace quorbel::bench {

using namespace Qt::StringLiterals;

namespace {

// Copies the text, because SQLite's buffer lasts only until the next step or finalize. A NULL
// column gives a null pointer and zero bytes, hence an empty string.
QString textOf(sqlite3_stmt* row, int column)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(row, column)),
                             sqlite3_column_bytes(row, column));
}

void readFile(const QString& file, std::vector<LeanSession>& sessions)
{
    sqlite3* database = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &database, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        // A failed open can still leave a handle that must be released; closing a null one does
        // nothing.
        sqlite3_close(database);
        return;
    }
    // The child is known only by the folder that holds the file: Anna/history.sqlite gives "Anna".
    const QString child = QFileInfo(file).dir().dirName();
    sqlite3_stmt* rows = nullptr;
    // The open does not yet look at the content, so a file that is no database, or lacks this
    // table, fails here. The statement then stays null and the loop below is skipped. The numbers
    // in that loop follow the order of the columns in this SELECT.
    sqlite3_prepare_v2(database,
                       "SELECT id, started_at, smallest, largest, operations, outcome, name, question_count, "
                       "right_first_try, percentage, grade, elapsed_ms FROM sessions",
                       -1, &rows, nullptr);
    // Holds positions rather than pointers, since the vector may move its elements as it grows.
    // The map is made anew for each file because ids may repeat between files.
    std::unordered_map<sqlite3_int64, std::size_t> byId;
    while (rows != nullptr && sqlite3_step(rows) == SQLITE_ROW) {
        LeanSession session;
        session.startedAt = sqlite3_column_int64(rows, 1);
        session.child = child;
        session.smallest = sqlite3_column_int(rows, 2);
        session.largest = sqlite3_column_int(rows, 3);
        session.operations = sqlite3_column_int(rows, 4);
        session.outcome = textOf(rows, 5);
        session.name = textOf(rows, 6);
        session.questionCount = sqlite3_column_int(rows, 7);
        session.rightFirstTry = sqlite3_column_int(rows, 8);
        session.percentage = textOf(rows, 9);
        session.grade = textOf(rows, 10);
        session.elapsedMs = sqlite3_column_int64(rows, 11);
        // Must come before push_back: the size at this point is the index the new session is about
        // to get.
        byId.emplace(sqlite3_column_int64(rows, 0), sessions.size());
        sessions.push_back(std::move(session));
    }
    sqlite3_finalize(rows);
    sqlite3_stmt* counts = nullptr;
    // A question counts as answered if it has a first pick, was passed or has a next time; five
    // questions with three picked and one only passed give 4. total() skips NULLs and gives 0
    // where sum() would give NULL. A session without question rows gets no group and keeps its
    // zeros.
    sqlite3_prepare_v2(database,
                       "SELECT session_id, count(*), total(first_pick_ms IS NOT NULL OR passed = 1 OR next_ms IS NOT "
                       "NULL), total(first_pick_right) FROM questions WHERE session_id IN (SELECT id FROM sessions "
                       "WHERE outcome <> 'finished') GROUP BY session_id",
                       -1, &counts, nullptr);
    while (counts != nullptr && sqlite3_step(counts) == SQLITE_ROW) {
        // The two queries share no transaction, so a session written in between may be missing
        // from the map.
        if (const auto found = byId.find(sqlite3_column_int64(counts, 0)); found != byId.end()) {
            LeanSession& session = sessions[found->second];
            session.recorded = sqlite3_column_int(counts, 1);
            session.answered = sqlite3_column_int(counts, 2);
            session.right = sqlite3_column_int(counts, 3);
        }
    }
    sqlite3_finalize(counts);
    sqlite3_close(database);
}

// The order is that of the columns on screen, and headerData lists its titles in the same order.
// Columns stays last, as it serves as their count.
enum Column { Started, Child, Name, Operations, Range, Questions, Right, Percentage, Grade, Time, Outcome, Columns };

QString signsOf(int mask)
{
    static constexpr std::array<char16_t, 4> signs{u'+', u'\u2212', u'\u00d7', u'\u00f7'};
    QString text;
    for (int i = 0; i < 4; ++i) {
        // Bit i selects sign i: a mask of 5 has bits 0 and 2 and gives "+ ×". No bits give an
        // empty text, and higher bits are ignored.
        if ((mask & (1 << i)) != 0) {
            text += (text.isEmpty() ? u""_s : u" "_s) + QChar(signs[static_cast<std::size_t>(i)]);
        }
    }
    return text;
}

} // namespace

// Files are read one after another while the caller waits. A file listed twice adds its sessions
// twice.
std::vector<LeanSession> readLeanSessions(const QStringList& files)
{
    std::vector<LeanSession> sessions;
    for (const QString& file : files) {
        readFile(file, sessions);
    }
    return sessions;
}

LeanSessionModel::LeanSessionModel(std::vector<LeanSession> sessions, QObject* parent)
    : QAbstractTableModel(parent), sessions_(std::move(sessions))
{
}

int LeanSessionModel::rowCount(const QModelIndex& parent) const
{
    // A table's cells have no children, so any valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(sessions_.size());
}

int LeanSessionModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Columns;
}

// Columns without a case in the first switch leave it and reach the second, so they sort by their
// shown text.
QVariant LeanSessionModel::data(const QModelIndex& index, int role) const
{
    const LeanSession& s = sessions_[static_cast<std::size_t>(index.row())];
    const bool finished = s.outcome == u"finished"_s;
    if (role == Qt::UserRole) {
        switch (index.column()) {
        case Started:
            return s.startedAt;
        case Questions:
            return finished ? s.questionCount : s.answered;
        case Right:
            return finished ? s.rightFirstTry : s.right;
        // The divisor of at least 1 covers a finished session with no questions, which gives 0. A
        // session with nothing answered gets -1 and so sorts below a true 0 %.
        case Percentage:
            return finished ? 100.0 * s.rightFirstTry / std::max(1, s.questionCount)
                            : (s.answered > 0 ? 100.0 * s.right / s.answered : -1.0);
        case Time:
            return s.elapsedMs;
        case Range:
            // Orders by the largest number, then the smallest: 1 to 28 gives 2800001, after 5 to
            // 12 with 1200005. This holds while the smallest is between 0 and 99999; the LL keeps
            // the product from overflowing an int.
            return s.largest * 100000LL + s.smallest;
        default:
            break;
        }
    } else if (role != Qt::DisplayRole) {
        return {};
    }
    switch (index.column()) {
    case Started:
        return QDateTime::fromMSecsSinceEpoch(s.startedAt).toString(u"yyyy-MM-dd HH:mm"_s);
    case Child:
        return s.child;
    case Name:
        return s.name;
    case Operations:
        return signsOf(s.operations);
    case Range:
        return u"%1 to %2"_s.arg(s.smallest).arg(s.largest);
    case Questions:
        return finished ? s.questionCount : s.answered;
    case Right:
        return finished ? s.rightFirstTry : s.right;
    case Percentage:
        // Finished sessions show the stored text; for the others it is worked out from the
        // answered questions, so 2 right of 3 gives "66.67%".
        return finished ? s.percentage
                        : (s.answered > 0 ? u"%1%"_s.arg(100.0 * s.right / s.answered, 0, 'f', 2) : QString());
    case Grade:
        return s.grade;
    case Time: {
        // Part seconds are dropped: 3725900 ms becomes 3725 s, shown as 01:02:05.
        const qint64 seconds = s.elapsedMs / 1000;
        return finished ? u"%1:%2:%3"_s.arg(seconds / 3600, 2, 10, QChar(u'0'))
                              .arg(seconds / 60 % 60, 2, 10, QChar(u'0'))
                              .arg(seconds % 60, 2, 10, QChar(u'0'))
                        : QString();
    }
    case Outcome:
        // Any outcome other than these two, an empty one included, reads as unfinished.
        return finished ? u"finished"_s : s.outcome == u"left"_s ? u"left early"_s : u"unfinished"_s;
    default:
        return {};
    }
}

QVariant LeanSessionModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const std::array<QString, Columns> names{
        u"Started"_s,          u"Child"_s,      u"Name"_s,  u"Operations"_s, u"Numbers"_s, u"Questions"_s,
        u"Right first time"_s, u"Percentage"_s, u"Grade"_s, u"Time"_s,       u"Outcome"_s};
    // The bounds check guards the array access; row headers and other roles go to the base class.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < Columns) {
        return names[static_cast<std::size_t>(section)];
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

void LeanNameFilter::setName(const QString& name)
{
    name_ = name;
    // Has to follow the assignment, as the rows are tested against name_ again. The sort order is
    // left as it is.
    invalidateRowsFilter();
}

bool LeanNameFilter::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    // An empty name lets every row through; otherwise the shown name must contain the text, in
    // upper or lower case.
    return name_.isEmpty() ||
           sourceModel()->index(sourceRow, Name).data().toString().contains(name_, Qt::CaseInsensitive);
}

LeanSessionWindow::LeanSessionWindow(std::vector<LeanSession> sessions)
{
    setWindowTitle(u"Quorbel Progress"_s);
    const QRect room = screen()->availableGeometry();
    // Keeps the window within the screen: with 1024 by 768 available it becomes 1012 by 720.
    resize(QSize(1100, 720).boundedTo(room.size() - QSize(12, 48)));
    auto* model = new LeanSessionModel(std::move(sessions), this);
    filter_ = new LeanNameFilter(this);
    filter_->setSourceModel(model);
    // Without this role the proxy would sort by the shown text, putting "100.00%" before "9.00%".
    filter_->setSortRole(Qt::UserRole);

    // The same content as the progress window's: its tool bar, its filter's controls, the table, the tabs with an
    // empty table of a session's questions, the status line.
    QToolBar* tools = addToolBar(u"Actions"_s);
    tools->setMovable(false);
    tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tools->addAction(style()->standardIcon(QStyle::SP_DialogOpenButton), u"Open class files…"_s);
    tools->addAction(style()->standardIcon(QStyle::SP_DirOpenIcon), u"Open class folder…"_s);
    tools->addAction(style()->standardIcon(QStyle::SP_DialogSaveButton), u"Export CSV…"_s);
    tools->addAction(style()->standardIcon(QStyle::SP_FileDialogDetailedView), u"Print report…"_s);

    // Made without a parent; setCentralWidget below takes ownership, and the layouts adopt the
    // widgets put into them.
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    auto* bar = new QHBoxLayout;
    name_ = new QLineEdit;
    name_->setPlaceholderText(u"Name contains"_s);
    bar->addWidget(new QLabel(u"Name:"_s));
    bar->addWidget(name_, 2);
    bar->addWidget(new QCheckBox(u"From"_s));
    bar->addWidget(new QDateEdit(QDate::currentDate().addMonths(-1)));
    bar->addWidget(new QCheckBox(u"to"_s));
    bar->addWidget(new QDateEdit(QDate::currentDate()));
    auto* operations = new QComboBox;
    operations->addItems({u"All operations"_s, u"Addition"_s, u"Subtraction"_s, u"Multiplication"_s, u"Division"_s});
    bar->addWidget(operations);
    bar->addStretch(1);
    layout->addLayout(bar);

    table_ = new QTableView;
    table_->setObjectName(u"sessionsTable"_s);
    table_->setModel(filter_);
    table_->setSortingEnabled(true);
    // Newest sessions first, compared by the raw start time.
    table_->sortByColumn(Started, Qt::DescendingOrder);
    table_->verticalHeader()->hide();
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->horizontalHeader()->setStretchLastSection(true);
    auto* questions = new QWidget;
    auto* questionsLayout = new QVBoxLayout(questions);
    questionsLayout->addWidget(new QLabel(u"Choose a session above to see its questions."_s));
    questionsLayout->addWidget(new QTableView);
    auto* tabs = new QTabWidget;
    tabs->addTab(questions, u"Session"_s);
    for (const QString& title : {u"Facts"_s, u"Class"_s, u"Progress"_s}) {
        tabs->addTab(new QWidget, title);
    }
    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->addWidget(table_);
    splitter->addWidget(tabs);
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 3);
    layout->addWidget(splitter, 1);
    setCentralWidget(central);
    // Counts the model's rows, not the filter's, so the number stays the same while a name is
    // typed.
    statusBar()->addWidget(new QLabel(u"%1 sessions"_s.arg(model->rowCount())));
    // Filters again at each change of the text, on the user-interface thread.
    connect(name_, &QLineEdit::textChanged, filter_, &LeanNameFilter::setName);
}

} // namespace quorbel::bench
