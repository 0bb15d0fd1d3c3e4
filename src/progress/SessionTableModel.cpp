/*
 * Presents a collection's sessions as table rows, and answers the questions a filtering and
 * sorting proxy asks about them. showSessions() builds the rows, each a pointer to its session
 * plus the places of its child and name in lists of distinct texts. accepts() and lessThan() then
 * work from days, name matches and sort ranks that are computed when first needed and kept until
 * the next showSessions(). Numeric columns are compared by numberOf(), text columns by rank, and
 * cells get their words from textOf(). Sessions that did not finish are counted from their tallies
 * instead of their stored results.
 */
#include "progress/SessionTableModel.h"

#include "history/LocalTime.h"
#include "progress/FactTexts.h"
#include "progress/ProgressLanguage.h"

#include <QCollator>
#include <QHash>

#include <algorithm>
#include <numeric>
#include <unordered_map>

namespace quorbel::progress {

using namespace Qt::StringLiterals;
using history::SessionOutcome;
using history::SessionRecord;

namespace {

QString elapsedText(std::int64_t ms)
{
    // Parts of a second are cut off: 3725999 ms is 3725 s, shown as 01:02:05. Two digits are a
    // minimum, so 100 hours show as 100:00:00.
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
            // The operation's value less one picks its sign, so values 1 and 3 give "+ ×". The
            // order of signs must follow the enum; a value outside it makes at() throw.
            text += (text.isEmpty() ? u""_s : u" "_s) + QChar(signs.at(static_cast<std::size_t>(operation) - 1));
        }
    }
    return text;
}

QString outcomeText(SessionOutcome outcome)
{
    switch (outcome) {
    case SessionOutcome::Finished:
        return SessionTableModel::tr("finished");
    case SessionOutcome::Left:
        return SessionTableModel::tr("left early");
    case SessionOutcome::Running:
        return SessionTableModel::tr("unfinished");
    }
    return {};
}

bool finished(const SessionRecord& session)
{
    return session.outcome == SessionOutcome::Finished;
}

// A session without results, as far as it went: its questions answered, and those right at the first pick.
struct SoFar {
    int answered = 0;
    int right = 0;
};

SoFar soFar(const SessionRecord& session)
{
    SoFar counted;
    // Tallies of 5 answered with 4 right and 3 answered with 1 right add up to 8 and 5.
    for (const history::OperationTally& tally : session.tallies) {
        counted.answered += tally.answered;
        counted.right += tally.firstPickRight;
    }
    return counted;
}

// The questions asked; of a session without results, those on the screen until it ended, answered or not.
int questionsOf(const SessionRecord& session)
{
    return finished(session) ? session.questionCount : session.questionsRecorded;
}

int rightFirstTryOf(const SessionRecord& session)
{
    return finished(session) ? session.rightFirstTry : soFar(session).right;
}

// In percent; below 0 for a session that answered nothing, which has no percentage.
double percentageOf(const SessionRecord& session)
{
    // A finished session is measured against all its questions: 18 right of 20 is 90, and no
    // questions at all count as 0. An unfinished one is measured against those answered, so 5
    // right of 8 is 62.5 even if a ninth was on the screen. The -1 for nothing answered sorts
    // below a true 0 and makes textOf() leave the cell empty.
    if (finished(session)) {
        return session.questionCount > 0 ? 100.0 * session.rightFirstTry / session.questionCount : 0.0;
    }
    const SoFar counted = soFar(session);
    return counted.answered > 0 ? 100.0 * counted.right / counted.answered : -1.0;
}

std::uint32_t placeOf(const std::string& text, std::vector<std::string>& distinct,
                      std::unordered_map<std::string, std::uint32_t>& places)
{
    // A new text gets the list's present size as its place and is then appended, so the place is
    // its index: "a", "b", "a" give 0, 1, 0 and a list of two. The map and the list must be filled
    // together, or the places point at the wrong texts.
    const auto [found, added] = places.try_emplace(text, static_cast<std::uint32_t>(distinct.size()));
    if (added) {
        distinct.push_back(text);
    }
    return found->second;
}

// Each text's place in the order the user's language sorts them (equal texts one place).
std::vector<std::uint32_t> ranksOfTexts(const std::vector<QString>& texts)
{
    QCollator collator;
    // The indices are sorted and not the texts, so each rank can be written back to where its text
    // stands.
    std::vector<std::uint32_t> order(texts.size());
    std::iota(order.begin(), order.end(), 0u);
    std::sort(order.begin(), order.end(),
              [&](std::uint32_t a, std::uint32_t b) { return collator.compare(texts[a], texts[b]) < 0; });
    std::vector<std::uint32_t> ranks(texts.size());
    std::uint32_t rank = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        // The rank rises only where neighbours differ for the collator. Texts "b", "a", "b" are
        // ordered as 1, 0, 2 or 2 before 0, and either way get the ranks 1, 0, 1.
        if (i > 0 && collator.compare(texts[order[i - 1]], texts[order[i]]) != 0) {
            ++rank;
        }
        ranks[order[i]] = rank;
    }
    return ranks;
}

