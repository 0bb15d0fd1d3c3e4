/*
 * Collects sessions and questions under provisional numbers and turns them into a sorted
 * FactTable. Children, facts and sessions are numbered as they first arrive, and attempts refer to
 * them by those numbers. build works out the sorted place of each, rewrites the references, sorts
 * the attempts and cuts them into runs. A session has to be added before its questions, since its
 * key is their way to it.
 */
#include "facts/FactTableBuilder.h"

#include "facts/MemoryUse.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <tuple>

namespace quorbel::facts {

namespace {

// Places 0 to n - 1 in the order `less` gives the values; and, for each old place, its new one.
template <typename T, typename Less>
std::vector<std::uint32_t> newPlaces(const std::vector<T>& values, Less less)
{
    std::vector<std::uint32_t> order(values.size());
    std::iota(order.begin(), order.end(), 0u);
    // Stable, so sessions that started at the same moment keep the order in which they were added.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return less(values[a], values[b]); });
    std::vector<std::uint32_t> placeOf(values.size());
    for (std::uint32_t place = 0; place < order.size(); ++place) {
        // Turns the order round: for c, a, b the order is 1, 2, 0 and the new places are 2, 0, 1.
        placeOf[order[place]] = place;
    }
    return placeOf;
}

template <typename T>
std::vector<T> reordered(std::vector<T>&& values, const std::vector<std::uint32_t>& placeOf)
{
    std::vector<T> result(values.size());
    for (std::size_t old = 0; old < values.size(); ++old) {
        result[placeOf[old]] = std::move(values[old]);
    }
    // Gives the old list's memory back at once, before the table grows further.
    values.clear();
    values.shrink_to_fit();
    return result;
}

std::uint32_t clampedMs(std::int64_t ms)
{
    // The top stays one below noPick, so that a very long time is not read as no pick at all.
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(ms, 0, Attempt::noPick - 1));
}

// How long a question was on screen, as far as its record tells.
std::int64_t timeOnScreenMs(const history::QuestionRecord& question)
{
    // The moment of going on is the best end; without it the last pick is the latest sign of the
    // question being on screen. Negative times count as 0.
    if (question.nextChosenMs) {
        return std::max<std::int64_t>(*question.nextChosenMs, 0);
    }
    return question.picks.empty() ? 0 : std::max<std::int64_t>(question.picks.back().msSinceShown, 0);
}

} // namespace

std::size_t FactTableBuilder::FactHash::operator()(const Fact& fact) const
{
    constexpr std::uint64_t spread = 0x9e3779b97f4a7c15; // 2^64 divided by the golden ratio
    // Each operand passes through 32 unsigned bits first; a negative second operand would
    // otherwise spread its sign over the first one's half.
    const std::uint64_t operands =
        (std::uint64_t{static_cast<std::uint32_t>(fact.a)} << 32) | std::uint64_t{static_cast<std::uint32_t>(fact.b)};
    const auto operation = static_cast<std::uint64_t>(static_cast<unsigned>(fact.operation));
    return std::hash<std::uint64_t>{}(operands * spread + operation);
}

std::uint32_t FactTableBuilder::childOf(const std::string& name)
{
    // The size before adding is the next free number, so a new name gets the place it is about to
    // take in children_.
    const auto [found, added] = childByName_.try_emplace(name, static_cast<std::uint32_t>(children_.size()));
    if (added) {
        children_.push_back(name);
    }
    return found->second;
}

std::uint32_t FactTableBuilder::factOf(const Fact& fact)
{
    const auto [found, added] = factByValue_.try_emplace(fact, static_cast<std::uint32_t>(facts_.size()));
    if (added) {
        facts_.push_back(fact);
    }
    return found->second;
}

SessionKey FactTableBuilder::addSession(SessionInput input)
{
    Pending pending;
    pending.session.startedAt = input.startedAt;
    pending.session.day = input.day;
    pending.session.child = childOf(input.child);
    pending.lengthMs = input.lengthMs;
    sessions_.push_back(pending);
    // The key is the session's place in the order of adding, and stays valid for sessionOf after
    // the table is sorted.
    return static_cast<SessionKey>(sessions_.size() - 1);
}

