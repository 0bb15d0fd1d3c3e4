/*
 * Presents a ClassTable to Qt's views as a flat table with one row a child and a last row for the
 * class. showTable swaps in a whole new table, and data() then answers each cell by role: a raw
 * value for sorting, a text for display. The proxy asks for classRowRole to keep the class's row
 * at the end and leaves other comparisons to Qt, which reads the proxy's own sort role; whoever
 * sets the proxy up has to set that to sortRole, or the displayed texts are compared.
 */
#include "progress/ClassTableModel.h"

#include "progress/FactTexts.h"

#include <QLocale>

#include <cmath>

namespace quorbel::progress {

using namespace Qt::StringLiterals;

// Rounds to the nearest minute before splitting into hours, so 59.5 minutes (3570000 ms) become 60
// and read "1 h 00 min", not "60 min". Less than half a minute reads "0 min".
QString practisedText(std::int64_t ms)
{
    const std::int64_t minutes = (ms + 30000) / 60000;
    if (minutes < 60) {
        return ClassTableModel::tr("%1 min").arg(minutes);
    }
    return ClassTableModel::tr("%1 h %2 min").arg(minutes / 60).arg(minutes % 60, 2, 10, QChar(u'0'));
}

// Keeps the order of the facts given; no facts give an empty text.
QString needingText(const std::vector<NeedingFact>& facts, bool ofTheClass)
{
    QStringList texts;
    for (const NeedingFact& fact : facts) {
        const facts::Fact& which = fact.fact;
        if (!ofTheClass) {
            texts << ClassTableModel::tr("%1 (%2)").arg(factName(which), missedText(fact.misses, fact.asked));
        } else if (fact.children == 1) {
            texts << ClassTableModel::tr("%1 (one child)").arg(factName(which));
        } else {
            texts << ClassTableModel::tr("%1 (%2 children)").arg(factName(which)).arg(fact.children);
        }
    }
    return texts.join(ClassTableModel::tr(", "));
}

ClassTableModel::ClassTableModel(QObject* parent) : QAbstractTableModel(parent)
{
}

// table_ may change only between these two calls: the reset tells the views to drop their indexes,
// which may point to rows the new table lacks.
void ClassTableModel::showTable(ClassTable table)
{
    beginResetModel();
    table_ = std::move(table);
    endResetModel();
}

// Any row that is not a child's gives the class's row, a negative one too, since it turns into a
// huge unsigned number.
const ClassRow& ClassTableModel::rowAt(int row) const
{
    const auto at = static_cast<std::size_t>(row);
    return at < table_.children.size() ? table_.children[at] : table_.together;
}

QString ClassTableModel::childAt(int row) const
{
    const auto at = static_cast<std::size_t>(row);
    return at < table_.children.size() ? QString::fromStdString(table_.children[at].child) : QString();
}

// The cells have no children, hence 0 under a valid parent. The class's row is there even without
// children: 20 children give 21 rows, with the class at row 20.
int ClassTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(table_.children.size()) + 1;
}

int ClassTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ClassTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const bool ofTheClass = static_cast<std::size_t>(index.row()) >= table_.children.size();
    const ClassRow& row = rowAt(index.row());
    const auto percent = row.percent();
    const auto change = row.change();
    if (role == classRowRole) {
        return ofTheClass;
    }
    if (role == sortRole) {
        switch (index.column()) {
        case Child:
            return QString::fromStdString(row.child);
        case Sessions:
            return row.sessions;
        case Questions:
            return row.questions();
        case FirstPick:
            // Missing values get a number below any real one: a share is never under 0, and a
            // change in percentage points never under -100.
            return percent.value_or(-1.0);
        case Change:
            return change.value_or(-1000.0);
        case Practised:
            return static_cast<qlonglong>(row.practisedMs);
        case NeedsPractice:
            return static_cast<int>(row.needingPractice.size());
        default:
            return {};
        }
    }
    if (role == Qt::TextAlignmentRole) {
        // Relies on the columns from Sessions to Practised standing side by side in the enum; a
        // text column put between them would be aligned as a number.
        return index.column() >= Sessions && index.column() <= Practised ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                                                         : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    }
    if (role == Qt::FontRole && ofTheClass) {
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    if (role == Qt::ToolTipRole && index.column() == NeedsPractice && !row.needingPractice.empty()) {
        return needingText(row.needingPractice, ofTheClass);
    }
    // The tip takes both shares without checking them, resting on change() having a value only
    // when both periods have a share.
    if (role == Qt::ToolTipRole && index.column() == Change && change) {
        return tr("%1 in these days against %2 in the %3 days before")
            .arg(percentText(*percent), percentText(*row.shareBefore.percent()))
            .arg(table_.before.days());
    }
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) {
        return {};
    }
    switch (index.column()) {
    case Child:
        return ofTheClass ? tr("The class together") : QString::fromStdString(row.child);
    case Sessions:
        return row.sessions;
    case Questions:
        return row.questions();
    case FirstPick:
        return percent ? percentText(*percent) : QString();
    case Change:
        if (!change) {
            return QString();
        }
        {
            // The sign is judged after rounding, so a change of 0.4 reads "same". Only the plus is
            // added by hand: -2.6 becomes -3 and brings its own minus.
            const long points = std::lround(*change);
            const QString number = QLocale().toString(static_cast<qlonglong>(points));
            return points == 0 ? tr("same") : points > 0 ? tr("+%1 points").arg(number) : tr("%1 points").arg(number);
        }
    case Practised:
        return row.practisedMs > 0 ? practisedText(row.practisedMs) : QString();
    case NeedsPractice:
        return needingText(row.needingPractice, ofTheClass);
    default:
        return {};
    }
}

QVariant ClassTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    const bool tip = role == Qt::ToolTipRole;
    switch (section) {
    case Child:
        return tr("Child");
    case Sessions:
        return tip ? tr("Sessions in these days that answered a question") : tr("Sessions");
    case Questions:
        return tip ? tr("Questions answered in these days") : tr("Questions");
    case FirstPick:
        return tip ? tr("The share of the questions answered right at the first pick") : tr("Right at the first pick");
    case Change:
        return tip ? tr("Against the days of the same length just before, in percentage points") : tr("Change");
    case Practised:
        return tr("Time practised");
    case NeedsPractice:
        return tip ? tr("The facts that need practice most: missed most often, then most recently")
                   : tr("Needs practice most");
    default:
        return {};
    }
}

bool ClassTableProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // The class's row stays last whichever way the children's rows are sorted.
    const bool leftClass = left.data(ClassTableModel::classRowRole).toBool();
    const bool rightClass = right.data(ClassTableModel::classRowRole).toBool();
    if (leftClass != rightClass) {
        // Qt puts the smaller row first when ascending and last when descending. So the class has
        // to count as the larger one in the first case and as the smaller one in the second.
        return sortOrder() == Qt::AscendingOrder ? rightClass : leftClass;
    }
    return QSortFilterProxyModel::lessThan(left, right);
}

} // namespace quorbel::progress