bool isTextColumn(int column)
{
    // A column listed here is sorted by ranksOf(); another needs a case in numberOf(), whose
    // default makes all rows equal and so leaves the column unsorted.
    switch (column) {
    case SessionTableModel::Child:
    case SessionTableModel::Name:
    case SessionTableModel::Operations:
    case SessionTableModel::Grade:
    case SessionTableModel::Outcome:
        return true;
    default:
        return false;
    }
}

} // namespace

SessionTableModel::SessionTableModel(QObject* parent) : QAbstractTableModel(parent)
{
}

void SessionTableModel::showSessions(const HistoryCollection& collection)
{
    beginResetModel();
    rows_.clear();
    children_.clear();
    names_.clear();
    // The ranks and the days count as valid when they are as many as the rows. Without clearing, a
    // new collection with the same number of sessions would be sorted and filtered by the old
    // one's values.
    for (auto& ranks : ranks_) {
        ranks.clear();
    }
    days_.clear();
    namesHoldingIt_.clear();
    namesFoldedFor_.clear();
    std::unordered_map<std::string, std::uint32_t> childPlaces;
    std::unordered_map<std::string, std::uint32_t> namePlaces;
    rows_.reserve(collection.sessions().size());
    for (const CollectedSession& session : collection.sessions()) {
        // The row points into the collection, which must therefore outlive the rows and keep its
        // sessions in place until the next showSessions().
        rows_.push_back({&session, placeOf(session.child, children_, childPlaces),
                         placeOf(session.record.name, names_, namePlaces)});
    }
    endResetModel();
}

std::vector<std::string> SessionTableModel::children() const
{
    // A copy is sorted because the rows refer to children_ by index; sorting that list itself
    // would give sessions to the wrong child. The order is that of std::string, not of the user's
    // language.
    std::vector<std::string> sorted = children_;
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

std::chrono::year_month_day SessionTableModel::dayOf(int row) const
{
    // The first question about a day converts all the rows at once, and later ones only look up.
    // The day is the local one on which the session started. The row is not checked here;
    // accepts() has done so with at().
    if (days_.size() != rows_.size()) {
        days_.clear();
        days_.reserve(rows_.size());
        for (const Row& each : rows_) {
            days_.push_back(history::toLocal(each.session->record.startedAt).date());
        }
    }
    return days_[static_cast<std::size_t>(row)];
}

bool SessionTableModel::accepts(int row, const SessionFilter& filter) const
{
    const Row& at = rows_.at(static_cast<std::size_t>(row));
    if (!filter.takesOperations(at.session->record.operations) || !filter.takesChild(children_[at.child])) {
        return false;
    }
    // The days are asked for only when the filter limits them, so that other filters do not cause
    // the start times to be converted.
    if (filter.takesDays() && !filter.takesDay(dayOf(row))) {
        return false;
    }
    if (filter.nameContains.empty()) {
        return true;
    }
    // Whether a name holds the text is worked out once for each name, not for each session.
    if (namesFoldedFor_ != filter.nameContains || namesHoldingIt_.size() != names_.size()) {
        // The text searched for is kept beside the answers, so a changed text works them out anew.
        // With 1000 sessions under 30 names, takesName() runs 30 times and each session then needs
        // one look-up.
        namesFoldedFor_ = filter.nameContains;
        namesHoldingIt_.clear();
        for (const std::string& name : names_) {
            namesHoldingIt_.push_back(filter.takesName(foldedCase(name)) ? 1 : 0);
        }
    }
    return namesHoldingIt_[at.name] != 0;
}

const std::vector<std::uint32_t>& SessionTableModel::ranksOf(int column) const
{
    std::vector<std::uint32_t>& ranks = ranks_.at(static_cast<std::size_t>(column));
    // With no rows, the empty list already matches and is returned at once.
    if (ranks.size() == rows_.size()) {
        return ranks;
    }
    // The texts of a column are few (the children, the names given, the grades): each sorted once.
    std::vector<QString> distinct;
    // Every row first gets the number of its text, then the texts are ranked, then each row takes
    // its text's rank. Grades "b", "a", "b" give the texts b and a, the numbers 0, 1, 0, the text
    // ranks 1, 0 and the row ranks 1, 0, 1.
    std::vector<std::uint32_t> textOfRow;
    textOfRow.reserve(rows_.size());
    // Names and children were already numbered by showSessions(), so no text has to be built for
    // each row.
    if (column == Name || column == Child) {
        for (const std::string& text : column == Name ? names_ : children_) {
            distinct.push_back(QString::fromStdString(text));
        }
        for (const Row& row : rows_) {
            textOfRow.push_back(column == Name ? row.name : row.child);
        }
    } else {
        // The other columns are numbered by the text their cells show, so outcomes sort by their
        // translated words.
        QHash<QString, std::uint32_t> places;
        for (const Row& row : rows_) {
            const QString text = textOf(row, column);
            const auto found = places.constFind(text);
            if (found != places.constEnd()) {
                textOfRow.push_back(*found);
                continue;
            }
            const auto place = static_cast<std::uint32_t>(distinct.size());
            places.insert(text, place);
            distinct.push_back(text);
            textOfRow.push_back(place);
        }
    }
    const std::vector<std::uint32_t> rankOfText = ranksOfTexts(distinct);
    ranks.clear();
    ranks.reserve(rows_.size());
    for (const std::uint32_t text : textOfRow) {
        ranks.push_back(rankOfText[text]);
    }
    return ranks;
}

bool SessionTableModel::lessThan(int left, int right, int column) const
{
    // Both rows are this model's own, not the places they have in a sorted view. Comparing two
    // ranks keeps the collator out of the sort, which calls this many times.
    if (isTextColumn(column)) {
        const std::vector<std::uint32_t>& ranks = ranksOf(column);
        return ranks.at(static_cast<std::size_t>(left)) < ranks.at(static_cast<std::size_t>(right));
    }
    return numberOf(rows_.at(static_cast<std::size_t>(left)), column) <
           numberOf(rows_.at(static_cast<std::size_t>(right)), column);
}

double SessionTableModel::numberOf(const Row& row, int column) const
{
    const SessionRecord& session = row.session->record;
    switch (column) {
    case Started:
        return static_cast<double>(session.startedAt);
    case Range:
        // The largest number decides and the smallest breaks ties: 1 to 20 gives 2000001, 5 to 20
        // gives 2000005 and 1 to 100 gives 10000001. This holds while the smallest stays below
        // 100000.
        return static_cast<double>(session.settings.largest) * 100000.0 + session.settings.smallest;
    case Questions:
        return questionsOf(session);
    case RightFirstTry:
        return rightFirstTryOf(session);
    case Percentage:
        return percentageOf(session);
    case Time:
        // A session that did not finish shows no time, and -1 puts it below a finished one of 0
        // ms.
        return finished(session) ? static_cast<double>(session.elapsedMs) : -1.0;
    default:
        return 0;
    }
}

int SessionTableModel::rowCount(const QModelIndex& parent) const
{
    // Rows of a table have no children, so a valid parent has none to count.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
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
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return display(row, index.column());
    case Qt::TextAlignmentRole:
        // The right-aligned cells are a run in the Column enum, so a column inserted between
        // Questions and Time is aligned right as well.
        return index.column() >= Questions && index.column() <= Time ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                                                     : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::ToolTipRole:
        if (index.column() == Operations) {
            return operationsWords(row.session->record.operations);
        }
        // For an unfinished session the Questions cell may count one more than were answered, and
        // the percentage rests on the answered ones; the tip explains the difference.
        if ((index.column() == Percentage || index.column() == Questions) && !finished(row.session->record)) {
            return tr("%1 questions answered before the session ended; one still on the screen then is no answer, "
                      "right or wrong, and counts in no percentage")
                .arg(soFar(row.session->record).answered);
        }
        return {};
    default:
        return {};
    }
}

