/*
 * Builds the class table from a fact table: a row for each child, then the class's row summed from
 * them. The rows are laid out first, each at its child's index, so that a session finds its row by
 * the index it carries. Facts needing practice are then asked for child by child, for the chosen
 * period alone. Each child's whole list is kept until the end, since the class's ranking also
 * counts facts that a child's own short list leaves out.
 */
#include "progress/logic/ClassTable.h"

#include "facts/KeepsGoingWrong.h"

#include <algorithm>
#include <map>

namespace quorbel::progress {

namespace {

facts::Share shareOf(const facts::PractisedSession& session, facts::OperationSet operations)
{
    facts::Share share;
    for (const Operation operation : history::allOperations) {
        if (operations.contains(operation)) {
            share += session.of(operation).share;
        }
    }
    return share;
}

void countSessions(const facts::FactTable& table, const ClassTable& result, facts::OperationSet operations,
                   std::vector<ClassRow>& rows)
{
    // A session with answers only in operations not chosen has an empty share here, so it counts
    // in neither period.
    for (const facts::PractisedSession& session : table.sessions()) {
        const facts::Share share = shareOf(session, operations);
        if (share.answered == 0) {
            continue;
        }
        ClassRow& row = rows.at(session.child);
        if (result.period.holds(session.day)) {
            ++row.sessions;
            row.share += share;
            // The time is the whole session's, even where only some of its operations are chosen.
            row.practisedMs += session.practisedMs;
        } else if (result.before.holds(session.day)) {
            row.shareBefore += share;
        }
    }
}

NeedingFact needingOf(const facts::FactSummary& summary)
{
    // The last number is the count of children: one, as a summary here comes from a single child's
    // facts.
    return {summary.fact, summary.misses(), summary.asked, 1};
}

// The class's facts: those that need practice in the most children's, then with the most misses among them.
std::vector<NeedingFact> classNeeds(const std::vector<std::vector<facts::FactSummary>>& byChild)
{
    std::map<facts::Fact, NeedingFact> gathered;
    for (const auto& needing : byChild) {
        for (const facts::FactSummary& summary : needing) {
            // The first child to need a fact makes its entry; later ones add to it. Missed 3 of 5
            // by one child and 2 of 4 by another, it ends with 2 children, 5 misses and 9 asked.
            auto [found, added] = gathered.try_emplace(summary.fact, needingOf(summary));
            if (!added) {
                ++found->second.children;
                found->second.misses += summary.misses();
                found->second.asked += summary.asked;
            }
        }
    }
    std::vector<NeedingFact> needs;
    for (const auto& [fact, need] : gathered) {
        needs.push_back(need);
    }
    // A fact two children need with 3 misses in all goes before one that a single child missed 8
    // times. Full ties stay in the map's order of facts, so the same data gives the same list.
    std::stable_sort(needs.begin(), needs.end(), [](const NeedingFact& a, const NeedingFact& b) {
        return a.children != b.children ? a.children > b.children : a.misses > b.misses;
    });
    needs.resize(std::min(needs.size(), needingFactsPerRow));
    return needs;
}

} // namespace

std::optional<double> ClassRow::change() const
{
    const auto now = share.percent();
    const auto then = shareBefore.percent();
    // This tests whether the shares exist, not their values: 0 percent now against 20 before gives
    // -20, not none.
    return now && then ? std::optional<double>(*now - *then) : std::nullopt;
}

ClassTable classTable(const facts::FactTable& table, const Period& period, facts::OperationSet operations)
{
    ClassTable result{period, periodBefore(period), {}, {}};
    result.children.resize(table.children().size());
    for (std::size_t child = 0; child < result.children.size(); ++child) {
        result.children[child].child = table.children()[child];
    }
    countSessions(table, result, operations, result.children);

    std::vector<std::vector<facts::FactSummary>> needingByChild;
    for (std::size_t child = 0; child < result.children.size(); ++child) {
        const auto query = facts::FactQuery()
                               .ofChild(static_cast<facts::ChildId>(child))
                               .ofOperations(operations)
                               .from(period.first)
                               .until(period.last);
        needingByChild.push_back(facts::factsNeedingPractice(table, query));
        ClassRow& row = result.children[child];
        const auto& needing = needingByChild.back();
        for (std::size_t i = 0; i < std::min(needing.size(), needingFactsPerRow); ++i) {
            row.needingPractice.push_back(needingOf(needing[i]));
        }
    }

    ClassRow& together = result.together;
    for (const ClassRow& row : result.children) {
        together.sessions += row.sessions;
        together.share += row.share;
        together.shareBefore += row.shareBefore;
        together.practisedMs += row.practisedMs;
    }
    together.needingPractice = classNeeds(needingByChild);
    return result;
}

} // namespace quorbel::progress
