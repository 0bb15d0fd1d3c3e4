/*
 * Turns the questions of a session into the text, marks and colours of a read-only table.
 * showQuestions replaces the whole list; after that data works out each cell from the stored
 * records whenever a view asks, so no text is kept. The red background and the cross or tick in
 * the result column both come from isMistake, which keeps them in agreement, while markOf supplies
 * the words beside the mark.
 */
#include "progress/QuestionTableModel.h"

#include "progress/FactTexts.h"
#include "progress/ProgressLanguage.h"

#include <QBrush>
#include <QColor>

namespace quorbel::progress {

using namespace Qt::StringLiterals;
using history::QuestionRecord;

namespace {

// Positions count from 1, so 1 gives A and 3 gives C ('A' + 3 - 1); the range is not checked here.
QChar letter(int position)
{
    return QChar(u'A' + position - 1);
}

QString seconds(std::int64_t ms)
{
    return secondsText(ms);
}

QString offeredText(const QuestionRecord& question)
{
    QStringList answers;
    for (int position = 1; position <= 4; ++position) {
        // Positions run from 1 to 4 but the stored answers from 0 to 3, hence the step down by
        // one.
        answers << u"%1 %2"_s.arg(letter(position)).arg(question.offered.at(static_cast<std::size_t>(position - 1)));
    }
    return answers.join(u"   "_s);
}

QString picksText(const QuestionRecord& question)
{
    QStringList picks;
    for (const history::PickRecord& pick : question.picks) {
        //: A pick: its letter, its answer, a mark for right or wrong, and the time it took.
        picks << QuestionTableModel::tr("%1 %2 %3 after %4")
                     .arg(letter(pick.position))
                     .arg(pick.value)
                     .arg(pick.right ? u"\u2713"_s : u"\u2717"_s)
                     .arg(seconds(pick.msSinceShown));
    }
    return picks.join(QuestionTableModel::tr(", "));
}

} // namespace

QuestionTableModel::QuestionTableModel(QObject* parent) : QAbstractTableModel(parent)
{
}

// The swap stands between the reset calls so that views drop their old indexes and read the row
// count anew.
void QuestionTableModel::showQuestions(std::vector<QuestionRecord> questions)
{
    beginResetModel();
    questions_ = std::move(questions);
    endResetModel();
}

QString QuestionTableModel::markOf(const QuestionRecord& question)
{
    // Whether the question was passed counts only when there is no pick; with one or more, the
    // first pick alone decides.
    if (question.picks.empty()) {
        return question.passed ? tr("passed") : tr("no pick");
    }
    return question.firstPickRight() ? tr("right") : tr("wrong first");
}

bool QuestionTableModel::isMistake(const QuestionRecord& question)
{
    return !question.firstPickRight();
}

int QuestionTableModel::rowCount(const QModelIndex& parent) const
{
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(questions_.size());
}

int QuestionTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant QuestionTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const QuestionRecord& question = questions_[static_cast<std::size_t>(index.row())];
    if (role == Qt::BackgroundRole) {
        // An empty value leaves the view's own background in place.
        return isMistake(question) ? QVariant(QBrush(QColor(0xfd, 0xe2, 0xe1))) : QVariant();
    }
    // The tooltip keeps the sentence as it was stored, whereas the cell's simplified() folds line
    // breaks and runs of spaces into single spaces.
    if (role == Qt::ToolTipRole && index.column() == Question) {
        return QString::fromStdString(question.sentence);
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    switch (index.column()) {
    case Number:
        return question.number;
    case Mark:
        return (isMistake(question) ? u"\u2717 "_s : u"\u2713 "_s) + markOf(question);
    case Question:
        return QString::fromStdString(question.sentence).simplified();
    case Operation:
        return operationWord(question.operation);
    case RightAnswer:
        // An answer of 42 at position 3 reads "42 (C)".
        return u"%1 (%2)"_s.arg(question.correctAnswer).arg(letter(question.correctPosition));
    case Offered:
        return offeredText(question);
    case Picks:
        return picksText(question);
    case NextAfter:
        // The time is optional: the cell stays blank without one, while a stored zero is still
        // shown as a time.
        return question.nextChosenMs ? seconds(*question.nextChosenMs) : QString();
    default:
        return {};
    }
}

QVariant QuestionTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        // Row headers fall to the base class, which numbers them from 1 by their place in the
        // table, not by the question's own number.
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    switch (section) {
    case Number:
        //: The column of the questions' numbers.
        return tr("#");
    case Mark:
        return tr("Result");
    case Question:
        return tr("Question");
    case Operation:
        return tr("Operation");
    case RightAnswer:
        return tr("Right answer");
    case Offered:
        return tr("Offered");
    case Picks:
        return tr("Picks");
    case NextAfter:
        return tr("Next after");
    default:
        return {};
    }
}

} // namespace quorbel::progress