QVariant SessionTableModel::display(const Row& row, int column) const
{
    const SessionRecord& session = row.session->record;
    switch (column) {
    case Questions:
        // The two counts are returned as numbers and not as text, which leaves their formatting to
        // the view's delegate.
        return questionsOf(session);
    case RightFirstTry:
        return rightFirstTryOf(session);
    default:
        return textOf(row, column);
    }
}

QString SessionTableModel::textOf(const Row& row, int column) const
{
    const SessionRecord& session = row.session->record;
    switch (column) {
    case Started:
        return dateAndMinuteText(history::toLocal(session.startedAt));
    case Child:
        return QString::fromStdString(children_[row.child]);
    case Name:
        return QString::fromStdString(names_[row.name]);
    case Operations:
        return operationSigns(session.operations);
    case Range:
        return tr("%1 to %2").arg(session.settings.smallest).arg(session.settings.largest);
    case Questions:
        return QString::number(questionsOf(session));
    case RightFirstTry:
        return QString::number(rightFirstTryOf(session));
    case Percentage: {
        // A finished session shows the percentage stored with it, while sorting uses the one
        // percentageOf() works out. An unfinished session has only the latter.
        if (finished(session)) {
            return storedPercentageText(session.percentage);
        }
        const double percent = percentageOf(session);
        return percent < 0 ? QString() : percentageText(percent);
    }
    case Grade:
        return QString::fromStdString(session.grade);
    case Time:
        return finished(session) ? elapsedText(session.elapsedMs) : QString();
    case Outcome:
        return outcomeText(session.outcome);
    default:
        return {};
    }
}

QVariant SessionTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The base class answers for the vertical header and for roles other than the display text.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    switch (section) {
    case Started:
        return tr("Started");
    case Child:
        return tr("Child");
    case Name:
        return tr("Name");
    case Operations:
        return tr("Operations");
    case Range:
        return tr("Numbers");
    case Questions:
        return tr("Questions");
    case RightFirstTry:
        return tr("Right first time");
    case Percentage:
        return tr("Percentage");
    case Grade:
        return tr("Grade");
    case Time:
        return tr("Time");
    case Outcome:
        return tr("Outcome");
    default:
        return {};
    }
}

} // namespace quorbel::progress
