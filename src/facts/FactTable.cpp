/*
 * Answers queries from the sorted arrays that the builder filled. A query for one child finds that
 * child's runs by binary search; a query for all children walks the runs fact by fact and merges
 * them. Both depend on the builder's sort orders and change nothing in the table.
 */
#include "facts/FactTable.h"

#include "facts/MemoryUse.h"

#include <algorithm>
#include <tuple>

namespace quorbel::facts {

std::optional<ChildId> FactTable::childNamed(std::string_view name) const
{
    // children_ is sorted by name, so the place found is the ChildId.
    const auto found = std::lower_bound(children_.begin(), children_.end(), name);
    if (found == children_.end() || *found != name) {
        return std::nullopt;
    }
    return static_cast<ChildId>(found - children_.begin());
}

void FactTable::forEachFact(const FactQuery& query,
                            const std::function<void(const Fact&, std::span<const Attempt>)>& visit) const
{
    const bool everyDay = !query.firstDay && !query.lastDay;
    // One buffer serves every fact. A visitor must not keep its span after returning, since the
    // next fact overwrites the attempts.
    std::vector<Attempt> taken;
    const auto takeFrom = [&](const Run& run) {
        for (std::uint32_t at = run.begin; at < run.end; ++at) {
            if (query.takes(sessions_[attempts_[at].session])) {
                taken.push_back(attempts_[at]);
            }
        }
    };
    if (query.child) {
        // Only the child is compared, so the range covers all of that child's runs, already in the
        // order of facts.
        const auto [first, last] = std::equal_range(runs_.begin(), runs_.end(), Run{*query.child, 0, 0, 0},
                                                    [](const Run& a, const Run& b) { return a.child < b.child; });
        for (auto run = first; run != last; ++run) {
            const Fact& fact = facts_[run->fact];
            if (!query.operations.contains(fact.operation)) {
                continue;
            }
            if (everyDay) {
                // Without day limits the whole run is wanted, so it is handed out in place, with
                // no copying.
                visit(fact, std::span(attempts_).subspan(run->begin, run->end - run->begin));
                continue;
            }
            taken.clear();
            takeFrom(*run);
            if (!taken.empty()) {
                visit(fact, taken);
            }
        }
        return;
    }
    for (auto run = runsByFact_.begin(); run != runsByFact_.end();) {
        const std::uint32_t fact = runs_[*run].fact;
        taken.clear();
        std::size_t runsOfFact = 0;
        // Every run of the fact is stepped over, even when its operation is not wanted; otherwise
        // the outer loop would not move on.
        for (; run != runsByFact_.end() && runs_[*run].fact == fact; ++run) {
            ++runsOfFact;
            if (query.operations.contains(facts_[fact].operation)) {
                takeFrom(runs_[*run]);
            }
        }
        if (taken.empty()) {
            continue;
        }
        // A single run is in order already.
        if (runsOfFact > 1) {
            // Several children's runs: all in the order of their sessions, which are oldest first.
            std::sort(taken.begin(), taken.end(), [](const Attempt& a, const Attempt& b) {
                return std::tuple(a.session, a.question) < std::tuple(b.session, b.question);
            });
        }
        visit(facts_[fact], taken);
    }
}

std::size_t FactTable::bytesUsed() const
{
    std::size_t bytes = sizeof(*this) + bytesOf(children_) + bytesOf(facts_) + bytesOf(sessions_) +
                        bytesOf(sessionOfKey_) + bytesOf(attempts_) + bytesOf(runs_) + bytesOf(runsByFact_);
    for (const std::string& child : children_) {
        bytes += heapBytesOf(child);
    }
    return bytes;
}

} // namespace quorbel::facts
