#include "progress/SessionTableModel.h"

#include "history/LocalTime.h"
#include "progress/logic/HistoryCsv.h"

namespace quorbel::progress {

using namespace Qt::StringLiterals;
using history::SessionOutcome;
using history::SessionRecord;

namespace {

QString elapsedText(std::int64_t ms)
{
    const std::int64_t seconds = ms / 1000;
    return u"%1:%2:%3"_s.arg(seconds / 3600, 2, 10, QChar(u'0'))
        .arg(seconds / 60 % 60, 2, 10, QChar(u'0'))
        .arg(seconds % 60, 2, 10, QChar(u'0'));
}

QString operationSigns(const OperationFlags& operations)
{
    static constexpr std::array<char16_t, 4> signs{u'+', u'\u2212', u'\u00d7', u'\u00f7'};
    QString text;
    for (const Operation operation : history::allOperations) {
        if (operations.isSelected(operation)) {
            text += (text.isEmpty() ? u""_s : u" "_s) + QChar(signs.at(static_cast<std::size_t>(operation) - 1));
        }
    }
    return text;
}

QString outcomeText(SessionOutcome outcome)
{
    switch (outcome) {
    case SessionOutcome::Finished:
        return u"finished"_s;
    case SessionOutcome::Left:
        return u"left early"_s;
    case SessionOutcome::Running:
        return u"unfinished"_s;
    }
    return {};
}

// The percentage a session shows: at its results; before them, of the questions it asked.
double percentageOf(const SessionRecord& session)
{
    if (session.outcome == SessionOutcome::Finished && session.questionCount > 0) {
        return 100.0 * session.rightFirstTry / session.questionCount;
    }
    int asked = 0;
    int right = 0;
    for (const history::OperationTally& tally : session.tallies) {
        asked += tally.asked;
        right += tally.firstPickRight;
    }
    return asked > 0 ? 100.0 * right / asked : 0.0;
}

int rightFirstTryOf(const SessionRecord& session)
{
    if (session.outcome == SessionOutcome::Finished) {
        return session.rightFirstTry;
    }
    int right = 0;
    for (const history::OperationTally& tally : session.tallies) {
        right += tally.firstPickRight;
    }
    return right;
}

} // namespace

SessionTableModel::SessionTableModel(QObject* parent) : QAbstractTableModel(parent)
{
}

void SessionTableModel::showSessions(const HistoryCollection& collection)
{
    beginResetModel();
    sessions_.clear();
    startDates_.clear();
    startTexts_.clear();
    for (const CollectedSession& session : collection.sessions()) {
        sessions_.push_back(&session);
        const history::LocalDateTime start = history::toLocal(session.record.startedAt);
        startDates_.push_back(start.date());
        startTexts_.push_back(QString::fromStdString(history::dateAndMinute(start)));
    }
    endResetModel();
}

bool SessionTableModel::accepts(int row, const SessionFilter& filter) const
{
    const auto at = static_cast<std::size_t>(row);
    return filter.accepts(sessions_.at(at)->record, startDates_.at(at));
}

int SessionTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(sessions_.size());
}

int SessionTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SessionTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const SessionRecord& session = sessions_[static_cast<std::size_t>(index.row())]->record;
    switch (role) {
    case Qt::DisplayRole:
        return display(session, index.row(), index.column());
    case sortRole: {
        // Numbers and times by their value, the other columns by their text.
        const QVariant value = sortValue(session, index.column());
        return value.isValid() ? value : display(session, index.row(), index.column());
    }
    case Qt::TextAlignmentRole:
        return index.column() >= Questions && index.column() <= Time ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                                                     : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::ToolTipRole:
        return index.column() == Operations ? QVariant(QString::fromStdString(operationsText(session.operations)))
                                            : QVariant();
    default:
        return {};
    }
}

QVariant SessionTableModel::display(const SessionRecord& session, int row, int column) const
{
    const bool finished = session.outcome == SessionOutcome::Finished;
    switch (column) {
    case Started:
        return startTexts_[static_cast<std::size_t>(row)];
    case Name:
        return QString::fromStdString(session.name);
    case Operations:
        return operationSigns(session.operations);
    case Range:
        return u"%1 to %2"_s.arg(session.settings.smallest).arg(session.settings.largest);
    case Questions:
        return finished ? session.questionCount : session.questionsRecorded;
    case RightFirstTry:
        return rightFirstTryOf(session);
    case Percentage:
        return finished ? QString::fromStdString(session.percentage) : u"%1%"_s.arg(percentageOf(session), 0, 'f', 2);
    case Grade:
        return QString::fromStdString(session.grade);
    case Time:
        return finished ? elapsedText(session.elapsedMs) : QString();
    case Outcome:
        return outcomeText(session.outcome);
    default:
        return {};
    }
}

QVariant SessionTableModel::sortValue(const SessionRecord& session, int column) const
{
    switch (column) {
    case Started:
        return static_cast<qlonglong>(session.startedAt);
    case Questions:
        return session.outcome == SessionOutcome::Finished ? session.questionCount : session.questionsRecorded;
    case RightFirstTry:
        return rightFirstTryOf(session);
    case Percentage:
        return percentageOf(session);
    case Time:
        return static_cast<qlonglong>(session.elapsedMs);
    case Range:
        return session.settings.largest * 100000LL + session.settings.smallest;
    default:
        return {};
    }
}

QVariant SessionTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    switch (section) {
    case Started:
        return u"Started"_s;
    case Name:
        return u"Name"_s;
    case Operations:
        return u"Operations"_s;
    case Range:
        return u"Numbers"_s;
    case Questions:
        return u"Questions"_s;
    case RightFirstTry:
        return u"Right first time"_s;
    case Percentage:
        return u"Percentage"_s;
    case Grade:
        return u"Grade"_s;
    case Time:
        return u"Time"_s;
    case Outcome:
        return u"Outcome"_s;
    default:
        return {};
    }
}

} // namespace quorbel::progress