void FactTableBuilder::addQuestion(SessionKey key, const history::QuestionRecord& question)
{
    Pending& pending = sessions_.at(key);
    // Added before the check below, so a question left unanswered still counts towards the time
    // practised.
    pending.questionMsSum += timeOnScreenMs(question);
    const FirstPick pick = firstPickOf(question);
    const int operation = static_cast<int>(question.operation);
    // The operation's number is checked before it is used to choose a count, since it may lie
    // outside 1 to 4.
    if (!countsForShare(pick) || operation < 1 || operation > 4) {
        return;
    }
    OperationPractice& practice = pending.session.of(question.operation);
    practice.share.add(pick);
    // What is left is Right, Wrong or Passed, and firstPickOf gives the first two only where there
    // is a pick, so picks.front() is there whenever picked is true.
    const bool picked = pick != FirstPick::Passed;
    if (picked) {
        ++practice.picked;
        practice.firstPickMsSum += std::max<std::int64_t>(question.picks.front().msSinceShown, 0);
    }
    attempts_.push_back({key, factOf({question.operation, question.operandA, question.operandB}),
                         picked ? clampedMs(question.picks.front().msSinceShown) : Attempt::noPick,
                         static_cast<std::uint16_t>(std::clamp(question.number, 0, 0xffff)), pick});
}

FactTable FactTableBuilder::build()
{
    FactTable table;

    // All the places are worked out before any list is moved from.
    const std::vector<std::uint32_t> childPlace = newPlaces(children_, std::less<>());
    const std::vector<std::uint32_t> factPlace = newPlaces(facts_, std::less<>());
    const std::vector<std::uint32_t> sessionPlace = newPlaces(
        sessions_, [](const Pending& a, const Pending& b) { return a.session.startedAt < b.session.startedAt; });

    table.children_ = reordered(std::move(children_), childPlace);
    table.facts_ = reordered(std::move(facts_), factPlace);
    table.sessions_.resize(sessions_.size());
    for (std::size_t key = 0; key < sessions_.size(); ++key) {
        PractisedSession session = sessions_[key].session;
        session.child = childPlace[session.child];
        // A length given with the session wins over the sum of its questions' times.
        session.practisedMs = sessions_[key].lengthMs.value_or(sessions_[key].questionMsSum);
        table.sessions_[sessionPlace[key]] = session;
    }
    table.sessionOfKey_ = sessionPlace;

    // The attempts must carry their new places before the sort, which looks up each one's child in
    // the table's sorted sessions.
    for (PendingAttempt& attempt : attempts_) {
        attempt.session = sessionPlace[attempt.session];
        attempt.fact = factPlace[attempt.fact];
    }
    const auto& sessions = table.sessions_;
    std::sort(attempts_.begin(), attempts_.end(), [&](const PendingAttempt& a, const PendingAttempt& b) {
        // Child and fact first brings each run together; session and question then put it oldest
        // first, because a smaller session place means an earlier start.
        return std::tuple(sessions[a.session].child, a.fact, a.session, a.question) <
               std::tuple(sessions[b.session].child, b.fact, b.session, b.question);
    });
    table.attempts_.reserve(attempts_.size());
    for (const PendingAttempt& attempt : attempts_) {
        const ChildId child = sessions[attempt.session].child;
        auto& runs = table.runs_;
        // A change of child or fact opens an empty run, and each attempt moves its end on by one:
        // three attempts of one fact and two of the next give [0, 3) and [3, 5).
        if (runs.empty() || runs.back().child != child || runs.back().fact != attempt.fact) {
            const auto at = static_cast<std::uint32_t>(table.attempts_.size());
            runs.push_back({child, attempt.fact, at, at});
        }
        ++runs.back().end;
        table.attempts_.push_back({attempt.session, attempt.firstPickMs, attempt.question, attempt.pick});
    }
    table.runs_.shrink_to_fit();
    table.runsByFact_.resize(table.runs_.size());
    std::iota(table.runsByFact_.begin(), table.runsByFact_.end(), 0u);
    // runs_ is by child already, so a stable sort by fact alone leaves the children in order
    // within each fact.
    std::stable_sort(table.runsByFact_.begin(), table.runsByFact_.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return table.runs_[a].fact < table.runs_[b].fact; });

    *this = FactTableBuilder();
    return table;
}

std::size_t FactTableBuilder::bytesUsed() const
{
    // Counts the elements' storage first; the names' own heap memory and an estimate for the hash
    // tables follow.
    std::size_t bytes = bytesOf(children_) + bytesOf(facts_) + bytesOf(sessions_) + bytesOf(attempts_);
    for (const std::string& child : children_) {
        bytes += heapBytesOf(child);
    }
    // The hash tables: a node and a bucket an entry, about.
    bytes += childByName_.size() * (sizeof(std::string) + 4 * sizeof(void*)) +
             factByValue_.size() * (sizeof(Fact) + 4 * sizeof(void*));
    return bytes;
}

} // namespace quorbel::facts
